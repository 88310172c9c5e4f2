// Fuzzes the input side of the bridge: bytes cut into chunks go through the
// line reader (with a small limit so the refusal path is reached), every line
// is parsed and dispatched as a request (the component's methods routed too,
// with no component behind them), and every reply is encoded. The permission
// service is scripted so no child process is started.
#include "native-host/ComponentMethods.h"
#include "native-host/Host.h"
#include "native-host/LineRequestId.h"
#include "native-host/LineWriter.h"
#include "native-host/ScreenPermission.h"

#include <QJsonDocument>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class FixedPermission final : public corvane::ScreenPermission {
public:
    bool preflight() override { return true; }
    bool requestAccess() override { return false; }
    bool fresh() override { return m_flip = !m_flip; }
    std::string bundleIdentifier() override { return ""; }

private:
    bool m_flip = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    corvane::LineWriter writer(devNull, devNull);
    corvane::ManualScheduler scheduler;
    FixedPermission permission;
    corvane::Host host({"fuzz"}, writer, scheduler, permission);
    corvane::HostParts parts;
    parts.componentMethods = corvane::componentMethods();
    host.setParts(std::move(parts));
    corvane::LineReader reader(4096);

    // The first byte picks the chunk size, so splits land everywhere.
    if (size == 0)
        return 0;
    const std::size_t step = 1 + data[0] % 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    std::size_t remaining = size - 1;
    std::string joined;
    std::vector<std::string> lines;
    while (remaining > 0) {
        const std::size_t n = std::min(step, remaining);
        if (reader.feed(std::string_view(bytes, n), lines) == corvane::LineReader::Status::overLimit)
            break;
        joined.append(bytes, n);
        bytes += n;
        remaining -= n;
    }
    // Lines never contain the terminator and together rebuild the input.
    std::string rebuilt;
    for (const std::string& line : lines) {
        if (line.find('\n') != std::string::npos)
            __builtin_trap();
        rebuilt += line;
        rebuilt += '\n';
    }
    rebuilt += reader.pending();
    if (remaining == 0 && rebuilt != joined)
        __builtin_trap();

    for (const std::string& line : lines) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        // The id scan of a line too deep to parse reads any line; where the
        // parser read one, both agree on its text id.
        const std::optional<QString> scanned = corvane::lineRequestId(line);
        if (document.isObject()) {
            const QJsonValue id = document.object().value("id");
            if (id.isString() && scanned != id.toString())
                __builtin_trap();
            host.dispatch(document.object());
        }
    }
    // Run whatever time-outs the requests scheduled.
    scheduler.advance(std::chrono::minutes(1));
    return 0;
}
