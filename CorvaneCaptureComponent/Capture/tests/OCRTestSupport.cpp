/*
 * Gives tests a GUI application, whole-file reading and writing, the resource folder named by the
 * environment, and a picture of drawn text. ensureApplication has to run before chatScreenshot,
 * because drawing text needs a QGuiApplication. A failed write throws, while reading a file that
 * cannot be opened and an unset variable both give an empty string.
 */
#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"

#include "tests/support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QGuiApplication>
#include <QTest>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace corvane::test {

void ensureApplication()
{
    // QGuiApplication keeps references to argc and argv, so they are static to outlive this call.
    static int argc = 1;
    static char name[] = "capture_ocr_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv); // lives for the whole test binary
}

void writeText(const std::string& path, const std::string& text, bool executable)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Tested after close, so a flush that fails is caught along with a failed open or write.
    if (!out)
        throw std::runtime_error("cannot write " + path);
    if (executable)
        ::chmod(path.c_str(), 0700);
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string resourcesDirectory()
{
    const char* value = std::getenv("CORVANE_RESOURCES");
    return value ? value : "";
}

// A chat screenshot: large, clear text on white.
QImage chatScreenshot(const QString& text)
{
    QImage image(1100, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(40, 40, 1020, 280), Qt::TextWordWrap, text);
    return image;
}

} // namespace corvane::test
