#pragma once
// The host's "hostWorkFile" requests: open a task's work file, show it in the
// file manager, or let the user choose a file to link. One controller per
// process, created by the bridge at start-up. Main thread only; the completion
// is called exactly once, on the main thread.

#include "platform/Lifetime.h"

#include <QJsonObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

class Workspace;

// Asks the user for one file (no folders). Main thread; the completion gets the
// chosen file, or none when the user cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual void choose(const QString& title, const QString& prompt, std::function<void(std::optional<QUrl>)> completion) = 0;
};

// A non-modal file dialog; choose() returns at once.
class DialogFileChooser final : public FileChooser {
public:
    void choose(const QString& title, const QString& prompt, std::function<void(std::optional<QUrl>)> completion) override;
};

struct HostWorkFileOutcome {
    std::optional<QJsonObject> result;
    std::optional<std::string> error; // the failure's sentence when there is no result
};

class HostWorkFileController {
public:
    HostWorkFileController(Workspace& workspace, FileChooser& chooser);
    ~HostWorkFileController();

    // action: "choose", "open" or "reveal"; reference: the request's object.
    void perform(const std::string& action, const std::optional<QJsonObject>& reference,
                 std::function<void(HostWorkFileOutcome)> completion);
    bool choosing() const { return m_choosing; }

private:
    void choose(std::function<void(HostWorkFileOutcome)> completion);

    Workspace& m_workspace;
    FileChooser& m_chooser;
    bool m_choosing = false; // the choice panel is showing
    Lifetime m_lifetime;
};

} // namespace corvane
