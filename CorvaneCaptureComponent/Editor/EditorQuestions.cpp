/*
 * Builds the editor's dialogs and turns the closing of each into a callback. A sheet's constructor
 * puts its texts on top with textsOf(), adds its own middle part, and ends with addButtons().
 * EditorQuestionSheets creates the sheet on the heap and hands it to showSheet(), which opens it
 * without blocking and later reads the answer from the sheet before it is deleted.
 */
#include "CorvaneCaptureComponent/Editor/EditorQuestions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The new layout belongs to dialog; callers append their own widgets below the two labels.
QVBoxLayout* textsOf(QDialog& dialog, const QString& message, const QString& informative)
{
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(message, &dialog);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* info = new QLabel(informative, &dialog);
    info->setWordWrap(true);
    info->setObjectName(QStringLiteral("informative"));
    layout->addWidget(info);
    return layout;
}

// Both roles end in finished(), with Accepted or Rejected. Dismissing the dialog, with Escape for
// instance, also rejects, so it counts as the second button.
void addButtons(QDialog& dialog, QVBoxLayout* layout, const QString& first, const QString& second)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* accept = buttons->addButton(first, QDialogButtonBox::AcceptRole);
    buttons->addButton(second, QDialogButtonBox::RejectRole);
    accept->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

template <class Dialog, class Answer>
void showSheet(Dialog* dialog, Answer answer)
{
    // Qt deletes the dialog after closing, so it must come from new and nobody may keep the
    // pointer. The deletion is deferred, which lets the finished handler below still read the
    // sheet.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answer](int result) { answer(*dialog, result); });
    dialog->open();
}

} // namespace

SplitReviewSheet::SplitReviewSheet(QWidget* parent, const std::vector<QString>& options) : QDialog(parent)
{
    using namespace split_review;
    QVBoxLayout* layout = textsOf(*this, kMessage, kInformative);
    const int height = kRowHeight * static_cast<int>(options.size());
    // Made without a parent because its owner is decided below: the scroll area or the sheet
    // itself. It has no layout, so its size and the frames of its boxes are set by hand.
    m_accessory = new QWidget;
    m_accessory->setFixedSize(kWidth, height);
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* box = new QCheckBox(options[i], m_accessory);
        box->setChecked(true);
        box->setToolTip(options[i]);
        // Option 0 at the top; the frames count rows from the accessory's top edge.
        box->setGeometry(0, kRowHeight * static_cast<int>(i), kCheckBoxWidth, kRowHeight);
        // Text wider than 304 - 24 = 280 pixels is cut with an ellipsis; the tooltip keeps the
        // whole text.
        const QString elided = box->fontMetrics().elidedText(options[i], Qt::ElideRight, kCheckBoxWidth - 24);
        box->setText(elided);
        // A box's index here is its option's position, which chosen() relies on.
        m_boxes.push_back(box);
    }
    // Eight rows make 8 * 26 = 208, which still fits; nine make 234 and need the scroll area.
    if (height > kMaxVisibleHeight) {
        m_scroll = new QScrollArea(this);
        m_scroll->setFixedSize(kWidth, kMaxVisibleHeight);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scroll->setWidget(m_accessory);
        m_scroll->verticalScrollBar()->setValue(0);
        layout->addWidget(m_scroll);
    } else {
        m_accessory->setParent(this);
        layout->addWidget(m_accessory);
    }
    addButtons(*this, layout, kSave, kLater);
}

// Walking the boxes in order gives ascending positions: with boxes 0 and 2 of three checked, the
// result is {0, 2}.
std::vector<std::int64_t> SplitReviewSheet::chosen() const
{
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i]->isChecked())
            out.push_back(static_cast<std::int64_t>(i));
    }
    return out;
}

EditorAlertSheet::EditorAlertSheet(QWidget* parent, const EditorAlert& alert) : QDialog(parent)
{
    QVBoxLayout* layout = textsOf(*this, alert.message, alert.informative);
    // An empty string still asks for a field; only an absent value leaves m_field null.
    if (alert.field) {
        m_field = new QLineEdit(*alert.field, this);
        m_field->setFixedSize(300, 26);
        layout->addWidget(m_field);
    }
    addButtons(*this, layout, alert.firstButton, alert.secondButton);
}

void EditorQuestionSheets::alert(QWidget* window, const EditorAlert& alert, std::function<void(EditorAlertAnswer)> done)
{
    showSheet(new EditorAlertSheet(window, alert), [done](EditorAlertSheet& sheet, int result) {
        // The field's text is handed over for either button, so callers must look at first before
        // using it.
        done({result == QDialog::Accepted, sheet.field() ? sheet.field()->text() : QString()});
    });
}

void EditorQuestionSheets::reviewSplit(QWidget* window, const std::vector<QString>& options,
                                     std::function<void(std::optional<std::vector<std::int64_t>>)> done)
{
    showSheet(new SplitReviewSheet(window, options), [done](SplitReviewSheet& sheet, int result) {
        // Saving with no box checked gives an empty list, which callers must keep apart from
        // nullopt.
        if (result == QDialog::Accepted)
            done(sheet.chosen());
        else
            done(std::nullopt);
    });
}

std::unique_ptr<DiagnosisDestinationChooser> EditorQuestionSheets::diagnosisChooser(QWidget* window)
{
    return std::make_unique<DiagnosisSaveDialog>(window);
}

} // namespace corvane
