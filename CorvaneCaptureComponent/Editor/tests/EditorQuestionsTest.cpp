// The editor's dialogs as real offscreen widgets: the split review's rows and
// scrolling, its answers, and the alert with and without a text field.

#include "CorvaneCaptureComponent/Editor/EditorQuestions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace corvane {
namespace {

// Builds one label per proposed row. QString::arg replaces every occurrence of the lowest-numbered
// marker, so a single arg call fills both places: index 2 gives "海报 2 · 标题 2".
std::vector<QString> options(int count)
{
    std::vector<QString> out;
    for (int i = 0; i < count; ++i)
        out.push_back(QStringLiteral("海报 %1 · 标题 %1").arg(i));
    return out;
}

// Finds the dialog that the code under test has put on screen, by searching the application's
// top-level widgets for the requested type. The visibility check keeps a hidden sheet, finished
// but perhaps not yet destroyed, from being mistaken for the one just opened. Returns null when
// nothing matches.
template <class Sheet>
Sheet* openSheet()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* sheet = dynamic_cast<Sheet*>(widget); sheet && sheet->isVisible())
            return sheet;
    }
    return nullptr;
}

TEST(SplitReviewSheet, RowsAndScrolling)
{
    struct Row {
        int count;
        bool scrolls;
    };
    // Eight rows are the last count that fits without scrolling: 8 × 26 = 208, exactly the scroll
    // area's height. Nine rows need 234, so the scroll area must appear.
    for (const Row& row : {Row{8, false}, Row{9, true}, Row{1, false}}) {
        SplitReviewSheet sheet(nullptr, options(row.count));
        // The accessory keeps its full content height even when it scrolls; for nine rows it is
        // 234 high behind a 208 high scroll area.
        EXPECT_EQ(sheet.accessory()->size(), QSize(320, 26 * row.count)) << row.count;
        ASSERT_EQ(sheet.checkBoxes().size(), static_cast<std::size_t>(row.count));
        for (int i = 0; i < row.count; ++i) {
            QCheckBox* box = sheet.checkBoxes()[i];
            EXPECT_TRUE(box->isChecked());
            // Rows stack without gaps, so row 2 starts at y = 52. They are 16 narrower than the
            // 320 wide accessory.
            EXPECT_EQ(box->geometry(), QRect(0, 26 * i, 304, 26)) << i;
            EXPECT_EQ(box->toolTip(), options(row.count)[i]);
        }
        EXPECT_EQ(sheet.scrollArea() != nullptr, row.scrolls) << row.count;
        if (sheet.scrollArea()) {
            EXPECT_EQ(sheet.scrollArea()->size(), QSize(320, 208));
            EXPECT_EQ(sheet.scrollArea()->verticalScrollBar()->value(), 0);
        }
    }
}

// Saving answers with the indices of the rows still checked, while putting the review off answers
// with no list at all, which differs from a list that is empty.
TEST(SplitReviewSheet, Answers)
{
    QWidget window;
    window.show();
    EditorQuestionSheets dialogs;
    std::vector<std::optional<std::vector<std::int64_t>>> answers;
    dialogs.reviewSplit(&window, options(4), [&](auto chosen) { answers.push_back(chosen); });
    SplitReviewSheet* sheet = openSheet<SplitReviewSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->checkBoxes()[1]->setChecked(false);
    sheet->checkBoxes()[3]->setChecked(false);
    sheet->pressSave();
    ASSERT_EQ(answers.size(), 1u);
    // All four rows start checked, so unchecking 1 and 3 leaves 0 and 2, in row order.
    EXPECT_EQ(answers[0], (std::vector<std::int64_t>{0, 2}));

    dialogs.reviewSplit(&window, options(2), [&](auto chosen) { answers.push_back(chosen); });
    openSheet<SplitReviewSheet>()->pressLater();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
}

TEST(EditorAlertSheet, FieldAndButtons)
{
    QWidget window;
    window.show();
    EditorQuestionSheets dialogs;
    std::vector<EditorAlertAnswer> answers;
    // The last value decides whether the alert has a text field: a string, even an empty one, is
    // its starting text, and nullopt means no field.
    dialogs.alert(&window, {"重命名版本", "请输入版本名称。", "保存", "取消", QString("初稿")},
                  [&](EditorAlertAnswer answer) { answers.push_back(answer); });
    EditorAlertSheet* sheet = openSheet<EditorAlertSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->field());
    EXPECT_EQ(sheet->field()->text(), "初稿");
    EXPECT_EQ(sheet->field()->size(), QSize(300, 26));
    sheet->field()->setText("终稿");
    sheet->accept();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first);
    // The answer carries the text as edited at the moment of accepting, not the initial one.
    EXPECT_EQ(answers[0].text, "终稿");

    dialogs.alert(&window, {"删除版本？", "将删除此版本及其中的 3 个附件。", "删除", "取消", std::nullopt},
                  [&](EditorAlertAnswer answer) { answers.push_back(answer); });
    sheet = openSheet<EditorAlertSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->field());
    sheet->reject();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].first);
}

} // namespace
} // namespace corvane
