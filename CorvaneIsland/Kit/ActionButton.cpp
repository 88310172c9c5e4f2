/*
 * Draws a push button from its style, role and state, and runs a handler when it is clicked.
 * Setters and events mostly record state and ask for a repaint; paintEvent then works out the
 * target look, passes its colours through the colour motion, lays out the content and draws it. A
 * motion found running during a paint starts a ticker, which requests further paints until the
 * motion ends. The same button also drives a shared tooltip from hover and focus, and takes it
 * down when it is left, hidden, clicked or destroyed.
 */
#include "CorvaneIsland/Kit/ActionButton.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/IslandCSSGradient.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/Ticker.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace corvane {

namespace {

// The redraw ticker of a running colour transition: 1/120 s.
constexpr Scheduler::Duration kColorTick{8};

} // namespace

// In seconds. Zero means no transition at all: animatedColors allows motion only for a duration
// above zero, so fileAction changes colour at once.
double colorMotionDuration(ActionButtonStyle style)
{
    switch (style) {
    case ActionButtonStyle::linked:
    case ActionButtonStyle::missing:
    case ActionButtonStyle::emptyFile:
        return 0.15;
    case ActionButtonStyle::fileAction:
        return 0;
    default:
        return 0.16;
    }
}

IslandControlCurve colorMotionCurve(ActionButtonStyle style)
{
    switch (style) {
    case ActionButtonStyle::linked:
    case ActionButtonStyle::missing:
    case ActionButtonStyle::emptyFile:
        return IslandControlCurve::easeOut;
    default:
        return IslandControlCurve::control;
    }
}

ActionButton::ActionButton(const QString& title, const QString& symbol, std::function<void()> handler,
                           QWidget* parent, KitEnvironment environment)
    : QAbstractButton(parent), m_environment(environment), m_handler(std::move(handler))
{
    setText(title);
    setFont(islandSystemFont(13));
    // Keyboard focus by Tab or by the owner, never by a click: a click does not
    // make a button the focused one.
    setFocusPolicy(Qt::TabFocus);
    // Mouse, Space and click() all end in this signal, so invoke is the single way to the handler.
    connect(this, &QAbstractButton::clicked, this, &ActionButton::invoke);
    if (!symbol.isEmpty()) {
        // A symbol without a glyph gives no image, and the button is built with its title alone.
        if (auto glyph = IslandGlyph::image(symbol, 1.6)) {
            // As a template, the glyph is painted in the current ink instead of its own colours.
            glyph->setTemplate(true);
            m_image = std::move(glyph);
            m_imagePosition = ImagePosition::imageLeading;
        }
    }
    setAccessibleName(title);
}

ActionButton::ActionButton(const QString& title, std::function<void()> handler, QWidget* parent,
                           KitEnvironment environment)
    : ActionButton(title, QString(), std::move(handler), parent, environment)
{
}

ActionButton::~ActionButton()
{
    // The tooltip is anchored to this widget by pointer, so it must let go before the widget is
    // gone.
    if (m_environment.hints)
        m_environment.hints->hideIfAnchored(this);
}

void ActionButton::setStyle(Style style)
{
    // No colour is changed here. The next paint compares the new target with the motion and starts
    // a transition if one is allowed.
    m_style = style;
    update();
}

void ActionButton::setRole(Role role)
{
    m_role = role;
    update();
}

void ActionButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ActionButton::setImage(std::optional<IslandImage> image)
{
    m_image = std::move(image);
    // Giving an image to a button that shows none makes it visible in the leading place. Clearing
    // the image leaves the position alone, so a later image returns to the same place.
    if (m_image && m_imagePosition == ImagePosition::noImage)
        m_imagePosition = ImagePosition::imageLeading;
    update();
}

void ActionButton::setImagePosition(ImagePosition position)
{
    m_imagePosition = position;
    update();
}

void ActionButton::setLeftAligned(bool left)
{
    m_leftAligned = left;
    update();
}

void ActionButton::setContentTint(std::optional<QColor> tint)
{
    m_contentTint = tint;
    update();
}

void ActionButton::invoke()
{
    // Hidden before the handler runs, because afterwards this button may no longer exist and its
    // members must not be touched.
    if (m_environment.hints)
        m_environment.hints->hide();
    // A copy runs: the handler may release this button (a chosen menu row
    // closes its menu, whose owner may let it go) while it still runs.
    if (auto handler = m_handler)
        handler();
}

bool ActionButton::isFocusedInWindow() const
{
    // The window's focused widget, whether or not the window is active now.
    return window() && window()->focusWidget() == this;
}

// Qt's visibility includes the ancestors, so a button inside a hidden parent also counts as out of
// the window.
bool ActionButton::inWindow() const { return isVisible(); }

bool ActionButton::colorTickerRunning() const { return m_colorTicker && m_colorTicker->running(); }

