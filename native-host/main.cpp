// CorvaneNativeHost: picks its mode from the command line before any window
// system is touched, then either answers one question and exits or runs the
// bridge on the application's event loop (once its display is known to open).
#include "native-host/CommandLine.h"
#include "native-host/ComponentWindowAdapters.h"
#include "native-host/Host.h"
#include "native-host/HostEditor.h"
#include "native-host/HostWiring.h"
#include "native-host/LineWriter.h"
#include "native-host/RestoredShelf.h"
#include "native-host/ScreenPermission.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"
#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneIsland/Island/ShelfIslandController.h"
#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"
#include "CorvaneIsland/Panel/TodayWorkPage.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "CorvaneIsland/Runtime/RecentDesignFiles.h"

#include "platform/DisplayConnection.h"
#include "platform/Posix.h"
#include "platform/ResourceBundle.h"
#include "platform/Scheduler.h"
#include "platform/SessionPlatform.h"
#include "platform/Trash.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

int g_terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_terminationPipe[1], &byte, 1);
}

// SIGTERM is this desktop's "quit" request: it reaches the host's termination
// handling on the main thread instead of killing the process. SIGINT (Ctrl-C in
// the terminal that started us) takes the same way rather than ending the
// process in the middle of its work.
void routeTerminationSignal(corvane::Host& host, QObject* owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_terminationPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_terminationPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [&host] {
        char bytes[16];
        while (::read(g_terminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        host.requestTermination();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// The rule scripts, found once: beside the file CORVANE_ASSIGNMENT_RULES
// names, else in the resource folder. Nothing is read until the first use.
std::shared_ptr<const corvane::RulesSource> ruleScripts()
{
    const char* locator = std::getenv("CORVANE_ASSIGNMENT_RULES");
    return std::make_shared<const corvane::RulesSource>(corvane::AssignmentRules::rulesFolder(
        locator ? std::optional<std::string>(locator) : std::nullopt, corvane::resourceFolder()));
}

int runApplication(int argc, char** argv, std::vector<std::string> arguments)
{
    // A vanished host must show as a failed write, not kill the process.
    ::signal(SIGPIPE, SIG_IGN);
    // The page windows' web engine shares GL contexts; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine's sandbox refuses to start for root and would end the
    // process at the first page window; root has nothing left to confine.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // WebEngine takes custom schemes only before the application exists.
    corvane::registerAttachmentScheme();
    // The platform too: in a Wayland session the windows need XWayland.
    const std::string platformWarning = corvane::applySessionPlatform();
    if (!platformWarning.empty())
        std::fprintf(stderr, "Corvane: %s\n", platformWarning.c_str());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own file dialogs and buttons speak the system's language: Chinese.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    using namespace corvane;
    LineWriter writer;
    QtScheduler scheduler;
    const std::shared_ptr<const RulesSource> rules = ruleScripts();
    SystemScreenPermission permission(QGuiApplication::platformName().toStdString());
    // The user's Trash, for the store's attachments and the shelf's copies alike.
    const auto trash = std::make_shared<DesktopTrash>();

    // The island's platform pieces, made once; the work page outlives every
    // island controller the runtime makes.
    SystemAccessibilitySettings accessibility;
    WorkFileTooltip hints(scheduler);
    DesktopWorkspace workspace;
    DialogFileChooser chooser;
    HostWorkFileController workFile(workspace, chooser);
    TodayWorkPageParts pageParts;
    pageParts.workspace = &workspace;
    pageParts.chooser = &chooser;
    pageParts.clock = &scheduler;
    pageParts.renderShelf = renderIslandShelf;
    TodayWorkPage workPage(std::move(pageParts));
    IslandControllerEnvironment islandEnvironment;
    islandEnvironment.kit = KitEnvironment{&scheduler, &accessibility, &hints};
    islandEnvironment.pages = workPage.install({});
    IslandAlertPresenter islandAlerts(islandEnvironment.kit);

    HostParts parts;
    parts.islandMethods = islandMethods();
    parts.componentMethods = componentMethods();
    parts.workFile = workFileOperation(workFile);
    parts.makeComponent = [&](HostComponentConfiguration configuration) {
        CorvaneComponent::Services services;
        services.scheduler = &scheduler;
        services.rules = rules;
        services.trash = trash;
        services.flight.reduceMotion = [&accessibility] { return accessibility.reduceMotion(); };
        services.makeResultPanel = [&scheduler, &accessibility](TaskStore& store, const ResultPanelTimings& timings,
                                                                ResultPanelWindow::Events panelEvents) {
            ResultPanelEnvironment environment;
            environment.scheduler = &scheduler;
            environment.reduceTransparency = [&accessibility] { return accessibility.prefersOpaque(); };
            environment.reduceMotion = [&accessibility] { return accessibility.reduceMotion(); };
            return makeResultPanelWindow(store, timings, std::move(panelEvents), std::move(environment));
        };
        services.makeMaterialManager = [&scheduler](TaskStore& store, MaterialManagerWindow::Events managerEvents) {
            MaterialManagerEnvironment environment;
            environment.scheduler = &scheduler;
            return makeMaterialManagerWindow(store, std::move(managerEvents), std::move(environment));
        };
        services.makeEditor = [&scheduler](TaskStore& store, TaskEditorWindow::Events editorEvents) {
            return makeTaskEditor(store, scheduler, std::move(editorEvents));
        };
        HostComponentEvents events = std::move(configuration.events);
        return adaptComponent(std::move(events), [&](CorvaneComponent::Callbacks callbacks) {
            return std::make_unique<CorvaneComponent>(componentConfiguration(std::move(configuration)),
                                                      std::move(services), std::move(callbacks));
        });
    };
    parts.makeIsland = [&](const QUrl& root, IslandEmit emitEvent) {
        IslandRuntimeParts runtimeParts;
        IslandShelfParts shelfParts;
        shelfParts.desktopTrash = trash.get();
        runtimeParts.makeIsland = islandWithShelfFactory(islandEnvironment, std::move(shelfParts));
        runtimeParts.alerts = &islandAlerts;
        RecentDesignFilesOptions recent;
        recent.scheduler = &scheduler;
        runtimeParts.recommendations = std::make_unique<RecentDesignFiles>(std::move(recent), std::nullopt,
                                                                           std::vector<QUrl>{});
        return adaptIsland(std::make_unique<IslandRuntime>(root, std::move(emitEvent), std::move(runtimeParts)));
    };

    Host host(std::move(arguments), writer, scheduler, permission);
    host.setParts(std::move(parts));
    routeTerminationSignal(host, &app);
    host.start();
    // The host shows what the user must mend; standard error may go nowhere.
    if (!platformWarning.empty())
        host.writeLine(QJsonObject{{"event", "error"}, {"message", QString::fromStdString(platformWarning)}});
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv, argv + argc);
    switch (corvane::selectRunMode(arguments)) {
    case corvane::RunMode::restoreVerification:
        return corvane::runRestoreVerification(arguments[2]);
    case corvane::RunMode::permissionProbe:
        return corvane::runPermissionProbeMode();
    case corvane::RunMode::help:
        std::fputs(corvane::usageText(arguments[0]).c_str(), stdout);
        return 0;
    case corvane::RunMode::application:
        break;
    }
    // A start-up failure like any other: one "fatal" line, not Qt's abort.
    if (const std::optional<std::string> message = corvane::unreachableDisplayMessage(arguments)) {
        corvane::LineWriter().writeLine(
            QJsonObject{{"event", "fatal"}, {"message", QString::fromStdString(*message)}});
        return 1;
    }
    return runApplication(argc, argv, std::move(arguments));
}
