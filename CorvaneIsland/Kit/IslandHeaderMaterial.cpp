/*
 * Paints a header's backing from two stacked child widgets, an empty backdrop below and a tint
 * above. The material hands its flavor to the tint, which works out its colours from that and the
 * accessibility setting on each paint. The backdrop's visibility changes only in relayout, so a
 * change of that setting needs a relayout as well as a repaint.
 */
#include "CorvaneIsland/Kit/IslandHeaderMaterial.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/IslandCSSGradient.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandLayer.h"

#include <QPainter>

namespace corvane {

IslandHeaderTintColors islandHeaderTintColors(IslandHeaderFlavor flavor, bool opaque)
{
    using F = IslandHeaderFlavor;
    IslandHeaderTintColors out;
    out.angle = flavor == F::menu ? 145 : 135;
    if (opaque) {
        QColor solid = (flavor == F::header || flavor == F::status) ? srgb(38, 49, 59) : srgb(41, 52, 62);
        // Equal stops make the gradient one flat colour, so painting needs no separate opaque
        // branch.
        out.first = out.second = solid;
        return out;
    }
    switch (flavor) {
    case F::header:
    case F::shelfHeader:
        out.first = srgb(41, 54, 64, 237);
        out.second = srgb(32, 42, 52, 242);
        break;
    case F::menu:
        out.first = srgb(44, 58, 69, 242);
        out.second = srgb(32, 42, 52, 245);
        break;
    case F::status:
        out.first = out.second = srgb(36, 48, 59, 245);
        break;
    }
    return out;
}

IslandHeaderTint::IslandHeaderTint(QWidget* parent, KitEnvironment environment)
    : QWidget(parent), m_environment(environment)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IslandHeaderTint::paintEvent(QPaintEvent*)
{
    // Without an accessibility object the translucent colours are used.
    bool opaque = m_environment.accessibility && m_environment.accessibility->prefersOpaque();
    auto colors = islandHeaderTintColors(flavor, opaque);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    clipToLayers(p, this);
    IslandCSSGradient::draw(p, colors.first, colors.second, colors.angle, QRectF(rect()));
}

IslandHeaderMaterial::IslandHeaderMaterial(QWidget* parent, KitEnvironment environment)
    : QWidget(parent), m_environment(environment)
{
    // The backdrop stands for a behind-window blur, which Qt cannot draw; the
    // desktop shows through the translucent tint instead.
    m_effect = new QWidget(this);
    m_effect->setObjectName(QStringLiteral("islandHeaderEffect"));
    m_effect->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tint = new IslandHeaderTint(this, environment);
    // Must come after both children exist, since relayout uses them unchecked.
    relayout();
}

void IslandHeaderMaterial::setFlavor(IslandHeaderFlavor flavor)
{
    m_flavor = flavor;
    // The tint paints from its own copy of the flavor, so both copies must change together.
    m_tint->flavor = flavor;
    m_tint->update();
}

void IslandHeaderMaterial::relayout()
{
    m_effect->setGeometry(rect());
    m_tint->setGeometry(rect());
    m_effect->setVisible(!(m_environment.accessibility && m_environment.accessibility->prefersOpaque()));
    // lower() puts a widget beneath its siblings, so the last call ends up at the bottom:
    // backdrop, then tint, then other children above.
    m_tint->lower();
    m_effect->lower();
}

void IslandHeaderMaterial::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace corvane
