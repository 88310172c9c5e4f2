/*
 * Drives one dialog whose content is rebuilt for each page, and formats byte counts and shortens
 * text. show() stores the page, and render() picks the renderer from its kind. The building blocks
 * need an order: configure() starts a page and forgets the old footer, text(), rows() and
 * bodyButton() add content, and finish() installs the new footer. The two link fields are shared
 * state that outlives single pages, and the shelf's busy flag decides whether the dialog may
 * close.
 */
#include "CorvaneIsland/Shelf/ShelfToolsController.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/IslandInputCell.h"
#include "CorvaneIsland/Kit/IslandProgressView.h"
#include "CorvaneIsland/Kit/OverlayScrollStyle.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Shelf/ShelfController.h"
#include "CorvaneIsland/Shelf/ShelfLook.h"
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"

#include <QScreen>
#include <QScrollArea>
#include <QTextBoundaryFinder>

#include <cmath>

namespace corvane {

namespace {

constexpr double kDialogWidth = 460;
constexpr double kDialogHeight = 420;
constexpr double kRowHeight = 55;
const QColor kNormalBorder(187, 212, 228, 46);

// The field's look: dark fill, rounded, a one-point border of color.
QString fieldStyle(const QColor& color)
{
    // Chained arg() calls fill the lowest-numbered marker first, so the colour parts must stay in
    // this order. The normal border gives rgba(187, 212, 228, 46).
    return QString("QLineEdit { background: rgb(25, 33, 40); border: 1px solid rgba(%1, %2, %3, %4); "
                   "border-radius: 7px; color: white; }")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QString formatUnit(double value, int decimals, const char* unit)
{
    // QString::number ignores the user's locale, so the decimal sign is always a point.
    QString number = QString::number(value, 'f', decimals);
    return number + " " + unit;
}

} // namespace

QString shelfByteCount(std::int64_t bytes)
{
    if (bytes == 0)
        return "零 KB";
    if (bytes < 1000)
        return QString::number(bytes) + " 字节";
    const double value = static_cast<double>(bytes);
    // Each limit lies where rounding would reach 1000 of the unit. 999,499 bytes give "999 KB",
    // while 999,500 would round to "1000 KB" and so become "1.0 MB".
    if (value < 999'500)
        return formatUnit(std::round(value / 1e3), 0, "KB");
    // With one decimal the turning point is 999.95 MB: 999,950,000 bytes read "1.00 GB" instead of
    // "1000.0 MB".
    if (value < 999'950'000)
        return formatUnit(value / 1e6, 1, "MB");
    if (value < 999'995'000'000)
        return formatUnit(value / 1e9, 2, "GB");
    return formatUnit(value / 1e12, 2, "TB");
}

QString limitCharacters(const QString& text, int limit)
{
    // Counting graphemes keeps a letter and its combining accent together, where cutting by UTF-16
    // units could split them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype position = 0;
    while (count < limit) {
        const qsizetype next = finder.toNextBoundary();
        // The text ended before the limit was reached, so it comes back whole.
        if (next < 0)
            return text;
        position = next;
        ++count;
    }
    // The position is in UTF-16 units, not characters: "e" with a combining accent has position 2
    // after one character. A limit of zero or less gives an empty string.
    return text.left(position);
}

ShelfToolsController::ShelfToolsController(ShelfController& island)
    : m_island(island),
      m_dialog(std::make_unique<IslandDialog>(kDialogWidth, kDialogHeight, island.environment()))
{
    auto makeField = [this](const QString& placeholder, const QString& accessible) {
        // Made without a parent, because both fields are kept while pages come and go.
        auto* field = new IslandInputCell;
        field->setPlaceholderText(placeholder);
        field->setAccessibleName(accessible);
        field->setFont(shelfFont(13));
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, IslandInk::text());
        field->setPalette(palette);
        field->setFrame(false);
        connect(field, &QLineEdit::textChanged, this, [this, field] { textChanged(field); });
        connect(field, &QLineEdit::returnPressed, this, &ShelfToolsController::submitLink);
        return field;
    };
    m_urlField = makeField("https://www.figma.com/design/…", "文档链接");
    m_nameField = makeField("例如：品牌设计规范", "显示名称（选填）");
    setURLBorder(kNormalBorder);
    m_nameField->setStyleSheet(fieldStyle(kNormalBorder));
    // Their tab order is set once the form puts both in the dialog's window.

    ShelfController* shelf = &m_island;
    // Read at the time of asking, so the answer follows the running operation. The lambda holds
    // the shelf, not this controller.
    m_dialog->canClose = [shelf] { return !shelf->shelfStorage.busy; };
    m_dialog->interceptClose = [this] {
        // Closing a form with text in either field leads to the discard page instead. That page
        // has another kind, so a further close request passes this test.
        if (m_page.kind == ShelfToolsPage::Kind::link && (!m_urlField->text().isEmpty() || !m_nameField->text().isEmpty())) {
            show(ShelfToolsPage::of(ShelfToolsPage::Kind::discard), true);
            return false;
        }
        return true;
    };
    // Gives back the hold that show() takes.
    m_dialog->onClose = [shelf] {
        shelf->holdIsland(false);
    };
}

ShelfToolsController::~ShelfToolsController()
{
    // The fields live outside the body between link pages.
    if (m_urlField->parent() == nullptr)
        delete m_urlField;
    if (m_nameField->parent() == nullptr)
        delete m_nameField;
}

bool ShelfToolsController::dialogVisible() const
{
    return m_dialog->window->isVisible();
}

void ShelfToolsController::setURLBorder(const QColor& color)
{
    m_urlField->setStyleSheet(fieldStyle(color));
    // Keeps the colour readable as a value, since the style sheet holds it only as text.
    m_urlField->setProperty("borderColor", color);
}

void ShelfToolsController::show(const ShelfToolsPage& page, bool present)
{
    // The page is stored first because render() reads it. Without present, the content changes but
    // the dialog is neither shown nor focused and the island isn't held.
    m_page = page;
    render();
    if (!present)
        return;
    if (!dialogVisible()) {
        const std::optional<ShelfScreen> screen = m_island.island().selectedScreen();
        // With no selected screen the dialog gets a null screen.
        m_dialog->show(screen ? screen->screen : nullptr, false);
    }
    m_island.holdIsland(true);
    if (m_page.kind == ShelfToolsPage::Kind::link)
        m_urlField->setFocus();
}

void ShelfToolsController::render()
{
    using Kind = ShelfToolsPage::Kind;
    // Every kind has a case and there is no default, so a compiler that checks enum switches can
    // point out a new kind left without a renderer.
    switch (m_page.kind) {
    case Kind::storage: return renderStorage();
    case Kind::clean: return renderClean();
    case Kind::working: return renderWorking();
    case Kind::result: return renderResult();
    case Kind::message: return renderMessage();
    case Kind::copy: return renderCopy();
    case Kind::stagedInfo: return renderStagedInfo();
    case Kind::linkInfo: return renderLinkInfo();
    case Kind::recommend: return renderRecommend();
    case Kind::link: return renderLink();
    case Kind::discard: return renderDiscard();
    }
}

void ShelfToolsController::operationFinished(bool succeeded, const QString& text)
{
    // If the dialog has moved on to another page, the late result must not replace it.
    if (m_page.kind != ShelfToolsPage::Kind::working)
        return;
    // Passing the current visibility updates the page without reopening a closed dialog.
    show(ShelfToolsPage::message(succeeded ? "暂存副本已保存" : "暂存未保存", text), dialogVisible());
}

void ShelfToolsController::busyChanged()
{
    updateCloseButton();
    // Pages whose buttons depend on a running operation show its state.
    using Kind = ShelfToolsPage::Kind;
    const Kind kind = m_page.kind;
    // A hidden dialog isn't rebuilt, and pages outside this list, such as the link form, stay as
    // they are.
    if (dialogVisible() && (kind == Kind::storage || kind == Kind::clean || kind == Kind::copy || kind == Kind::result))
        render();
}

void ShelfToolsController::updateCloseButton()
{
    if (m_dialog->closeButton != nullptr)
        m_dialog->closeButton->setEnabled(!m_dialog->canClose || m_dialog->canClose());
}

ActionButton* ShelfToolsController::footerButton(const QString& title) const
{
    // Matches the visible title exactly and returns the first hit, so changing a button's wording
    // also changes how it is found.
    for (ActionButton* button : m_footer)
        if (button->text() == title)
            return button;
    return nullptr;
}

// Building blocks.

void ShelfToolsController::configure(const QString& title, double height)
{
    for (QObject* child : m_dialog->body->children()) {
        // The fields are detached, not deleted, so typed text survives a visit to the discard
        // page.
        if (child == m_urlField || child == m_nameField) {
            auto* field = static_cast<QWidget*>(child);
            field->hide();
            field->setParent(nullptr);
            continue;
        }
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Out of the body at once, so the new page's size ignores it;
            // later, as it may be the button whose handler runs now.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    const std::optional<ShelfScreen> screen = m_island.island().selectedScreen();
    // Leaves 48 points of the visible screen free: at a height of 800, a page asking for 900 gets
    // 752 and one asking for 420 keeps 420.
    const double limit = screen ? screen->visible.height() - 48 : 752;
    m_dialog->configure(title, QString(), std::min(height, limit));
    // These pointers belong to the previous page's buttons, so footerButton() finds nothing until
    // finish() sets the new list.
    m_footer.clear();
}

void ShelfToolsController::text(const QString& value, double size, const QColor& color, double top, double height)
{
    auto* label = new PassiveLabel(value, m_dialog->body);
    label->setFont(shelfFont(size));
    label->setTextColor(color);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(QRectF(0, top, m_dialog->body->width(), height).toRect());
    // Qt leaves a child hidden when it is added to a parent already on screen, so it must be shown
    // explicitly.
    label->show();
}

void ShelfToolsController::rows(const std::vector<Row>& content, double y, double height)
{
    const double width = m_dialog->body->width();
    auto* scroll = new QScrollArea(m_dialog->body);
    scroll->setObjectName("shelf-tools-rows");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    OverlayScrollStyle::apply(scroll);
    scroll->setGeometry(QRectF(0, y, width, height).toRect());
    auto* document = new FlippedWorkView;
    // The scroll area doesn't resize its content here, so the full height is set by hand: three
    // rows make 165 points.
    document->resize(static_cast<int>(width), static_cast<int>(kRowHeight * content.size()));
    auto line = [document](const QString& value, double size, const QColor& color, Qt::Alignment alignment,
                           const QRectF& frame) {
        auto* label = new PassiveLabel(value, document);
        label->setFont(shelfFont(size));
        label->setTextColor(color);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setElideMode(Qt::ElideRight);
        label->setGeometry(frame.toRect());
    };
    for (std::size_t i = 0; i < content.size(); ++i) {
        const double top = kRowHeight * static_cast<double>(i);
        const auto& [first, second, third] = content[i];
        // The first text ends 50 points from the right edge and the third starts at 48, so they
        // never overlap. In the third row, top is 110 and the divider lies at 164, its last point.
        line(first, 13, IslandInk::text(), Qt::AlignLeft, QRectF(0, top + 6, width - 50, 22));
        line(second, 11, IslandInk::secondary(), Qt::AlignLeft, QRectF(0, top + 30, width - 16, 18));
        line(third, 11, IslandInk::error(), Qt::AlignRight, QRectF(width - 48, top + 6, 46, 22));
        IslandInk::divider(document, QRectF(0, top + 54, width, 1), 0.08);
    }
    // The scroll area takes ownership of the document, which had no parent until now.
    scroll->setWidget(document);
    document->setAutoFillBackground(false); // setWidget turned it on
    scroll->show();
}

ActionButton* ShelfToolsController::bodyButton(const QString& title, const QRectF& frame, std::function<void()> handler)
{
    auto* made = new ActionButton(title, std::move(handler), m_dialog->body, m_island.environment());
    made->setStyle(ActionButtonStyle::secondary);
    made->setGeometry(frame.toRect());
    made->show();
    return made;
}

ActionButton* ShelfToolsController::button(const QString& title, int style, std::function<void()> handler)
{
    // Unlike bodyButton(), this sets no parent and no place; the button is meant for the list
    // given to finish(). The style is an ActionButtonStyle value passed as an int and isn't
    // checked.
    auto* made = new ActionButton(title, std::move(handler), nullptr, m_island.environment());
    made->setStyle(static_cast<ActionButtonStyle>(style));
    return made;
}

void ShelfToolsController::finish(std::vector<ActionButton*> footer)
{
    // Only the pointers are kept for lookup. The footer is set before fitContent() so that the
    // fitting comes last.
    m_footer = footer;
    m_dialog->actions(footer);
    m_dialog->fitContent();
}

void ShelfToolsController::close()
{
    m_dialog->requestClose();
}

std::vector<ShelfItem> ShelfToolsController::stagedItems() const
{
    // Returns copies in shelf order, so the list stays usable when the shelf changes later.
    std::vector<ShelfItem> staged;
    for (const ShelfItem& item : m_island.fileShelf().items())
        if (item.isStaged())
            staged.push_back(item);
    return staged;
}

} // namespace corvane
