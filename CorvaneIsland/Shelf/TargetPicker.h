#pragma once
// The dialog that asks which task receives dropped files: a search page over
// the tasks of the latest snapshot and a confirmation page for the chosen
// task. Confirming checks the task again against the latest snapshot before
// the files go to the runtime's import. Main thread only.

#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "island-core/IslandTask.h"
#include "platform/Lifetime.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QScreen;
class QScrollArea;

namespace corvane {

class FlippedWorkView;
class IslandDialog;

// What the picker needs of the runtime and the island controller.
class TargetPickerApp {
public:
    virtual ~TargetPickerApp() = default;
    virtual std::vector<IslandTask> tasks() = 0;
    // The non-archived task with that id, if the snapshot has one.
    virtual std::optional<IslandTask> task(const std::string& id) = 0;
    virtual void importFiles(const std::vector<QUrl>& files, const std::string& taskID, bool confirmed) = 0;
    virtual void openEditor(const std::optional<std::string>& taskID, const std::vector<QUrl>& files) = 0;
    // The island: keep it open and its re-renders deferred while the dialog is up.
    virtual void holdIsland(bool held) = 0; // closes the close timer and sets the tracking flag, or clears it
    virtual void refreshDeferredContentIfSafe() = 0;
    virtual QScreen* selectedScreen() = 0;
};

class TargetPicker : public QObject {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 64;
    static constexpr double kFileRowHeight = 38;

    TargetPicker(TargetPickerApp& app, std::vector<QUrl> files,
                 KitEnvironment environment);
    ~TargetPicker() override;

    void select(const std::string& taskID);
    void show();
    void refresh();
    // The search page's action buttons and the confirmation's: tests press them.
    void confirm();

    IslandDialog& dialog() { return *m_dialog; }
    QLineEdit& search() { return *m_search; }
    FlippedWorkView& list() { return *m_list; }
    QScrollArea& scroll() { return *m_scroll; }
    const std::optional<IslandTask>& selected() const { return m_selected; }
    const QString& error() const { return m_error; }
    // The task ids of the listed rows, in order.
    const std::vector<std::string>& rows() const { return m_rows; }

private:
    void renderSearch();
    void renderConfirm();

    Lifetime m_lifetime; // first, so it ends after the members below
    TargetPickerApp& m_app;
    std::vector<QUrl> m_files;
    KitEnvironment m_environment;
    std::unique_ptr<IslandDialog> m_dialog;
    QLineEdit* m_search;
    FlippedWorkView* m_list;
    QScrollArea* m_scroll;
    std::optional<IslandTask> m_selected;
    QString m_error;
    std::vector<std::string> m_rows;
};

} // namespace corvane
