// The today work page: header, filter tabs, the list's scroll view, the empty
// state and the footer; the date label's refresh and the island menus.

#include "CorvaneIsland/Panel/TodayWorkPage.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/OverlayScrollStyle.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Panel/TodayWorkPageViews.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "CorvaneIsland/Runtime/IslandScreens.h"
#include "CorvaneIsland/Runtime/WorkFileLinks.h"
#include "island-core/NotchLayout.h"
#include "island-core/TaskQueries.h"
#include "island-core/TodayDateDisplay.h"
#include "platform/Time.h"
#include "platform/Uuid.h"

#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace WorkPageViews {

// Applies the shared look in one place: font, ink, centring and eliding. The fractional frame is
// rounded to whole pixels by toRect().
PassiveLabel* label(QWidget* parent, const QString& text, int size, QFont::Weight weight, const QColor& color,
                    const QRectF& frame, Qt::Alignment alignment)
{
    auto* view = new PassiveLabel(text, parent);
    view->setFont(islandSystemFont(size, weight));
    view->setTextColor(color);
    view->setAlignment(alignment | Qt::AlignVCenter);
    view->setElideMode(Qt::ElideRight);
    view->setGeometry(frame.toRect());
    // Shown explicitly because Qt keeps a child hidden when it is added to a parent that is
    // already visible.
    view->show();
    return view;
}

