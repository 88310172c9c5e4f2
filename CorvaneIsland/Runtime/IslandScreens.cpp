/*
 * Lists Qt's screens with a number derived from each output name and converts rectangles and
 * points between Qt's y-down coordinates and the island's y-up ones. The conversions take the
 * primary screen's height as a parameter, and both directions must use the same height to cancel
 * out.
 */
#include "CorvaneIsland/Runtime/IslandScreens.h"

#include "platform/Digest.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QScreen>

#include <cmath>

namespace corvane {

std::int64_t QtScreenSource::displayNumber(const QString& outputName)
{
    if (outputName.isEmpty())
        return 0;
    // First 31 bits of the name's digest: positive, never 0 for a real name.
    const Sha256 digest = sha256(outputName.toStdString());
    std::int64_t number = 0;
    // The first four bytes are joined with the highest first, then the top bit is dropped: ff 00
    // 00 01 becomes 0x7f000001. A result of 0 is moved to 1, since 0 means a nameless output.
    for (int i = 0; i < 4; ++i)
        number = (number << 8) | static_cast<unsigned char>(digest[static_cast<std::size_t>(i)]);
    number &= 0x7fffffff;
    return number == 0 ? 1 : number;
}

double primaryScreenHeight()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().height() : 0;
}

QRectF islandRectFromQt(const QRect& qtRect, double primaryHeight)
{
    // Qt's bottom edge becomes the island's y. With a primary height of 1080, a 24-high rectangle
    // at Qt y 0 gets y 1056, and a 900-high screen directly below the primary gets y -900.
    return QRectF(qtRect.x(), primaryHeight - (qtRect.y() + qtRect.height()), qtRect.width(), qtRect.height());
}

QRect qtRectFromIsland(const QRectF& islandRect, double primaryHeight)
{
    const double top = primaryHeight - (islandRect.y() + islandRect.height());
    // The four values are rounded separately to the nearest integer, so a fractional rectangle's
    // right or bottom edge can differ by a pixel from its own rounded position.
    return QRect(static_cast<int>(std::lround(islandRect.x())), static_cast<int>(std::lround(top)),
                 static_cast<int>(std::lround(islandRect.width())), static_cast<int>(std::lround(islandRect.height())));
}

QPointF islandPointFromQt(const QPointF& qtPoint, double primaryHeight)
{
    return QPointF(qtPoint.x(), primaryHeight - qtPoint.y());
}

std::vector<IslandScreen> QtScreenSource::screens() const
{
    std::vector<IslandScreen> result;
    // The screen list needs a GUI application; with none, or with a plain QCoreApplication, the
    // result is empty.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return result;
    const double height = primaryScreenHeight();
    for (QScreen* screen : QGuiApplication::screens()) {
        IslandScreen entry;
        entry.id = displayNumber(screen->name());
        entry.name = screen->name();
        entry.frame = islandRectFromQt(screen->geometry(), height);
        entry.visible = islandRectFromQt(screen->availableGeometry(), height);
        result.push_back(entry);
    }
    return result;
}

QJsonArray displayList(const std::vector<IslandScreen>& screens)
{
    QJsonArray list;
    for (const IslandScreen& screen : screens) {
        QJsonObject object;
        // std::int64_t and qint64 can be distinct types of the same width; the cast selects the
        // QJsonValue constructor without ambiguity.
        object.insert(QStringLiteral("id"), static_cast<qint64>(screen.id));
        object.insert(QStringLiteral("name"), screen.name);
        list.append(object);
    }
    return list;
}

} // namespace corvane
