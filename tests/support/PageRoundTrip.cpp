/*
 * Posts a numbered probe from the page and spins the event loop until the wrapped handler has
 * stored that number in a counter both sides share.
 */
#include "tests/support/PageRoundTrip.h"

#include "tests/support/EventLoopWaits.h"

#include <QJsonObject>

namespace corvane::test_support {

bool PageRoundTrip::settle(WebWindow& window)
{
    if (&window != m_probedWindow) {
        // The probe stops here; everything else goes on to the page's owner.
        window.setHandler([forward = window.handler(), seen = m_probesSeen](const ScriptMessage& message) {
            const QJsonValue probe = message.body.toObject().value(QStringLiteral("testRoundTrip"));
            if (probe.isDouble())
                *seen = probe.toInt();
            else if (forward)
                forward(message);
        });
        m_probedWindow = &window;
    }
    // Numbers never repeat, so after a timeout on probe 3 its late arrival cannot end the wait for
    // probe 4.
    const int probe = ++m_probesSent;
    window.runScript(QStringLiteral("window.webkit.messageHandlers.%1.postMessage({testRoundTrip: %2});")
                         .arg(m_handlerName)
                         .arg(probe));
    if (!spinUntil([&] { return *m_probesSeen == probe; }))
        return false;
    runPendingEvents();
    return true;
}

} // namespace corvane::test_support
