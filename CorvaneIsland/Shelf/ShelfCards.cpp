// One card of a shelf strip, opening its item, and the card drags.
#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandControlMotion.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Kit/Ticker.h"
#include "CorvaneIsland/Shelf/ShelfCard.h"
#include "CorvaneIsland/Shelf/ShelfController.h"
#include "CorvaneIsland/Shelf/ShelfLook.h"
#include "CorvaneIsland/Shelf/ShelfFileButton.h"
#include "CorvaneIsland/Shelf/ShelfPreviewView.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"
#include "island-core/IslandError.h"

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QTimeZone>

namespace corvane {

namespace {

// Added to an IslandDate, which counts seconds from 2001, to get the Unix seconds Qt expects.
constexpr IslandDate kReferenceDateOffset = 978307200; // 2001-01-01 in Unix seconds

// Opens a regular file or reveals it; the reason when it cannot.
std::optional<QString> openResolved(ShelfWorkspace& workspace, const QUrl& url, const ShelfItem& item, bool reveal)
{
    if (reveal) {
        // Showing a file has no failure of its own: the file manager opens
        // its folder when it cannot select it.
        workspace.revealFile(url);
        return std::nullopt;
    }
    if (!workspace.openFile(url))
        return "无法打开「" + QString::fromStdString(item.title) + "」，请检查对应应用。";
    return std::nullopt;
}

} // namespace

QString ShelfCardFormatting::recentUse(IslandDate date)
{
    // The date may carry a fraction, so it is scaled to milliseconds before the cast drops the
    // rest. For 86400.5 the sum is 978393600.5 seconds, or 978393600500 ms, shown as "01-02 00:00"
    // in UTC.
    const auto milliseconds = static_cast<qint64>((date + kReferenceDateOffset) * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toLocalTime().toString("MM-dd HH:mm");
}

ShelfCardTexts shelfCardTexts(const ShelfItem& item, bool pinned)
{
    ShelfCardTexts texts;
    texts.location = item.url.isLocalFile() ? item.url.toLocalFile() : item.url.toString(QUrl::FullyEncoded);
    // Staged is tested first, because a staged copy can be a local file as well and would
    // otherwise be called a reference to the original.
    texts.kind = item.isStaged() ? "暂存副本" : item.url.isLocalFile() ? "原件引用" : "云端链接";
    texts.hint = QString::fromStdString(item.title) + "\n" + texts.location + "\n" + texts.kind;
    // The last-use line is for recent items only, so a pinned card's hint has three lines and a
    // recent one's has four.
    if (!pinned)
        texts.hint += "\n最近使用 " + ShelfCardFormatting::recentUse(item.addedAt);
    return texts;
}

// The reveal is a child of the button and the effect is handed to it, so both go away with the
// button and nobody has to delete them. Starting and target opacity both begin at the resting
// value.
ShelfCardReveal::ShelfCardReveal(QWidget* button, double resting, KitEnvironment environment)
    : QObject(button), m_effect(new QGraphicsOpacityEffect(button)), m_resting(resting),
      m_environment(environment), m_from(resting), m_to(resting)
{
    m_effect->setOpacity(resting);
    button->setGraphicsEffect(m_effect);
}

// Defined here because the header only declares Ticker, and unique_ptr needs the full type to
// delete it.
ShelfCardReveal::~ShelfCardReveal() = default;

double ShelfCardReveal::opacity() const
{
    return m_effect->opacity();
}

// Sets the opacity at once or starts a timed fade. It may be called again in the middle of a fade,
// which then turns round from where it is.
void ShelfCardReveal::set(bool shown)
{
    const double target = shown ? 1.0 : m_resting;
    const bool instant = m_environment.accessibility != nullptr && m_environment.accessibility->reduceMotion();
    // Without a scheduler there is nothing to drive a fade, so the button jumps to its target. A
    // missing accessibility object counts as motion being allowed.
    if (instant || m_environment.scheduler == nullptr) {
        // Drops a fade still running, which would otherwise write over the opacity set next.
        m_ticker.reset();
        m_effect->setOpacity(target);
        return;
    }
    // Starts from the opacity on screen, not from the old end value, so a reversal does not jump:
    // leaving at 0.4 with a resting value of 0 fades from 0.4 to 0, again over the full 0.12 s.
    m_from = m_effect->opacity();
    m_to = target;
    m_start = m_environment.mediaSeconds();
    // Assigning the new ticker destroys the old one, so two fades never compete. The callback can
    // use `this` freely, since the ticker is owned by this object.
    m_ticker = std::make_unique<Ticker>(*m_environment.scheduler, std::chrono::milliseconds(8), [this] {
        // Progress comes from the clock and not from counting ticks, so late ticks do not stretch
        // the fade: 0.03 s in gives 0.25. The cap at 1 keeps a late last tick from overshooting.
        const double progress = std::min((m_environment.mediaSeconds() - m_start) / kSeconds, 1.0);
        m_effect->setOpacity(m_from + (m_to - m_from) * cubicTimingValue(0, 0, 0.58, 1, progress));
        // Turns false on the tick that has set the final opacity.
        return progress < 1.0;
    });
    m_ticker->start();
}

namespace {

// A card's preview, status line and hint once its thumbnail is known.
void showPreviewState(const ShelfPreviewState& state, const QString& hint, PassiveLabel& status,
                      ShelfPreviewView& preview, ShelfFileButton& button)
{
    switch (state.kind) {
    // Sets no image here, unlike the other two cases; load() was given the preview view itself.
    case ShelfPreviewState::Kind::available:
        status.hide();
        preview.setBackground(QColor(225, 230, 235));
        break;
    case ShelfPreviewState::Kind::noPreview:
        status.setText("无预览");
        // The tooltip is rebuilt from the plain hint each time, so repeated states do not pile up
        // lines.
        button.setToolTip(hint + "\n无缩略图，原件仍可打开");
        preview.setImage(IslandGlyph::image("file-question", kShelfGlyphStroke));
        break;
    case ShelfPreviewState::Kind::unavailable:
        status.setText("不可用");
        status.setTextColor(QColor(224, 189, 145));
        preview.setImage(IslandGlyph::image("exclamationmark.triangle", kShelfGlyphStroke));
        preview.setBackground(QColor(60, 48, 39));
        button.setToolTip(hint + "\n" + state.message);
        break;
    }
}

} // namespace

// Builds a card as a tree of child widgets under `document`, so deleting the document removes it
// whole. The callbacks set up in the helpers can outlast the controller or single widgets, which
// is why they hold a lifetime token or QPointers.
void ShelfController::shelfCard(const ShelfItem& item, bool pinned, QWidget* document, const QRectF& frame)
{
    const ShelfCardTexts texts = shelfCardTexts(item, pinned);
    auto* card = new IslandHoverView(document);
    card->setGeometry(frame.toRect());
    card->hoverFill = Qt::transparent;
    card->setObjectName("shelf-card");
    // Built in stacking order: the button under the face, the action on top.
    ShelfFileButton* button = cardButton(item, texts, card);
    cardFace(item, texts, card, button);
    cardActionButton(item, pinned, card, button);
}

// Makes the full-size button that opens and drags the item. Its callbacks copy the item, so they
// do not depend on the caller's reference, and test the token before touching the controller.
ShelfFileButton* ShelfController::cardButton(const ShelfItem& item, const ShelfCardTexts& texts, QWidget* card)
{
    const Lifetime::Token alive = m_lifetime.token();
    auto* button = new ShelfFileButton(
        [this, alive, item] {
            if (!alive.expired())
                openShelfItem(item, false);
        },
        [this, alive, item]() -> QUrl {
            // This callback has to produce a URL, so it cannot just return like its neighbours
            // when the controller is gone.
            if (alive.expired())
                throw IslandError("文件架已关闭");
            // Resolved when the URL is asked for, not when the card is built, so a drag works from
            // the file's present place.
            return fileShelf().resolve(item);
        },
        card);
    button->performDrag = m_services.drag;
    button->onDragBegan = [this, alive] {
        if (!alive.expired())
            beginShelfDrag();
    };
    button->onDragEnded = [this, alive](Qt::DropAction) {
        if (!alive.expired())
            endShelfDrag();
    };
    button->onDragError = [this, alive](const std::exception& error) {
        if (!alive.expired())
            alertError(QString::fromStdString(describeFailure(error)));
    };
    button->onMenuTracking = [this, alive](bool tracking) {
        if (!alive.expired())
            trackShelfMenu(tracking);
    };
    QPointer<ShelfFileButton> weakButton(button);
    button->onContextMenu = [this, alive, weakButton, item] {
        if (!alive.expired() && !weakButton.isNull())
            cardContextMenu(item, weakButton);
    };
    button->setToolTip(texts.hint);
    button->setAccessibleName("打开架上文件：" + QString::fromStdString(item.title));
    button->setGeometry(0, 0, card->width(), card->height());
    return button;
}

// Lays the preview, title and status over the button. The status label spans y 42 to 57, inside
// the 60-high preview, and shows on top because it is created later.
void ShelfController::cardFace(const ShelfItem& item, const ShelfCardTexts& texts, QWidget* card,
                               ShelfFileButton* button)
{
    auto* preview = new ShelfPreviewView(card);
    preview->setGeometry(0, 0, static_cast<int>(kShelfCardWidth), 60);
    QPointer<ShelfPreviewView> weakPreview(preview);
    // Asks the view at the time of use, as the thumbnail may arrive long after the card is built;
    // until then there is no image to offer.
    button->previewImage = [weakPreview]() -> std::optional<QImage> {
        if (weakPreview.isNull() || weakPreview->bitmap().isNull())
            return std::nullopt;
        return weakPreview->bitmap();
    };

    auto* titleLabel = new PassiveLabel(QString::fromStdString(item.title), card);
    titleLabel->setFont(shelfFont(10));
    titleLabel->setTextColor(IslandInk::secondary());
    titleLabel->setObjectName("shelf-card-title");
    // Links have no extension; a file's kind shows in its name's end.
    titleLabel->setFileNameElision();
    titleLabel->setToolTip(texts.hint);
    titleLabel->setGeometry(0, 67, static_cast<int>(kShelfCardWidth), 15);

    auto* status = new PassiveLabel(card);
    status->setObjectName("shelf-card-status");
    status->setFont(shelfFont(9));
    status->setTextColor(IslandInk::secondary());
    status->setAlignment(Qt::AlignCenter);
    status->setElideMode(Qt::ElideRight);
    status->setGeometry(0, 42, static_cast<int>(kShelfCardWidth), 15);

    // A link has no file to make a thumbnail from, so its face is finished here and nothing is
    // loaded.
    if (!item.url.isLocalFile()) {
        preview->setImage(IslandGlyph::image("link", kShelfGlyphStroke));
        status->setText("云端链接");
        return;
    }
    QPointer<PassiveLabel> weakStatus(status);
    QPointer<ShelfFileButton> weakButton(button);
    // Copied, because `texts` refers to a local of shelfCard() that may be gone when the thumbnail
    // arrives.
    const QString hint = texts.hint;
    m_thumbnails->load(item, fileShelf(), preview,
                       [weakStatus, weakPreview, weakButton, hint](const ShelfPreviewState& state) {
                           // The card may have been rebuilt during loading; a late result for
                           // deleted widgets is dropped.
                           if (weakStatus.isNull() || weakPreview.isNull() || weakButton.isNull())
                               return;
                           showPreviewState(state, hint, *weakStatus, *weakPreview, *weakButton);
                       });
}

void ShelfController::cardActionButton(const ShelfItem& item, bool pinned, IslandHoverView* card,
                                       ShelfFileButton* button)
{
    const Lifetime::Token alive = m_lifetime.token();
    const bool staged = item.isStaged();
    // Chooses among three actions: a recent item gets "plus", a pinned staged copy "info.circle"
    // and another pinned item "xmark". cardAction() tests the same two conditions in the same
    // order, so the two must change together.
    const QString symbol = !pinned ? "plus" : staged ? "info.circle" : "xmark";
    const QString accessible = !pinned ? "固定到手动架起：" : staged ? "查看暂存说明：" : "移出文件架：";
    auto* action = new ActionButton("", symbol, [this, alive, item, pinned] {
        if (!alive.expired())
            cardAction(item, pinned);
    }, card, m_services.environment);
    action->setObjectName("shelf-card-action");
    action->setStyle(ActionButtonStyle::fileAction);
    action->symbolSize = 11;
    // Read once while the card is built; a later change in dropDragging does not reach this button
    // by itself.
    action->setEnabled(!m_island.panel().dropDragging);
    action->setAccessibleName(accessible + QString::fromStdString(item.title));
    // Starting 21 from the right edge with a width of 18 leaves a margin of 3, equal to the one on
    // top.
    action->setGeometry(static_cast<int>(kShelfCardWidth - 21), 3, 18, 18);
    // On a pinned card the action is invisible at rest; on a recent one it stays visible at 0.65.
    auto* reveal = new ShelfCardReveal(action, pinned ? 0.0 : 0.65, m_services.environment);
    reveal->setObjectName("shelf-card-reveal");

    // The action shows while the card is hovered or either button has focus.
    QPointer<ShelfCardReveal> weakReveal(reveal);
    QPointer<IslandHoverView> weakCard(card);
    QPointer<ActionButton> weakAction(action);
    QPointer<ShelfFileButton> weakButton(button);
    // Ignores the flag it is given and reads hover and both focus states afresh, since one ending
    // says nothing about the others: when the pointer leaves a card whose button still has focus,
    // the action stays shown.
    auto refreshReveal = [weakReveal, weakCard, weakAction, weakButton](bool) {
        if (weakReveal.isNull() || weakCard.isNull())
            return;
        const bool focused = (!weakAction.isNull() && weakAction->hasFocus())
            || (!weakButton.isNull() && weakButton->hasFocus());
        weakReveal->set(weakCard->hovered() || focused);
    };
    card->onHover = refreshReveal;
    action->onFocus = refreshReveal;
    button->onFocus = refreshReveal;
}

// Pins a recent item by its URL, explains a staged copy, or takes a plain reference off the shelf.
void ShelfController::cardAction(const ShelfItem& item, bool pinned)
{
    if (!pinned) {
        addToShelf({item.url});
        return;
    }
    if (item.isStaged()) {
        showShelfTools(ShelfToolsPage::withItem(ShelfToolsPage::Kind::stagedInfo, item));
        return;
    }
    try {
        fileShelf().remove(item.id);
    } catch (const std::exception& error) {
        alertError(QString::fromStdString(describeFailure(error)));
        // On failure the item is still on the shelf, so the success message and the refresh are
        // skipped.
        return;
    }
    m_message = "已移出文件架，原件保留";
    refreshShelfIfSafe();
}

// A link gets no menu. A staged item gets only the entry that shows the file, as it already is a
// staged copy; other files can also be saved as one.
void ShelfController::cardContextMenu(const ShelfItem& item, QWidget* anchor)
{
    if (!item.url.isLocalFile())
        return;
    const Lifetime::Token alive = m_lifetime.token();
    std::vector<IslandMenuEntry> entries;
    entries.push_back({"在 Finder 中显示", QString("folder"), false, true, [this, alive, item] {
                           if (!alive.expired())
                               openShelfItem(item, true);
                       }});
    if (!item.isStaged())
        entries.push_back({"保存暂存副本…", QString("doc.on.doc"), false, true, [this, alive, item] {
                               if (!alive.expired())
                                   showShelfTools(ShelfToolsPage::withItem(ShelfToolsPage::Kind::copy, item));
                           }});
    showShelfMenu(std::move(entries), anchor);
}

// Links lead to an information page and files are opened or revealed. A file's failure is gathered
// as text first, so that it is shown in one place.
void ShelfController::openShelfItem(const ShelfItem& item, bool reveal)
{
    const Lifetime::Token alive = m_lifetime.token();
    if (!item.url.isLocalFile()) {
        // Put off until the current event has been handled, so the token is tested again when the
        // page is about to open.
        postToMain([this, alive, item] {
            if (!alive.expired())
                showShelfTools(ShelfToolsPage::withItem(ShelfToolsPage::Kind::linkInfo, item));
        });
        return;
    }
    std::optional<QString> failure;
    try {
        // Resolved before the island collapses: if this throws, the collapse is never sent and the
        // failure page follows directly.
        const QUrl url = fileShelf().resolve(item);
        m_island.notify({.kind = ShelfEvent::Kind::collapse});
        failure = openResolved(*m_services.workspace, url, item, reveal);
    } catch (const std::exception& error) {
        failure = QString::fromStdString(describeFailure(error));
    }
    // A thrown error and a refused open both end here as the same kind of page.
    if (failure && !alive.expired())
        showShelfTools(ShelfToolsPage::message("文件不可用", *failure));
}

void ShelfController::beginShelfDrag()
{
    // Set before the event goes out, so a handler that looks at the controller already finds it
    // dragging.
    m_dragging = true;
    m_island.notify({.kind = ShelfEvent::Kind::cardDragBegan});
}

// Holds the island open while a card's menu is tracked, and lets go only when no menu or tools
// dialog still needs it.
void ShelfController::trackShelfMenu(bool tracking)
{
    if (tracking) {
        holdIsland(true);
        return;
    }
    const bool menuShown = (m_menu && m_menu->isShown()) || m_island.panel().menuShown;
    if (menuShown || (m_tools && m_tools->dialogVisible()))
        return; // their own close ends the tracking
    // Released before pointerLeft is sent, so the island is no longer held when it learns that the
    // pointer is outside.
    holdIsland(false);
    if (!m_island.panel().pointerInside)
        m_island.notify({.kind = ShelfEvent::Kind::pointerLeft});
}

// Clears the flag first, then reports the end of the drag. A drag often ends outside the island,
// so pointerLeft follows if the pointer is not inside; without it the island would not be told
// here that the pointer has gone.
void ShelfController::endShelfDrag()
{
    m_dragging = false;
    m_island.notify({.kind = ShelfEvent::Kind::cardDragEnded});
    if (!m_island.panel().pointerInside)
        m_island.notify({.kind = ShelfEvent::Kind::pointerLeft});
}

} // namespace corvane