ActionButtonAppearance ActionButton::targetAppearance(bool hovered, bool pressed, bool focused, bool opaque) const
{
    ActionButtonState state{hovered, pressed, focused, opaque, m_selected};
    return actionButtonAppearance(m_style, m_role, state, m_contentTint.value_or(IslandInk::secondary()));
}

// Called from each paint with the target colours and returns those to show now. It is not a plain
// query: it moves the stored motion on and may start the ticker.
IslandControlColors ActionButton::animatedColors(const QColor& fill, const QColor& ink, const QColor& gloss)
{
    IslandControlColors want(fill, ink, gloss);
    const double now = m_environment.mediaSeconds();
    const double duration = colorMotionDuration(m_style);
    // Without accessibility settings, motion counts as allowed.
    const bool reduceMotion = m_environment.accessibility && m_environment.accessibility->reduceMotion();
    const bool allowed = duration > 0 && !reduceMotion && inWindow();
    IslandControlColors shown = m_colorMotion.advance(want, now, duration, colorMotionCurve(m_style), allowed);
    // One ticker is enough. If the target changes in mid-motion, the running ticker carries on,
    // since it reads the motion's end anew at each tick.
    if (m_colorMotion.runningAt(now) && !m_colorTicker)
        startColorTicker();
    return shown;
}

void ActionButton::startColorTicker()
{
    // The ticker only asks for redraws; the next paint computes the colours.
    m_colorTicker = std::make_unique<Ticker>(*m_environment.scheduler, kColorTick, [this] {
        // Requested before the end is tested, so the tick that finds the motion over still brings
        // a last paint with the final colours. At 8 ms a tick, a 0.16 s motion takes about 20
        // ticks.
        update();
        if (m_environment.mediaSeconds() >= m_colorMotion.end) {
            m_colorTicker.reset(); // destroys this ticker from its own tick, which it allows
            return false;
        }
        return true;
    });
    m_colorTicker->start();
}

// Collects the button's state as plain values for layoutActionButton. It is computed afresh for
// each paint, so a setter needs no more than update() to move the content.
ActionButtonLayout ActionButton::currentLayout() const
{
    ActionButtonLayoutInput in;
    in.size = QSizeF(size());
    in.style = m_style;
    in.selected = m_selected;
    in.title = text();
    in.imagePosition = m_imagePosition;
    in.hasImage = m_image.has_value();
    in.imageIsTemplate = m_image && m_image->isTemplate();
    in.imageSize = m_image ? m_image->size() : QSizeF();
    // The title as it is laid out: a fallback font (every CJK character here)
    // makes the line taller than the button font's own height, and a rectangle
    // of only that height would centre the text low and clip its bottom.
    in.textSize = QFontMetricsF(font()).size(Qt::TextSingleLine, text());
    in.symbolSize = symbolSize;
    in.symbolGap = symbolGap;
    in.horizontalInset = horizontalInset;
    in.leftAligned = m_leftAligned;
    in.trailingCheck = trailingCheck;
    in.showsDisclosure = showsDisclosure;
    return layoutActionButton(in);
}

