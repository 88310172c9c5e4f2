/*
 * Builds the whole panel in the constructor, one ActionButton per entry, and then runs it through
 * show() and close(). show() places the panel, focuses a row, starts the reveal for the status
 * width and turns on two monitors: an event filter on qApp and a connection to the application
 * state. Choosing a row, the closing keys, outside clicks and loss of activation end in close(),
 * which undoes the reveal and the monitors before it hides the panel and runs the close action.
 */
#include "CorvaneIsland/Kit/IslandMenu.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandControlMotion.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandHeaderMaterial.h"
#include "CorvaneIsland/Kit/IslandLayer.h"
#include "CorvaneIsland/Kit/Ticker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr Scheduler::Duration kRevealFrame{8};

} // namespace

IslandMenuVariant islandMenuVariant(double width)
{
    IslandMenuVariant v;
    // The comparison is exact, so 154.5 gives an ordinary menu; fields not set here keep the
    // defaults of the struct.
    v.status = width == IslandMenu::kStatusWidth;
    if (v.status) {
        v.inset = 5;
        v.cornerRadius = 8;
        v.border = srgb(167, 197, 220, 64);
        v.glyphSize = 14;
        v.glyphGap = 8;
        v.anchorGap = 6;
    } else {
        v.border = srgb(185, 211, 228, 58);
    }
    return v;
}

QPointF islandMenuOrigin(const QRectF& anchor, QSizeF panel, const QRectF& visible, double gap)
{
    // Aligns the right edges, then clamps, the right-hand limit winning if both cannot hold. With
    // a visible area from 0 to 1920 and a panel 240 wide, an anchor ending at 1900 gives 1660, and
    // one ending at 1918 gives 1672 instead of 1678.
    double x = std::min(visible.right() - panel.width() - 8, std::max(visible.left() + 8, anchor.right() - panel.width()));
    double y = std::min(visible.bottom() - 8 - panel.height(), anchor.bottom() + gap);
    return {x, y};
}

std::optional<int> islandMenuNavigate(int key, int current, int count)
{
    if (count <= 0)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    case Qt::Key_Down:
        return (current + 1) % count;
    case Qt::Key_Up:
        // Adding count keeps the left side from going negative: Up from row 0 of 3 gives 2 % 3,
        // the last row.
        return (current + count - 1) % count;
    default:
        return std::nullopt;
    }
}

IslandMenu::IslandMenu(std::vector<Entry> entries, double width, double rowHeight, std::function<void()> onClose,
                       KitEnvironment environment)
    : m_environment(environment), m_variant(islandMenuVariant(width)), m_panel(new IslandAuxiliaryWindow()),
      m_closeAction(std::move(onClose))
{
    const double inset = m_variant.inset;
    // Three rows of 30 in an ordinary menu make 3 * 30 + 2 * 6 = 102.
    const double height = static_cast<double>(entries.size()) * rowHeight + 2 * inset;
    m_panel->resize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    m_panel->setObjectName(QStringLiteral("islandMenu"));
    m_panel->setCornerRadius(m_variant.cornerRadius);

    m_content = new IslandHeaderMaterial(m_panel, environment);
    m_content->setFlavor(m_variant.status ? IslandHeaderFlavor::status : IslandHeaderFlavor::menu);
    m_content->setGeometry(0, 0, m_panel->width(), m_panel->height());
    IslandLayerStyle layer;
    layer.cornerRadius = m_variant.cornerRadius;
    layer.clipsToBounds = true;
    layer.borderWidth = 1;
    layer.borderColor = m_variant.border;
    setLayerStyle(m_content, layer);

    const Lifetime::Token alive = m_lifetime.token();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // Copied for the callback, because entry refers into a parameter that ends with the
        // constructor.
        auto action = entry.action;
        auto* button = new ActionButton(entry.title, entry.symbol.value_or(QString()), [this, alive, action] {
            if (!alive.expired())
                close();
            if (action)
                action();
        }, m_content, environment);
        button->setEnabled(entry.enabled);
        button->symbolSize = m_variant.glyphSize;
        button->symbolGap = m_variant.glyphGap;
        button->setStyle(ActionButton::Style::plain);
        button->setRole(m_variant.status ? ActionButton::Role::statusOption : ActionButton::Role::menu);
        button->setLeftAligned(true);
        button->setFont(islandSystemFont(13));
        button->setSelected(entry.selected);
        button->trailingCheck = entry.selected;
        QRectF frame(inset, inset + static_cast<double>(i) * rowHeight, width - 2 * inset, rowHeight);
        button->setGeometry(frame.toRect());
        m_buttons.push_back(button);
    }
    m_panel->onEscape = [this, alive] {
        if (!alive.expired())
            close();
    };
}

IslandMenu::~IslandMenu()
{
    // The filter and the ticker stop before the panel they use is deleted. The close action is not
    // run here, only by close().
    removeMonitors();
    m_revealTicker.reset();
    delete m_panel;
}

