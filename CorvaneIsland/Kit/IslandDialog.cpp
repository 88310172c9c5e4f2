/*
 * Builds a frameless dialog with a header, a scrolling body and a footer of buttons, and lays it
 * out from one set of computed metrics. An owner sets titles with configure, fills the body and
 * calls fitContent, passes buttons to actions, then calls show. Because configure empties the
 * footer, actions has to come after it. Escape and the close button both go through requestClose,
 * and the window's close callback passes each close on to onClose.
 */
#include "CorvaneIsland/Kit/IslandDialog.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandHeaderMaterial.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/IslandLayer.h"
#include "CorvaneIsland/Kit/OverlayScrollStyle.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

QRect rounded(const QRectF& r)
{
    return QRect(static_cast<int>(std::lround(r.x())), static_cast<int>(std::lround(r.y())),
                 static_cast<int>(std::lround(r.width())), static_cast<int>(std::lround(r.height())));
}

} // namespace

// Widths above 500 use the wide measures. For 420 x 240 without a subtitle, header and footer take
// 64 each and the gaps 22 each, so the body starts at y 86 and is 240 - 128 - 44 = 68 high.
IslandDialogMetrics islandDialogMetrics(double w, double h, bool hasSubtitle)
{
    IslandDialogMetrics m;
    m.wide = w > 500;
    m.footerHeight = m.wide ? 60 : 64;
    m.headerHeight = m.wide ? (hasSubtitle ? 76 : 60) : (hasSubtitle ? 80 : 64);
    m.inset = m.wide ? 20 : 22;
    m.bodyGap = m.wide ? 18 : 22;
    const double x = m.inset;
    m.heading = QRectF(0, 0, w, m.headerHeight);
    // The 54 keeps the text clear of the close button, which starts 50 from the right edge.
    m.title = QRectF(x, hasSubtitle ? 16 : 20, w - x - 54, 24);
    m.subtitle = QRectF(x, 43, w - x - 54, 18);
    m.closeButton = QRectF(w - 50, 17, 28, 28);
    m.bodyScroll = QRectF(x, m.headerHeight + m.bodyGap, w - 2 * x,
                          std::max(h - m.headerHeight - m.footerHeight - 2 * m.bodyGap, 20.0));
    m.footer = QRectF(0, h - m.footerHeight, w, m.footerHeight);
    return m;
}

// Placed from the right edge leftwards, so the last button ends 22 from the edge and the list
// order reads left to right. In a 420 footer, titles 40 and 30 wide give the second button 64 at x
// 334 and the first 66 at x 260.
std::vector<QRectF> islandDialogFooterFrames(double footerWidth, const std::vector<double>& titleWidths)
{
    std::vector<QRectF> frames(titleWidths.size());
    double x = footerWidth - 22;
    for (std::size_t i = titleWidths.size(); i-- > 0;) {
        double w = std::max(titleWidths[i] + 26, 64.0);
        x -= w;
        frames[i] = QRectF(x, 14, w, 33);
        x -= 8;
    }
    return frames;
}

// Centred both ways, or 46 below the top edge. The result is not limited to the reference, so a
// larger window starts outside it.
QPointF islandDialogOrigin(const QRectF& reference, QSizeF size, bool topAligned)
{
    double x = reference.center().x() - size.width() / 2;
    double y = topAligned ? reference.top() + 46 : reference.center().y() - size.height() / 2;
    return {x, y};
}

