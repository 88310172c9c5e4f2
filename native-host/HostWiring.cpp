#include "native-host/HostWiring.h"

#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"

#include <QJsonDocument>

#include <stdexcept>

namespace corvane {

namespace {

[[noreturn]] void unavailable(const char* method)
{
    throw hostFailure(std::string("未知主体接口：") + method);
}

class ComponentAdapter final : public HostComponent {
public:
    explicit ComponentAdapter(std::unique_ptr<CorvaneComponent> component) : m_component(std::move(component))
    {
        m_component->onChange = [this](const std::vector<CorvaneComponent::TaskSnapshot>&) {
            if (onChange)
                onChange();
        };
        m_component->onError = [this](std::exception_ptr error) {
            if (!onError || !error)
                return;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                onError(failure.what());
            } catch (...) {
                onError("未知错误");
            }
        };
        m_component->onEditorVisibility = [this](bool visible, std::optional<std::string> captureID) {
            if (onEditorVisibility)
                onEditorVisibility(visible, std::move(captureID));
        };
        // The result panel's host requests; without the bridge's side a set-up
        // goes on with no activity and a merge cannot be agreed.
        m_component->onHostProjectActivity = [this](HostAnswer answer) {
            if (onHostProjectActivity)
                onHostProjectActivity(std::move(answer));
            else
                answer(QJsonObject(), std::nullopt);
        };
        m_component->onHostNotificationMerge = [this](const QJsonObject& request, HostAnswer answer) {
            if (onHostNotificationMerge)
                onHostNotificationMerge(request, std::move(answer));
            else
                answer(std::nullopt, std::string(assignment_text::kMergeNotAgreed));
        };
    }
    ~ComponentAdapter() override
    {
        // The component's last reports must not reach a half-destroyed adapter.
        m_component->onChange = nullptr;
        m_component->onError = nullptr;
        m_component->onEditorVisibility = nullptr;
        m_component->onHostProjectActivity = nullptr;
        m_component->onHostNotificationMerge = nullptr;
    }

    QJsonObject snapshot() override
    {
        const std::string text = m_component->hostSnapshot();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw std::runtime_error(error.errorString().toStdString());
        return document.object();
    }
    void close(std::function<void(bool)> completion) override { m_component->close(std::move(completion)); }
    void prepareForCapture(std::function<void(bool)> completion) override
    {
        m_component->prepareForCapture(std::move(completion));
    }
    void captureScreenshot(const QUrl& output, Timing timing, std::function<void(const CaptureResult&)> completion) override
    {
        CaptureController::DiagnosticTiming stages;
        if (timing) {
            stages = [timing](CaptureDiagnosticStage stage, double milliseconds, std::optional<int> displays) {
                timing(std::string(captureDiagnosticStageName(stage)), milliseconds, displays);
            };
        }
        m_component->captureScreenshot(output, std::move(stages), std::move(completion));
    }
    std::string importScreenshot(const QUrl& image, double capturedAt) override
    {
        return m_component->importScreenshot(image, capturedAt);
    }
    void animateScreenshot(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                           const QPointF& to, std::function<void()> completion) override
    {
        m_component->animateScreenshot(image, from, releasePoint, to, std::move(completion));
    }
    void showNotification(const std::string& captureID, const QRectF& anchor) override
    {
        m_component->showNotification(captureID, anchor);
    }
    void resumeAfterCapture() override { m_component->resumeAfterCapture(); }
    void showEditor(const std::string& captureID) override { m_component->showEditor(captureID); }
    void removeCapture(const std::string& captureID) override { m_component->removeCapture(captureID); }
    void recognize(const std::string& captureID) override { m_component->recognize(captureID); }
    void setEditorHostContext(const QJsonObject& params) override { m_component->setEditorHostContext(params); }
    void closeEditor(std::function<void(bool)> completion) override
    {
        m_component->closeEditor(std::move(completion));
    }

    // Operations the component does not offer yet answer like an unknown method.
    QJsonObject searchOCR(const std::string&) override { unavailable("searchOCR"); }
    QJsonObject nativeCatalogPresentation() override { unavailable("getNativeCatalog"); }
    QJsonObject configureNativeCatalog(const std::string&, const std::map<std::string, std::string>&,
                                       const std::string&, std::optional<std::int64_t>) override
    {
        unavailable("configureNativeCatalog");
    }
    void synchronizeHostCatalog(const QJsonObject&) override { unavailable("syncCatalog"); }
    void showMaterialManager(const std::optional<std::string>&) override { unavailable("manager"); }
    void showHostMaterialCreator(const std::string&, const std::string&, const std::vector<std::string>&, std::int64_t,
                                 const std::string&, std::function<void()>) override
    {
        unavailable("createHostMaterial");
    }
    std::string resolveHostAttachment(const std::string&, const std::string&) override
    {
        unavailable("resolveAttachment");
    }
    void openTimelineAttachment(const std::string&, const std::string&, const std::string&,
                                std::function<void(std::optional<HostError>)>) override
    {
        unavailable("openTimelineAttachment");
    }
    QJsonObject editHostVersion(const QJsonObject&) override { unavailable("editHostVersion"); }
    QJsonObject assignHostTask(const QJsonObject&) override { unavailable("assignHostTask"); }
    QJsonObject hostAssignmentReceipt(const QJsonObject&) override { unavailable("hostAssignmentReceipt"); }
    void checkOriginals(const QJsonObject&) override { unavailable("addAttachments"); }
    void addHostAttachments(const std::string&, const std::vector<QUrl>&, const std::string&, bool,
                            const std::optional<std::string>&, const QJsonObject&,
                            std::function<void(std::optional<AttachmentImportOutcome>, std::optional<std::string>)>)
        override
    {
        unavailable("addAttachments");
    }

private:
    std::unique_ptr<CorvaneComponent> m_component;
};

class IslandAdapter final : public HostIsland {
public:
    explicit IslandAdapter(std::unique_ptr<IslandRuntime> runtime) : m_runtime(std::move(runtime)) {}
    void applySnapshot(const QJsonObject& snapshot) override { m_runtime->applySnapshot(snapshot); }
    void acceptResult(const QJsonObject& result) override { m_runtime->acceptResult(result); }
    QJsonObject state() const override { return m_runtime->state(); }
    void expand() override { m_runtime->expand(); }
    void parentDisconnected() override { m_runtime->parentDisconnected(); }
    void shutdown() override { m_runtime->shutdown(); }
    int busy() const override { return m_runtime->busy(); }

private:
    std::unique_ptr<IslandRuntime> m_runtime;
};

} // namespace

std::unique_ptr<HostComponent> adaptComponent(std::unique_ptr<CorvaneComponent> component)
{
    return std::make_unique<ComponentAdapter>(std::move(component));
}

std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime)
{
    return std::make_unique<IslandAdapter>(std::move(runtime));
}

QJsonArray islandScreens() { return IslandRuntime::screens(); }

decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller)
{
    HostWorkFileController* target = &controller;
    return [target](const std::string& action, const std::optional<QJsonObject>& reference,
                    std::function<void(WorkFileOutcome)> completion) {
        target->perform(action, reference, [completion = std::move(completion)](HostWorkFileOutcome outcome) {
            completion(WorkFileOutcome{std::move(outcome.result), std::move(outcome.error)});
        });
    };
}

} // namespace corvane
