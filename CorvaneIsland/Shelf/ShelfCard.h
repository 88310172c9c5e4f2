#pragma once
// Pieces of one shelf card that tests and the column share: the texts a card
// derives from its item, the recent-use date format, and the fading of its
// small action button. Main thread only.

#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "island-core/ShelfItem.h"

#include <QObject>
#include <QString>

#include <memory>

class QGraphicsOpacityEffect;
class QWidget;

namespace corvane {

class Ticker;

namespace ShelfCardFormatting {
// "MM-dd HH:mm" in the local time zone.
QString recentUse(IslandDate date);
} // namespace ShelfCardFormatting

struct ShelfCardTexts {
    QString location; // the path of a file, else the link
    QString kind;     // "暂存副本", "原件引用" or "云端链接"
    QString hint;     // title, location and kind on three lines (and the last use)
};
ShelfCardTexts shelfCardTexts(const ShelfItem& item, bool pinned);

// Fades a card's action button in while the card is hovered or focused and
// back to its resting opacity otherwise, over 0.12 s (at once under Reduce
// Motion).
class ShelfCardReveal : public QObject {
    Q_OBJECT
public:
    static constexpr double kSeconds = 0.12;

    ShelfCardReveal(QWidget* button, double resting, KitEnvironment environment);
    ~ShelfCardReveal() override;

    void set(bool shown);
    double opacity() const;
    double resting() const { return m_resting; }

private:
    QGraphicsOpacityEffect* m_effect;
    double m_resting;
    KitEnvironment m_environment;
    double m_from = 0;
    double m_to = 0;
    double m_start = 0;
    std::unique_ptr<Ticker> m_ticker;
};

} // namespace corvane
