/*
 * Runs the real editor in a separate process until a typed title has been refused by the store,
 * then reports through readyFile and blocks. The page supplies the input, a direct store update
 * makes it stale, and the session's flush must then answer false. Return code 2 means the page did
 * not load; 3 means the flush went unanswered or saved.
 */
#include "CorvaneCaptureComponent/Editor/tests/DraftChild.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"
#include "CorvaneCaptureComponent/Editor/tests/EditorTestSupport.h"

#include <QApplication>
#include <QWebEngineView>

#include <unistd.h>

#include <fstream>

namespace corvane::editor_test {

int runDraftChild(const char* root, const char* taskID, const char* readyFile)
{
    registerAttachmentScheme();
    // Qt reads this attribute when the application object is built, so it has to be set before
    // app.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int argc = 1;
    char name[] = "editor-draft-child";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    TaskStore store(std::string(root), std::make_unique<DurableFiles>(store_test::realCalls()),
                    store_test::resourceRules());
    ManualScheduler scheduler;
    TaskEditorController editor(store, scheduler);
    editor.show(taskID);
    if (!spinUntil([&] { return editor.windowLifecycle().contentReady(); }))
        return 2;
    evaluate(editor.webWindow()->view(), QStringLiteral(
        "var t = document.getElementById('f-title'); t.value = '崩溃前输入的标题';"
        "t.dispatchEvent(new Event('input', {bubbles: true})); true"));
    // The recognised title changes behind the page: its save is refused.
    TaskRecord changed = *store.task(taskID);
    changed.title = "后台改过的标题";
    store.update(changed, std::set<std::string>{"title"}, std::nullopt, std::nullopt, std::nullopt);
    bool answered = false;
    bool saved = true;
    editor.session().flush([&](bool ok) {
        answered = true;
        saved = ok;
    });
    if (!spinUntil([&] { return answered; }) || saved)
        return 3;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the process blocks.
    std::ofstream(readyFile) << "draft written\n";
    for (;;)
        ::pause();
}

} // namespace corvane::editor_test
