#pragma once
// Byte buffers for passwords, keys and plaintexts: every allocation is wiped
// with OPENSSL_cleanse before it goes back to the heap, including the old
// block a growing vector leaves behind.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace quaylet {

void wipeMemory(void* data, std::size_t length) noexcept;

template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T))); }
    void deallocate(T* data, std::size_t count) noexcept
    {
        wipeMemory(data, count * sizeof(T));
        ::operator delete(data);
    }

    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept { return true; }
};

using SecureBytes = std::vector<std::uint8_t, WipingAllocator<std::uint8_t>>;

} // namespace quaylet