ActionButton* button(QWidget* parent, const QString& title, const QString& glyph, ActionButtonStyle style,
                     ActionButtonRole role, int size, const QRectF& frame, const KitEnvironment& kit,
                     std::function<void()> click)
{
    // Only the chosen arm of the conditional runs, so click is moved once even though both arms
    // name it.
    auto* view = glyph.isEmpty() ? new ActionButton(title, std::move(click), parent, kit)
                                 : new ActionButton(title, glyph, std::move(click), parent, kit);
    view->setStyle(style);
    view->setRole(role);
    view->setFont(islandSystemFont(size));
    view->setGeometry(frame.toRect());
    view->show();
    return view;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace WorkPageViews

using namespace WorkPageViews;

// The clock is read from m_parts, not from parts, which has been moved from by then. This relies
// on m_parts being declared before m_availability, and on clock being non-null.
TodayWorkPage::TodayWorkPage(TodayWorkPageParts parts) : m_parts(std::move(parts)), m_availability(*m_parts.clock) {}

TodayWorkPage::~TodayWorkPage()
{
    // Expires the tokens held by the slots from install() and by the tab handlers, so a late call
    // finds the page gone before it touches a member.
    m_lifetime.end();
}

// Replaces two slots and hands the others back as they came. The callbacks capture this, so each
// tests the page's token first.
IslandPageSlots TodayWorkPage::install(IslandPageSlots pages)
{
    Lifetime::Token alive = m_lifetime.token();
    pages.renderHome = [this, alive](IslandController& controller, QWidget& surface, double) {
        if (alive.expired())
            return;
        // The controller asks from its top; the offset to restore is the one the
        // list had until now (none after a filter change).
        const double offset = m_homeScroll ? m_homeScroll->verticalScrollBar()->value() : 0;
        renderWorkHome(controller, surface, offset);
    };
    pages.refreshTodayDate = [this, alive](IslandController& controller) {
        if (!alive.expired())
            refreshTodayDate(controller);
    };
    return pages;
}

// Built on first use and kept while the same runtime asks. A controller with a different runtime
// replaces the object, which ends any reference returned earlier.
WorkFileLinks& TodayWorkPage::workFiles(IslandController& controller)
{
    if (!m_workFiles || m_linksRuntime != &controller.app()) {
        m_workFiles = std::make_unique<WorkFileLinks>(controller.app(), *m_parts.workspace, *m_parts.chooser);
        m_linksRuntime = &controller.app();
    }
    return *m_workFiles;
}

// Turns milliseconds since the Unix epoch into seconds and moves them to the reference date: 1500
// ms becomes 1.5 s less the offset. The fraction is kept.
IslandDate TodayWorkPage::nowDate() const
{
    const QDateTime now = m_parts.now ? m_parts.now() : QDateTime::currentDateTime();
    return static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0 - kReferenceDateOffsetSeconds;
}

// The locale is fixed to Chinese whatever the system uses, while the time is first moved to the
// system's zone, so a supplied clock in another zone still gives the local day. A Thursday 5 March
// reads 3月5日 · 星期四.
QString TodayWorkPage::shortToday() const
{
    const QDateTime now = m_parts.now ? m_parts.now() : QDateTime::currentDateTime();
    return QLocale(QLocale::Chinese, QLocale::China)
        .toString(now.toTimeZone(QTimeZone::systemTimeZone()), QStringLiteral("M月d日 · dddd"));
}

QString TodayWorkPage::todayTooltip() const
{
    return qs(TodayDateDisplay(nowDate(), QTimeZone::systemTimeZone()).combined());
}

// Draws the page from top to bottom onto the surface. It adds widgets and does not clear those of
// an earlier drawing. The scroll area is built before the rows because they are children of its
// document, and the offset is restored last, once the document has its size.
void TodayWorkPage::renderWorkHome(IslandController& controller, QWidget& surface, double scrollOffset)
{
    const double W = controller.workPaneWidth();
    const double H = surface.height();
    renderHeader(controller, surface, W);
    renderTabs(controller, surface, W);

    const double viewport = TodayWorkLayout::viewportHeight(H);
    auto* scroll = new QScrollArea(&surface);
    scroll->setGeometry(QRectF(6, TodayWorkLayout::taskTop, W, viewport).toRect());
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAccessibleName(QStringLiteral("任务列表，向下滚动查看更多"));
    OverlayScrollStyle::apply(scroll);
    const double contentHeight = controller.workContentHeight();
    // A short list still fills the viewport, which gives the empty state its room. With a viewport
    // of 300, content of 500 makes a document of 500 and a scroll range of 200; content of 200
    // makes 300 and a range of 0.
    const double documentHeight = std::max(viewport, contentHeight);
    // Created without a parent because setWidget() below takes ownership of it.
    auto* document = new FlippedWorkView();
    document->setAutoFillBackground(false);
    document->resize(QSizeF(std::max(W - 3, 1.0), documentHeight).toSize());
    scroll->setWidget(document);
    // setWidget() turns the document's background on; the list is drawn on
    // the island's own dark body.
    document->setAutoFillBackground(false);
    scroll->show();
    // renderHome reads the offset from this pointer at the next drawing. It is a QPointer, so it
    // turns null if the surface deletes the area first.
    m_homeScroll = scroll;

    const std::vector<IslandTask> listed = todayWorkTasks(controller.workFilter(), controller.homeTasks(), nowDate());
    double y = 0;
    for (const IslandTask& task : listed) {
        // Rows are stacked by adding up their heights, and an expanded one grows by its attachment
        // strip. The document was already sized from workContentHeight(), so the two sums must
        // agree: a row reaching past the document's edge would be clipped.
        double height = TodayWorkLayout::collapsedRowHeight;
        if (controller.expandedTaskIDs().count(task.id))
            height += TodayWorkLayout::attachmentHeight(static_cast<int>(task.attachments.size()));
        renderWorkRow(controller, task, *document, y, height);
        y += height;
    }
    if (listed.empty())
        renderEmptyState(controller, *document, W);

    // The scroll bar's range is set here too: a hidden area updates its own
    // range only once it is shown.
    const int maximum = static_cast<int>(std::max(documentHeight - viewport, 0.0));
    scroll->verticalScrollBar()->setRange(0, maximum);
    // The saved offset is held within the new range, since the list may have become shorter: 250
    // with a maximum of 200 gives 200, and a negative offset gives 0. The range has to be set
    // first, because the bar limits values to the range it has.
    scroll->verticalScrollBar()->setValue(static_cast<int>(std::min<double>(maximum, std::max(scrollOffset, 0.0))));

    if (m_parts.renderShelf)
        m_parts.renderShelf(controller, surface);
    renderFooter(controller, surface, W, H, todayWorkTasks(controller.workFilter(), controller.homeTasks(), nowDate()).size());
}

// Both buttons change their meaning while dropped files are pending: they then deliver the files
// to a new request or to the search instead of opening the editor or the main window.
void TodayWorkPage::renderHeader(IslandController& controller, QWidget& surface, double W)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    const KitEnvironment& kit = controller.kit();
    label(&surface, QStringLiteral("任务速览"), 17, QFont::Medium, IslandInk::text(), QRectF(10, 0, 82, 27));
    PassiveLabel* date = label(&surface, shortToday(), 10, QFont::Normal, IslandInk::muted(),
                               QRectF(97, 7, std::max(W - 265, 40.0), 16));
    date->setToolTip(todayTooltip());
    m_todayDateLabel = date;

    // Decides only the wording below. The click handlers ask pending() again, because files can
    // arrive or leave after the drawing.
    const bool waiting = !controller.pending().empty();
    ActionButton* create = button(&surface, QStringLiteral("新建需求"), QStringLiteral("plus"), ActionButtonStyle::plain,
                                  ActionButtonRole::newTask, 11, QRectF(W - 159, 0, 80, 29), kit, [island, islandAlive] {
                                      // The token comes first so that the raw island pointer is
                                      // not followed once the controller is gone. dragging() is
                                      // asked again here because the enabled state set below dates
                                      // from the drawing.
                                      if (islandAlive.expired() || island->dragging())
                                          return;
                                      if (!island->pending().empty())
                                          island->deliver(DropTarget::newTask());
                                      else
                                          island->app().openEditor(std::nullopt, {});
                                  });
    create->setEnabled(!controller.dragging());
    const auto screen = controller.selectedScreen();
    // Hidden on screens up to 760 wide; without a selected screen it stays visible. This has to
    // follow button(), which shows what it builds.
    create->setVisible(!(screen && screen->frame.width() <= 760));

    ActionButton* all = button(&surface, waiting ? QStringLiteral("搜索需求") : QStringLiteral("查看全部"),
                               QStringLiteral("arrow.up.right"), ActionButtonStyle::plain, ActionButtonRole::allTasks,
                               11, QRectF(W - 73, 0, 75, 29), kit, [island, islandAlive] {
                                   if (islandAlive.expired() || island->dragging())
                                       return;
                                   if (!island->pending().empty()) {
                                       island->deliver(DropTarget::search());
                                       return;
                                   }
                                   // The island folds up before the main window is requested, and
                                   // each request carries a fresh id.
                                   island->collapse();
                                   island->app().command(IslandCommand::showMain, {}, newUuid());
                               });
    all->setImagePosition(ImagePosition::imageTrailing);
    all->setEnabled(!controller.dragging());
}