IslandDialog::IslandDialog(double width, double height, KitEnvironment environment)
    : window(new IslandAuxiliaryWindow()), m_environment(environment)
{
    canClose = [] { return true; };
    content = new FlippedWorkView(window);
    heading = new IslandHeaderMaterial(content, environment);
    bodyScroll = new QScrollArea(content);
    footer = new FlippedWorkView(content);
    // Has no parent until setWidget below hands it to the scroll area.
    body = new FlippedWorkView();

    titleLabel = new PassiveLabel(heading);
    titleLabel->setFont(islandSystemFont(16, QFont::DemiBold));
    titleLabel->setTextColor(IslandInk::text());
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel->setElideMode(Qt::ElideRight);
    subtitleLabel = new PassiveLabel(heading);
    subtitleLabel->setFont(islandSystemFont(11));
    subtitleLabel->setTextColor(IslandInk::secondary());
    subtitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    subtitleLabel->setElideMode(Qt::ElideRight);

    closeButton = new ActionButton(QString(), QStringLiteral("xmark"), {}, heading, environment);
    closeButton->setStyle(ActionButton::Style::plain);
    closeButton->setRole(ActionButton::Role::dialogClose);
    closeButton->setAccessibleName(QStringLiteral("关闭窗口"));

    // Has to come before configure at the end, which lays everything out from the window's current
    // size.
    window->resize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    window->movableByBackground = true;

    heading->setFlavor(width > 500 ? IslandHeaderFlavor::header : IslandHeaderFlavor::shelfHeader);
    IslandLayerStyle layer;
    layer.cornerRadius = 14;
    layer.clipsToBounds = true;
    layer.borderWidth = 1;
    layer.borderColor = srgb(185, 211, 228, 50);
    layer.background = IslandInk::content();
    setLayerStyle(content, layer);

    bodyScroll->setFrameShape(QFrame::NoFrame);
    bodyScroll->setAutoFillBackground(false);
    bodyScroll->viewport()->setAutoFillBackground(false);
    bodyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    OverlayScrollStyle::apply(bodyScroll);
    // The body keeps the size it is given, so that fitContent can make it taller than the view and
    // let it scroll.
    bodyScroll->setWidgetResizable(false);
    bodyScroll->setWidget(body);
    body->setAutoFillBackground(false);

    // The callbacks below can be called when the dialog has already ended; they check the token
    // before touching any member.
    const Lifetime::Token alive = m_lifetime.token();
    closeButton->setHandler([this, alive] {
        if (!alive.expired())
            requestClose();
    });
    window->onEscape = [this, alive] {
        if (!alive.expired())
            requestClose();
    };
    // Covers closes that do not come through requestClose, such as one from the window manager;
    // these ask canClose but not interceptClose. Once the dialog is gone, nothing holds the window
    // open.
    window->shouldClose = [this, alive] { return alive.expired() || !canClose || canClose(); };
    window->willClose = [this, alive] {
        // A copy runs: owners typically release the dialog when it closes.
        if (auto told = !alive.expired() ? onClose : nullptr)
            told();
    };

    configure(QString(), QString());
}

IslandDialog::~IslandDialog()
{
    // Detached buttons have no parent, so deleting the window would not reach them. A button
    // already deleted elsewhere reads as null here, which delete accepts.
    for (auto& button : m_detached)
        delete button.data();
    delete window;
}

// Without a height the window keeps its size. The body scrolls back to the top and its height
// returns to that of the view, so fitContent is needed again after new content.
void IslandDialog::configure(const QString& title, const QString& subtitle, std::optional<double> height)
{
    if (height)
        window->resize(window->width(), static_cast<int>(std::lround(*height)));
    titleLabel->setText(title);
    subtitleLabel->setText(subtitle);
    subtitleLabel->setHidden(subtitle.isEmpty());
    window->setWindowTitle(title);

    const double w = window->width(), h = window->height();
    const auto m = islandDialogMetrics(w, h, !subtitle.isEmpty());
    headerHeight = m.headerHeight;
    content->setGeometry(0, 0, window->width(), window->height());
    heading->setGeometry(rounded(m.heading));
    titleLabel->setGeometry(rounded(m.title));
    subtitleLabel->setGeometry(rounded(m.subtitle));
    closeButton->setGeometry(rounded(m.closeButton));
    bodyScroll->setGeometry(rounded(m.bodyScroll));
    // The whole scroll view's content area, as with overlay scrollers; the
    // viewport itself is laid out only once the window shows.
    body->setGeometry(QRect(QPoint(0, 0), bodyScroll->maximumViewportSize()));
    bodyScroll->verticalScrollBar()->setValue(0);

    footer->setGeometry(rounded(m.footer));
    // Buttons are set aside rather than deleted, since the caller may offer the same ones to
    // actions again; other children are deleted, and the divider is drawn anew below.
    for (QWidget* child : footer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* button = qobject_cast<ActionButton*>(child))
            detach(button);
        else
            delete child;
    }
    IslandInk::divider(footer, QRectF(0, 0, w, 1), 0.08);
    // Taken once, at this moment; when the answer of canClose changes, configure must run again
    // for the button to show it.
    closeButton->setEnabled(!canClose || canClose());
}

