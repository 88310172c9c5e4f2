// The pages of the shelf tools dialog, and the Figma link form.
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/IslandInputCell.h"
#include "CorvaneIsland/Kit/IslandProgressView.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Shelf/ShelfController.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"
#include "island-core/IslandError.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

#include <QPointer>

#include <algorithm>

namespace corvane {

namespace {

// button() on these pages takes the style as an int, so the enum values are converted once here.
// setStyle() wants the enum, which is why renderRecommend() casts kPlain back.
constexpr int kSecondary = static_cast<int>(ActionButtonStyle::secondary);
constexpr int kPrimary = static_cast<int>(ActionButtonStyle::primary);
constexpr int kDanger = static_cast<int>(ActionButtonStyle::danger);
constexpr int kPlain = static_cast<int>(ActionButtonStyle::plain);

} // namespace

// Draws from what the controller holds now, with one of three bodies: a read error with a retry
// button, the list of staged copies, or a line saying there is nothing to clean. The error is
// tested first, so while it stands the copies are not listed even when there are some.
void ShelfToolsController::renderStorage()
{
    configure("暂存管理", 490);
    const ShelfStorageUI& storage = m_island.shelfStorage;
    const double width = m_dialog->body->width();
    text(storage.usage ? shelfByteCount(storage.usage->bytes) : QString("—"), 28, IslandInk::text(), 0, 38);
    text(storage.usage ? "暂存 " + QString::number(storage.usage->fileCount) + " 项" : QString("正在读取空间统计…"), 12,
         IslandInk::secondary(), 43, 20);
    ShelfController* shelf = &m_island;
    bodyButton("打开文件夹", QRectF(width - 110, 14, 110, 33), [shelf] { shelf->openStagingFolder(); });
    const std::vector<ShelfItem> staged = stagedItems();
    if (storage.usageError) {
        text("暂时无法读取空间统计：" + QString::fromStdString(*storage.usageError), 12, IslandInk::error(), 85, 70);
        bodyButton("重新读取", QRectF(0, 160, 100, 32), [shelf] { shelf->updateStagingUsage(true); });
    } else if (!staged.empty()) {
        std::vector<Row> content;
        for (const ShelfItem& item : staged)
            content.emplace_back(QString::fromStdString(item.title), "受管暂存副本", QString());
        rows(content, 85, 130);
    } else {
        text("没有可清理的暂存副本。", 12, IslandInk::secondary(), 100, 36);
    }
    const std::int64_t untracked = storage.usage ? storage.usage->untrackedFileCount : 0;
    double top = 238;
    if (untracked >= 1) {
        text(QString::number(untracked) + " 项未登记文件，请到文件夹管理；不会随暂存清理。", 12, IslandInk::secondary(),
             227, 42);
        // The list ends at 85 + 130 = 215. With untracked files their note fills 227 to 269, so
        // the closing text moves from 238 to 279; left where it was, it would overlap the note.
        top = 279;
    }
    text("这里只统计暂存内容，原件引用和任务附件不计入。", 12, IslandInk::secondary(), top, 42);
    ActionButton* clean = button("清理暂存…", kDanger, [shelf] { shelf->cleanStaging(std::nullopt); });
    // Cleaning needs at least one staged copy, no read error and no storage operation under way.
    // Statistics that are still being read do not block it.
    clean->setEnabled(!staged.empty() && !storage.usageError && !storage.busy);
    m_footer = {button("关闭", kSecondary, [this] { close(); }), clean};
    m_dialog->actions(m_footer);
    m_island.updateStagingUsage(false);
    m_dialog->fitContent();
}

// Asks before the copies named by m_page.ids go to the trash. The ids may be older than the shelf,
// so they are matched with stagedItems() first: ids {a, b} against staged {b, c} leave only b, and
// the count, the list and the cleanup use that result. The listing follows the order of
// stagedItems(), not that of the ids.
void ShelfToolsController::renderClean()
{
    const std::vector<std::string> ids = m_page.ids;
    configure(ids.size() == 1 ? "移至废纸篓？" : "清理暂存副本？", 430);
    std::vector<ShelfItem> selection;
    for (const ShelfItem& item : stagedItems())
        if (std::find(ids.begin(), ids.end(), item.id) != ids.end())
            selection.push_back(item);
    text("将 " + QString::number(selection.size()) + " 个暂存副本移至废纸篓。", 12, IslandInk::text(), 0, 26);
    std::vector<Row> content;
    std::vector<std::string> selected;
    for (const ShelfItem& item : selection) {
        content.emplace_back(QString::fromStdString(item.title), "受管暂存副本", QString());
        selected.push_back(item.id);
    }
    rows(content, 42, 120);
    text("原件、任务附件、导出副本和未登记文件均保留。移至废纸篓不会立即释放磁盘空间。", 12, IslandInk::secondary(), 181,
         64);
    ShelfController* shelf = &m_island;
    // The ids are captured by value, so the cleanup gets the copies listed on this page even if
    // the shelf changes before the press.
    ActionButton* trash = button("移至废纸篓", kDanger, [this, shelf, selected] {
        // The button's state dates from when the page was drawn. Another storage operation may
        // have started since, so busy is checked again on the press.
        if (shelf->shelfStorage.busy || selected.empty())
            return;
        show(ShelfToolsPage::of(ShelfToolsPage::Kind::working), true);
        shelf->executeStagingCleanup(selected);
    });
    trash->setEnabled(!selection.empty() && !m_island.shelfStorage.busy);
    finish({button("取消", kSecondary, [this] { show(ShelfToolsPage::of(ShelfToolsPage::Kind::storage), false); }),
            trash});
}

void ShelfToolsController::renderWorking()
{
    configure("正在处理暂存", 280);
    text("正在逐项处理，请稍候。", 12, IslandInk::secondary(), 0, 30);
    auto* progress = new IslandProgressView(m_dialog->body, m_island.environment());
    progress->setGeometry(0, 50, 160, 3);
    progress->show();
    // The handler is empty and the button disabled, so the footer offers nothing to press until
    // another page replaces this one.
    ActionButton* working = button("处理中", kSecondary, [] {});
    working->setEnabled(false);
    finish({working});
}

// Reports a cleanup from m_page.results and offers to repeat it for what failed. With five results
// and two failures, succeeded is 3, the title is the partial one, and the summary says 3 moved and
// 2 kept.
void ShelfToolsController::renderResult()
{
    std::vector<ShelfTrashResult> failed;
    for (const ShelfTrashResult& result : m_page.results)
        if (!result.succeeded())
            failed.push_back(result);
    const std::size_t succeeded = m_page.results.size() - failed.size();
    const QString title = failed.empty()  ? "暂存已清理"
        : succeeded > 0                   ? "部分暂存未清理"
                                          : "暂存未清理";
    configure(title, failed.empty() ? 300 : 420);
    QString summary = QString::number(succeeded) + " 项已移至废纸篓";
    summary += failed.empty() ? QString("。") : "，" + QString::number(failed.size()) + " 项保留。";
    text(summary, 12, IslandInk::text(), 0, 32);
    std::vector<std::string> retry;
    if (!failed.empty()) {
        std::vector<Row> content;
        for (const ShelfTrashResult& result : failed) {
            // The title is looked up by id among the items the page carries. A result whose id is
            // not there keeps this general name and is still listed and retried.
            QString name = "暂存副本";
            for (const ShelfItem& item : m_page.items)
                if (item.id == result.id) {
                    name = QString::fromStdString(item.title);
                    break;
                }
            content.emplace_back(name, QString::fromStdString(result.error.value_or("")), "保留");
            retry.push_back(result.id);
        }
        rows(content, 46, 180);
    } else {
        text("原件、任务附件及未登记文件未改变。", 12, IslandInk::secondary(), 48, 50);
    }
    std::vector<ActionButton*> footer{
        button("完成", kSecondary, [this] { show(ShelfToolsPage::of(ShelfToolsPage::Kind::storage), false); })};
    if (!failed.empty()) {
        ShelfController* shelf = &m_island;
        ActionButton* again = button("仅重试失败项", kPrimary, [this, shelf, retry] {
            if (shelf->shelfStorage.busy)
                return;
            show(ShelfToolsPage::of(ShelfToolsPage::Kind::working), true);
            shelf->executeStagingCleanup(retry);
        });
        // Retrying while another storage operation runs would show its result as this one's.
        again->setEnabled(!m_island.shelfStorage.busy);
        footer.push_back(again);
    }
    finish(footer);
}

void ShelfToolsController::renderMessage()
{
    configure(m_page.title, 310);
    text(m_page.text, 12, IslandInk::secondary(), 0, 130);
    finish({button("知道了", kPrimary, [this] { close(); })});
}

// Confirms making a staged copy of m_page.item; a page without an item is drawn with an empty one.
// The work is built by stageCopyWork() only on the press and handed to performShelfStorage() once
// the working page is up.
void ShelfToolsController::renderCopy()
{
    configure("保存暂存副本？", 320);
    const ShelfItem item = m_page.item.value_or(ShelfItem{});
    text(QString::fromStdString(item.title), 14, IslandInk::text(), 0, 36);
    text("创建独立副本，原文件保持原位。之后清理暂存不会删除原件。", 12, IslandInk::secondary(), 52, 58);
    ShelfController* shelf = &m_island;
    ActionButton* save = button("保存副本", kPrimary, [this, shelf, item] {
        // Only real work shows the working page, so it never reports another
        // operation's result as this one's.
        if (shelf->shelfStorage.busy)
            return;
        show(ShelfToolsPage::of(ShelfToolsPage::Kind::working), true);
        shelf->performShelfStorage("正在保存暂存副本…", shelf->stageCopyWork(item));
    });
    save->setEnabled(!m_island.shelfStorage.busy);
    finish({button("取消", kSecondary, [this] { close(); }), save});
}

// Explains what a staged copy is and leads on to its removal. The second button opens the clean
// page with this one id, so renderClean() takes its single-item title and asks again before
// anything moves.
void ShelfToolsController::renderStagedInfo()
{
    configure("暂存副本", 340);
    const ShelfItem item = m_page.item.value_or(ShelfItem{});
    text(QString::fromStdString(item.title), 14, IslandInk::text(), 0, 36);
    text("这是 Corvane 保存的独立副本。拖出文件架时复制到目标位置，架上副本继续保留。", 12, IslandInk::secondary(), 52,
         65);
    text("清理只处理这个受管副本，不影响原件或已经导出的文件。", 12, IslandInk::secondary(), 132, 54);
    const std::string id = item.id;
    finish({button("关闭", kSecondary, [this] { close(); }),
            button("移至废纸篓…", kDanger, [this, id] { show(ShelfToolsPage::clean({id}), true); })});
}

void ShelfToolsController::renderLinkInfo()
{
    const ShelfItem item = m_page.item.value_or(ShelfItem{});
    configure(QString::fromStdString(item.title), 320);
    text("使用浏览器打开云端文档，无法作为本地文件拖出。", 12, IslandInk::secondary(), 0, 42);
    text(item.url.toString(QUrl::FullyEncoded), 12, IslandInk::secondary(), 60, 75);
    ShelfController* shelf = &m_island;
    const QUrl url = item.url;
    finish({button("关闭", kSecondary, [this] { close(); }), button("打开链接", kPrimary, [this, shelf, url] {
                // The dialog closes first. What follows uses only the captured controller and URL,
                // so it does not depend on the page still being there.
                close();
                shelf->workspace().openLink(url);
            })});
}

// Both body buttons redraw the whole page: a query may change the status text, and expanding
// changes the dialog height from 460 to 580 as well as the text below. recommendations() may be
// null; the status is then empty and the query button only redraws.
void ShelfToolsController::renderRecommend()
{
    configure("推荐范围与说明", m_supportExpanded ? 580 : 460);
    text("来自本机 Spotlight 的最近使用记录，按最近使用时间排序，最多显示 12 项。", 12, IslandInk::secondary(), 0, 48);
    text("不会读取设计软件私有缓存、浏览器历史或 Figma 云端文档。", 12, IslandInk::secondary(), 62, 48);
    text("当前查询", 12, IslandInk::secondary(), 128, 20);
    ShelfRecommendations* source = m_island.recommendations();
    text(source != nullptr ? source->status() : QString(), 12, IslandInk::text(), 155, 48);
    bodyButton("重新查询", QRectF(0, 210, 100, 32), [this] {
        if (ShelfRecommendations* recommendations = m_island.recommendations())
            recommendations->refresh(true);
        render();
    });
    ActionButton* support = bodyButton(QString(m_supportExpanded ? "▾" : "›") + " 支持哪些文件？",
                                       QRectF(0, 258, 170, 28), [this] {
                                           m_supportExpanded = !m_supportExpanded;
                                           render();
                                       });
    support->setStyle(static_cast<ActionButtonStyle>(kPlain));
    if (m_supportExpanded)
        text("PSD / PSB、AI / AIT、FIG / JAM、Sketch、XD、Affinity、Blender、C4D、InDesign、After Effects、Premiere、SVG、EPS。\n"
             "未索引、没有最近使用记录、不可读或未下载完成的文件不会推荐。",
             12, IslandInk::secondary(), 296, 112);
    finish({button("知道了", kPrimary, [this] { close(); })});
}

// The link form.

void ShelfToolsController::renderLink()
{
    configure("添加 Figma 链接", 430);
    const double width = m_dialog->body->width();
    text("文档链接", 12, IslandInk::secondary(), 0, 20);
    m_urlField->setParent(m_dialog->body);
    m_urlField->setGeometry(QRectF(0, 27, width, 39).toRect());
    // Qt hides a widget when it is given a new parent, so the field has to be shown again.
    m_urlField->show();
    text("显示名称  选填", 12, IslandInk::secondary(), 84, 20);
    m_nameField->setParent(m_dialog->body);
    m_nameField->setGeometry(QRectF(0, 111, width, 39).toRect());
    m_nameField->show();
    // Qt sets a tab order only between widgets of the same window, so this waits until both fields
    // are in the body.
    QWidget::setTabOrder(m_urlField, m_nameField);
    text("支持设计文件、原型和 FigJam。仅保存链接，不下载文档。", 12, IslandInk::secondary(), 168, 42);
    text(m_error, 12, IslandInk::error(), 218, 38);
    finish({button("取消", kSecondary, [this] { close(); }), button("添加链接", kPrimary, [this] { saveLink(); })});
}

void ShelfToolsController::renderDiscard()
{
    configure("放弃这次填写？", 260);
    text("尚未添加到文件架，已填写的内容不会保留。", 12, IslandInk::secondary(), 0, 60);
    finish({button("继续填写", kSecondary, [this] { show(ShelfToolsPage::of(ShelfToolsPage::Kind::link), true); }),
            button("放弃填写", kDanger, [this] {
                // The fields outlive the page and would keep the abandoned text if they were not
                // emptied here.
                m_urlField->clear();
                m_nameField->clear();
                m_dialog->window->closeNow();
            })});
}

// Cuts a field to its length limit, then forgets the last refusal and restores the neutral border.
// A field other than the URL field gets the name limit.
void ShelfToolsController::textChanged(IslandInputCell* field)
{
    const int limit = field == m_urlField ? kURLLimit : kNameLimit;
    const QString limited = limitCharacters(field->text(), limit);
    if (limited != field->text()) {
        // The field's signals are held back so that writing the shortened text is not reported as
        // another edit.
        const QSignalBlocker block(field);
        field->setText(limited);
    }
    m_error.clear();
    setURLBorder(QColor(187, 212, 228, 46));
}

// The fields keep their text while the discard page shows, so a submit is ignored unless the link
// page is the current one.
void ShelfToolsController::submitLink()
{
    if (m_page.kind == ShelfToolsPage::Kind::link)
        saveLink();
}

// Validates the typed address, stores it with the typed name and closes the dialog. An exception
// from a check or from the store ends in the catch block, which leaves the dialog open and the
// typed text in place.
void ShelfToolsController::saveLink()
{
    FileShelfStore& store = m_island.fileShelf();
    try {
        const QString trimmed = QString::fromStdString(trimWhitespaceAndNewlines(m_urlField->text().toStdString()));
        const QUrl url(trimmed, QUrl::StrictMode);
        // StrictMode refuses malformed input instead of repairing it. An address typed without a
        // scheme, as in host/path, still parses as a valid relative URL, hence the separate scheme
        // test.
        if (trimmed.isEmpty() || !url.isValid() || url.scheme().isEmpty())
            throw IslandError("链接格式不正确。");
        const QUrl canonical = FileShelfStore::canonicalFigmaURL(url);
        ShelfItem candidate;
        candidate.id = newUuid();
        candidate.url = canonical;
        // A trial merge finds duplicates before the store is changed. The candidate has a fresh
        // id, so if the merge drops it, that id is missing from the result: with A already holding
        // the address, adding N gives only A, and N is refused.
        const std::vector<ShelfItem> merged = FileShelfStore::merge(store.items(), {candidate});
        if (std::none_of(merged.begin(), merged.end(), [&](const ShelfItem& item) { return item.id == candidate.id; }))
            throw IslandError("这个文档已在文件架中，无需重复添加。");
        store.addFigmaLink(canonical, m_nameField->text().toStdString());
    } catch (const std::exception& failure) {
        m_error = QString::fromStdString(describeFailure(failure));
        render();
        setURLBorder(IslandInk::error());
        // This has to follow render(), which gives the field its parent anew; that hides the
        // field, and a hidden widget loses the focus.
        m_urlField->setFocus();
        return;
    }
    {
        const QSignalBlocker blockURL(m_urlField);
        const QSignalBlocker blockName(m_nameField);
        m_urlField->clear();
        m_nameField->clear();
    }
    m_dialog->window->closeNow();
    m_island.showMessage("已添加 Figma 链接");
    m_island.refreshShelfIfSafe();
}

} // namespace corvane
