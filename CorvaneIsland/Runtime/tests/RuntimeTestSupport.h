/*
 * Puts a real runtime between doubles that write down what reaches them, so a test can check host
 * events, alerts, island calls and diagnostic lines as plain vectors. The fixture's SetUp installs
 * the diagnostic sink, hands the doubles over in IslandRuntimeParts, builds the runtime and then
 * empties the island's call list, so a test counts just its own calls. State goes in as JSON made
 * by task() and snapshot(), and comes back out through the events vector. The runtime borrows the
 * fixture's members, so their declaration order matters.
 */
#pragma once
// A recording host, island and alert presenter around a real runtime over a
// fresh island folder, and builders for snapshots and results.

#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Runtime/IslandDiagnostic.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane::test {

struct RecordedAlert {
    std::string title;
    std::string text;
    QStringList buttons;
};

// Answers at once with the first button, so code that offers a choice carries straight on down its
// first branch within the same call.
class RecordingAlerts final : public AlertPresenter {
public:
    int present(const QString& message, const QString& informative, const QStringList& buttons) override
    {
        alerts.push_back({message.toStdString(), informative.toStdString(), buttons});
        return kAlertFirstButton;
    }
    std::vector<RecordedAlert> alerts;
};

// Most overrides log the call and then forward to the inert base; refreshIfSafe and
// showTargetPicker only record.
class RecordingIsland final : public InertIslandPresentation {
public:
    void setEnabled(bool enabled) override
    {
        calls.push_back(enabled ? "setEnabled(true)" : "setEnabled(false)");
        InertIslandPresentation::setEnabled(enabled);
    }
    void shutdown() override { calls.push_back("shutdown"); InertIslandPresentation::shutdown(); }
    void expand(IslandPage page, ExpandTrigger trigger) override
    {
        // Only the home page is told apart; the trigger is passed on but not logged.
        calls.push_back(page == IslandPage::home ? "expand(home)" : "expand(other)");
        InertIslandPresentation::expand(page, trigger);
    }
    void collapse() override { calls.push_back("collapse"); InertIslandPresentation::collapse(); }
    void refreshIfSafe() override { calls.push_back("refreshIfSafe"); }
    void showProgress(const std::optional<ImportReceipt>& receipt) override
    {
        calls.push_back("showProgress");
        InertIslandPresentation::showProgress(receipt);
    }
    void showReceipt(const ImportReceipt& receipt) override
    {
        calls.push_back("showReceipt");
        InertIslandPresentation::showReceipt(receipt);
    }
    void showTargetPicker(const std::vector<QUrl>& files, const std::optional<std::string>& taskID) override
    {
        calls.push_back("showTargetPicker");
        // Holds the latest request only: a second call replaces the files and the task of the
        // first.
        pickerFiles = files;
        pickerTask = taskID;
    }
    // Compares whole strings, arguments included: "expand(home)" does not count an
    // "expand(other)".
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
    std::vector<std::string> calls;
    std::vector<QUrl> pickerFiles;
    std::optional<std::string> pickerTask;
};

class FixedScreens final : public ScreenSource {
public:
    std::vector<IslandScreen> screens() const override { return list; }
    std::vector<IslandScreen> list;
};

// Holds just the three basic keys; a test inserts others, such as a work file, before passing the
// object to snapshot().
inline QJsonObject task(const std::string& id, const std::string& status = "inbox", const std::string& title = "主图")
{
    QJsonObject object;
    object.insert("id", QString::fromStdString(id));
    object.insert("title", QString::fromStdString(title));
    object.insert("status", QString::fromStdString(status));
    return object;
}

// The revision is a JSON value so that a test can send a wrong type or leave the key out. Leaving
// it out takes QJsonValue::Undefined; a default QJsonValue() is null and is still written.
inline QJsonObject snapshot(std::vector<QJsonObject> tasks, QJsonValue revision = 1, bool enabled = true,
                            const char* session = "S1")
{
    QJsonObject object;
    object.insert("taskMutationContract", 1);
    object.insert("mutationSession", session);
    QJsonArray list;
    for (const QJsonObject& t : tasks)
        list.append(t);
    object.insert("tasks", list);
    if (!revision.isUndefined())
        object.insert("revision", revision);
    QJsonObject configuration;
    configuration.insert("enabled", enabled);
    object.insert("configuration", configuration);
    return object;
}

