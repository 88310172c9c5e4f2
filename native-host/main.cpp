// CorvaneNativeHost: picks its mode from the command line before any window
// system is touched, then either answers one question and exits or runs the
// bridge on the application's event loop.
#include "native-host/CommandLine.h"
#include "native-host/Host.h"
#include "native-host/LineWriter.h"
#include "native-host/RestoredShelf.h"
#include "native-host/ScreenPermission.h"

#include "platform/Posix.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QSocketNotifier>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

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
// handling on the main thread instead of killing the process.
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
}

int runApplication(int argc, char** argv, std::vector<std::string> arguments)
{
    // A vanished host must show as a failed write, not kill the process.
    ::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    corvane::LineWriter writer;
    corvane::QtScheduler scheduler;
    corvane::SystemScreenPermission permission(QGuiApplication::platformName().toStdString());
    corvane::Host host(std::move(arguments), writer, scheduler, permission);
    routeTerminationSignal(host, &app);
    host.start();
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
    case corvane::RunMode::application:
        break;
    }
    return runApplication(argc, argv, std::move(arguments));
}
