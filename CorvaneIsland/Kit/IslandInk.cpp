/*
 * Supplies the island's shared colours, a dark palette built from them, and thin divider widgets.
 * The colour functions return fresh values and keep no state.
 */
#include "CorvaneIsland/Kit/IslandInk.h"

#include "CorvaneIsland/Kit/IslandColor.h"

#include <QPainter>
#include <QWidget>

namespace corvane::IslandInk {

QColor text() { return QColor(Qt::white); }
QColor secondary() { return srgb(255, 255, 255, 184); }
QColor muted() { return srgb(255, 255, 255, 143); }
QColor accent() { return srgb(104, 202, 255); }
QColor error() { return srgb(242, 183, 176); }
QColor content() { return srgb(33, 40, 47); }

QPalette darkPalette()
{
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, content());
        p.setColor(group, QPalette::WindowText, text());
        // Transparent, so that fields and lists using this role show what lies behind them.
        p.setColor(group, QPalette::Base, QColor(Qt::transparent));
        p.setColor(group, QPalette::AlternateBase, srgb(255, 255, 255, 8));
        p.setColor(group, QPalette::Text, text());
        p.setColor(group, QPalette::PlaceholderText, muted());
        p.setColor(group, QPalette::Button, srgb(44, 58, 69));
        p.setColor(group, QPalette::ButtonText, text());
        p.setColor(group, QPalette::Highlight, accent());
        p.setColor(group, QPalette::HighlightedText, srgb(16, 39, 51));
        p.setColor(group, QPalette::Light, srgb(90, 110, 125));
        p.setColor(group, QPalette::Mid, srgb(60, 75, 88));
        p.setColor(group, QPalette::Dark, srgb(20, 26, 32));
    }
    // Must follow the loop, which gives the disabled group the same full white text as the others.
    p.setColor(QPalette::Disabled, QPalette::Text, muted());
    p.setColor(QPalette::Disabled, QPalette::WindowText, muted());
    return p;
}

namespace {

// Fills its whole area with one colour; its thickness is simply the height or width of its
// geometry.
class DividerRule final : public QWidget {
public:
    DividerRule(QWidget* parent, QColor color) : QWidget(parent), m_color(color)
    {
        // Lets clicks through to whatever lies under the rule.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("islandDivider"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_color);
    }

private:
    QColor m_color;
};

} // namespace

QWidget* divider(QWidget* view, const QRectF& rect, double alpha)
{
    auto* rule = new DividerRule(view, srgbF(200, 225, 245, alpha));
    // Rounds outward to whole pixels: a rule at y 20.5 with height 1 covers 20 to 22 and becomes 2
    // high.
    rule->setGeometry(rect.toAlignedRect());
    // A child added to a parent that is already visible stays hidden until shown. The parent owns
    // the rule and deletes it.
    rule->show();
    return rule;
}

} // namespace corvane::IslandInk
