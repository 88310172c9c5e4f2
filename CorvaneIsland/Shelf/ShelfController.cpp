// The column of the shelf and what its header offers. Cards are built in
// ShelfCards.cpp, the staging operations live in ShelfStaging.cpp.
#include "CorvaneIsland/Shelf/ShelfController.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Shelf/ShelfHorizontalScroll.h"
#include "CorvaneIsland/Shelf/ShelfLook.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "island-core/IslandError.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The bound itself counts as narrow: a screen 760 wide gets the 230 column, one 761 wide gets 282.
constexpr double kNarrowScreen = 760;
constexpr double kCardHeight = 84;
constexpr double kCardPitch = 86;
// Both tops place a strip's heading; the strip itself follows 24 below and is 88 high. The pinned
// one covers 65 to 153, just above the divider at 156, and the recommended one 188 to 276, so
// these values have to change together.
constexpr double kManualTop = 41;
constexpr double kRecommendedTop = 164;
constexpr const char* kColumnHint = "拖入文件固定在手动架起；拖出会复制到目标位置";

PassiveLabel* label(QWidget* parent, const QString& text, double size, const QColor& color,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* view = new PassiveLabel(text, parent);
    view->setFont(shelfFont(size, QFont::Normal));
    view->setTextColor(color);
    view->setAlignment(alignment);
    view->setElideMode(Qt::ElideRight);
    return view;
}

} // namespace

// Works from the right edge inwards: the column keeps 6 free on its right, and the work pane gets
// what remains after 12 of margins, the column and the gap. A surface 900 wide on a wide screen
// gives a pane of 900 - 12 - 282 - 18 = 588 and a column from 612 to 894. Without a screen the
// wide values apply. The lower limit of 1 keeps the pane's width positive on a tiny surface.
ShelfColumnGeometry shelfColumnGeometry(QSizeF surface, std::optional<double> screenWidth)
{
    ShelfColumnGeometry geometry;
    const bool narrow = screenWidth && *screenWidth <= kNarrowScreen;
    geometry.gap = narrow ? 10 : 18;
    geometry.width = narrow ? 230 : 282;
    geometry.workPaneWidth = std::max(surface.width() - 12 - geometry.width - geometry.gap, 1.0);
    geometry.column =
        QRectF(geometry.workPaneWidth + 6 + geometry.gap, 0, geometry.width, surface.height() - 28);
    return geometry;
}

// An image of 200 x 100 has ratio 0.5 and becomes 64 x 32; one of 100 x 200 has ratio 2 and
// becomes 32 x 64. Zero width would divide by zero, so it counts as square.
QSizeF shelfDragImageSize(QSizeF image)
{
    const double side = 64;
    const double ratio = image.width() > 0 ? image.height() / image.width() : 1;
    return ratio > 1 ? QSizeF(side / ratio, side) : QSizeF(side, side * ratio);
}

// The parameter has been moved from by the time the thumbnails and the picker are built, so both
// read m_services. This relies on m_services being declared before them in the class.
ShelfController::ShelfController(ShelfIsland& island, Services services)
    : m_island(island), m_services(std::move(services)),
      m_queue(std::make_unique<SerialQueue>("com.corvane.island.staging")),
      m_thumbnails(std::make_unique<ShelfThumbnails>(*m_services.environment.scheduler, m_services.thumbnails)),
      m_filePicker(std::make_unique<ShelfFilePicker>(m_services.makePanel))
{
}

ShelfController::~ShelfController()
{
    // Work still queued finishes first; its results find this object gone.
    m_queue.reset();
    // These two go while the other members still exist, since the tools controller holds a
    // reference to this object and the menu's callbacks call into it.
    m_menu.reset();
    m_tools.reset();
}

