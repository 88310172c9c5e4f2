#pragma once
// The child of the draft crash test: opens the store at root, shows the task
// in the real editor, types a title, lets the save fail behind the page's
// back, writes readyFile and waits to be killed.

namespace corvane::editor_test {

int runDraftChild(const char* root, const char* taskID, const char* readyFile);

} // namespace corvane::editor_test