void ActionButton::paintEvent(QPaintEvent*)
{
    const bool enabled = isEnabled();
    // Hover is still recorded while the button is disabled but not shown, so a button enabled
    // under the pointer lights up at its next paint.
    const bool hovered = enabled && m_hovered;
    const bool pressed = enabled && isDown();
    const bool focused = isFocusedInWindow();
    const bool opaque = m_environment.accessibility && m_environment.accessibility->prefersOpaque();

    const Appearance look = targetAppearance(hovered, pressed, focused, opaque);
    const IslandControlColors now = animatedColors(look.fill, look.ink, look.gloss);

    const bool lighter = hovered
        && (m_style == Style::secondary || m_style == Style::primary || m_style == Style::danger);
    // Hover wins over press: a secondary button pressed under the pointer gets 1.1, while one held
    // down by Space with the pointer elsewhere gets 0.9. Styles outside the three above get 0.9
    // when pressed, hovered or not.
    const double factor = lighter ? 1.1 : pressed ? 0.9 : 1.0;
    // The factor is applied on top of the animated colours, so brightening and dimming happen at
    // once and do not disturb the motion.
    const QColor fill = lit(now.fill(), factor);
    const QColor ink = lit(now.ink(), factor);
    // The border is not among the animated colours and takes its target value immediately.
    const QColor border = lit(look.border, factor);

    const ActionButtonLayout layout = currentLayout();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Applies to everything painted below, the focus ring included.
    p.setOpacity(enabled ? 1.0 : disabledOpacity);

    // This style has only its oval: no frame, gradient or gloss.
    if (m_style == Style::complete)
        drawCompleteOval(p, layout, hovered, factor);
    else
        drawFrame(p, layout, look, fill, border, now.gloss(), factor);

    drawLeadingGlyph(p, layout, ink);
    if (!layout.title.isEmpty()) {
        p.setFont(font());
        p.setPen(ink);
        QFontMetricsF metrics(font());
        // A title wider than its rectangle is cut with an ellipsis; the accessible name keeps the
        // title given at construction.
        QString shown = metrics.elidedText(layout.title, Qt::ElideRight, layout.titleRect.width());
        p.drawText(layout.titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    drawTrailingGlyph(p, layout, ink);

    // Drawn last so that no other part covers it.
    if (focused) {
        QPainterPath ring;
        ring.addRoundedRect(layout.focusRing, 6, 6);
        p.strokePath(ring, QPen(IslandInk::accent(), 1.5));
    }
}

void ActionButton::drawCompleteOval(QPainter& p, const ActionButtonLayout& layout, bool hovered, double factor) const
{
    QPainterPath oval;
    oval.addEllipse(layout.oval);
    if (m_selected)
        p.fillPath(oval, lit(srgb(124, 204, 179, 42), factor));
    // Hover decides the outline even when selected; the fill above still shows the selection.
    QColor stroke = hovered ? srgb(184, 228, 246) : m_selected ? srgb(160, 220, 204, 112) : srgb(150, 175, 192, 109);
    p.strokePath(oval, QPen(lit(stroke, factor), 1));
}

void ActionButton::drawFrame(QPainter& p, const ActionButtonLayout& layout, const Appearance& look, const QColor& fill,
                             const QColor& border, const QColor& gloss, double factor) const
{
    QPainterPath frame;
    frame.addRoundedRect(layout.frame, look.radius, look.radius);
    p.fillPath(frame, fill);
    if (look.linkedGradient) {
        p.save();
        // Keeps the gradient inside the rounded corners, while its extent follows the button's
        // full bounds.
        p.setClipPath(frame);
        IslandCSSGradient::draw(p, lit(srgb(214, 240, 255, 34), factor), lit(srgb(128, 201, 238, 13), factor), 145,
                                layout.bounds);
        p.restore();
    }
    if (look.shelfAddGradient) {
        p.save();
        p.setClipPath(frame);
        IslandCSSGradient::draw(p, srgbF(138, 192, 220, 0.13), srgbF(69, 116, 144, 0.05), 150, layout.bounds);
        p.restore();
    }
    // Half of the one-point stroke lies outside the frame path, so the gradients' clip has to be
    // restored away before this or the border would lose its outer half.
    p.strokePath(frame, QPen(border, 1));
    if (gloss.alphaF() > 0) {
        // A one-point highlight along the top edge, inside the frame.
        p.save();
        p.setClipPath(frame);
        p.fillRect(QRectF(layout.frame.x(), layout.frame.y(), layout.frame.width(), 1), lit(gloss, factor));
        p.restore();
    }
}

void ActionButton::drawLeadingGlyph(QPainter& p, const ActionButtonLayout& layout, const QColor& ink) const
{
    if (!layout.showsGlyph || !m_image)
        return;
    // An image with its own colours is drawn as it is; ink and tint do not touch it.
    if (!m_image->isTemplate()) {
        m_image->draw(p, layout.glyphImageRect);
        return;
    }
    // Tint: draw the template, then fill its rectangle with the ink using
    // source-atop, so only the glyph's own pixels take the colour.
    const double scale = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Rendered in device pixels to stay sharp on scaled displays: a 17-point square at scale 1.25
    // is 21.25 pixels, rounded up to 22. The minimum of 1 keeps the image from being empty, which
    // a painter could not open.
    QSize pixels(std::max(1, static_cast<int>(std::ceil(layout.glyphSquare.width() * scale))),
                 std::max(1, static_cast<int>(std::ceil(layout.glyphSquare.height() * scale))));
    QImage tinted = m_image->render(pixels);
    {
        // The inner block ends this painter before the image is drawn elsewhere.
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        tint.fillRect(tinted.rect(), ink);
    }
    tinted.setDevicePixelRatio(scale);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(layout.glyphSquare, tinted);
    p.restore();
}

void ActionButton::drawTrailingGlyph(QPainter& p, const ActionButtonLayout& layout, const QColor& ink) const
{
    if (layout.trailing == TrailingGlyph::none)
        return;
    auto path = IslandGlyph::path(layout.trailing == TrailingGlyph::check ? QStringLiteral("Check")
                                                                          : QStringLiteral("ChevronDown"));
    if (!path)
        return;
    p.save();
    p.translate(layout.trailingRect.topLeft());
    // The glyph paths use a 24-unit square. Width serves both axes to keep the proportions, and
    // the pen scales too: in a rectangle 12 wide the factor is 0.5 and the 1.6 stroke becomes 0.8.
    p.scale(layout.trailingRect.width() / 24.0, layout.trailingRect.width() / 24.0);
    p.strokePath(*path, QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
}

QSize ActionButton::sizeHint() const
{
    QFontMetricsF metrics(font());
    double width = metrics.horizontalAdvance(text()) + 2 * horizontalInset;
    if (m_image)
        width += symbolSize + symbolGap;
    // Room for one trailing glyph, added once even when both flags are set.
    if (trailingCheck || showsDisclosure)
        width += 24;
    // Rounded up so the hint is not narrower than the content: 80.3 becomes 81.
    return QSize(static_cast<int>(std::ceil(width)), 28);
}

bool ActionButton::event(QEvent* e)
{
    if (!isEnabled()) {
        // A disabled button swallows right clicks rather than letting them
        // reach a context menu behind it.
        if (e->type() == QEvent::ContextMenu) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
            || e->type() == QEvent::MouseButtonDblClick) {
            // Other mouse buttons go on to the base class even when the button is disabled.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                e->accept();
                return true;
            }
        }
    }
    // The parent has already changed when this event arrives, so a null parent means the button
    // was taken out of its window.
    if (e->type() == QEvent::ParentChange && !parentWidget())
        leftWindow();
    // Focus may have moved while the window was inactive, without a focus event; activation is the
    // moment to catch up.
    if (e->type() == QEvent::WindowActivate)
        syncFirstResponder();
    return QAbstractButton::event(e);
}

void ActionButton::enterEvent(QEnterEvent* e)
{
    m_hovered = true;
    update();
    // A disabled button records the hover above but shows no tooltip.
    if (isEnabled() && corvaneHint && m_environment.hints)
        m_environment.hints->show(*corvaneHint, this);
    QAbstractButton::enterEvent(e);
}

void ActionButton::leaveEvent(QEvent* e)
{
    m_hovered = false;
    update();
    if (m_environment.hints)
        m_environment.hints->hideIfAnchored(this);
    QAbstractButton::leaveEvent(e);
}

void ActionButton::focusInEvent(QFocusEvent* e)
{
    update();
    syncFirstResponder();
    QAbstractButton::focusInEvent(e);
}

void ActionButton::focusOutEvent(QFocusEvent* e)
{
    update();
    // When only the window was deactivated, it still names this button as its focus widget, so
    // this finds no change and onFocus is not called.
    syncFirstResponder();
    QAbstractButton::focusOutEvent(e);
}

void ActionButton::syncFirstResponder()
{
    // Qt's focus events also come and go with the window's activation (and a
    // popup), while the button stays its window's focused one; and focus moved
    // inside an inactive window sends none. So compare with the window.
    const bool now = isFocusedInWindow();
    // The field holds the last answer reported, so the several events that lead here cause one
    // onFocus call for each real change.
    if (now == m_firstResponder)
        return;
    // Stored before the callback, so an onFocus that moves the focus and comes back here compares
    // with the new state.
    m_firstResponder = now;
    if (onFocus)
        onFocus(now);
    if (!m_environment.hints)
        return;
    if (now && corvaneHint)
        m_environment.hints->show(*corvaneHint, this);
    else if (!now)
        m_environment.hints->hideIfAnchored(this);
}

void ActionButton::mousePressEvent(QMouseEvent* e)
{
    // Runs on the press, not the release, and keeps the event from the base class. Without a
    // handler, a right press is treated like any other.
    if (e->button() == Qt::RightButton && contextHandler) {
        e->accept();
        contextHandler();
        return;
    }
    QAbstractButton::mousePressEvent(e);
}

void ActionButton::contextMenuEvent(QContextMenuEvent* e)
{
    if (contextHandler) {
        e->accept(); // the handler already ran on the press
        return;
    }
    QAbstractButton::contextMenuEvent(e);
}

void ActionButton::keyPressEvent(QKeyEvent* e)
{
    // The keypad's Enter comes with the keypad modifier.
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Return and Enter are added to the base class's own keys. With Shift, Ctrl or another
    // modifier they are left to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && plain) {
        e->accept();
        // Goes through the clicked signal to invoke, just as a mouse click does.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void ActionButton::hideEvent(QHideEvent* e)
{
    leftWindow();
    QAbstractButton::hideEvent(e);
}

// Reached both when the button is hidden and when it loses its parent. The two can follow each
// other, and a second run changes nothing.
void ActionButton::leftWindow()
{
    // Stop the ticker and forget the motion: the next display starts at rest.
    m_colorTicker.reset();
    // Without this reset, a button shown again could resume from the colours it had when it was
    // hidden.
    m_colorMotion = IslandControlMotion();
    if (m_environment.hints)
        m_environment.hints->hideIfAnchored(this);
}

} // namespace corvane
