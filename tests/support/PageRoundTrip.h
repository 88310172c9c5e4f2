#pragma once
// Proves that every message a page posted so far reached the native side: the
// page posts one more message through its own channel and the test waits until
// the window's handler sees it. The channel keeps order, so everything posted
// before the probe has been handled by then. Use it before asserting that the
// page's messages changed nothing, or before resetting what they change.

#include "platform/WebWindow.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace corvane::test_support {

class PageRoundTrip {
public:
    // handlerName: the name the page posts to.
    explicit PageRoundTrip(QString handlerName) : m_handlerName(std::move(handlerName)) {}

    // Waits for the probe, then runs the events its predecessors' handling
    // posted. False when the probe never arrived.
    bool settle(WebWindow& window);
    // The window's owner installed a new handler: wrap it again next time.
    void forget() { m_probedWindow.clear(); }

private:
    QString m_handlerName;
    QPointer<WebWindow> m_probedWindow; // the window whose handler lets probes stop
    std::shared_ptr<int> m_probesSeen = std::make_shared<int>(0);
    int m_probesSent = 0;
};

} // namespace corvane::test_support
