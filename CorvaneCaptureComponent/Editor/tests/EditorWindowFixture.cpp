#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"

#include <QJsonDocument>

#include <filesystem>

namespace corvane::editor_test {

std::string copyResources(TempDir& dir)
{
    const std::string target = dir / "resources";
    std::filesystem::create_directories(target + "/UI");
    std::filesystem::copy(std::string(qgetenv("CORVANE_RESOURCES").constData()) + "/UI", target + "/UI",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return target;
}

void EditorWindowTest::SetUp()
{
    editor = std::make_unique<TaskEditorController>(s.store(), scheduler, &dialogs);
    editor->onError = [this](const std::string& text) { errors.push_back(text); };
    editor->onVisibility = [this](bool visible) { visibility.push_back(visible); };
    editor->onChange = [this] { ++changes; };
}

void EditorWindowTest::TearDown()
{
    editor.reset();
    runPendingEvents();
}

void EditorWindowTest::settle()
{
    WebWindow* window = editor->webWindow();
    ASSERT_TRUE(window && view()) << "no page to wait for";
    ASSERT_TRUE(m_roundTrip.settle(*window)) << "the page's messages never arrived";
}

void EditorWindowTest::show(const std::string& taskID)
{
    m_roundTrip.forget();
    editor->show(taskID);
    if (view())
        recordPageMessages(view());
}

void EditorWindowTest::open(const std::string& taskID)
{
    show(taskID);
    ASSERT_TRUE(view());
    ASSERT_TRUE(spinUntil([&] { return editor->contentReady(); })) << "the page never laid out";
}

void EditorWindowTest::type(const char* field, const QString& text)
{
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    evaluate(view(), QStringLiteral("var f = document.getElementById('f-%1'); f.value = %2[0];"
                                    "f.dispatchEvent(new Event('input', {bubbles: true})); true")
                         .arg(QLatin1String(field), literal));
}

bool EditorWindowTest::closeEditor()
{
    std::optional<bool> answer;
    editor->close([&](bool closed) { answer = closed; });
    EXPECT_TRUE(spinUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
}

} // namespace corvane::editor_test
