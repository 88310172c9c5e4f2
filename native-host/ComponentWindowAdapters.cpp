/*
 * Puts the concrete result panel and material manager controllers behind the component's window
 * interfaces. Calls from the component go inward through an adapter to the controller it holds,
 * with strings and actions converted where the two sides use different types. Events travel the
 * other way and are prepared before the controller is constructed, because the controller receives
 * them in its constructor. The result panel's merge events are translated there, while the
 * material manager gets fallbacks for callbacks left unset. The two factories at the end are the
 * way to obtain either adapter, and the caller owns what they return.
 */
#include "native-host/ComponentWindowAdapters.h"

#include "CorvaneCaptureComponent/Component/HostSnapshot.h"

#include "platform/Error.h"

#include <QVariantMap>

namespace corvane {

namespace {

class ResultPanelAdapter final : public ResultPanelWindow {
public:
    // The events are translated while m_panel is being initialized, which works because
    // panelEvents is static and touches no member of the unfinished adapter.
    ResultPanelAdapter(TaskStore& store, const ResultPanelTimings& timings, Events events,
                       ResultPanelEnvironment environment)
        : m_panel(store, timings, panelEvents(std::move(events)), std::move(environment))
    {
    }
    std::optional<std::string> taskID() const override { return m_panel.taskID(); }
    void show(const TaskRecord& task, const QRectF& anchor, Callbacks callbacks) override
    {
        m_panel.show(task, anchor, std::move(callbacks));
    }
    void refresh() override { m_panel.refresh(); }
    void finish(PanelAction action) override
    {
        // There is no default case, so a value outside these three would leave the panel
        // untouched. A new PanelAction needs its own case here.
        switch (action) {
        case PanelAction::edit:
            m_panel.finish(ResultPanelController::Action::edit);
            break;
        case PanelAction::undo:
            m_panel.finish(ResultPanelController::Action::undo);
            break;
        case PanelAction::dismiss:
            m_panel.finish(ResultPanelController::Action::dismiss);
            break;
        }
    }
    void setAppearance(const std::string& appearance) override
    {
        m_panel.setAppearance(QString::fromStdString(appearance));
    }
    bool isSetupActive(const std::string& token, const std::string& captureID) const override
    {
        return m_panel.isSetupActive(token, captureID);
    }
    void resumeAfterSetup(const std::string& token) override { m_panel.resumeAfterSetup(token); }
    void reportSetupFailure(const std::string& message, const std::string& token) override
    {
        m_panel.reportSetupFailure(message, token);
    }

private:
    // The component's events in the panel's terms; an unset one stays unset.
    static ResultPanelController::Events panelEvents(Events events)
    {
        // The first four events have matching signatures and are moved straight across. The two
        // merge events carry the component's NotificationMergeChoice, which the panel's signatures
        // replace with OfferedMerge, so they need wrappers.
        ResultPanelController::Events panel;
        panel.onAssignment = std::move(events.onAssignment);
        panel.onConfirmOCRSplit = std::move(events.onConfirmOCRSplit);
        panel.onSetup = std::move(events.onSetup);
        panel.onChooseMaterial = std::move(events.onChooseMaterial);
        // The check matters because a lambda around an empty function would itself count as set,
        // and calling it would throw std::bad_function_call.
        if (events.onMergePreview)
            panel.onMergePreview = [preview = std::move(events.onMergePreview)](
                                       const std::string& id, const std::string& material,
                                       std::int64_t revision) -> std::optional<OfferedMerge> {
                // An empty preview stays empty, so the panel receives no offer for that material
                // and revision.
                std::optional<NotificationMergeChoice> choice = preview(id, material, revision);
                if (!choice)
                    return std::nullopt;
                // The panel gets the material ID and destination title as plain fields, and the
                // std::any carries a copy of the whole choice for the commit to recover.
                return OfferedMerge{choice->candidate.materialID, choice->destinationTitle, std::any(*choice)};
            };
        if (events.onMergeCommit)
            panel.onMergeCommit = [commit = std::move(events.onMergeCommit)](
                                      const OfferedMerge& offer, std::int64_t revision, const std::string& operationID,
                                      std::function<bool()> isCurrent, ResultPanelController::MergeCompletion done) {
                // The cast throws std::bad_any_cast unless the offer holds a
                // NotificationMergeChoice, so the panel must hand back an offer that came from the
                // preview wrapper. The result becomes a flag and a text: a failure gives false
                // with the error's text, a success gives true with an empty one.
                commit(std::any_cast<const NotificationMergeChoice&>(offer.value), revision, operationID,
                       std::move(isCurrent), [done](const Result<void>& merged) {
                           if (!merged)
                               done({false, merged.error().text()});
                           else
                               done({true, {}});
                       });
            };
        return panel;
    }

