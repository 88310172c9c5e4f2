// From the end of a selection to the task committed and the result panel
// shown, excluding OCR: import of the captured PNG (copy into the task
// folder, durable commit), the start of its recognition (editor flush, the
// "pending" commit, the request handed to the OCR service, whose engine here
// never answers) and showing the panel. The flight between the two is a
// fixed-length animation and is left out. Side by side with the raw copy and
// fsync of the same PNG.

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/Component/ComponentCaptureFlow.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"
#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace corvane;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "corvane_bench_capture_road";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A chat screenshot of the usual size.
std::string writeScreenshot(const QString& folder)
{
    QImage image(1060, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(44);
    painter.setFont(font);
    painter.drawText(QRect(40, 40, 980, 240), Qt::TextWordWrap, QStringLiteral("张三：请做一张活动海报 尺寸 1080×1920"));
    painter.end();
    const QString path = folder + QStringLiteral("/capture.png");
    image.save(path, "PNG");
    return path.toStdString();
}

struct Road {
    QTemporaryDir dir;
    ManualScheduler timers;
    std::unique_ptr<CorvaneComponent> component;
    std::string screenshot;

    explicit Road(int existing)
    {
        application();
        const QString engine = dir.path() + QStringLiteral("/engine.sh");
        std::ofstream(engine.toStdString()) << "#!/bin/sh\nexec sleep 600\n";
        ::chmod(engine.toLocal8Bit().constData(), 0700);
        CorvaneComponent::Configuration configuration;
        configuration.dataDirectory = QUrl::fromLocalFile(dir.path() + QStringLiteral("/data"));
        configuration.pythonExecutable = engine.toStdString();
        CorvaneComponent::Services services;
        services.scheduler = &timers;
        services.rules = testing::resourceRules();
        services.flight.showPanel = false;
        component = std::make_unique<CorvaneComponent>(configuration, std::move(services));
        screenshot = writeScreenshot(dir.path());
        for (int i = 0; i < existing; ++i)
            component->capture().importScreenshot(QUrl::fromLocalFile(QString::fromStdString(screenshot)),
                                                  1700000000.0 + i);
    }
    ~Road() { component->recognition().ocr().cancelAll(); }

    void once()
    {
        const std::string id =
            component->capture().importScreenshot(QUrl::fromLocalFile(QString::fromStdString(screenshot)),
                                                  1800000000.0);
        component->recognition().recognize(id);
        // The recognition starts on a later turn of the main queue.
        auto started = [&] {
            const auto running = component->recognition().running();
            return std::find(running.begin(), running.end(), id) != running.end();
        };
        while (!started())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        component->results().showNotification(id, QRectF(540, 760, 200, 30));
    }
};

void BM_CaptureToPanel(benchmark::State& state)
{
    Road road(static_cast<int>(state.range(0)));
    for (auto _ : state)
        road.once();
    state.SetLabel(std::to_string(state.range(0)) + " tasks stored");
}
BENCHMARK(BM_CaptureToPanel)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(30);

// The floor: copying the same PNG into a new file and flushing it and its folder.
void BM_RawCopyAndSync(benchmark::State& state)
{
    application();
    QTemporaryDir dir;
    const std::string source = writeScreenshot(dir.path());
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    int n = 0;
    for (auto _ : state) {
        const std::string target = dir.path().toStdString() + "/copy-" + std::to_string(n++) + ".png";
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
            state.SkipWithError("raw write failed");
        ::close(fd);
        const int folder = ::open(dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(folder);
        ::close(folder);
    }
}
BENCHMARK(BM_RawCopyAndSync)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