// Replaces the column, or only notes that a redraw is owed while a drag, a hold or the opening of
// the panel is under way, because a rebuild would take away the widgets in use. With the panel
// collapsed or on another page it returns without noting anything.
void ShelfController::refreshShelfIfSafe()
{
    const ShelfPanelState panel = m_island.panel();
    if (!panel.expanded || !panel.onHomePage)
        return;
    if (panel.dropDragging || m_dragging || m_held || panel.held || panel.opening) {
        m_refreshOwed = true;
        return;
    }
    m_refreshOwed = false;
    QWidget* surface = m_services.surface;
    std::vector<QWidget*> old;
    for (QWidget* child : surface->findChildren<QWidget*>(QString::fromLatin1(kColumnName), Qt::FindDirectChildrenOnly))
        old.push_back(child);
    for (QWidget* view : old) {
        // Later: the rebuild may come from inside a handler of one of its cards.
        view->hide();
        // The hidden column lives on until its deferred deletion. Without its name a second
        // refresh before then does not collect it again, and a lookup by name finds only the new
        // column.
        view->setObjectName(QString());
        view->deleteLater();
    }
    renderFileShelf();
}

void ShelfController::renderFileShelf()
{
    m_refreshOwed = false; // drawn now, whoever asked
    // The offsets come from the strips of the previous column, which are still alive here because
    // their deletion is deferred. They are read before shelfSection's results replace the
    // pointers; a strip that is gone or was cleared starts at 0.
    const double manualOffset = m_shelfScroll.isNull() ? 0 : m_shelfScroll->offset();
    const double recommendedOffset = m_recommendedScroll.isNull() ? 0 : m_recommendedScroll->offset();
    QWidget* surface = m_services.surface;
    const bool dropDragging = m_island.panel().dropDragging;
    const std::optional<ShelfScreen> screen = m_island.selectedScreen();
    const ShelfColumnGeometry geometry = shelfColumnGeometry(
        QSizeF(surface->size()), screen ? std::optional<double>(screen->frame.width()) : std::nullopt);
    const double w = geometry.width;

    auto* column = new IslandHoverView(surface);
    column->setObjectName(QString::fromLatin1(kColumnName));
    column->setGeometry(geometry.column.toRect());
    column->radius = 12;
    const bool opaque = m_services.environment.accessibility != nullptr
        && m_services.environment.accessibility->prefersOpaque();
    column->fill = opaque ? QColor(21, 28, 35) : QColor(184, 217, 238, 4);
    column->border = opaque ? QColor(141, 164, 182) : QColor(200, 225, 245, 16);
    column->hoverFill = Qt::transparent;
    m_column = column;
    // Sent while the column is still empty and not yet shown, so a receiver cannot count on
    // finding its contents.
    m_island.notify({.kind = ShelfEvent::Kind::columnShown, .column = column});

    auto* title = new PassiveLabel("临时文件架", column);
    title->setFont(shelfFont(14, QFont::Medium));
    title->setTextColor(Qt::white);
    title->setElideMode(Qt::ElideRight);
    title->setGeometry(15, 13, 165, 22);

    QPointer<ActionButton> more;
    // Built with an empty handler, which is set afterwards because it has to capture the pointer
    // to this very button as the menu's anchor.
    more = new ActionButton("", "ellipsis", {}, column, m_services.environment);
    const Lifetime::Token alive = m_lifetime.token();
    more->setHandler([this, alive, more] {
        if (!alive.expired() && !more.isNull())
            showMoreMenu(more);
    });
    more->setStyle(ActionButtonStyle::plain);
    more->setRole(ActionButtonRole::shelfMore);
    more->symbolSize = 16;
    more->setAccessibleName("文件架更多操作");
    more->setEnabled(!dropDragging);
    more->setGeometry(static_cast<int>(w - 40), 10, 26, 26);

    const std::vector<ShelfItem> items = fileShelf().items();
    m_shelfScroll = shelfSection(items, true, column, kManualTop, manualOffset, w);

    IslandInk::divider(column, QRectF(15, 156, w - 30, 1), 13.0 / 255.0);

    std::vector<ShelfItem> recommended;
    if (ShelfRecommendations* source = recommendations()) {
        // The pinned items take part in the merge and are then filtered out by id, so a file on
        // the shelf is not offered a second time below. The order of the merge is kept.
        std::vector<ShelfItem> merged = FileShelfStore::merge(items, source->references());
        for (ShelfItem& item : merged) {
            const bool onShelf = std::any_of(items.begin(), items.end(),
                                             [&](const ShelfItem& pinned) { return pinned.id == item.id; });
            if (!onShelf)
                recommended.push_back(std::move(item));
        }
    }
    m_recommendedScroll = shelfSection(recommended, false, column, kRecommendedTop, recommendedOffset, w);

    const QString message = m_message;
    column->setToolTip(message.isEmpty() ? QString::fromUtf8(kColumnHint) : message);
    if (!message.isEmpty()) {
        // The last result stays in sight beside the title, not only on hover.
        const double left = 15 + std::ceil(QFontMetricsF(title->font()).horizontalAdvance(title->text())) + 10;
        auto* shown = label(column, message, 10, IslandInk::secondary());
        shown->setObjectName(QStringLiteral("shelf-message"));
        shown->setToolTip(message);
        // The message ends 8 short of the More button, which starts at w - 40. With a title 71
        // wide, left is 96, and a 282 column leaves 282 - 48 - 96 = 138 for the text; longer text
        // is elided and stays readable in the tooltip.
        shown->setGeometry(QRectF(left, 13, std::max(w - 48 - left, 1.0), 22).toRect());
    }
    // Children added to a parent that is already visible stay hidden until shown, so the column
    // needs this call once it is complete.
    column->show();
    updateStagingUsage(false);
}

