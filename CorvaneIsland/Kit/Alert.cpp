/*
 * Asks the user a question with a list of buttons, blocks until it is answered, and returns 1000
 * plus the chosen button's position, or 0. One route uses a stock message box: makeAlert builds
 * it, alert runs it and alertResponse reads the result. The other builds an IslandDialog whose
 * footer buttons store the answer and close the window, which ends the event loop in exec. The
 * second route sizes the dialog from its wrapped text before building it.
 */
#include "CorvaneIsland/Kit/Alert.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandInk.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

namespace corvane {

// Each button carries its list position as a property, because the box orders buttons on screen by
// role and platform, so where a button sits does not tell which title it came from.
std::unique_ptr<QMessageBox> makeAlert(const QString& message, const QString& informative, const QStringList& buttons)
{
    auto box = std::make_unique<QMessageBox>();
    box->setText(message);
    box->setInformativeText(informative);
    box->setIcon(QMessageBox::Warning);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box->addButton(buttons[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        button->setProperty("corvaneAlertIndex", static_cast<int>(i));
        if (i == 0)
            box->setDefaultButton(button);
    }
    return box;
}

// Clicking the second of two titles gives 1000 + 1 = 1001. A box built without titles shows Qt's
// own OK button, which lacks the property and so answers 0.
int alertResponse(const QMessageBox& box)
{
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return 0;
    QVariant index = clicked->property("corvaneAlertIndex");
    return index.isValid() ? kAlertFirstButton + index.toInt() : 0;
}

int alert(const QString& message, const QString& informative, const QStringList& buttons)
{
    auto box = makeAlert(message, informative, buttons);
    // In front of everything, whichever application is active.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    return alertResponse(*box);
}

namespace {

// Return chooses the first button, as the platform's alerts do.
class DefaultButtonKey final : public QObject {
public:
    explicit DefaultButtonKey(std::function<void()> choose) : m_choose(std::move(choose)) {}
    // Returning true stops the key here, so the window's own key handling does not see it; other
    // events pass through unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_choose();
        return true;
    }

private:
    std::function<void()> m_choose;
};

constexpr QChar kWordJoiner(0x2060);
constexpr qsizetype kLongestJoinedWord = 8; // longer runs may still wrap inside

// Looks at one UTF-16 unit, so half of a surrogate pair is not Han. A word with such a character
// is left unjoined, and no joiner can split a pair.
bool ideograph(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// Has to equal the narrow inset in islandDialogMetrics, so that text is measured at the width it
// is shown in: 420 - 2 * 22 = 376.
constexpr double kBodyInset = 22; // the narrow dialog's horizontal inset
constexpr double kChromeHeight = 80 + 64 + 2 * 22; // header, footer, body gaps

} // namespace

QString keepChineseWordsWhole(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getSimplifiedChinese(), status));
    // Without a word iterator the text comes back unchanged; it may then break inside a word, but
    // nothing is lost.
    if (U_FAILURE(status) || !words)
        return text;
    // ICU and QString both count in UTF-16 units, so the iterator's boundaries serve directly as
    // positions in text.
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    words->setText(source);
    QString joined;
    // At most one joiner goes in before each unit, so twice the length is enough.
    joined.reserve(text.size() * 2);
    int32_t start = words->first();
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        const QString word = text.mid(start, end - start);
        const bool join = word.size() > 1 && word.size() <= kLongestJoinedWord
            && std::all_of(word.begin(), word.end(), ideograph);
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (join && i > 0)
                joined += kWordJoiner;
            joined += word[i];
        }
    }
    return joined;
}

IslandAlert::IslandAlert(const QString& message, const QString& informative, const QStringList& buttons,
                         KitEnvironment environment)
{
    // The body's height follows the wrapped text, between one line and a screenful.
    const QFont font = islandSystemFont(13);
    const int textWidth = static_cast<int>(kWidth - 2 * kBodyInset);
    const QString wrapped = keepChineseWordsWhole(informative);
    // The rectangle is far taller than any expected text, so only the width shapes the result.
    const QRect measured = QFontMetrics(font).boundingRect(QRect(0, 0, textWidth, 10000),
                                                           Qt::TextWordWrap, wrapped);
    // A measured height of 48 gives a body of 52 and a window of 188 + 52 = 240; a height of 16 is
    // raised from 20 to 24.
    const double bodyHeight = std::clamp(static_cast<double>(measured.height()) + 4, 24.0, 420.0);
    m_dialog = std::make_unique<IslandDialog>(kWidth, kChromeHeight + bodyHeight, environment);
    m_dialog->window->setWindowModality(Qt::ApplicationModal);
    m_dialog->window->setObjectName(QStringLiteral("islandAlert"));
    m_dialog->configure(message, QString());

    m_informative = new QLabel(wrapped, m_dialog->body);
    m_informative->setObjectName(QStringLiteral("islandAlertText"));
    m_informative->setFont(font);
    m_informative->setWordWrap(true); // Unicode line breaking: never inside a word
    m_informative->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_informative->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = m_informative->palette();
    palette.setColor(QPalette::WindowText, IslandInk::text());
    m_informative->setPalette(palette);
    m_informative->setGeometry(0, 0, m_dialog->body->width(), static_cast<int>(std::ceil(bodyHeight)));
    // Reads the children's geometry, so the label must be placed first.
    m_dialog->fitContent();

    std::vector<ActionButton*> footer;
    IslandDialog* dialog = m_dialog.get();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const int answer = kAlertFirstButton + static_cast<int>(i);
        auto* button = new ActionButton(buttons[i], [this, dialog, answer] {
            // Stored before closing, since closeNow runs the close handlers and exec returns the
            // answer once they have ended its loop. closeNow also skips the dialog's veto.
            m_answer = answer;
            dialog->window->closeNow();
        }, nullptr, environment);
        if (i == 0)
            button->setStyle(ActionButtonStyle::primary);
        footer.push_back(button);
    }
    m_dialog->actions(footer);
    if (!footer.empty()) {
        // A guarded pointer, because a later call to actions on the dialog can delete this button;
        // Return then does nothing.
        auto* key = new DefaultButtonKey([first = QPointer<ActionButton>(footer.front())] {
            if (first)
                first->click();
        });
        // The window owns the filter, so both go together.
        key->setParent(m_dialog->window);
        m_dialog->window->installEventFilter(key);
    }
}

// Defined here because the header only forward-declares IslandDialog, and unique_ptr needs the
// complete type to delete it.
IslandAlert::~IslandAlert() = default;

int IslandAlert::exec()
{
    QEventLoop loop;
    IslandDialog* dialog = m_dialog.get();
    auto previous = dialog->onClose;
    // Wraps the handler already set instead of replacing it, so the owner still hears of the close
    // before the loop ends.
    dialog->onClose = [&loop, previous] {
        if (previous)
            previous();
        loop.quit();
    };
    dialog->show(nullptr, false);
    dialog->window->raise();
    dialog->window->activateWindow();
    // Quitting a loop that has not started has no effect, so entering it after the window has
    // already closed would wait for a close that never comes.
    if (dialog->window->isVisible())
        loop.exec();
    return m_answer;
}

} // namespace corvane
