#pragma once
// The task editor and the material manager as the component drives them:
// the closures both windows fire (host requests, reports, the editor's
// deliverable set-up, a retried recognition), opening and closing the editor,
// and the host's editor context, which it hands on to the grouping, the
// store's mirror, the result panel, the manager and the editor.
//
// Main thread only. Each closure holds the component weakly: a window may
// fire one after the component is gone, and then a host request fails at
// once with its fixed text while everything else does nothing. No closure
// holds the store's lock across a flush, a host callback or a window.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <functional>
#include <string>

namespace corvane {

class ComponentContext;
class MaterialAssignmentFlow;
class RecognitionFlow;
class ResultPanelCoordinator;

class EditorCoordinator {
public:
    // systemLooksDark: whether the desktop looks dark; none: the desktop's own setting.
    EditorCoordinator(ComponentContext& context, HostGrouping& grouping, MaterialAssignmentFlow& assignments,
                      RecognitionFlow& recognition, ResultPanelCoordinator& results,
                      std::function<bool()> systemLooksDark);

    // The closures the editor and the material manager fire, for the windows
    // as they are made. Each holds the component weakly: built once, they may
    // outlive it, and then answer what a component that is gone answers.
    TaskEditorWindow::Events editorCallbacks();
    MaterialManagerWindow::Events managerCallbacks();

    // Opens the editor on the capture (forgetting an expired panel of it).
    void show(const std::string& captureID);
    // Flushes and closes the editor; completion(false) when its edits could
    // not be saved and the window stays. No thread or closing check.
    void close(CorvaneComponent::Completion completion);
    // Takes the host's context: keeps its fields for the result panel, hands
    // the grouping to the store, the appearance to the panel and the manager,
    // and the whole context to the manager and the editor. Never fails; also
    // while closing.
    void setHostContext(const QJsonObject& context);

private:
    // Tells the host whether the editor shows, with its session's task.
    void visibilityChanged(bool visible);
    void setUpMaterial();
    bool systemLooksDark() const;

    ComponentContext& m_context;
    HostGrouping& m_grouping;
    MaterialAssignmentFlow& m_assignments;
    RecognitionFlow& m_recognition;
    ResultPanelCoordinator& m_results;
    std::function<bool()> m_systemDark;
};

} // namespace corvane
