/*
 * Wires a real editor controller to doubles that a test can change while it runs. The controller
 * gets its services and callbacks once, in SetUp(), so the lambdas passed to it look up the test's
 * own hooks at each call. show() opens a task and installs the message recorder, open() also waits
 * for the layout, and type() and closeEditor() then act on that page. TearDown() destroys the
 * controller before the members its callbacks write to.
 */
#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>

#include <filesystem>

namespace corvane::editor_test {

std::string copyResources(TempDir& dir)
{
    const std::string target = dir / "resources";
    std::filesystem::create_directories(target + "/UI");
    // The source is whatever CORVANE_RESOURCES names now, so the copy has to be made before a
    // ResourceOverride points that variable at it.
    std::filesystem::copy(std::string(qgetenv("CORVANE_RESOURCES").constData()) + "/UI", target + "/UI",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return target;
}

void EditorWindowTest::SetUp()
{
    services.dialogs = &dialogs;
    services.clipboard = [this] {
        return clipboardSource ? clipboardSource() : QGuiApplication::clipboard()->mimeData();
    };
    // The choice is made when an archive is packed, so a test may set pack after SetUp().
    services.timeline.diagnosisOptions.pack = [this](const std::string& folder, const std::string& archive) {
        if (pack)
            pack(folder, archive);
        else
            OCRDiagnostics::packArchive(folder, archive);
    };
    editor = std::make_unique<TaskEditorController>(s.store(), scheduler, forwarding(), services);
}

TaskEditorCallbacks EditorWindowTest::forwarding()
{
    using Answer = TaskEditorController::HostEditCompletion;
    TaskEditorCallbacks callbacks;
    callbacks.onError = [this](const std::string& text) { errors.push_back(text); };
    callbacks.onVisibility = [this](bool visible) { visibility.push_back(visible); };
    callbacks.onChange = [this] { ++changes; };
    callbacks.onTrash = [this](const std::string& id) {
        if (on.onTrash)
            on.onTrash(id);
    };
    callbacks.onSetup = [this] {
        if (on.onSetup)
            on.onSetup();
    };
    callbacks.onRetry = [this](const std::string& id) {
        if (on.onRetry)
            on.onRetry(id);
    };
    callbacks.onConfirmOCRSplit = [this](const std::string& id, const std::string& token,
                                         const std::vector<std::int64_t>& selected) {
        if (on.onConfirmOCRSplit)
            on.onConfirmOCRSplit(id, token, selected);
    };
    callbacks.host.noteEdit = [this](const std::string& id, const std::string& note, const std::string& baseline,
                                      Answer answer) {
        if (on.host.noteEdit)
            on.host.noteEdit(id, note, baseline, std::move(answer));
        else
            answer(std::nullopt, std::string(editor_host_text::kNoteUnavailable));
    };
    callbacks.host.fieldsEdit = [this](const QJsonObject& request, Answer answer) {
        if (on.host.fieldsEdit)
            on.host.fieldsEdit(request, std::move(answer));
        else
            answer(std::nullopt, std::string(editor_host_text::kFieldSession));
    };
    callbacks.host.statusEdit = [this](const QJsonObject& request, Answer answer) {
        if (on.host.statusEdit)
            on.host.statusEdit(request, std::move(answer));
        else
            answer(std::nullopt, std::string("主体暂时无法保存状态，请保留窗口后重试。"));
    };
    return callbacks;
}

void EditorWindowTest::TearDown()
{
    // errors, visibility and m_roundTrip are declared after editor and would be destroyed before
    // it. Resetting it here lets callbacks made during destruction still find them; the events it
    // leaves behind run next.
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
    // The load proceeds through the event loop, so a script inserted right after show() is in
    // place when the document is created. A refused task leaves no view to record.
    if (view())
        recordPageMessages(view());
}

void EditorWindowTest::open(const std::string& taskID)
{
    show(taskID);
    ASSERT_TRUE(view());
    ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().contentReady(); })) << "the page never laid out";
}

void EditorWindowTest::type(const char* field, const QString& text)
{
    // A JSON document holds an array or an object, not a bare string, so the text travels as a
    // one-element array that the script unpacks with [0]. JSON escaping keeps quotes and line
    // breaks from ending the literal: a"b becomes ["a\"b"].
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    // Both placeholders are filled in one arg() call, so a %1 inside the text is not replaced in
    // turn.
    evaluate(view(), QStringLiteral("var f = document.getElementById('f-%1'); f.value = %2[0];"
                                    "f.dispatchEvent(new Event('input', {bubbles: true})); true")
                         .arg(QLatin1String(field), literal));
}

bool EditorWindowTest::closeEditor()
{
    std::optional<bool> answer;
    editor->close([&](bool closed) { answer = closed; });
    EXPECT_TRUE(spinUntil([&] { return answer.has_value(); }));
    // Without an answer the expectation above has already failed, and the close counts as refused.
    return answer.value_or(false);
}

} // namespace corvane::editor_test
