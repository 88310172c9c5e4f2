#pragma once
// Waiting in a test for something the event loop brings (a page's answer, a
// child's exit, an X event): the loop runs until the condition holds or the
// limit passes. The limit only keeps a lost event from hanging the suite; no
// test measures time with it. Main thread only.

#include <chrono>
#include <functional>

namespace corvane::test_support {

// Long enough for a WebEngine page or an OCR child on a loaded two-core machine.
inline constexpr std::chrono::milliseconds kWaitLimit{60'000};

// Runs the event loop (deferred deletes included) until done() answers true;
// answers done() as it stands when the limit passed.
bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWaitLimit);

// Delivers the events already posted and those they post in turn, without
// waiting for new ones. Says nothing about work still running elsewhere (a
// page, a child, a queue): wait for that with spinUntil.
void runPendingEvents();

} // namespace corvane::test_support