// Builds one strip with its heading and returns the scroll area, whose offset the next rendering
// reads back. The content has three forms: cards with paging buttons, a large add button for an
// empty pinned strip, or a status line for empty recommendations.
ShelfHorizontalScroll* ShelfController::shelfSection(const std::vector<ShelfItem>& items, bool pinned, QWidget* column,
                                                     double y, double offset, double w)
{
    const QString name = pinned ? "手动架起" : "自动推荐";
    const int n = static_cast<int>(items.size());
    const bool enabled = !m_island.panel().dropDragging;
    const Lifetime::Token alive = m_lifetime.token();

    auto* section = label(column, name + "  " + QString::number(n), 10, IslandInk::muted());
    const double labelHeight = std::ceil(QFontMetricsF(section->font()).height());
    section->setGeometry(QRectF(15, y, w - 74, labelHeight).toRect());

    // The small add button exists only beside a filled pinned strip; the empty one offers the
    // large button in its document instead.
    if (pinned && n > 0) {
        auto* add = new ActionButton("", "plus", [this, alive] {
            if (!alive.expired())
                chooseShelfFiles();
        }, column, m_services.environment);
        add->setStyle(ActionButtonStyle::plain);
        add->setRole(ActionButtonRole::shelfHeaderAdd);
        add->symbolSize = 13;
        add->horizontalInset = 0;
        add->setImagePosition(ImagePosition::imageOnly);
        add->corvaneHint = "架起文件";
        add->setAccessibleName("架起文件");
        add->setEnabled(enabled);
        const double textWidth = QFontMetricsF(section->font()).horizontalAdvance(section->text());
        // Follows the measured heading by 5 and is centred on it: with a label height of 14 the
        // button starts 3 above y.
        add->setGeometry(QRectF(15 + textWidth + 5, y + (labelHeight - 20) / 2, 20, 20).toRect());
    }

    auto* scroll = new ShelfHorizontalScroll(column);
    scroll->setGeometry(QRectF(15, y + 24, w - 30, 88).toRect());
    scroll->setAccessibleName(name + "，单行，左右滚动查看更多");
    // The document is never narrower than the strip. In a 282 column the strip is 252 wide: three
    // cards need 3 * 86 - 10 = 248 and fit, four need 334 and scroll.
    const double documentWidth = std::max(w - 30, n * kCardPitch - 10);
    auto* document = new FlippedWorkView;
    document->resize(static_cast<int>(documentWidth), static_cast<int>(kCardHeight));
    scroll->setWidget(document);
    document->setAutoFillBackground(false); // setWidget turned it on

    if (n > 0) {
        const bool pages = scroll->width() < documentWidth;
        // The paging buttons are children of the column, not of the scroll area, so their handlers
        // hold it weakly.
        QPointer<ShelfHorizontalScroll> weakScroll(scroll);
        for (int direction : {-1, 1}) {
            auto* paging = new ActionButton("", direction < 0 ? "chevron.left" : "chevron.right", [weakScroll, direction] {
                // One click moves by the visible width, backwards for -1 and forwards for 1.
                if (!weakScroll.isNull())
                    weakScroll->shift(direction * weakScroll->width());
            }, column, m_services.environment);
            paging->setStyle(ActionButtonStyle::plain);
            paging->setRole(ActionButtonRole::shelfPaging);
            paging->setEnabled(pages);
            paging->setAccessibleName((direction < 0 ? "向前查看" : "向后查看") + name);
            paging->setObjectName(direction < 0 ? "shelf-page-back" : "shelf-page-forward");
            // The pair ends flush with the strip's right edge: at w = 282 the buttons start at 228
            // and 249, and the second ends at 267.
            paging->setGeometry(static_cast<int>(direction < 0 ? w - 54 : w - 33), static_cast<int>(y), 18, 18);
        }
        for (int i = 0; i < n; ++i)
            shelfCard(items[static_cast<std::size_t>(i)], pinned, document,
                      QRectF(i * kCardPitch, 0, kShelfCardWidth, kCardHeight));
    } else if (pinned) {
        auto* add = new ActionButton("", "plus", [this, alive] {
            if (!alive.expired())
                chooseShelfFiles();
        }, document, m_services.environment);
        add->setStyle(ActionButtonStyle::plain);
        add->setRole(ActionButtonRole::shelfAdd);
        add->symbolSize = 22;
        add->setImagePosition(ImagePosition::imageOnly);
        add->setEnabled(enabled);
        add->setToolTip("添加文件");
        add->setAccessibleName("添加文件");
        add->setObjectName("shelf-add");
        add->setGeometry(QRectF(documentWidth / 2 - 18, 2, 36, 36).toRect());
        auto* hint = label(document, "点击添加，或直接拖入文件，固定在这里", 10, QColor(140, 160, 175),
                           Qt::AlignHCenter | Qt::AlignTop);
        hint->setElideMode(Qt::ElideNone);
        hint->setWordWrap(true);
        hint->setGeometry(QRectF(0, 46, documentWidth, 30).toRect());
    } else {
        QString text = "暂无最近打开的设计文件";
        // A running search is reported before unavailability, and having no source at all reads
        // the same as an unavailable one.
        if (ShelfRecommendations* source = recommendations()) {
            if (source->isSearching())
                text = "正在更新推荐…";
            else if (source->unavailable())
                text = "推荐暂不可用，可手动拖入文件";
        } else {
            text = "推荐暂不可用，可手动拖入文件";
        }
        auto* empty = label(document, text, 10, IslandInk::secondary(), Qt::AlignCenter);
        empty->setGeometry(QRectF(0, 30, documentWidth, 22).toRect());
    }
    // The old offset may be too large for the new content. With four cards in a 252 strip the
    // limit is 334 - 252 = 82, so 120 becomes 82; when everything fits the limit is 0.
    scroll->scrollTo(std::min(std::max(offset, 0.0), std::max(documentWidth - scroll->width(), 0.0)));
    return scroll;
}