void TodayWorkPage::renderTabs(IslandController& controller, QWidget& surface, double W)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    Lifetime::Token alive = m_lifetime.token();
    // The divisor must match the number of filters in kAllTodayWorkFilters. With W at 404 a cell
    // is 80 wide, so tabs start at 8, 88, 168, 248 and 328, each 77 wide with a gap of 3.
    const double cell = (W - 4) / 5;
    for (std::size_t i = 0; i < kAllTodayWorkFilters.size(); ++i) {
        const TodayWorkFilter filter = kAllTodayWorkFilters[i];
        ActionButton* tab = button(&surface, qs(todayWorkFilterTitle(filter)), QString(), ActionButtonStyle::filter,
                                   ActionButtonRole::none, 10,
                                   QRectF(8 + static_cast<double>(i) * cell, 40, std::max(cell - 3, 1.0), 27),
                                   controller.kit(), [this, alive, island, islandAlive, filter] {
                                       // The controller and the page are checked separately: the
                                       // filter change still goes out if only the page has ended.
                                       if (islandAlive.expired() || island->dragging())
                                           return;
                                       if (island->activeMenu())
                                           island->activeMenu()->close();
                                       // Forgetting the scroll area makes the next renderHome
                                       // start at offset 0. It must happen before notify(), which
                                       // may lead to that drawing.
                                       if (!alive.expired())
                                           m_homeScroll = nullptr;
                                       island->notify({IslandEvent::FilterChosen{filter}});
                                   });
        const bool selected = filter == controller.workFilter();
        tab->setSelected(selected);
        tab->setEnabled(!controller.dragging());
        tab->setAccessibleDescription(selected ? QStringLiteral("已选择") : QStringLiteral("未选择"));
    }
}

