#pragma once

#include <memory>

namespace kelrin {

// Lets work that outlives a call (posted callbacks, socket and timer handlers) find out
// whether the object that scheduled it still exists. The object holds a LifetimeGuard as a
// member and hands each callback a token.
class LifetimeGuard {
public:
    class Token {
    public:
        bool alive() const { return !m_anchor.expired(); }

    private:
        friend class LifetimeGuard;
        explicit Token(std::weak_ptr<const int> anchor)
            : m_anchor(std::move(anchor)) {}
        std::weak_ptr<const int> m_anchor;
    };

    LifetimeGuard() = default;
    // A copy or a move is a new object with a lifetime of its own.
    LifetimeGuard(const LifetimeGuard&) {}
    LifetimeGuard& operator=(const LifetimeGuard&) { return *this; }

    Token token() const { return Token(m_anchor); }
    // Ends the lifetime before the object goes: every token, given or to come, reads gone.
    void expire() { m_anchor.reset(); }

private:
    std::shared_ptr<const int> m_anchor = std::make_shared<const int>(0);
};

} // namespace kelrin
