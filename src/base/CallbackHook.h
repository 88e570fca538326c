#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kelrin {

// An outgoing call that several listeners may share. Each listener holds the Subscription
// that attach() returns; destroying it detaches that listener and no other, so one listener
// can never silently take the hook over from another.
template <class... Args>
class CallbackHook {
    struct Entry {
        std::function<void(Args...)> function;
        bool active = true;
    };

public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept {
            reset();
            m_entry = std::move(other.m_entry);
            return *this;
        }
        ~Subscription() { reset(); }

        void reset() {
            if (m_entry)
                m_entry->active = false;
            m_entry.reset();
        }
        explicit operator bool() const { return m_entry != nullptr; }

    private:
        friend class CallbackHook;
        explicit Subscription(std::shared_ptr<Entry> entry)
            : m_entry(std::move(entry)) {}
        std::shared_ptr<Entry> m_entry;
    };

    CallbackHook() = default;
    CallbackHook(const CallbackHook&) = delete;
    CallbackHook& operator=(const CallbackHook&) = delete;

    [[nodiscard]] Subscription attach(std::function<void(Args...)> function) {
        prune();
        auto entry = std::make_shared<Entry>(Entry{std::move(function), true});
        m_entries.push_back(entry);
        return Subscription(std::move(entry));
    }

    bool attached() const {
        for (const auto& entry : m_entries) {
            if (entry->active)
                return true;
        }
        return false;
    }

    // A listener attached during the call is called from the next call on; one detached
    // during the call is not called again, and its function lives until the call returns.
    void operator()(const Args&... args) const {
        const auto entries = m_entries;
        for (const auto& entry : entries) {
            if (entry->active)
                entry->function(args...);
        }
    }

private:
    void prune() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->active; });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace kelrin
