/*
 * Wipes memory with OPENSSL_cleanse, whose writes are not optimised away; null is skipped.
 */
#include "addon/SecureBytes.h"

#include <openssl/crypto.h>

namespace quaylet {

void wipeMemory(void* data, std::size_t length) noexcept
{
    if (data != nullptr && length > 0) {
        OPENSSL_cleanse(data, length);
    }
}

} // namespace quaylet
