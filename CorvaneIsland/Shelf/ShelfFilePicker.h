#pragma once
// The add-files panel of the shelf: one panel at a time (asking again brings
// the open one forward), above the island, handing the chosen files over only
// when the user confirms. Main thread only.

#include "platform/Lifetime.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace corvane {

// The panel operations the picker needs; the real one is a file dialog.
class ShelfOpenPanel {
public:
    static constexpr int kResponseOK = 1;
    // Moves to the active space and is a full-screen auxiliary window.
    static constexpr int kAuxiliaryCollectionBehavior = 258;

    virtual ~ShelfOpenPanel() = default;
    virtual void setTitle(const QString& title) = 0;
    virtual void setPrompt(const QString& prompt) = 0;
    virtual void setAllowsMultipleSelection(bool on) = 0;
    virtual void setCanChooseDirectories(bool on) = 0;
    virtual void setLevel(int level) = 0;
    virtual void setHidesOnDeactivate(bool on) = 0;
    virtual void setCollectionBehavior(int behavior) = 0;
    virtual std::vector<QUrl> urls() const = 0;
    // Shows the panel without blocking; reports the response once.
    virtual void begin(std::function<void(int response)> completion) = 0;
    virtual void makeKeyAndOrderFront() = 0;
    virtual void orderFrontRegardless() = 0;
    virtual void cancel() = 0;
};

class ShelfFilePicker : public QObject {
    Q_OBJECT
public:
    using MakePanel = std::function<std::shared_ptr<ShelfOpenPanel>()>;
    static constexpr int kMinimumCallerLevel = 25;

    // Empty arguments: a file dialog, and raising the application's windows.
    explicit ShelfFilePicker(MakePanel makePanel = {}, std::function<void()> activate = {});

    // callerLevel: the island panel's window level.
    void choose(int callerLevel, std::function<void(std::vector<QUrl>)> completion);
    const std::shared_ptr<ShelfOpenPanel>& panel() const { return m_panel; }

private:
    Lifetime m_lifetime; // first, so it ends after the members below
    std::shared_ptr<ShelfOpenPanel> m_panel;
    MakePanel m_makePanel;
    std::function<void()> m_activate;
};

// The system panel: a Qt file dialog kept on top while the level is above 0.
std::shared_ptr<ShelfOpenPanel> makeFileDialogPanel();

} // namespace corvane
