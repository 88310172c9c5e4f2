#pragma once
// Shared pieces of the kit's tests: a manual clock and fixed accessibility
// answers installed as the kit's environment, and rendering into images.

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace corvane::test {

// The font that tests measuring drawn text use: installed by
// scripts/install-deps (fonts-noto-cjk) and chosen by family, so the other
// fonts a machine has cannot change what is drawn. Fails the test when the
// family is missing.
inline QFont measuredTextFont(int pixelSize)
{
    const QString family = QStringLiteral("Noto Sans CJK SC");
    QFont font(family);
    font.setPixelSize(pixelSize);
    EXPECT_EQ(QFontInfo(font).family(), family) << "scripts/install-deps installs fonts-noto-cjk";
    return font;
}

// First and last rows holding ink between two columns (-1, -1 when none).
inline std::pair<int, int> inkRows(const QImage& image, int fromX, int toX)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX && x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 10) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// How many rows of ink font really draws for text, drawn alone.
inline int drawnInkHeight(const QFont& font, const QString& text)
{
    const int side = 4 * font.pixelSize() * std::max<int>(1, static_cast<int>(text.size()));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(font.pixelSize(), 2 * font.pixelSize()), text);
    }
    const auto [first, last] = inkRows(image, 0, image.width());
    return first < 0 ? 0 : last - first + 1;
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hints = std::make_unique<WorkFileTooltip>(scheduler);
        env = KitEnvironment{&scheduler, &accessibility, hints.get()};
    }
    // The hint window outlives the widgets of derived fixtures, whose buttons
    // still tell it when they go; buttons a test let go of later go now.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void advance(int milliseconds) { scheduler.advance(std::chrono::milliseconds(milliseconds)); }

    ManualScheduler scheduler;
    FixedAccessibilitySettings accessibility;
    std::unique_ptr<WorkFileTooltip> hints;
    KitEnvironment env;
};

// The widget and its children painted onto a transparent (or given) image.
inline QImage render(QWidget& widget, QColor background = Qt::transparent)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

inline std::string describe(QColor c)
{
    return "(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) + " / "
        + std::to_string(c.alpha()) + ")";
}

// Channel-wise comparison with a tolerance, naming both colours on failure.
inline ::testing::AssertionResult near(QColor actual, QColor expected, int tolerance = 2)
{
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.red(), expected.red()) || off(actual.green(), expected.green())
        || off(actual.blue(), expected.blue()) || off(actual.alpha(), expected.alpha()))
        return ::testing::AssertionFailure() << "got " << describe(actual) << ", want " << describe(expected);
    return ::testing::AssertionSuccess();
}

// What a colour at alpha looks like composited over an opaque background.
inline QColor over(QColor top, QColor bottom)
{
    double a = top.alphaF();
    return QColor(static_cast<int>(std::lround(top.red() * a + bottom.red() * (1 - a))),
                  static_cast<int>(std::lround(top.green() * a + bottom.green() * (1 - a))),
                  static_cast<int>(std::lround(top.blue() * a + bottom.blue() * (1 - a))));
}

} // namespace corvane::test
