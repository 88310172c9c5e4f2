// The host's own activity and usage maps, kept in memory only. A report is
// taken or ignored as a whole by its mutation session and revision, so a late
// answer from an older host session never overwrites a newer one.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

namespace corvane {

void TaskStoreCatalog::setHostProjectActivity(const TaskStore::HostActivity& activity)
{
    HostMirror& mirror = m_store.m_mirror;
    const std::optional<std::string>& session = activity.mutationSession;
    const std::int64_t revision = activity.hostRevision;

    auto retireCurrent = [&mirror] {
        mirror.retiredActivitySessions.insert(*mirror.activityHostSession);
    };
    if (session) {
        if (mirror.retiredActivitySessions.count(*session))
            return;
        if (mirror.activityHostSession) {
            if (*mirror.activityHostSession == *session) {
                if (revision < mirror.activityHostRevision)
                    return;
            } else {
                retireCurrent();
            }
        }
    } else if (mirror.activityHostSession) {
        retireCurrent();
    } else if (revision < mirror.activityHostRevision) {
        return;
    }

    mirror.activityHostSession = session;
    mirror.activityHostRevision = revision;
    mirror.hostProjectActivity = activity.projectActivity;
    mirror.hostCatalogUsage = activity.catalogUsage;
}

} // namespace corvane
