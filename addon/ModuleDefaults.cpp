/*
 * Sets the defaults: one shared keyring, built on first use, and a five-second limit.
 */
#include "addon/ModuleDefaults.h"

#include "addon/SecretServiceKeyring.h"

namespace quaylet {

Keyring& DefaultKeyring()
{
    static SecretServiceKeyring keyring;
    return keyring;
}

std::chrono::milliseconds NotificationTimeout()
{
    return std::chrono::seconds(5);
}

} // namespace quaylet
