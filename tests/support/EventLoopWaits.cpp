#include "tests/support/EventLoopWaits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

namespace corvane::test_support {

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        // Sleeps until an event comes, so a wait costs no processor time.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        // Objects removed with deleteLater() go now, as they would between
        // two turns of the application's own loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runPendingEvents()
{
    // A few rounds: a delivered event may post the next step of its work.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace corvane::test_support
