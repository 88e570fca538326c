/*
 * Plays the server session that a child window talks to, and is also its command interpreter and
 * event table. Interpreter and Events return this same object, so every record lands in one calls
 * list. Nick, network, identity and prefix characters come from public fields whose defaults tests
 * may overwrite, and the sets answer the yes/no queries.
 */
#pragma once

#include "config/TSettings.h"
#include "ui/ChildWindowHost.h"
#include "ui/CommandRunner.h"
#include "ui/EventTable.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelrin::test {

// A server session that records, in one list and in order, every event fired, command run
// and line sent ("ON INPUT #c /join #a", "Execute #c /join #a", "PART #c :bye" ...).
class FakeChildHost : public ChildWindowHost, public CommandRunner, public EventTable {
public:
    explicit FakeChildHost(const Folders& folders);

    TSettings& Settings() override { return settings; }
    CommandRunner& Interpreter() override { return *this; }
    EventTable& Events() override { return *this; }
    std::string OwnNick() const override { return ownNick; }
    std::string NetworkName() const override { return network; }
    ServerIdentity Identity() const override { return identity; }
    TPrefixChars PrefixChars() const override { return prefixes; }
    bool IsIgnored(std::string_view nick, std::string_view address) const override {
        // Matches only the exact nick!address pair, with no wildcards or case folding. A test adds
        // "bob!b@h" to ignore that one sender.
        return ignored.contains(std::string(nick) + "!" + std::string(address));
    }
    bool IsOnNotifyList(std::string_view nick) const override {
        // This is an exact, case-sensitive lookup on the nick.
        return notified.contains(std::string(nick));
    }
    void PartChannel(const std::string& channel, const std::string& message) override;
    TChildForm* OpenQuery(const std::string& nick) override;
    void ChildClosed(TChildForm& window) override;
    void ForEachListedChannel(const std::function<bool(std::string_view)>& visit) const override;
    bool IsMonitored(std::string_view channel) const override;
    void SetMonitored(std::string_view channel, bool on) override;

    void Execute(std::string_view window, std::string_view line, bool evaluate) override;
    void ExecuteInActiveWindow(std::string_view line) override;
    void ExecuteWithParams(std::string_view params, std::string_view window,
                           std::string_view text) override;
    bool ExecuteEvent(const EventCommand& command) override;
    EventResult FireEvent(std::string_view event, const EventValues& values) override;

    TSettings settings;
    std::string ownNick = "me";
    std::string network = "TestNet";
    ServerIdentity identity{"me", "me_", "Real Me", "meuser", "secret"};
    TPrefixChars prefixes{'~', '&', '@', '%', '+'};
    std::vector<std::string> listedChannels;
    // Keys are read and written through toUpperAscii, so entries a test inserts directly must
    // already be upper case to match.
    std::set<std::string> monitored; // upper case
    std::set<std::string> ignored;   // nick!address
    std::set<std::string> notified;
    // Lines whose ON INPUT halts.
    std::set<std::string> haltInput;
    // What OpenQuery returns for a nick.
    std::function<TChildForm*(const std::string& nick)> queryFor;

    // Session, interpreter and event records all go here, so a test can assert the order in which
    // they happened.
    std::vector<std::string> calls;
    // Holds non-owning pointers in call order, and duplicates are kept.
    std::vector<TChildForm*> closed;
};

} // namespace kelrin::test
