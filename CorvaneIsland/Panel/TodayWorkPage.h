#pragma once
// The home page of the expanded island: the day's work. A header with the
// title, today's date, a new-request and a see-all button; five filter tabs;
// a scrolling list of task rows (completion box, title, edit, attachments,
// details, due text, status chooser, work-file button) with the attachment
// strip of the one expanded row; an empty state; and a footer counting the
// listed tasks or offering what to do with dropped files waiting for a target.
//
// It plugs into the controller through IslandPageSlots (renderHome,
// refreshTodayDate). Everything is rebuilt on each drawing; what survives
// lives in the controller (filter, expanded rows, pending files) and here
// (the scroll view whose offset the next drawing restores, the date label,
// the preview and availability caches). Status changes are never applied
// here: each goes to the host as "setStatus" and shows with its next snapshot.
// Main thread only. The page must outlive the controllers it is plugged into.

#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Panel/AttachmentThumbnails.h"
#include "CorvaneIsland/Panel/IslandController.h"
#include "CorvaneIsland/Panel/WorkFileAvailability.h"
#include "island-core/IslandTask.h"
#include "platform/Lifetime.h"

#include <QDateTime>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <vector>

namespace corvane {

class ActionButton;
class FileChooser;
class PassiveLabel;
class WorkFileLinks;
class Workspace;
struct WorkMenuItem;

struct TodayWorkPageParts {
    Workspace* workspace = nullptr; // opens attachments and work files; required
    FileChooser* chooser = nullptr; // chooses work files; required
    const Scheduler* clock = nullptr; // ages availability answers; required
    // Draws the file shelf column beside the list; nothing when empty.
    std::function<void(IslandController&, QWidget& surface)> renderShelf;
    // The current date; the system clock when empty.
    std::function<QDateTime()> now;
};

class TodayWorkPage {
public:
    explicit TodayWorkPage(TodayWorkPageParts parts);
    ~TodayWorkPage();

    // The given slots with renderHome and refreshTodayDate set to this page.
    IslandPageSlots install(IslandPageSlots pages);

    void renderWorkHome(IslandController& controller, QWidget& surface, double scrollOffset);
    void refreshTodayDate(IslandController& controller);
    QString shortToday() const;
    QString todayTooltip() const;

    // Also used by the shelf's menus.
    static std::vector<IslandMenu::Entry> menuEntries(const std::vector<WorkMenuItem>& items);
    void showIslandMenu(IslandController& controller, std::vector<IslandMenu::Entry> entries, QWidget* anchor,
                        double width, double rowHeight);

    QScrollArea* homeScroll() const { return m_homeScroll; }
    PassiveLabel* todayDateLabel() const { return m_todayDateLabel; }
    AttachmentThumbnails& thumbnails() { return m_thumbnails; }
    WorkFileAvailability& workFileAvailability() { return m_availability; }
    WorkFileLinks& workFiles(IslandController& controller);

private:
    void renderHeader(IslandController& controller, QWidget& surface, double W);
    void renderTabs(IslandController& controller, QWidget& surface, double W);
    void renderEmptyState(IslandController& controller, QWidget& document, double W);
    void renderFooter(IslandController& controller, QWidget& surface, double W, double H, std::size_t listed);
    void renderWorkRow(IslandController& controller, const IslandTask& task, QWidget& document, double y, double height);
    // The status menu button and the work-file button at the right of a row.
    ActionButton* renderStatusButton(IslandController& controller, const IslandTask& task, QWidget& row, bool enabled);
    ActionButton* renderWorkFileButton(IslandController& controller, const IslandTask& task, QWidget& row,
                                       bool enabled);
    void renderAttachments(IslandController& controller, const IslandTask& task, QWidget& row);
    void sendStatus(IslandController& controller, const IslandTask& task, const std::optional<std::string>& session,
                    Workflow status);
    void updateWorkFileButton(IslandController& controller, QPointer<ActionButton> button, const IslandTask& task);
    IslandDate nowDate() const;

    TodayWorkPageParts m_parts;
    QPointer<QScrollArea> m_homeScroll;
    QPointer<PassiveLabel> m_todayDateLabel;
    AttachmentThumbnails m_thumbnails;
    WorkFileAvailability m_availability;
    IslandRuntime* m_linksRuntime = nullptr;
    std::unique_ptr<WorkFileLinks> m_workFiles;
    Lifetime m_lifetime;
};

} // namespace corvane
