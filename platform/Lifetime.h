#pragma once
// The one guard for callbacks that may run after the object that made them is
// gone: timers, queue hops, window and host answers.
//
// An owner keeps a `Lifetime` member and ends it (with end(), or by being
// destroyed) before the state its callbacks touch goes away; a destructor that
// tears down members whose callbacks must already be inert calls end() first.
// Each callback captures a `Token` (or is wrapped by guard()) and does nothing
// once the lifetime has ended. A token outlives its owner safely, so a callback
// may check it again after calling code that can destroy the owner.
//
// Threads: end() is the owner's, on the thread that owns it. token(), guard(),
// ended() and a token's expired() may be called from any thread: the flag is
// atomic. A check proves only that the owner was alive at that moment, so a
// callback that touches its owner must first reach the owner's thread (post to
// it) and check there; the owner ends its lifetime on that thread, so nothing
// can end between the check and the use.

#include <atomic>
#include <memory>
#include <utility>

namespace corvane {

class Lifetime {
public:
    class Token {
    public:
        Token() = default; // a token of nothing: already expired
        bool expired() const noexcept { return !m_alive || !m_alive->load(std::memory_order_acquire); }

    private:
        friend class Lifetime;
        explicit Token(std::shared_ptr<const std::atomic<bool>> alive) : m_alive(std::move(alive)) {}
        std::shared_ptr<const std::atomic<bool>> m_alive;
    };

    Lifetime() : m_alive(std::make_shared<std::atomic<bool>>(true)) {}
    ~Lifetime() { end(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Every token made from this lifetime expires; calling it again does nothing.
    void end() noexcept { m_alive->store(false, std::memory_order_release); }
    bool ended() const noexcept { return !m_alive->load(std::memory_order_acquire); }
    Token token() const { return Token(m_alive); }

    // A callable that calls fn with its arguments while this lifetime lasts and
    // does nothing (returning nothing) once it has ended.
    template <class Fn>
    auto guard(Fn fn) const
    {
        return [token = token(), fn = std::move(fn)](auto&&... args) {
            if (!token.expired())
                fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    // Never reset, so token() may run on another thread while the owner ends.
    const std::shared_ptr<std::atomic<bool>> m_alive;
};

} // namespace corvane
