// The attachment strip of the expanded task row: a heading with the count, a
// button to the host editor and up to twelve preview tiles in rows of six,
// each opening its file with the default application.

#include "CorvaneIsland/Panel/TodayWorkPage.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Panel/TodayWorkPageViews.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "platform/Workspace.h"

#include <QFileInfo>

#include <algorithm>

namespace corvane {

using namespace WorkPageViews;

namespace {
// With six to a line, twelve tiles fill two lines at most. The text of the editor button below
// depends on this limit as well.
constexpr std::size_t kShownTiles = 12;
constexpr std::size_t kTilesPerLine = 6;
} // namespace

void TodayWorkPage::renderAttachments(IslandController& controller, const IslandTask& task, QWidget& row)
{
    // The callbacks below can run after the controller is gone. They carry this pointer together
    // with the token and use it only once the token is found unexpired.
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    const KitEnvironment& kit = controller.kit();
    const double rowW = row.width();
    const std::size_t n = task.attachments.size();
    IslandInk::divider(&row, QRectF(30, 72, rowW - 40, 1), 24.0 / 255.0);
    label(&row, n > 0 ? QStringLiteral("附件预览 · ") + QString::number(n) : QStringLiteral("附件预览"), 10,
          QFont::Normal, IslandInk::secondary(), QRectF(30, 82, 170, 15));
    // The id is copied into the callback because the task reference is only good for this call.
    auto openEditor = [island, islandAlive, id = task.id] {
        if (!islandAlive.expired())
            island->app().openEditor(id, {});
    };
    // Up to 12 attachments all have a tile, so the button offers to manage them. From 13 on some
    // are left out, and it offers the full list with its count. The 13 has to stay one above
    // kShownTiles.
    ActionButton* editor = button(&row,
                                  n < 13 ? QStringLiteral("管理附件")
                                         : QStringLiteral("查看全部 ") + QString::number(n) + QStringLiteral(" 个"),
                                  QString(), ActionButtonStyle::plain, ActionButtonRole::textAction, 10,
                                  QRectF(rowW - 115, 78, 105, 23), kit, openEditor);
    editor->setObjectName(QStringLiteral("corvane-attachment-editor"));

    if (n == 0) {
        label(&row, QStringLiteral("还没有附件"), 11, QFont::Normal, IslandInk::secondary(), QRectF(30, 112, 180, 20));
        button(&row, QStringLiteral("添加附件"), QStringLiteral("plus"), ActionButtonStyle::plain,
               ActionButtonRole::textAction, 11, QRectF(rowW - 105, 108, 95, 28), kit, openEditor);
        return;
    }
    // A tile's width is a sixth of the row after taking off 80: 30 on the left, 10 on the right
    // and five gaps of 8. A row of 680 gives 100, with tiles starting at 30, 138 and so on to 570,
    // and the last one ending at 670.
    const double V = (rowW - 80) / 6;
    Workspace* workspace = m_parts.workspace;
    for (std::size_t i = 0; i < std::min(n, kShownTiles); ++i) {
        const IslandAttachment& attachment = task.attachments[i];
        const QString name = qs(attachment.name);
        const double column = static_cast<double>(i % kTilesPerLine);
        const double line = static_cast<double>(i / kTilesPerLine);
        // In a row of 80 or less V is zero or negative, so the width is held at 1 or more.
        const QRectF tile(30 + column * (V + 8), 106 + 81 * line, std::max(V, 1.0), 56);
        std::optional<QUrl> url;
        // An attachment without a usable URL still gets its tile. The empty url then leads to the
        // warning glyph and, on a click, to the missing-file message.
        try {
            url = IslandTaskAdapter::attachmentURL(attachment);
        } catch (const std::exception&) {
            url.reset();
        }
        ActionButton* view = button(&row, name, QString(), ActionButtonStyle::attachment, ActionButtonRole::none, 10,
                                    tile, kit, [island, islandAlive, workspace, url, name] {
                                        if (islandAlive.expired())
                                            return;
                                        // The file is looked up at the click because it may have
                                        // vanished since the tile was drawn. The island collapses
                                        // only when there is something to open; otherwise it stays
                                        // and the alert explains why.
                                        if (url && QFileInfo::exists(url->toLocalFile())) {
                                            island->collapse();
                                            workspace->open(*url, [island, islandAlive](Result<void> opened) {
                                                // The controller may have ended by the time the
                                                // result arrives, so the token is checked again
                                                // before the failure is reported.
                                                if (!opened && !islandAlive.expired())
                                                    island->app().alerts().present(QStringLiteral("操作未完成"),
                                                                                 qs(opened.error().text()),
                                                                                 {QStringLiteral("好")});
                                            });
                                            return;
                                        }
                                        island->app().alerts().present(QStringLiteral("操作未完成"),
                                                                     QStringLiteral("附件文件不存在：") + name,
                                                                     {QStringLiteral("好")});
                                    });
        view->setObjectName(QStringLiteral("corvane-attachment-tile"));
        view->symbolSize = 23;
        view->setImagePosition(ImagePosition::imageOnly);
        // The tile shows only an image, so the name is given as tool tip, accessible name and
        // caption. If the file turns out to be missing, load() later replaces this tool tip.
        view->setToolTip(name);
        view->setAccessibleName(QStringLiteral("打开附件：") + name);
        if (url)
            m_thumbnails.load(*url, view);
        else
            view->setImage(IslandGlyph::image(QStringLiteral("exclamationmark.triangle"), 1.6));
        // The caption starts 4 below the 56 high tile and is 13 high. That uses 73 of the 81
        // between lines and leaves 8 free.
        label(&row, name, 9, QFont::Normal, IslandInk::secondary(),
              QRectF(tile.x(), tile.y() + 60, tile.width(), 13));
    }
}

} // namespace corvane
