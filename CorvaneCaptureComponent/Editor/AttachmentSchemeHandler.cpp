#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"

#include "platform/Posix.h"
#include "platform/Queues.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace corvane {

namespace {

// No attachment preview is made from more than this many bytes.
constexpr std::size_t kPreviewReadLimit = 512ull * 1024 * 1024;

// path relative to root when it lies strictly inside it, lexically, with no
// "." or ".." piece left; none otherwise.
std::optional<std::string> relativeInside(const std::string& path, const std::string& root)
{
    const std::filesystem::path item = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path base = std::filesystem::path(root).lexically_normal();
    if (!item.is_absolute() || !base.is_absolute())
        return std::nullopt;
    const std::filesystem::path relative = item.lexically_relative(base);
    if (relative.empty() || relative == ".")
        return std::nullopt;
    for (const auto& piece : relative)
        if (piece == ".." || piece == ".")
            return std::nullopt;
    return relative.string();
}

} // namespace

void registerAttachmentScheme()
{
    QWebEngineUrlScheme scheme(kAttachmentScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme
                    | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

AttachmentSchemeHandler::AttachmentSchemeHandler(std::string root, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent),
      m_root(std::move(root)),
      m_queue(std::make_unique<SerialQueue>("com.corvane.editor.previews"))
{
}

AttachmentSchemeHandler::~AttachmentSchemeHandler() = default;

std::optional<QByteArray> AttachmentSchemeHandler::preview(const std::string& path, const std::string& root)
{
    const auto relative = relativeInside(path, root);
    if (!relative)
        return std::nullopt;
    UniqueFd fd;
    if (openBelow(root, *relative, O_RDONLY, fd) != 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::string bytes;
    if (readAll(fd.get(), bytes, kPreviewReadLimit) != 0)
        return std::nullopt;

    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Decoded whole, then turned upright, then scaled: a scaled decode would
    // be asked for a size before the turn is known. Qt's allocation limit
    // refuses images too large to decode at all.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.width() > kPreviewMaxPixels || image.height() > kPreviewMaxPixels)
        image = image.scaled(kPreviewMaxPixels, kPreviewMaxPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        return std::nullopt;
    return png;
}

void AttachmentSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const auto found = url.host() == QLatin1String(kAttachmentHost) ? m_assets.find(url.fileName()) : m_assets.end();
    if (!url.isValid() || found == m_assets.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Requests are told apart by number: a new job may reuse a dropped one's address.
    const std::uint64_t identity = ++m_lastRequest;
    m_active.insert(identity);
    QPointer<QWebEngineUrlRequestJob> guarded(job);
    const Lifetime::Token alive = m_lifetime.token();
    // The work takes the path and the job, not the map: a snapshot replacing
    // the map meanwhile does not touch a request already started.
    m_queue->post([this, alive, guarded, identity, path = found->second, root = m_root] {
        std::optional<QByteArray> png = preview(path, root);
        postToMain([this, alive, guarded, identity, png = std::move(png)] {
            if (alive.expired() || m_active.erase(identity) == 0 || !guarded)
                return;
            if (!png) {
                guarded->fail(QWebEngineUrlRequestJob::RequestFailed);
                return;
            }
            auto* body = new QBuffer(guarded.data());
            body->setData(*png);
            body->open(QIODevice::ReadOnly);
            guarded->reply(QByteArrayLiteral("image/png"), body);
        });
    });
    // A job WebEngine drops is deleted: forget it, so no answer is ever made.
    connect(job, &QObject::destroyed, this, [this, identity] { m_active.erase(identity); });
}

} // namespace corvane