    // Held by value, so the panel is destroyed together with its adapter.
    ResultPanelController m_panel;
};

class MaterialManagerAdapter final : public MaterialManagerWindow {
public:
    // Both arguments pass through a helper that fills in a missing callback, so the manager is
    // built with onOpenOrigin and hostPresentation set.
    MaterialManagerAdapter(TaskStore& store, Events events, MaterialManagerEnvironment environment)
        : m_manager(store, withOriginRefusal(std::move(events)), withHostPresentation(std::move(environment)))
    {
    }

    bool isWindowVisible() const override { return m_manager.isWindowVisible(); }
    void close() override { m_manager.close(); }
    void show(const std::optional<std::string>& projectID, MaterialManagerMode mode,
              std::shared_ptr<QuickMaterialSession> quickSession, std::function<void()> onFinish) override
    {
        m_manager.show(projectID, mode, std::move(quickSession), std::move(onFinish));
    }
    void setAppearance(const std::string& appearance) override
    {
        m_manager.setAppearance(QString::fromStdString(appearance));
    }
    void setHostContext(const QJsonObject& context) override { m_manager.setHostContext(context); }

private:
    // Without the component an origin cannot be opened: the page says so.
    static Events withOriginRefusal(Events events)
    {
        // A handler supplied by the component is kept as it is.
        if (!events.onOpenOrigin)
            events.onOpenOrigin = [](const std::string&) {
                // Throwing passes the refusal text to whoever invoked the callback; a plain return
                // would look like a successful open.
                throw TaskStoreError::invalidRecord("来源截图已移除或暂不可打开；交付项的新建来源记录仍保留");
            };
        return events;
    }

    static MaterialManagerEnvironment withHostPresentation(MaterialManagerEnvironment environment)
    {
        if (!environment.hostPresentation)
            environment.hostPresentation = [](const QJsonObject& context) -> MaterialManagerEnvironment::TaskSource {
                // The context is converted once per call, and the returned source shares ownership
                // of the result. Copies of that source therefore use the same presentation and
                // keep it alive after this function returns.
                auto presentation = std::make_shared<HostTaskPresentation>(context.toVariantMap());
                return [presentation](const std::string& captureID, std::string title, std::string requester) {
                    return presentation->source(captureID, std::move(title), std::move(requester));
                };
            };
        return environment;
    }

    MaterialManagerController m_manager;
};

} // namespace

std::unique_ptr<ResultPanelWindow> makeResultPanelWindow(TaskStore& store, const ResultPanelTimings& timings,
                                                         ResultPanelWindow::Events events,
                                                         ResultPanelEnvironment environment)
{
    return std::make_unique<ResultPanelAdapter>(store, timings, std::move(events), std::move(environment));
}

std::unique_ptr<MaterialManagerWindow> makeMaterialManagerWindow(TaskStore& store, MaterialManagerWindow::Events events,
                                                                 MaterialManagerEnvironment environment)
{
    return std::make_unique<MaterialManagerAdapter>(store, std::move(events), std::move(environment));
}

} // namespace corvane
