#include "native-host/ComponentWindowAdapters.h"

#include "CorvaneCaptureComponent/Component/HostSnapshot.h"

#include "platform/Error.h"

#include <QVariantMap>

namespace corvane {

namespace {

class ResultPanelAdapter final : public ResultPanelWindow {
public:
    ResultPanelAdapter(TaskStore& store, const ResultPanelTimings& timings, ResultPanelEnvironment environment)
        : m_panel(store, std::move(environment))
    {
        m_panel.notificationDuration = timings.notificationDuration;
        m_panel.interactionGrace = timings.interactionGrace;
        m_panel.onAssignment = [this](const std::string& id) {
            if (onAssignment)
                onAssignment(id);
        };
    }
    std::optional<std::string> taskID() const override { return m_panel.taskID(); }
    void show(const TaskRecord& task, const QRectF& anchor, Callbacks callbacks) override
    {
        installChoices();
        m_panel.show(task, anchor, std::move(callbacks));
    }
    void refresh() override { m_panel.refresh(); }
    void finish(PanelAction action) override
    {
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
    // The component's callbacks as they are now: an unset one leaves the
    // panel's own behaviour (the direct store path, no merge offer, no setup).
    void installChoices()
    {
        if (onConfirmOCRSplit)
            m_panel.onConfirmOCRSplit = [this](const std::string& id, const std::string& token,
                                               const std::vector<std::int64_t>& selected) {
                onConfirmOCRSplit(id, token, selected);
            };
        else
            m_panel.onConfirmOCRSplit = nullptr;
        if (onSetup)
            m_panel.onSetup = [this](const std::optional<std::string>& projectID, const std::string& token) {
                onSetup(projectID, token);
            };
        else
            m_panel.onSetup = nullptr;
        if (onChooseMaterial)
            m_panel.onChooseMaterial = [this](const std::string& id, const std::string& material,
                                              std::int64_t revision, const std::string& operationID) {
                onChooseMaterial(id, material, revision, operationID);
            };
        else
            m_panel.onChooseMaterial = nullptr;
        if (onMergePreview)
            m_panel.onMergePreview = [this](const std::string& id, const std::string& material,
                                            std::int64_t revision) -> std::optional<OfferedMerge> {
                std::optional<NotificationMergeChoice> choice = onMergePreview(id, material, revision);
                if (!choice)
                    return std::nullopt;
                return OfferedMerge{choice->candidate.materialID, choice->destinationTitle, std::any(*choice)};
            };
        else
            m_panel.onMergePreview = nullptr;
        if (onMergeCommit)
            m_panel.onMergeCommit = [this](const OfferedMerge& offer, std::int64_t revision,
                                           const std::string& operationID, std::function<bool()> isCurrent,
                                           ResultPanelController::MergeCompletion done) {
                onMergeCommit(std::any_cast<const NotificationMergeChoice&>(offer.value), revision, operationID,
                              std::move(isCurrent), [done](const Result<void>& merged) {
                                  if (!merged)
                                      done({false, merged.error().text()});
                                  else
                                      done({true, {}});
                              });
            };
        else
            m_panel.onMergeCommit = nullptr;
    }

    ResultPanelController m_panel;
};

class MaterialManagerAdapter final : public MaterialManagerWindow {
public:
    MaterialManagerAdapter(TaskStore& store, MaterialManagerEnvironment environment)
        : m_manager(store, withHostPresentation(std::move(environment)))
    {
        m_manager.onChange = [this] {
            if (onChange)
                onChange();
        };
        m_manager.onOpenOrigin = [this](const std::string& captureID) {
            if (!onOpenOrigin)
                throw TaskStoreError::invalidRecord("来源截图已移除或暂不可打开；交付项的新建来源记录仍保留");
            onOpenOrigin(captureID);
        };
    }

    bool isWindowVisible() const override { return m_manager.isWindowVisible(); }
    void close() override { m_manager.close(); }
    void show(const std::optional<std::string>& projectID, MaterialManagerMode mode,
              std::shared_ptr<QuickMaterialSession> quickSession, std::function<void()> onFinish) override
    {
        m_manager.allowsDatasetTools = allowsDatasetTools;
        // Project deletion is offered to the page only while the component forwards it.
        if (onProjectDelete)
            m_manager.onProjectDelete = [this](const std::string& projectID, const std::string& operationID,
                                               std::optional<std::int64_t> revision,
                                               MaterialManagerController::ProjectDeleteCompletion done) {
                if (onProjectDelete)
                    onProjectDelete(projectID, operationID, revision, std::move(done));
                else
                    done(std::nullopt, std::string("主窗口未连接，项目未删除。"));
            };
        else
            m_manager.onProjectDelete = nullptr;
        m_manager.show(projectID, mode, std::move(quickSession), std::move(onFinish));
    }
    void setAppearance(const std::string& appearance) override
    {
        m_manager.setAppearance(QString::fromStdString(appearance));
    }
    void setHostContext(const QJsonObject& context) override { m_manager.setHostContext(context); }

private:
    static MaterialManagerEnvironment withHostPresentation(MaterialManagerEnvironment environment)
    {
        if (!environment.hostPresentation)
            environment.hostPresentation = [](const QJsonObject& context) -> MaterialManagerEnvironment::TaskSource {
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
                                                         ResultPanelEnvironment environment)
{
    return std::make_unique<ResultPanelAdapter>(store, timings, std::move(environment));
}

std::unique_ptr<MaterialManagerWindow> makeMaterialManagerWindow(TaskStore& store,
                                                                 MaterialManagerEnvironment environment)
{
    return std::make_unique<MaterialManagerAdapter>(store, std::move(environment));
}

} // namespace corvane
