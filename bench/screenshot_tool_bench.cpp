// The screenshot tool, start to finish (a child process writing its PNG), for
// the full screen and for a small region, beside its two inner steps in
// process: reading the pixels and encoding the PNG (the tool's fast level
// against zlib's default). Needs an X display: run it the way the capture tests run,
//   tests/support/run-under-xvfb.sh build/bench/corvane_bench_screenshot
// A full-screen window with gradients and text stands in for a desktop, so
// the encoder sees something like a design request rather than black.

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"

#include "platform/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace corvane;

class Desktop : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0xf4, 0xe3, 0xc1));
        g.setColorAt(1, QColor(0x2b, 0x5d, 0x8a));
        p.fillRect(QRect(QPoint(), size()), g);
        p.setPen(Qt::black);
        for (int y = 20; y < height(); y += 22)
            p.drawText(12, y, QStringLiteral("请把主标题换成新的活动口号，副标题保留，整体色调再明亮一些 1080x1920 %1").arg(y));
        m_painted = true;
    }

public:
    bool m_painted = false;
};

QRect& screenRect()
{
    static QRect rect;
    return rect;
}

// Full screen (0) or a small region of 240 x 160 points near the middle (1).
QRect regionFor(std::int64_t which)
{
    const QRect screen = screenRect();
    return which == 0 ? screen : QRect(screen.center() - QPoint(120, 80), QSize(240, 160));
}

std::string regionArgument(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + ","
        + std::to_string(r.height());
}

void BM_Tool(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string out = dir.filePath(QStringLiteral("shot.png")).toStdString();
    ChildLaunch launch;
    // The build's tool lies beside this program in bin/.
    launch.program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "corvane-screenshot").string();
    launch.arguments = {launch.program, "-x", "-t", "png", "-R", regionArgument(regionFor(state.range(0))), out};
    launch.environment = environmentWith({});
    for (auto _ : state) {
        const pid_t pid = launchChild(launch);
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the screenshot tool failed");
            break;
        }
        ::unlink(out.c_str());
    }
}

void BM_Grab(benchmark::State& state)
{
    const QRect region = regionFor(state.range(0));
    for (auto _ : state) {
        const QImage image = grabDesktopRegion(region);
        if (image.isNull()) {
            state.SkipWithError("nothing grabbed");
            break;
        }
    }
}

// range(1): Qt's PNG compression (0-100, zlib's level is x * 9 / 91; 11 is
// level 1, the tool's), -1 for zlib's default level.
void BM_EncodePng(benchmark::State& state)
{
    const QImage image = grabDesktopRegion(regionFor(state.range(0)));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(int(state.range(1)));
        if (!writer.write(image)) {
            state.SkipWithError("encoding failed");
            break;
        }
        bytes = png.size();
    }
    state.counters["png_bytes"] = double(bytes);
}

BENCHMARK(BM_Tool)->ArgName("small")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Grab)->ArgName("small")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodePng)
    ->ArgNames({"small", "compression"})
    ->Args({0, 11})
    ->Args({0, -1})
    ->Args({1, 11})
    ->Args({1, -1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X display (QT_QPA_PLATFORM=xcb), see the comment at the top\n");
        return 1;
    }
    screenRect() = QGuiApplication::primaryScreen()->geometry();
    Desktop desktop;
    desktop.setFlags(Qt::FramelessWindowHint);
    desktop.setGeometry(screenRect());
    desktop.show();
    // Until the window's first frame has reached the server.
    while (!desktop.m_painted || !desktop.isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