void ShelfController::showMoreMenu(QWidget* anchor)
{
    const Lifetime::Token alive = m_lifetime.token();
    // Returns a handler bound to one page kind; the page itself is made only when the entry is
    // chosen.
    auto tools = [this, alive](ShelfToolsPage::Kind kind) {
        return [this, alive, kind] {
            if (!alive.expired())
                showShelfTools(ShelfToolsPage::of(kind));
        };
    };
    std::vector<IslandMenuEntry> entries;
    entries.push_back({"添加文件…", QString("plus"), false, true, [this, alive] {
                           if (!alive.expired())
                               chooseShelfFiles();
                       }});
    entries.push_back({"添加 Figma 链接…", QString("link"), false, true, tools(ShelfToolsPage::Kind::link)});
    entries.push_back({"暂存管理…", QString("externaldrive"), false, true, tools(ShelfToolsPage::Kind::storage)});
    entries.push_back({"推荐范围与说明", QString("info.circle"), false, true, tools(ShelfToolsPage::Kind::recommend)});
    showShelfMenu(std::move(entries), anchor);
}

void ShelfController::showShelfMenu(std::vector<IslandMenuEntry> entries, QWidget* anchor)
{
    m_island.notify({.kind = ShelfEvent::Kind::closeIslandMenu});
    if (m_menu) {
        // Taken out of m_menu before closing, so that the close callback finds m_menu empty and
        // does not release the same menu twice.
        std::unique_ptr<IslandMenu> previous = std::move(m_menu);
        previous->close();
        previous.release()->deleteLater();
    }
    // The hold begins after the previous menu has closed, because that menu's callback ends the
    // hold. In the other order the new menu would be shown without one.
    holdIsland(true);
    const Lifetime::Token alive = m_lifetime.token();
    m_menu = std::make_unique<IslandMenu>(std::move(entries), 210, 38, [this, alive] {
        if (alive.expired())
            return;
        // The menu goes after its own close has finished.
        if (m_menu)
            m_menu.release()->deleteLater();
        holdIsland(false);
    }, m_services.environment);
    m_menu->show(anchor);
    if (!m_menu->isShown()) {
        // An anchor off screen shows nothing, and nothing would ever close it.
        m_menu.reset();
        m_held = false;
    }
}

