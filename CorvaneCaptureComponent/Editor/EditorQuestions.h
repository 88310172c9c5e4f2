#pragma once
// The questions the editor asks over its window: confirmations, the version
// name, the review of a proposed split, and where a diagnosis archive goes.
// Behind one small interface so tests answer them; EditorQuestionSheets shows
// them as window-modal Qt dialogs.
//
// Main thread. Each answer is given exactly once, on the main thread, after
// the call returned.

#include "CorvaneCaptureComponent/Capture/DiagnosisExport.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace corvane {

struct EditorAlert {
    QString message;
    QString informative;
    QString firstButton;
    QString secondButton;
    std::optional<QString> field; // a one-line text field holding this text
};

struct EditorAlertAnswer {
    bool first = false; // the first button, not the second or a dismissal
    QString text;       // the field's text when there is a field
};

// The split review's texts and geometry.
namespace split_review {
inline constexpr const char* kMessage = "确认交付项";
inline constexpr const char* kInformative = "选择要保存的交付项。取消勾选识别错误的项。";
inline constexpr const char* kSave = "保存所选";
inline constexpr const char* kLater = "稍后处理";
inline constexpr int kWidth = 320;
inline constexpr int kRowHeight = 26;
inline constexpr int kCheckBoxWidth = 304;
inline constexpr int kMaxVisibleHeight = 208;
} // namespace split_review

class EditorQuestions {
public:
    virtual ~EditorQuestions() = default;
    virtual void alert(QWidget* window, const EditorAlert& alert, std::function<void(EditorAlertAnswer)> done) = 0;
    // The chosen option positions in ascending order when "保存所选" was
    // pressed (possibly none); nothing for "稍后处理".
    virtual void reviewSplit(QWidget* window, const std::vector<QString>& options,
                             std::function<void(std::optional<std::vector<std::int64_t>>)> done) = 0;
    // Where the diagnosis archive goes, asked over window.
    virtual std::unique_ptr<DiagnosisDestinationChooser> diagnosisChooser(QWidget* window) = 0;
};

// The split review sheet: one check box per option (all on), option 0 at the
// top, inside a scroll area once the list is taller than eight rows.
class SplitReviewSheet : public QDialog {
public:
    SplitReviewSheet(QWidget* parent, const std::vector<QString>& options);
    const std::vector<QCheckBox*>& checkBoxes() const { return m_boxes; }
    QWidget* accessory() const { return m_accessory; }
    QScrollArea* scrollArea() const { return m_scroll; }
    std::vector<std::int64_t> chosen() const;
    void pressSave() { done(QDialog::Accepted); }
    void pressLater() { done(QDialog::Rejected); }

private:
    std::vector<QCheckBox*> m_boxes;
    QWidget* m_accessory = nullptr;
    QScrollArea* m_scroll = nullptr;
};

// The alert: message, informative text, an optional field, two buttons.
class EditorAlertSheet : public QDialog {
public:
    EditorAlertSheet(QWidget* parent, const EditorAlert& alert);
    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field = nullptr;
};

// Window-modal dialogs over the editor window.
class EditorQuestionSheets final : public EditorQuestions {
public:
    void alert(QWidget* window, const EditorAlert& alert, std::function<void(EditorAlertAnswer)> done) override;
    void reviewSplit(QWidget* window, const std::vector<QString>& options,
                     std::function<void(std::optional<std::vector<std::int64_t>>)> done) override;
    std::unique_ptr<DiagnosisDestinationChooser> diagnosisChooser(QWidget* window) override;
};

} // namespace corvane
