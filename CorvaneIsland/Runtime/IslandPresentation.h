#pragma once
// What the runtime asks of the island's window controller. The panel's
// IslandController implements it; the runtime holds exactly one for its whole
// life and never reaches past this interface, so the runtime builds and tests
// without any window. Main thread only.

#include "CorvaneIsland/Runtime/IslandRuntimeTypes.h"

#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

enum class IslandPage { home, today, recent, drop, progress, result };
// Whether the pointer resting on the notch opened the panel (only that may tap).
enum class ExpandTrigger { direct, hover };
// Whether a fresh layout plays the opening reveal or lands in place.
enum class OpeningMotion { none, animated };

class IslandPresentation {
public:
    virtual ~IslandPresentation() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual void shutdown() = 0;
    // Lays the island out again (screens changed, machine woke).
    virtual void reposition(OpeningMotion motion) = 0;
    // Brings the panel to the front without taking focus.
    virtual void orderFront() = 0;
    virtual void expand(IslandPage page, ExpandTrigger trigger) = 0;
    virtual void collapse() = 0;

    // Re-render now, or remember that one is owed.
    virtual void refreshIfSafe() = 0;
    virtual void refreshShelfIfSafe() = 0;
    virtual void refreshTodayDate() = 0;

    // Drop receipts: the one the progress and result pages show.
    virtual void showProgress(const std::optional<ImportReceipt>& receipt) = 0;
    virtual void showReceipt(const ImportReceipt& receipt) = 0;
    virtual std::optional<ImportReceipt> receipt() const = 0;
    // Replaces the shown receipt's copy without drawing (the next refresh does).
    virtual void replaceReceipt(const ImportReceipt& receipt) = 0;

    // The target picker for dropped files, with a task preselected.
    virtual void showTargetPicker(const std::vector<QUrl>& files, const std::optional<std::string>& taskID) = 0;

    virtual std::optional<std::int64_t> currentDisplayID() const = 0;
    virtual bool expanded() const = 0;
};

// Keeps the state a controller would report and draws nothing: the runtime's
// island until a window controller is plugged in.
class InertIslandPresentation : public IslandPresentation {
public:
    void setEnabled(bool enabled) override { m_enabled = enabled; if (!enabled) m_expanded = false; }
    void shutdown() override { setEnabled(false); }
    void reposition(OpeningMotion) override {}
    void orderFront() override {}
    void expand(IslandPage, ExpandTrigger) override { m_expanded = m_enabled; }
    void collapse() override { m_expanded = false; }
    void refreshIfSafe() override {}
    void refreshShelfIfSafe() override {}
    void refreshTodayDate() override {}
    void showProgress(const std::optional<ImportReceipt>& receipt) override { m_receipt = receipt; }
    void showReceipt(const ImportReceipt& receipt) override { m_receipt = receipt; }
    std::optional<ImportReceipt> receipt() const override { return m_receipt; }
    void replaceReceipt(const ImportReceipt& receipt) override { m_receipt = receipt; }
    void showTargetPicker(const std::vector<QUrl>&, const std::optional<std::string>&) override {}
    std::optional<std::int64_t> currentDisplayID() const override { return std::nullopt; }
    bool expanded() const override { return m_expanded; }

private:
    bool m_enabled = false;
    bool m_expanded = false;
    std::optional<ImportReceipt> m_receipt;
};

} // namespace corvane
