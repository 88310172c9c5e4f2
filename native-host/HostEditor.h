#pragma once
// The task editor behind the component's editor interface. Main thread only.

#include "CorvaneCaptureComponent/Component/ComponentWindows.h"

#include <memory>

namespace corvane {

class Scheduler;
class TaskStore;

// The real editor over store with the component's events; scheduler (the
// load watchdog's) outlives it.
std::unique_ptr<TaskEditorWindow> makeTaskEditor(TaskStore& store, Scheduler& scheduler,
                                                 TaskEditorWindow::Events events);

} // namespace corvane