// From here the button belongs to m_detached, until actions takes it back or drops it, or the
// destructor deletes it.
void IslandDialog::detach(ActionButton* button)
{
    button->hide();
    button->setParent(nullptr);
    m_detached.emplace_back(button);
}

// Replaces the footer's buttons with the given ones, which may include some it already holds. An
// empty list just clears them.
void IslandDialog::actions(const std::vector<ActionButton*>& buttons)
{
    for (QWidget* child : footer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* button = qobject_cast<ActionButton*>(child))
            detach(button);
    }
    // Buttons removed earlier and not offered again are done with.
    std::erase_if(m_detached, [&](const QPointer<ActionButton>& old) {
        if (!old)
            return true;
        // Offered again: it leaves the list undeleted, because the footer becomes its parent once
        // more below.
        if (std::find(buttons.begin(), buttons.end(), old.data()) != buttons.end())
            return true;
        // Deferred, because this call may come from the click handler of the very button being
        // dropped.
        old->deleteLater();
        return true;
    });
    if (buttons.empty())
        return;
    const bool wide = window->width() > 500;
    std::vector<double> widths;
    for (ActionButton* button : buttons) {
        button->disabledOpacity = wide ? 0.5 : 0.4;
        widths.push_back(QFontMetricsF(button->font()).horizontalAdvance(button->text()));
    }
    const auto frames = islandDialogFooterFrames(footer->width(), widths);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setParent(footer);
        buttons[i]->setGeometry(rounded(frames[i]));
        // Changing a widget's parent hides it, so each button has to be shown again.
        buttons[i]->show();
    }
}

// Takes the lower edge of the lowest direct child, but at least the view's height: in a view 68
// high, content ending at 52 gives 68 and content ending at 300 gives 300 and scrolls. Call it
// after the children are placed.
void IslandDialog::fitContent()
{
    int bottom = 0;
    for (QWidget* child : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, child->geometry().y() + child->geometry().height());
    int height = std::max(bodyScroll->maximumViewportSize().height(), bottom);
    body->resize(body->width(), height);
}

void IslandDialog::show(QScreen* screen, bool topAligned)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, a nominal area stands in; a 420 x 240 dialog centred there starts at
    // (430, 280).
    QRectF reference = screen ? QRectF(screen->availableGeometry()) : QRectF(0, 0, 1280, 800);
    QPointF origin = islandDialogOrigin(reference, QSizeF(window->size()), topAligned);
    window->move(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y())));
    window->show();
    window->raise();
    window->activateWindow();
}

void IslandDialog::refreshMaterial()
{
    heading->relayout();
    for (QWidget* child : heading->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
    content->update();
}

// canClose is asked first, so interceptClose runs only for a close that is otherwise allowed.
// Either one answering false leaves the window open.
void IslandDialog::requestClose()
{
    if (canClose && !canClose())
        return;
    if (interceptClose && !interceptClose())
        return;
    // Skips the window's shouldClose, which would ask canClose a second time. The owner may
    // release this dialog during the call, so no member may be used after it.
    window->closeNow();
}

} // namespace corvane
