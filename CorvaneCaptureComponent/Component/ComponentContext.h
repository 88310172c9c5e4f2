#pragma once
// What the parts of the capture component share: the store, the three page
// windows, the host's callbacks, whether the component is open, and the two
// ways out of it (a change told to the windows and the host, an error with no
// caller to answer). Each part owns its own state; this owns only the
// component's open/closed state and lifetime.
//
// Main thread only: every check stops the process when called from
// elsewhere. Failures: the checks throw ComponentError; attempt returns the
// change's failure, announcingAdopted passes it on.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "platform/Lifetime.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class ComponentContext {
public:
    // windows is filled once the parts exist, before any of them is used.
    ComponentContext(TaskStore& store, const ComponentWindowSet& windows, CorvaneComponent::Callbacks callbacks);

    TaskStore& store() const { return m_store; }
    ResultPanelWindow& panel() const { return *m_windows.panel; }
    TaskEditorWindow& editor() const { return *m_windows.editor; }
    MaterialManagerWindow& manager() const { return *m_windows.manager; }
    const CorvaneComponent::Callbacks& callbacks() const { return m_callbacks; }

    // Closures handed out hold a token; ending makes them all inert.
    Lifetime::Token token() const { return m_lifetime.token(); }
    void end() { m_lifetime.end(); }

    bool isClosed() const { return m_closed; }
    bool isClosing() const { return m_closing; }
    bool isOpen() const { return !m_closed && !m_closing; }
    void setClosing(bool closing) { m_closing = closing; }
    void setClosed()
    {
        m_closed = true;
        m_closing = false;
    }

    static void requireMainThread();
    void requireOpen() const;
    void requireCapture(const std::string& captureID) const;

    // Whether a change also reloads the task the editor shows.
    enum class EditorRefresh { keep, reload };
    // Refreshes the panel, the editor as asked, and tells onChange.
    void changed(EditorRefresh editor) const;
    void report(const Error& error) const;
    // The failure being handled.
    void reportCurrent() const;
    std::vector<CorvaneComponent::TaskSnapshot> tasks() const;
    // A store change that threw, and whether one of its commits adopted a state
    // nonetheless (a commit whose write was not confirmed on disk).
    struct FailedChange {
        std::exception_ptr failure;
        bool adopted = false;
    };
    // Runs a store change in one transaction; what it threw, if it did.
    std::optional<FailedChange> attempt(const std::function<void()>& change) const;
    // Runs a store change; a failed one whose state was adopted nonetheless is
    // announced before its failure passes on.
    void announcingAdopted(const std::function<void()>& change) const;

private:
    TaskStore& m_store;
    const ComponentWindowSet& m_windows;
    const CorvaneComponent::Callbacks m_callbacks;
    bool m_closed = false;
    bool m_closing = false;
    Lifetime m_lifetime;
};

} // namespace corvane
