#pragma once
// The shelf's one tools dialog: storage statistics and clean-up of staged
// copies, their results, saving a staged copy, what a staged copy or a Figma
// link is, the recommendations, messages, and the Figma link form. The dialog
// window is made once and re-rendered for each page. Main thread only.

#include "CorvaneIsland/Shelf/ShelfToolsPage.h"

#include <QObject>
#include <QString>

#include <memory>
#include <tuple>
#include <vector>

class QLineEdit;

namespace corvane {

class ActionButton;
class IslandDialog;
class IslandInputCell;
class ShelfController;

// A byte count as the file manager writes it in Chinese: decimal units, "零 KB"
// for 0, "n 字节" below a kilobyte, whole kilobytes, megabytes with one
// decimal, larger units with two.
QString shelfByteCount(std::int64_t bytes);
// The first limit user-perceived characters of text.
QString limitCharacters(const QString& text, int limit);

class ShelfToolsController : public QObject {
    Q_OBJECT
public:
    static constexpr int kURLLimit = 2048;
    static constexpr int kNameLimit = 200;

    explicit ShelfToolsController(ShelfController& island);
    ~ShelfToolsController() override;

    void show(const ShelfToolsPage& page, bool present);
    void render();
    // The end of a staging operation started from the working page.
    void operationFinished(bool succeeded, const QString& text);
    void saveLink();
    void submitLink();
    // Greys the close button out while the dialog may not close.
    void updateCloseButton();
    // A storage operation started or ended: the close button and the page's
    // storage buttons follow.
    void busyChanged();

    const ShelfToolsPage& page() const { return m_page; }
    bool dialogVisible() const;
    IslandDialog& dialog() { return *m_dialog; }
    IslandInputCell& urlField() { return *m_urlField; }
    IslandInputCell& nameField() { return *m_nameField; }
    const QString& error() const { return m_error; }
    bool supportExpanded() const { return m_supportExpanded; }
    // The footer buttons of the current page, in order.
    const std::vector<ActionButton*>& footer() const { return m_footer; }
    ActionButton* footerButton(const QString& title) const;

private:
    using Row = std::tuple<QString, QString, QString>;
    void configure(const QString& title, double height);
    void text(const QString& value, double size, const QColor& color, double top, double height);
    void rows(const std::vector<Row>& rows, double y, double height);
    ActionButton* bodyButton(const QString& title, const QRectF& frame, std::function<void()> handler);
    ActionButton* button(const QString& title, int style, std::function<void()> handler);
    void finish(std::vector<ActionButton*> footer);
    void close();
    void textChanged(IslandInputCell* field);
    void setURLBorder(const QColor& color);
    std::vector<ShelfItem> stagedItems() const;

    void renderStorage();
    void renderClean();
    void renderWorking();
    void renderResult();
    void renderMessage();
    void renderCopy();
    void renderStagedInfo();
    void renderLinkInfo();
    void renderRecommend();
    void renderLink();
    void renderDiscard();

    ShelfController& m_island;
    std::unique_ptr<IslandDialog> m_dialog;
    ShelfToolsPage m_page;
    IslandInputCell* m_urlField = nullptr;
    IslandInputCell* m_nameField = nullptr;
    QString m_error;
    bool m_supportExpanded = false;
    std::vector<ActionButton*> m_footer;
};

} // namespace corvane
