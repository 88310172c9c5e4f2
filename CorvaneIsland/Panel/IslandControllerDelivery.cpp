// The progress and result pages of a drop, the clean-result auto-collapse,
// the receipt details dialog, and the placeholder home page used until the
// work list and the shelf plug their pages in.

#include "CorvaneIsland/Panel/IslandController.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Kit/IslandProgressView.h"
#include "CorvaneIsland/Kit/OverlayScrollStyle.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "island-core/FileReference.h"
#include "platform/Time.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>

namespace corvane {

using std::chrono::milliseconds;

namespace {

// The new view is a child of parent, so the widget tree frees it and callers keep the returned
// pointer just long enough to add a tooltip. The frame is in the parent's coordinates and is
// rounded to whole pixels. Text that does not fit is cut with an ellipsis on the right, which is
// why callers showing error text also set it as a tooltip. A child added to a parent that is
// already visible stays hidden until show() is called.
PassiveLabel* label(QWidget* parent, const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
                    const QRectF& frame, Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter)
{
    auto* view = new PassiveLabel(text, parent);
    QFont font = view->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    view->setFont(font);
    view->setTextColor(color);
    view->setAlignment(alignment);
    view->setElideMode(Qt::ElideRight);
    view->setGeometry(frame.toRect());
    view->show();
    return view;
}

// When the glyph has no image the label is still placed and returned, just without a pixmap, so
// the layout around it does not change.
QLabel* glyphView(QWidget* parent, const QString& name, const QColor& tint, const QRectF& frame)
{
    auto* view = new QLabel(parent);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto image = IslandGlyph::image(name, 1.4);
    if (image) {
        QImage drawn = image->render(QSize(24, 24));
        QPainter painter(&drawn);
        // SourceIn keeps the alpha of the pixels already drawn and takes the colour from the fill,
        // so filling the whole rectangle recolours the glyph's shape and leaves the transparent
        // area transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(drawn.rect(), tint);
        // Painting on the image has to finish before the image is converted to a pixmap.
        painter.end();
        view->setPixmap(QPixmap::fromImage(drawn));
    }
    view->setGeometry(frame.toRect());
    view->show();
    return view;
}

// toLocalFile gives an empty string for a URL that is not a file URL, so a useful name depends on
// the item's source being a local file.
QString fileName(const ImportItem& item)
{
    return QString::fromStdString(lastPathComponent(item.source.toLocalFile().toStdString()));
}

} // namespace

// The receipt is stored before the page is opened because renderDeliveryResult reads it from
// m_receipt. It is stored even while the island is inactive. An empty receipt is valid: the page
// then shows a general line in place of the task title and counts of 0 / 0.
void IslandController::showProgress(const std::optional<ImportReceipt>& receipt)
{
    m_receipt = receipt;
    if (active())
        expand(IslandPage::progress, ExpandTrigger::direct);
}

void IslandController::showReceipt(const ImportReceipt& receipt)
{
    // The result page would take the place of the home page, whose tiles are the drop targets, so
    // the receipt waits while a drag runs or dropped items still have no destination. There is one
    // slot: a newer receipt replaces one already waiting. cardDragEnded passes the waiting receipt
    // back to this method.
    if (m_dragging || cardDragging() || !m_pending.empty()) {
        m_deferredReceipt = receipt;
        return;
    }
    m_receipt = receipt;
    if (!active())
        return;
    expand(IslandPage::result, ExpandTrigger::direct);
    // A failure or a sync message leaves the page open so that it can be read. Otherwise it
    // collapses after 4000 ms, unless beginDrag, cardDragBegan or showReceiptDetails invalidates
    // the timer first.
    if (receipt.failures() == 0 && !receipt.syncMessage) {
        // The callback holds a bare this, so it tests the token before touching any member. The
        // button and dialog callbacks below follow the same rule.
        Lifetime::Token alive = m_lifetime.token();
        m_successTimer.start(milliseconds(4000), [this, alive] {
            if (!alive.expired())
                collapse();
        });
    }
}

// Draws both the progress and the result page straight onto m_surface with fixed offsets from its
// width and height; m_page decides which one. The counts are taken from m_receipt once at the
// start and are zero without a receipt. The progress branch returns early, so the summary, error
// line and two-button row belong to the result page alone.
void IslandController::renderDeliveryResult()
{
    QWidget* surface = m_surface;
    const double W = surface->width();
    const double H = surface->height();
    const bool progress = m_page == IslandPage::progress;
    const std::optional<ImportReceipt>& receipt = m_receipt;
    const int successes = receipt ? receipt->successes() : 0;
    const int failures = receipt ? receipt->failures() : 0;
    const int count = receipt ? static_cast<int>(receipt->items.size()) : 0;
    Lifetime::Token alive = m_lifetime.token();

    const QString glyph = progress ? QStringLiteral("doc.on.doc")
                                   : (failures == 0 ? QStringLiteral("checkmark.circle") : QStringLiteral("exclamationmark.circle"));
    glyphView(surface, glyph, srgb(167, 212, 232), QRectF(W / 2 - 12, 20, 24, 24));

    // The order of the tests matters. With 2 successes and 1 failure, neither zero test matches
    // and the partial title is chosen; with 0 successes and 3 failures, the second test picks the
    // title for nothing saved.
    QString title;
    if (progress)
        title = QStringLiteral("正在保存附件…");
    else if (failures == 0)
        title = QStringLiteral("附件已保存");
    else if (successes == 0)
        title = QStringLiteral("附件未保存");
    else
        title = QStringLiteral("部分文件未保存");
    label(surface, title, 18, QFont::Medium, IslandInk::text(), QRectF(24, 52, W - 48, 27));
    label(surface, receipt ? QString::fromStdString(receipt->taskTitle) : QStringLiteral("已锁定投递目标"), 13,
          QFont::Normal, srgb(224, 234, 241), QRectF(24, 85, W - 48, 20));

    if (progress) {
        auto* bar = new IslandProgressView(surface, m_environment.kit);
        bar->setGeometry(QRectF(W / 2 - 80, 118, 160, 3).toRect());
        bar->show();
        label(surface, QStringLiteral("已确认 %1 / %2 · 等待本次回执").arg(successes).arg(count), 12, QFont::Normal,
              IslandInk::secondary(), QRectF(24, 134, W - 48, 18));
        label(surface, QStringLiteral("收起窗口不会中断文件复制"), 12, QFont::Normal, IslandInk::secondary(),
              QRectF(24, 157, W - 48, 18));
        auto* hide = new ActionButton(QStringLiteral("收起窗口"), [this, alive] {
            if (!alive.expired())
                collapse();
        }, surface, m_environment.kit);
        hide->setStyle(ActionButtonStyle::secondary);
        // The button normally sits at 190 but moves up on a low surface so that it stays inside.
        // With H = 220 it starts at 182 and, being 33 high, ends at 215.
        hide->setGeometry(QRectF(W / 2 - 48, std::min(190.0, H - 38), 96, 33).toRect());
        hide->show();
        return;
    }

    QString summary = QStringLiteral("%1 个已保存").arg(successes);
    if (failures > 0)
        summary += QStringLiteral(" · %1 个未保存").arg(failures);
    label(surface, summary, 12, QFont::Normal, IslandInk::secondary(), QRectF(24, 112, W - 48, 20));
    // The iterator is dereferenced without a comparison against end(), so a failure count above
    // zero must mean that at least one item is in ItemState::failure. Keep the two in step if the
    // counting changes.
    if (failures > 0 && receipt) {
        const auto first = std::find_if(receipt->items.begin(), receipt->items.end(),
                                        [](const ImportItem& item) { return item.state == ItemState::failure; });
        // One line has room for the first failure; the others are listed in the details dialog. A
        // failure without an error text gets a fixed message and no file name.
        const QString line = first->error ? fileName(*first) + QStringLiteral(" · ") + QString::fromStdString(*first->error)
                                          : QStringLiteral("未收到保存回执");
        label(surface, line, 12, QFont::Normal, IslandInk::error(), QRectF(24, 138, W - 48, 20))->setToolTip(line);
    } else if (receipt && receipt->syncMessage) {
        // Reached when there are no failures, so a sync message never hides an error line. The
        // message itself goes into the tooltip and the label shows a fixed text.
        label(surface, QStringLiteral("已本地保存，等待同步"), 12, QFont::Normal, IslandInk::muted(),
              QRectF(24, 138, W - 48, 20))
            ->setToolTip(QString::fromStdString(*receipt->syncMessage));
    }

    // Both buttons share this height, capped like the one on the progress page. With W = 400 they
    // span 75 to 196 and 205 to 325, which leaves a gap of 9 around the middle.
    const double y = std::min(179.0, H - 38);
    // The receipt is looked up when the button is clicked, not captured, so the dialog shows
    // whatever m_receipt holds by then, and nothing happens if it is empty.
    auto* details = new ActionButton(QStringLiteral("查看逐项结果"), [this, alive] {
        if (!alive.expired() && m_receipt)
            showReceiptDetails(*m_receipt);
    }, surface, m_environment.kit);
    details->setStyle(ActionButtonStyle::secondary);
    details->setGeometry(QRectF(W / 2 - 125, y, 121, 33).toRect());
    details->show();

    ActionButton* second = nullptr;
    if (failures > 0) {
        // The id is copied because receipt refers to m_receipt, which showProgress or showReceipt
        // may replace before the click.
        const std::string id = receipt->id;
        second = new ActionButton(QStringLiteral("仅重试失败项"), [this, alive, id] {
            if (!alive.expired())
                m_app.execute(id);
        }, surface, m_environment.kit);
    } else {
        second = new ActionButton(QStringLiteral("返回任务"), [this, alive] {
            if (!alive.expired())
                expand(IslandPage::home, ExpandTrigger::direct);
        }, surface, m_environment.kit);
    }
    second->setObjectName(QStringLiteral("corvane-island-result-primary"));
    second->setStyle(ActionButtonStyle::primary);
    second->setGeometry(QRectF(W / 2 + 5, y, 120, 33).toRect());
    // Either action is disabled if the app is busy at the moment the page is drawn.
    second->setEnabled(m_app.busy() == 0);
    second->show();
}

// Builds the whole dialog from receipt before returning. None of the callbacks captures the
// receipt, so the reference needs to stay valid just for the duration of this call. m_held stays
// set while the dialog is open and is cleared in onClose.
void IslandController::showReceiptDetails(const ImportReceipt& receipt)
{
    if (m_activeMenu)
        m_activeMenu->close();
    // Both timers can collapse the island, so they are stopped before the dialog opens.
    m_closeTimer.invalidate();
    m_successTimer.invalidate();
    m_held = true;
    const int items = static_cast<int>(receipt.items.size());
    // Room for 62 per row plus 185 for the rest, within limits: 2 items give 309 and are raised to
    // 320, 4 items give 433, and 6 items give 557 and are cut to 520, after which the list
    // scrolls.
    const double height = std::clamp(items * 62.0 + 185, 320.0, 520.0);
    if (m_receiptDialog)
        delete m_receiptDialog.data();
    auto* dialog = new IslandDialog(560, height, m_environment.kit);
    m_receiptDialog = dialog;
    dialog->configure(QStringLiteral("逐项结果"),
                      QStringLiteral("操作 ") + QString::fromStdString(receipt.id) + QStringLiteral(" · 需求 ")
                          + QString::fromStdString(receipt.taskID));
    QWidget* body = dialog->body;
    // The body's frame from the dialog's own geometry: the window is laid out
    // for real only once it shows.
    const QRectF bodyFrame = islandDialogMetrics(560, height, true).bodyScroll;
    const double bodyWidth = bodyFrame.width();
    const double bodyHeight = bodyFrame.height();
    label(body, QString::fromStdString(receipt.taskTitle), 18, QFont::Medium, IslandInk::text(),
          QRectF(0, 0, bodyWidth, 30), Qt::AlignLeft | Qt::AlignVCenter);

    auto* scroll = new QScrollArea(body);
    scroll->setGeometry(QRectF(0, 42, bodyWidth, std::max(1.0, bodyHeight - 42)).toRect());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAutoFillBackground(false);
    // The viewport is a widget with a background of its own, so it has to be switched off
    // separately from the scroll area's.
    scroll->viewport()->setAutoFillBackground(false);
    OverlayScrollStyle::apply(scroll);
    auto* document = new FlippedWorkView();
    document->setAutoFillBackground(false);
    const double D = scroll->width();
    // The content is as wide as the scroll area, with the horizontal bar off, and its height sets
    // the scroll range. The row offsets below rely on the same 62.
    document->resize(static_cast<int>(D), items * 62);
    for (int index = 0; index < items; ++index) {
        const ImportItem& item = receipt.items[static_cast<std::size_t>(index)];
        // Offsets are measured from the top of the row. For index 2 the row starts at 124, its
        // name at 132, its error text at 157 and its divider at 185, the last pixel before the
        // next row.
        const double y = index * 62.0;
        label(document, fileName(item), 13, QFont::Normal, IslandInk::text(), QRectF(0, y + 8, D - 78, 22),
              Qt::AlignLeft | Qt::AlignVCenter);
        // These defaults cover an item that has neither failed nor succeeded. Success changes the
        // text and keeps the colour; failure changes both.
        QString state = QStringLiteral("等待回执");
        QColor color = srgb(179, 220, 204);
        if (item.state == ItemState::failure) {
            state = QStringLiteral("未保存");
            color = IslandInk::error();
        } else if (item.state == ItemState::success) {
            state = QStringLiteral("已保存");
        }
        label(document, state, 11, QFont::Normal, color, QRectF(D - 72, y + 8, 72, 22), Qt::AlignRight | Qt::AlignVCenter);
        // The error text depends on its presence alone, not on the item's state.
        if (item.error) {
            const QString error = QString::fromStdString(*item.error);
            label(document, error, 11, QFont::Normal, IslandInk::error(), QRectF(0, y + 33, D, 19),
                  Qt::AlignLeft | Qt::AlignVCenter)
                ->setToolTip(error);
        }
        IslandInk::divider(document, QRectF(0, y + 61, D, 1), 0.08);
    }
    // The scroll area takes ownership of the document, which was created without a parent. Setting
    // it before show() lets it become visible together with the scroll area.
    scroll->setWidget(document);
    scroll->show();

    Lifetime::Token alive = m_lifetime.token();
    // A callback that is not set counts as consent. canClose is asked first, and if it refuses,
    // interceptClose is not called.
    auto* close = new ActionButton(QStringLiteral("关闭"), [dialog] {
        if ((!dialog->canClose || dialog->canClose()) && (!dialog->interceptClose || dialog->interceptClose()))
            dialog->window->close();
    }, nullptr, m_environment.kit);
    dialog->actions({close});
    dialog->onClose = [this, alive] {
        if (alive.expired())
            return;
        // The hold is released before the refresh, so content put off while the dialog was open is
        // handled with the island no longer held.
        m_held = false;
        refreshDeferredContentIfSafe();
    };
    dialog->show(nullptr, true);
}

void IslandController::renderPlaceholderHome(double scrollOffset)
{
    (void)scrollOffset;
    // A stand-in until the work list and the shelf plug their pages in: one
    // tile per task of the current filter, a new-task tile and a shelf column,
    // each a drop target.
    QWidget* surface = m_surface;
    const double paneWidth = workPaneWidth();
    const double shelfLeft = paneWidth + 12;
    label(surface, QStringLiteral("今日工作"), 15, QFont::Medium, IslandInk::text(), QRectF(4, 8, paneWidth - 8, 22),
          Qt::AlignLeft | Qt::AlignVCenter);

    auto* newTask = new IslandHoverView(surface);
    newTask->fill = QColor(255, 255, 255, 16);
    newTask->hoverFill = QColor(255, 255, 255, 28);
    newTask->radius = 10;
    newTask->setGeometry(QRectF(paneWidth - 104, 4, 100, 30).toRect());
    label(newTask, QStringLiteral("新建任务"), 12, QFont::Normal, IslandInk::text(), QRectF(0, 0, 100, 30));
    newTask->show();
    registerTarget(newTask, DropTarget::newTask());

    // Milliseconds are divided as a double, so fractions of a second survive, and the epoch is
    // then shifted by kReferenceDateOffsetSeconds to get the time todayWorkTasks is given.
    const double now = static_cast<double>(nowMilliseconds(SystemClock())) / 1000.0 - kReferenceDateOffsetSeconds;
    const std::vector<IslandTask> rows = todayWorkTasks(m_workFilter, m_homeTasks, now);
    const double top = TodayWorkLayout::taskTop - 35;
    const double viewport = std::max(0.0, surface->height() - top - TodayWorkLayout::footerSpace);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + static_cast<double>(i) * TodayWorkLayout::collapsedRowHeight;
        // A row is drawn only if it fits completely. A viewport of 2.5 row heights shows two rows,
        // and one clamped to zero shows none. Tasks that are left out get no drop target either.
        if (y + TodayWorkLayout::collapsedRowHeight > top + viewport)
            break;
        auto* row = new IslandHoverView(surface);
        row->fill = QColor(255, 255, 255, 10);
        row->hoverFill = QColor(255, 255, 255, 22);
        row->radius = 12;
        row->bottomRule = true;
        // Rows advance by the full row height but the tile is 6 shorter, which makes the gap
        // between tiles.
        row->setGeometry(QRectF(0, y, paneWidth, TodayWorkLayout::collapsedRowHeight - 6).toRect());
        label(row, QString::fromStdString(rows[i].title), 14, QFont::Medium, IslandInk::text(),
              QRectF(14, 10, paneWidth - 28, 22), Qt::AlignLeft | Qt::AlignVCenter);
        // The title is passed with its explicit length, so it need not end in a null character.
        label(row, QString::fromUtf8(workflowTitle(rows[i].status).data(), static_cast<qsizetype>(workflowTitle(rows[i].status).size())),
              11, QFont::Normal, IslandInk::secondary(), QRectF(14, 36, paneWidth - 28, 18), Qt::AlignLeft | Qt::AlignVCenter);
        row->show();
        registerTarget(row, DropTarget::task(rows[i].id));
    }

