// Opening and closing the task editor, and the host's editor context: what
// the component keeps of it for its own decisions, what the store mirrors, and
// what goes on whole to the material manager and the editor.

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/DesktopAppearance.h"
#include "platform/JsonValues.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <QJsonArray>

#include <mutex>

namespace corvane {

namespace {

// A host context is untrusted input: a value of any other shape is absent,
// and a map or list with one wrongly typed entry is absent as a whole.
std::map<std::string, std::string> textMap(const QJsonValue& value)
{
    return json_value::textMap(value).value_or(std::map<std::string, std::string>{});
}

std::set<std::string> textSet(const QJsonValue& value)
{
    const auto list = json_value::textList(value).value_or(std::vector<std::string>{});
    return {list.begin(), list.end()};
}

using json_value::text;

bool explicitAppearance(const QJsonValue& value)
{
    return value == QJsonValue(QStringLiteral("dark")) || value == QJsonValue(QStringLiteral("light"));
}

} // namespace

CorvaneComponent::HostContext CorvaneComponent::HostContext::from(const QJsonObject& context)
{
    HostContext host;
    host.archivedCaptures = textSet(context.value(QStringLiteral("archivedCaptureIDs")));
    host.notificationTaskTitles = textMap(context.value(QStringLiteral("titles")));
    for (const auto& [captureID, status] : textMap(context.value(QStringLiteral("statuses")))) {
        if (status == assignment_text::kCompletedStatus)
            host.completedHostCaptures.insert(captureID);
    }
    host.notificationHostRevision = json_value::exactInteger(context.value(QStringLiteral("hostRevision")));
    host.notificationMutationSession = text(context.value(QStringLiteral("mutationSession")));
    return host;
}

void CorvaneComponent::showEditor(const std::string& captureID)
{
    requireCapture(captureID);
    // The panel must not come back for this capture once its recognition ends.
    if (m_expiredOCRNotification && m_expiredOCRNotification->first == captureID)
        m_expiredOCRNotification.reset();
    m_notification->finish(PanelAction::dismiss);
    m_editor->show(captureID);
}

void CorvaneComponent::closeEditor(Completion completion)
{
    if (m_editor->hasWindow()) {
        m_editor->closeSession(std::move(completion));
        return;
    }
    if (m_editor->onVisibility)
        m_editor->onVisibility(false);
    completion(true);
}

bool CorvaneComponent::systemLooksDark() const
{
    return m_systemDark ? m_systemDark() : desktopPrefersDark();
}

void CorvaneComponent::setEditorHostContext(const QJsonObject& context)
{
    hostTaskIDs = textMap(context.value(QStringLiteral("taskIDs")));
    trashedCaptures = textSet(context.value(QStringLiteral("deletedCaptureIDs")));
    m_host = HostContext::from(context);
    {
        auto transaction = m_store->transaction();
        transaction.setExcludedHostCaptureIDs(trashedCaptures);
        transaction.setHostTaskMembership(hostTaskIDs);
    }
    // The desktop is asked only when the context leaves the choice to it.
    const bool askSystem = !explicitAppearance(context.value(QStringLiteral("appearance")))
        && !explicitAppearance(context.value(QStringLiteral("resolvedAppearance")));
    const std::string appearance =
        CorvaneAppearance::resolve(context, QStringLiteral("system"), askSystem && systemLooksDark())
            .resolved.toStdString();
    m_notification->setAppearance(appearance);
    m_manager->setAppearance(appearance);
    m_manager->setHostContext(context);
    m_editor->setHostContext(context);
}

// The stand-in manager has no page, but the store still keeps the host's activity.
void InertMaterialManager::setHostContext(const QJsonObject& context)
{
    if (!m_store)
        return;
    auto transaction = m_store->transaction();
    transaction.catalog().setHostProjectActivity(hostActivityOf(context));
}

} // namespace corvane
