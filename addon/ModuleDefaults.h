#pragma once
// What the module uses when a caller names no keyring, and how long the
// notification query waits. The shipped module and the test build define
// these in different sources.

#include <chrono>

namespace quaylet {

class Keyring;

Keyring& DefaultKeyring();
std::chrono::milliseconds NotificationTimeout();

} // namespace quaylet
