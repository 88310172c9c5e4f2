#pragma once
// The "tasks" list of the host's island snapshot as IslandTask rows: strict
// about the fields that identify a task and its status, lenient about the
// rest, all or nothing. A refused snapshot leaves the last accepted rows and
// revision in place, so the island keeps showing a valid list.
// Main thread only (the runtime's snapshot intake and the island's views).

#include "island-core/IslandTask.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Foundation's distant past in seconds since 2001: year 1, January 1st.
inline constexpr IslandDate kDistantPast = -63114076800.0;

class IslandTaskAdapter {
public:
    // Throws IslandError; on success replaces tasks and revision. An integer
    // revision older than the held integer one is ignored without an error.
    void apply(const QJsonObject& snapshot);

    const std::vector<IslandTask>& tasks() const { return m_tasks; }
    // Exactly as the host sent it; the integer 0 before any snapshot.
    const QJsonValue& revision() const { return m_revision; }

    // The first held task with the id that is not archived.
    std::optional<IslandTask> task(std::string_view id) const;
    // An absolute path without NUL as a file URL (not checked on disk);
    // throws IslandError otherwise.
    static QUrl attachmentURL(const IslandAttachment& attachment);

    // A date of the snapshot: with a fraction of a second first, then without.
    static std::optional<IslandDate> parseDate(const QJsonValue& value);

private:
    std::vector<IslandTask> m_tasks;
    QJsonValue m_revision = QJsonValue(0);
};

} // namespace corvane
