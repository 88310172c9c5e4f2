// The host's own activity and usage maps, kept in memory only. A report is
// taken or ignored as a whole by its mutation session and revision, so a late
// answer from an older host session never overwrites a newer one.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

namespace corvane {

void TaskStore::setHostProjectActivity(const HostActivity& activity)
{
    const std::optional<std::string>& session = activity.mutationSession;
    const std::int64_t revision = activity.hostRevision;

    auto retireCurrent = [this] {
        m_mirror.retiredActivitySessions.insert(*m_mirror.activityHostSession);
    };
    if (session) {
        if (m_mirror.retiredActivitySessions.count(*session))
            return;
        if (m_mirror.activityHostSession) {
            if (*m_mirror.activityHostSession == *session) {
                if (revision < m_mirror.activityHostRevision)
                    return;
            } else {
                retireCurrent();
            }
        }
    } else if (m_mirror.activityHostSession) {
        retireCurrent();
    } else if (revision < m_mirror.activityHostRevision) {
        return;
    }

    m_mirror.activityHostSession = session;
    m_mirror.activityHostRevision = revision;
    m_mirror.hostProjectActivity = activity.projectActivity;
    m_mirror.hostCatalogUsage = activity.catalogUsage;
}

} // namespace corvane