// Tells two kinds of emptiness apart. When there is no unarchived task at all, the button opens
// the editor; when only the chosen filter is empty, it switches to the pending filter.
void TodayWorkPage::renderEmptyState(IslandController& controller, QWidget& document, double W)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    // An empty task list also counts as none, since none_of is true for an empty range.
    const bool none = std::none_of(controller.homeTasks().begin(), controller.homeTasks().end(),
                                   [](const IslandTask& task) { return !task.archived; });
    QString message;
    if (none)
        message = QStringLiteral("还没有需求");
    else if (controller.workFilter() == TodayWorkFilter::pending)
        message = QStringLiteral("这里没有待办");
    else
        message = qs(todayWorkFilterTitle(controller.workFilter())) + QStringLiteral("中暂无需求");
    label(&document, message, 13, QFont::Medium, IslandInk::text(), QRectF(10, 75, std::max(W - 20, 1.0), 24),
          Qt::AlignHCenter);
    // Centred by taking half its width of 108 from the middle: with W at 400 it runs from 146 to
    // 254.
    button(&document, none ? QStringLiteral("新建需求") : QStringLiteral("查看全部待办"), QString(),
           ActionButtonStyle::plain, ActionButtonRole::textAction, 11, QRectF(W / 2 - 54, 104, 108, 28),
           controller.kit(), [island, islandAlive, none] {
               if (islandAlive.expired())
                   return;
               if (none) {
                   island->app().openEditor(std::nullopt, {});
                   return;
               }
               island->notify({IslandEvent::FilterChosen{TodayWorkFilter::pending}});
           });
}

// Shows one of two footers. Pending files take precedence, with buttons to shelve or discard them,
// and the early return then skips the task count and the scroll hint.
void TodayWorkPage::renderFooter(IslandController& controller, QWidget& surface, double W, double H,
                                 std::size_t listed)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    const double bottom = H - TodayWorkLayout::footerSpace;
    const std::size_t waiting = controller.pending().size();
    if (waiting > 0) {
        label(&surface, QString::number(waiting) + QStringLiteral(" 个文件待放置 · 选择需求"), 10, QFont::Normal,
              IslandInk::secondary(), QRectF(12, bottom + 8, std::max(W - 105, 1.0), 18));
        button(&surface, QStringLiteral("架起"), QString(), ActionButtonStyle::plain, ActionButtonRole::none, 10,
               QRectF(W - 87, bottom + 4, 42, 24), controller.kit(), [island, islandAlive] {
                   if (!islandAlive.expired())
                       island->deliver(DropTarget::shelf());
               });
        button(&surface, QStringLiteral("取消"), QString(), ActionButtonStyle::plain, ActionButtonRole::none, 10,
               QRectF(W - 42, bottom + 4, 42, 24), controller.kit(), [island, islandAlive] {
                   if (islandAlive.expired())
                       return;
                   island->notify({IslandEvent::PendingDiscarded{}});
               });
        return;
    }
    label(&surface, QString::number(listed) + QStringLiteral(" 条需求"), 10, QFont::Normal, IslandInk::secondary(),
          QRectF(12, bottom + 10, 100, 15));
    auto* mouse = new QLabel(&surface);
    // Lets clicks and wheel movement over the icon pass to what lies beneath.
    mouse->setAttribute(Qt::WA_TransparentForMouseEvents);
    mouse->setObjectName(QStringLiteral("corvane-work-footer-mouse"));
    mouse->setGeometry(QRectF(W - 85, bottom + 12, 11, 11).toRect());
    // Without a glyph the label stays empty and the rest of the footer is drawn as usual.
    if (const auto glyph = IslandGlyph::image(QStringLiteral("mouse"), 1.6)) {
        const qreal ratio = surface.devicePixelRatioF();
        // Rendered in device pixels and then marked with the ratio, so it stays sharp at its
        // logical size: a ratio of 2 gives a 22 by 22 image shown as 11 by 11.
        QImage image = glyph->render(QSize(std::lround(11 * ratio), std::lround(11 * ratio)));
        // The tint replaces the glyph's colour and keeps its transparency.
        tintImage(image, QColor(145, 162, 175));
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        mouse->setPixmap(pixmap);
    }
    mouse->show();
    label(&surface, QStringLiteral("滚动查看更多"), 10, QFont::Normal, IslandInk::secondary(),
          QRectF(W - 73, bottom + 10, 73, 15), Qt::AlignRight);
}