void IslandMenu::show(QWidget* anchor)
{
    if (!anchor || !anchor->isVisible() || !anchor->window()->isVisible())
        return;
    QRectF anchorRect(QPointF(anchor->mapToGlobal(QPoint(0, 0))), QSizeF(anchor->size()));
    QWidget* window = anchor->window();
    QRectF visible = window->screen() ? QRectF(window->screen()->availableGeometry()) : QRectF(window->frameGeometry());
    QPointF origin = islandMenuOrigin(anchorRect, QSizeF(m_panel->size()), visible, m_variant.anchorGap);
    m_panel->move(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y())));
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();

    // The first row both enabled and selected gets the focus, otherwise the first enabled one;
    // with all rows disabled none does.
    ActionButton* focus = nullptr;
    for (ActionButton* b : m_buttons) {
        if (b->isEnabled() && b->selected()) {
            focus = b;
            break;
        }
    }
    if (!focus) {
        auto it = std::find_if(m_buttons.begin(), m_buttons.end(), [](ActionButton* b) { return b->isEnabled(); });
        focus = it == m_buttons.end() ? nullptr : *it;
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);

    revealStatusMenu();

    qApp->installEventFilter(this);
    m_monitoring = true;
    // Clicks in other applications: the application stops being active.
    const Lifetime::Token alive = m_lifetime.token();
    m_applicationState = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                 [this, alive](Qt::ApplicationState state) {
                                     if (!alive.expired() && state != Qt::ApplicationActive)
                                         close();
                                 });
}

void IslandMenu::close()
{
    ++m_revealGeneration;
    stopReveal();
    // Has to come before hide(): a change of application state caused by hiding would otherwise
    // call close() again.
    removeMonitors();
    m_panel->hide();
    // Moved to a local and run last, so nothing of this menu is touched after it, even if the
    // owner deletes the menu there. The emptied member means a second close() runs no action.
    auto action = std::move(m_closeAction);
    m_closeAction = nullptr;
    if (action)
        action();
}

void IslandMenu::refreshMaterial()
{
    m_content->relayout();
    for (QWidget* child : m_content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
}

void IslandMenu::removeMonitors()
{
    if (m_monitoring) {
        qApp->removeEventFilter(this);
        m_monitoring = false;
    }
    QObject::disconnect(m_applicationState);
}

void IslandMenu::revealStatusMenu()
{
    if (!m_variant.status || (m_environment.accessibility && m_environment.accessibility->reduceMotion()))
        return;
    const int generation = ++m_revealGeneration;
    m_revealStart = m_environment.mediaSeconds();
    // Sets the starting look at once rather than at the first tick.
    applyReveal(0);
    m_revealTicker = std::make_unique<Ticker>(*m_environment.scheduler, kRevealFrame, [this, generation] {
        // Progress comes from the clock, not from counting ticks, so late ticks do not stretch the
        // reveal: 0.07 s in, linear is 0.5 however many ticks ran.
        double linear = (m_environment.mediaSeconds() - m_revealStart) / kRevealSeconds;
        if (linear < 1) {
            applyReveal(curveValue(IslandControlCurve::control, linear));
            return true;
        }
        // Only the reveal this tick belongs to may finish.
        if (generation == m_revealGeneration) {
            // Even at 1 the mask has corners of 14, while the status menu's own radius is 8, so
            // the mask has to be removed as well.
            applyReveal(1);
            m_content->clearMask();
        }
        m_revealTicker.reset();
        return false;
    });
    m_revealTicker->start();
}

void IslandMenu::applyReveal(double progress)
{
    const double w = m_content->width(), h = m_content->height();
    QPainterPath mask;
    // Only the mask grows, so the rows keep their places: content 100 high shows 86 at progress 0,
    // 93 at 0.5 and 100 at 1, while the opacity goes through 0.5, 0.75 and 1.
    mask.addRoundedRect(QRectF(0, 0, w, h * (0.86 + 0.14 * progress)), 14, 14);
    m_content->setMask(QRegion(mask.toFillPolygon().toPolygon()));
    m_panel->setWindowOpacity(0.5 + 0.5 * progress);
}

void IslandMenu::stopReveal()
{
    // Works as well when no reveal ran: the content ends unmasked and the panel opaque either way.
    m_revealTicker.reset();
    m_content->clearMask();
    m_panel->setWindowOpacity(1);
}

// Returns true when the key is used up and must not reach the focused button; keys it does not
// know return false and travel on. The four moving keys are used up even when no row is enabled.
bool IslandMenu::handleKey(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        close();
        return true;
    }
    if (key != Qt::Key_Down && key != Qt::Key_Up && key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    // Positions count enabled rows only: with the second of three rows disabled, Down from the
    // first gives index 1 here, which is the third row.
    std::vector<ActionButton*> enabled;
    std::copy_if(m_buttons.begin(), m_buttons.end(), std::back_inserter(enabled),
                 [](ActionButton* b) { return b->isEnabled(); });
    if (enabled.empty())
        return true;
    auto it = std::find(enabled.begin(), enabled.end(), m_panel->focusWidget());
    // With no row focused, counting starts at 0, so Down goes to the second enabled row if there
    // is one.
    int current = it == enabled.end() ? 0 : static_cast<int>(it - enabled.begin());
    if (auto next = islandMenuNavigate(key, current, static_cast<int>(enabled.size())))
        enabled[static_cast<std::size_t>(*next)]->setFocus(Qt::OtherFocusReason);
    return true;
}

bool IslandMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Widgets only: the same event reaches the native window first.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_monitoring)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto button = static_cast<QMouseEvent*>(event)->button();
        if ((button == Qt::LeftButton || button == Qt::RightButton) && widget->window() != m_panel)
            close(); // and the click goes on to its target
        return false;
    }
    case QEvent::KeyPress:
        // Keys typed in the application's other windows pass through untouched.
        if (widget->window() != m_panel)
            return false;
        return handleKey(static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

} // namespace corvane