// A runtime below `folder` whose events are kept in `events`, each accepted
// by the host.
inline std::unique_ptr<IslandRuntime> recordingRuntime(const QTemporaryDir& folder, std::vector<QJsonObject>& events,
                                                       IslandRuntimeParts parts)
{
    // The callback holds a reference to `events`, so that vector must outlive the runtime. The
    // folder is the same "/Island" the fixture uses when given the same temporary directory.
    return std::make_unique<IslandRuntime>(QUrl::fromLocalFile(folder.path() + "/Island"),
                                           [&events](const QJsonObject& event) {
                                               events.push_back(event);
                                               return true;
                                           },
                                           std::move(parts));
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Installed before the runtime is built, so lines written during construction are kept
        // too.
        setIslandDiagnosticSink([this](const std::string& line) { diagnostics.push_back(line); });
        screens.list.push_back({7, "HDMI-1", QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 868), 0, {}, {}});
        auto recommendations = std::make_unique<NoRecommendations>();
        // The plain pointer is taken before the move below empties the local, which hides the
        // member of the same name; hence `this->`.
        this->recommendations = recommendations.get();
        IslandRuntimeParts parts;
        parts.makeIsland = [this](IslandRuntime&) {
            auto made = std::make_unique<RecordingIsland>();
            // Ownership goes to the runtime; the fixture keeps a plain pointer that is good only
            // while the runtime keeps this island.
            island = made.get();
            return made;
        };
        parts.recommendations = std::move(recommendations);
        parts.alerts = &alerts;
        parts.screens = &screens;
        runtime = std::make_unique<IslandRuntime>(QUrl::fromLocalFile(folder.path() + "/Island"),
                                                  [this](const QJsonObject& event) {
                                                      events.push_back(event);
                                                      // Read on each event, so a test can flip it midway.
                                                      // A refused event is recorded all the same.
                                                      return hostAccepts;
                                                  },
                                                  std::move(parts));
        // Relies on the constructor having called makeIsland; until then `island` is null.
        island->calls.clear();
    }
    // The sink captures the fixture, so it has to go before the fixture does. The runtime is
    // destroyed later, with the members.
    void TearDown() override { setIslandDiagnosticSink(nullptr); }

    // A text search that expects JSON without a space after the colon. The closing quote keeps
    // "open" from matching "opened".
    std::vector<std::string> diagnosticsWith(const std::string& event) const
    {
        std::vector<std::string> found;
        for (const std::string& line : diagnostics)
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos)
                found.push_back(line);
        return found;
    }
    // Passing QJsonValue::Undefined leaves "ok" out, for a result that does not say how it went.
    QJsonObject result(const std::string& operationID, QJsonValue ok = true) const
    {
        QJsonObject object;
        object.insert("operationID", QString::fromStdString(operationID));
        if (!ok.isUndefined())
            object.insert("ok", ok);
        return object;
    }
    // Needs at least one recorded event; an event without an operationID gives an empty string.
    std::string lastOperation() const { return events.back().value("operationID").toString().toStdString(); }
    QUrl file(const QString& name) const { return QUrl::fromLocalFile(folder.path() + "/" + name); }

    QTemporaryDir folder;
    std::vector<std::string> diagnostics;
    std::vector<QJsonObject> events;
    bool hostAccepts = true;
    RecordingAlerts alerts;
    FixedScreens screens;
    NoRecommendations* recommendations = nullptr;
    RecordingIsland* island = nullptr;
    // Declared last and so destroyed first, while the alerts, screens and events it refers to
    // still exist and the folder is still on disk.
    std::unique_ptr<IslandRuntime> runtime;
};

} // namespace corvane::test
