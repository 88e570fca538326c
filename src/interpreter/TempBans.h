#pragma once

#include "base/LifetimeGuard.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace kelrin {

class Reactor;
class Timer;

// A ban to be lifted: BAN -u gave it seconds to last.
struct TTempBan {
    int Seconds = 0;
    std::string Mask;
    std::string Channel;
    std::string Nick;
};

// The session's temporary bans, each on a one-shot timer of its own; destroying the list
// cancels those still waiting.
class TempBans {
public:
    TempBans(Reactor& reactor, std::function<void(const TTempBan& ban)> expire);
    ~TempBans();
    TempBans(const TempBans&) = delete;
    TempBans& operator=(const TempBans&) = delete;

    void Add(TTempBan ban);
    std::size_t Waiting() const { return m_bans.size(); }

private:
    struct Entry {
        TTempBan Ban;
        std::unique_ptr<Timer> Expiry;
    };

    void expired(std::list<Entry>::iterator entry);

    Reactor& m_reactor;
    std::function<void(const TTempBan& ban)> m_expire;
    std::list<Entry> m_bans;
    LifetimeGuard m_guard;
};

} // namespace kelrin
