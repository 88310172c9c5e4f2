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
        m_retiredActivitySessions.insert(*m_activityHostSession);
    };
    if (session) {
        if (m_retiredActivitySessions.count(*session))
            return;
        if (m_activityHostSession) {
            if (*m_activityHostSession == *session) {
                if (revision < m_activityHostRevision)
                    return;
            } else {
                retireCurrent();
            }
        }
    } else if (m_activityHostSession) {
        retireCurrent();
    } else if (revision < m_activityHostRevision) {
        return;
    }

    m_activityHostSession = session;
    m_activityHostRevision = revision;
    m_hostProjectActivity = activity.projectActivity;
    m_hostCatalogUsage = activity.catalogUsage;
}

} // namespace corvane