    // The work column is already drawn here; a shelf page that is plugged in takes over the right
    // side, and the fallback tile and its registration are skipped.
    if (m_environment.pages.renderShelf) {
        m_environment.pages.renderShelf(*this, *surface);
        return;
    }
    auto* shelf = new IslandHoverView(surface);
    shelf->fill = QColor(255, 255, 255, 12);
    shelf->hoverFill = QColor(255, 255, 255, 20);
    shelf->radius = 14;
    shelf->setObjectName(QStringLiteral("corvane-island-shelf-slot"));
    shelf->setGeometry(QRectF(shelfLeft, 0, std::max(1.0, surface->width() - shelfLeft), surface->height()).toRect());
    label(shelf, QStringLiteral("文件架"), 13, QFont::Medium, IslandInk::text(), QRectF(12, 10, shelf->width() - 24, 20),
          Qt::AlignLeft | Qt::AlignVCenter);
    // The text comes from showShelfMessage or addToShelf when those have no page of their own to
    // call.
    if (!m_shelfMessage.empty())
        label(shelf, QString::fromStdString(m_shelfMessage), 11, QFont::Normal, IslandInk::secondary(),
              QRectF(12, shelf->height() - 30, shelf->width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter);
    shelf->show();
    registerTarget(shelf, DropTarget::shelf());
}

} // namespace corvane