void ShelfController::holdIsland(bool held)
{
    // The flag changes before the notification, so an island that reacts to the end of a hold by
    // asking for a refresh is not put off by the old value.
    m_held = held;
    m_island.notify({.kind = held ? ShelfEvent::Kind::holdBegan : ShelfEvent::Kind::holdEnded});
}

// Items succeed or fail one by one: with three URLs of which one fails, the message counts 2 and
// appends that error. Only the first error is shown. An exception from the store replaces the
// whole message.
void ShelfController::addToShelf(const std::vector<QUrl>& urls)
{
    QString message;
    try {
        const std::vector<ShelfAddResult> results = fileShelf().add(urls);
        int added = 0;
        std::optional<std::string> firstError;
        for (const ShelfAddResult& result : results) {
            if (!result.error)
                ++added;
            else if (!firstError)
                firstError = result.error;
        }
        message = "已架起 " + QString::number(added) + " 项";
        if (firstError)
            message += "；" + QString::fromStdString(*firstError);
    } catch (const std::exception& error) {
        message = QString::fromStdString(describeFailure(error));
    }
    // Set before the refresh, since the rendering reads it. If the refresh is put off, the message
    // and the cleared scroll pointer wait for the later drawing.
    m_message = message;
    m_shelfScroll = nullptr; // the new items stand at the start
    // Off the home page a refresh would return at once, so the island is asked to expand there
    // instead.
    if (const ShelfPanelState panel = m_island.panel(); panel.expanded && panel.onHomePage)
        refreshShelfIfSafe();
    else
        m_island.notify({.kind = ShelfEvent::Kind::expandHome});
}

void ShelfController::chooseShelfFiles()
{
    // The island is told to collapse before the file panel opens. If it is still collapsed when
    // files are chosen, addToShelf asks it to expand again.
    m_island.notify({.kind = ShelfEvent::Kind::collapse});
    const Lifetime::Token alive = m_lifetime.token();
    m_filePicker->choose(m_services.panelLevel, [this, alive](std::vector<QUrl> urls) {
        if (!alive.expired())
            addToShelf(urls);
    });
}

void ShelfController::showShelfTools(const ShelfToolsPage& page)
{
    // The menu closes first because its callback ends the hold, which is then taken anew for the
    // dialog. The tools controller is created on first use and kept for later calls.
    if (m_menu)
        m_menu->close();
    m_island.notify({.kind = ShelfEvent::Kind::closeIslandMenu});
    holdIsland(true);
    if (!m_tools)
        m_tools = std::make_unique<ShelfToolsController>(*this);
    m_tools->show(page, true);
}

void ShelfController::alertError(const QString& text)
{
    m_services.alerts->present("操作未完成", text, {"好"});
}

void ShelfController::drainForTesting()
{
    // Results delivered to the main thread can queue new work, so one pass may not be enough. The
    // number of rounds is fixed, and a chain longer than that is not followed to its end.
    for (int round = 0; round < 4; ++round) {
        m_queue->drain();
        m_thumbnails->drainQueues();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace corvane
