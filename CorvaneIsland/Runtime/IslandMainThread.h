#pragma once
// The runtime's snapshot intake and result handling run on the main thread
// only: a call from anywhere else stops the process.

namespace corvane {

void requireIslandMainThread();

} // namespace corvane