// Updates the label in place, without redrawing the page. It does nothing when the island is
// folded, another page is showing or the label has been deleted.
void TodayWorkPage::refreshTodayDate(IslandController& controller)
{
    if (!controller.expanded() || controller.page() != IslandPage::home || !m_todayDateLabel)
        return;
    const QString text = shortToday();
    // An unchanged day leaves both the text and the tooltip alone.
    if (m_todayDateLabel->text() == text)
        return;
    m_todayDateLabel->setText(text);
    m_todayDateLabel->setToolTip(todayTooltip());
}

// Copies title and action in the given order; the other fields of an entry keep their defaults.
std::vector<IslandMenu::Entry> TodayWorkPage::menuEntries(const std::vector<WorkMenuItem>& items)
{
    std::vector<IslandMenu::Entry> entries;
    for (const WorkMenuItem& item : items) {
        IslandMenu::Entry entry;
        entry.title = item.title;
        entry.action = item.action;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Opens a menu in place of the current one and pairs a Hold with the Release sent when it closes.
// The menu owns its entries and callback, and the callback also arranges the menu's deletion.
void TodayWorkPage::showIslandMenu(IslandController& controller, std::vector<IslandMenu::Entry> entries,
                                   QWidget* anchor, double width, double rowHeight)
{
    // Closed first, so the old menu can give back its highlight and hold before the new one takes
    // its own.
    if (controller.activeMenu())
        controller.activeMenu()->close();
    // Only a status button is highlighted while its menu is open. Any other anchor, or none,
    // leaves this null, and the QPointer also covers a button deleted by a redraw in the meantime.
    QPointer<ActionButton> statusAnchor = qobject_cast<ActionButton*>(anchor);
    if (statusAnchor && statusAnchor->role() != ActionButtonRole::status)
        statusAnchor = nullptr;
    if (statusAnchor)
        statusAnchor->setSelected(true);
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    // The callback needs the menu's address, which does not exist until the constructor returns,
    // so it shares this holder, filled in just afterwards. The weak pointer inside keeps the menu
    // from owning itself.
    auto self = std::make_shared<QPointer<IslandMenu>>();
    auto* menu = new IslandMenu(std::move(entries), width, rowHeight, [island, islandAlive, statusAnchor, self] {
        if (statusAnchor)
            statusAnchor->setSelected(false);
        // A closed menu is not shown again; it goes once its close has returned.
        if (*self)
            (*self)->deleteLater();
        // The highlight and the menu are dealt with above even if the controller is gone; only the
        // Release needs it.
        if (islandAlive.expired())
            return;
        island->notify({IslandEvent::Release{}});
    }, controller.kit());
    *self = menu;
    // Until it closes the menu lives with the controller, which holds it weakly.
    menu->setParent(&controller);
    // Sent before the menu appears, so the controller already knows of it when it is shown.
    controller.notify({IslandEvent::Hold{menu}});
    menu->show(anchor);
}

} // namespace corvane
