/*
 * Tests AddressList, which maps nicks (ignoring ASCII case) to addresses and counts the nicks
 * sharing each address. It also expires entries through Maintain and evicts the least recently
 * refreshed entry once it is full. PlainAddressList is a plain vector model of the same behaviour,
 * and a seeded random test compares the two after every step. The session tests then check the
 * timer that runs upkeep and LookupAddress. LookupAddress answers from the list or sends USERHOST
 * and runs the reactor until an answer arrives, the wait ends or the session is destroyed.
 */
#include "session/AddressList.h"

#include "SessionFixture.h"
#include "base/AsciiCase.h"

#include <algorithm>
#include <optional>
#include <random>
#include <unordered_set>

namespace kelrin::test {
namespace {

// "BOB" replaces bob's entry rather than adding one, so the size stays 3. Its move to b2@host
// leaves carl as the only clone of b@host. An unknown address counts zero clones.
TEST(AddressList, NicksMatchWithoutCaseAndClonesShareAnAddress) {
    AddressList list;
    list.NoteAddress("Bob", "b@host", 0);
    list.NoteAddress("carl", "b@host", 0);
    list.NoteAddress("dave", "d@elsewhere", 0);
    list.NoteAddress("BOB", "b2@host", 5);
    EXPECT_EQ(list.Find("bob"), "b2@host");
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.CountClones("b@host"), (TClones{1, "carl"}));
    EXPECT_EQ(list.CountClones("nobody@nowhere").Count, 0u);
}

// Maintain first refreshes the listed nicks to the given tick, then drops entries whose age has
// reached kExpiryMs. At kExpiryMs carl (noted at 0) is exactly that old and goes, while bob was
// refreshed and dave is younger. At 2*kExpiryMs-1 bob is one millisecond short of expiry and
// stays.
TEST(AddressList, UpkeepKeepsChannelMembersAndDropsTheStale) {
    AddressList list;
    list.NoteAddress("bob", "b@h", 0);
    list.NoteAddress("carl", "c@h", 0);
    list.NoteAddress("dave", "d@h", 60000);
    list.Maintain({"bob"}, AddressList::kExpiryMs);
    EXPECT_TRUE(list.Find("bob"));
    EXPECT_FALSE(list.Find("carl"));
    EXPECT_TRUE(list.Find("dave"));
    list.Maintain({}, AddressList::kExpiryMs * 2 - 1);
    EXPECT_TRUE(list.Find("bob"));
    EXPECT_FALSE(list.Find("dave"));
}

// CountClones names the nick that joined the address first. Re-noting "BOB" with the same address
// keeps that place but takes the new spelling. Moving bob away hands first place to carl, and
// removing "CARL" (any case) hands it to dave. The last Maintain expires dave (tick 2) but keeps
// bob (tick 4).
TEST(AddressList, ClonesFollowEveryChangeOfTheirEntries) {
    AddressList list;
    list.NoteAddress("bob", "u@clone", 0);
    list.NoteAddress("carl", "u@clone", 1);
    list.NoteAddress("dave", "u@clone", 2);
    EXPECT_EQ(list.CountClones("u@clone"), (TClones{3, "bob"}));
    list.NoteAddress("BOB", "u@clone", 3);
    EXPECT_EQ(list.CountClones("u@clone"), (TClones{3, "BOB"}));
    list.NoteAddress("bob", "u@elsewhere", 4);
    EXPECT_EQ(list.CountClones("u@clone"), (TClones{2, "carl"}));
    EXPECT_EQ(list.CountClones("u@elsewhere"), (TClones{1, "bob"}));
    list.Remove("CARL");
    EXPECT_EQ(list.CountClones("u@clone"), (TClones{1, "dave"}));
    list.Maintain({}, 2 + AddressList::kExpiryMs);
    EXPECT_EQ(list.CountClones("u@clone"), TClones{});
    EXPECT_EQ(list.CountClones("u@elsewhere"), (TClones{1, "bob"}));
    EXPECT_EQ(list.Size(), 1u);
}

// Past its capacity the list lets go of the entry refreshed longest ago, and only that one.
TEST(AddressList, IsBoundedAndDropsTheLeastRecentlySeen) {
    // With capacity 3, re-noting "A" at tick 3 makes b the least recently refreshed entry, so
    // adding d drops b and leaves c as the only clone of u@shared. Maintain then refreshes c, so
    // adding e drops a instead.
    AddressList list(3);
    list.NoteAddress("a", "u@a", 0);
    list.NoteAddress("b", "u@shared", 1);
    list.NoteAddress("c", "u@shared", 2);
    list.NoteAddress("A", "u@a", 3);
    list.NoteAddress("d", "u@d", 4);
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_FALSE(list.Find("b"));
    EXPECT_EQ(list.CountClones("u@shared"), (TClones{1, "c"}));
    list.Maintain({"c"}, 5);
    list.NoteAddress("e", "u@e", 6);
    EXPECT_FALSE(list.Find("a"));
    EXPECT_EQ(list.Find("c"), "u@shared");
    EXPECT_EQ(list.Find("d"), "u@d");
    EXPECT_EQ(list.Find("e"), "u@e");
}

// The list read plainly: entries in a vector, each with the order it was last refreshed in
// and the order it joined its address in; the first clone and the entry to let go are found
// by walking them all.
class PlainAddressList {
public:
    explicit PlainAddressList(std::size_t capacity)
        : m_capacity(capacity) {}

    // An existing nick takes the new spelling, tick and refresh order. It gets a new join order
    // only when its address changes, which keeps its place among clones when the same address is
    // noted again. A new nick first evicts the smallest refresh order if the list is full.
    void note(const std::string& nick, const std::string& address, std::int64_t tick) {
        Entry* entry = find(nick);
        if (!entry) {
            if (m_entries.size() == m_capacity)
                m_entries.erase(std::min_element(m_entries.begin(), m_entries.end(), byAge));
            // A braced initialiser is evaluated left to right, so refreshed gets the smaller of
            // the two new numbers and joined the larger. Both are above every earlier number.
            m_entries.push_back({nick, address, tick, ++m_seq, ++m_seq});
            return;
        }
        entry->nick = nick;
        if (entry->address != address)
            entry->joined = ++m_seq;
        entry->address = address;
        entry->tick = tick;
        entry->refreshed = ++m_seq;
    }
    void remove(const std::string& nick) {
        std::erase_if(m_entries, [&](const Entry& e) { return equalsIgnoreCase(e.nick, nick); });
    }
    // Refreshing before expiring lets a channel member noted long ago survive this same call.
    // Listed nicks with no entry are ignored.
    void maintain(const std::unordered_set<std::string>& inChannels, std::int64_t tick) {
        for (const std::string& nick : inChannels) {
            if (Entry* entry = find(nick)) {
                entry->tick = tick;
                entry->refreshed = ++m_seq;
            }
        }
        // Expiry uses >=, so an entry goes when its age equals kExpiryMs exactly, matching the
        // boundary the earlier tests rely on.
        std::erase_if(m_entries,
                      [&](const Entry& e) { return tick - e.tick >= AddressList::kExpiryMs; });
    }
    std::optional<std::string> address(const std::string& nick) {
        const Entry* entry = find(nick);
        return entry ? std::optional<std::string>(entry->address) : std::nullopt;
    }
    // The first matching entry always sets Nick, because Count++ == 0. A later match replaces it
    // only with a smaller join order. With no match, the result keeps Count 0 and a default Nick,
    // which compares equal to TClones{}.
    TClones clones(const std::string& address) const {
        TClones result;
        std::uint64_t first = 0;
        for (const Entry& e : m_entries) {
            if (e.address != address)
                continue;
            if (result.Count++ == 0 || e.joined < first) {
                first = e.joined;
                result.Nick = e.nick;
            }
        }
        return result;
    }
    std::size_t size() const { return m_entries.size(); }

private:
    // tick drives expiry, refreshed picks the entry to evict, and joined orders clones of one
    // address. refreshed and joined come from the one counter m_seq, so no two values repeat.
    struct Entry {
        std::string nick;
        std::string address;
        std::int64_t tick;
        std::uint64_t refreshed;
        std::uint64_t joined;
    };
    // min_element with this ordering returns the entry refreshed longest ago, which is the one
    // note evicts.
    static bool byAge(const Entry& a, const Entry& b) { return a.refreshed < b.refreshed; }
    Entry* find(const std::string& nick) {
        for (Entry& e : m_entries)
            if (equalsIgnoreCase(e.nick, nick))
                return &e;
        return nullptr;
    }

    std::size_t m_capacity;
    std::vector<Entry> m_entries;
    std::uint64_t m_seq = 0;
};

// Uses a fixed seed so any failure repeats. Capacity 4 against ten nicks forces evictions, and the
// case pairs such as "a" and "A" exercise merging. Three addresses make clones common, and steps
// of up to 39999 ms let entries expire. About 70% of steps note, 10% remove and 20% maintain.
TEST(AddressList, AgreesWithAPlainReadingOnRandomChanges) {
    const std::vector<std::string> nicks = {"a", "A", "b", "B", "c", "d", "e", "f", "g", "h"};
    const std::vector<std::string> addresses = {"u@one", "u@two", "u@three"};
    std::mt19937 random(21);
    for (int round = 0; round < 200; ++round) {
        AddressList list(4);
        PlainAddressList plain(4);
        std::int64_t tick = 0;
        for (int step = 0; step < 60; ++step) {
            tick += static_cast<std::int64_t>(random() % 40000);
            const std::string& nick = nicks[random() % nicks.size()];
            const unsigned what = random() % 10;
            if (what < 7) {
                const std::string& address = addresses[random() % addresses.size()];
                list.NoteAddress(nick, address, tick);
                plain.note(nick, address, tick);
            } else if (what < 8) {
                list.Remove(nick);
                plain.remove(nick);
            } else {
                std::unordered_set<std::string> inChannels;
                for (int i = 0; i < 3; ++i)
                    inChannels.insert(toLowerAscii(nicks[random() % nicks.size()]));
                list.Maintain(inChannels, tick);
                plain.maintain(inChannels, tick);
            }
            // Size, every nick's address and every address's clones are compared after each step,
            // so a divergence is reported at the step that caused it.
            ASSERT_EQ(list.Size(), plain.size()) << "round " << round << " step " << step;
            for (const std::string& n : nicks)
                ASSERT_EQ(list.Find(n), plain.address(n)) << "round " << round << " " << n;
            for (const std::string& a : addresses)
                ASSERT_EQ(list.CountClones(a), plain.clones(a)) << "round " << round << " " << a;
        }
    }
}

class AddressLookupTest : public SessionTest {};

// bob is listed in #a, so the upkeep run by the session's timer keeps him. carl is in no channel
// window and is dropped once two upkeep periods pass.
TEST_F(AddressLookupTest, TheSessionsTimerKeepsTheAddressesOfChannelMembers) {
    logIn();
    session->ChildWindow("#a", "", true);
    session->FindWindow("#a")->Nicks().AddNames("@bob dave", session->PrefixChars());
    session->NoteAddress("bob", "b@h");
    session->NoteAddress("carl", "c@h");
    reactor.advance(TServerForm::kAddressUpkeepMs * 2);
    EXPECT_TRUE(session->Addresses().Find("bob"));
    EXPECT_FALSE(session->Addresses().Find("carl"));
}

// A known nick is answered from the list with nothing sent. A string containing a space gets an
// empty answer and also sends nothing.
TEST_F(AddressLookupTest, AKnownAddressNeedsNoQuestion) {
    logIn();
    session->NoteAddress("bob", "b@h");
    EXPECT_EQ(session->LookupAddress("bob"), "b@h");
    EXPECT_EQ(session->LookupAddress("bob carl"), "");
    EXPECT_EQ(sent(), Lines{});
}

// The timer stands for the server's reply. LookupAddress sends USERHOST and keeps running the
// reactor until bob's address is noted, so it returns at tick 300. The pending entry is stored
// upper-cased.
TEST_F(AddressLookupTest, AsksTheServerAndWaitsForTheAnswer) {
    logIn();
    auto reply = reactor.createTimer([this] { session->NoteAddress("bob", "b@h"); });
    reply->setSingleShot(true);
    reply->setInterval(300);
    reply->start();
    EXPECT_EQ(session->LookupAddress("bob"), "b@h");
    EXPECT_EQ(reactor.tickMs(), 300);
    EXPECT_EQ(sent(), (Lines{"USERHOST bob"}));
    EXPECT_EQ(session->Data().PendingLookups, (Lines{"BOB"}));
}

// With no reply, the lookup runs the reactor for the full kLookupWaitMs, returns an empty string
// and clears its pending entry.
TEST_F(AddressLookupTest, GivesUpAfterEightSeconds) {
    logIn();
    EXPECT_EQ(session->LookupAddress("bob"), "");
    EXPECT_EQ(reactor.tickMs(), TServerForm::kLookupWaitMs);
    EXPECT_TRUE(session->Data().PendingLookups.empty());
}

// Without a login, the lookup returns at once and the reactor's clock does not move.
TEST_F(AddressLookupTest, NothingIsAskedWhileDisconnected) {
    open();
    EXPECT_EQ(session->LookupAddress("bob"), "");
    EXPECT_EQ(reactor.tickMs(), 0);
}

// A timer destroys the session partway through the wait. The lookup, called through the saved
// pointer, must still return an empty string before the full wait ends. The channel window must
// close along with the session.
TEST_F(AddressLookupTest, TheSessionMayCloseDuringTheWait) {
    logIn();
    receive({":me!u@h JOIN :#a"});
    auto close = reactor.createTimer([this] { session.reset(); });
    close->setSingleShot(true);
    close->setInterval(1000);
    close->start();
    TServerForm* lookingUp = session.get();
    EXPECT_EQ(lookingUp->LookupAddress("bob"), "");
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(windows.find("#a"), nullptr);
    EXPECT_LT(reactor.tickMs(), TServerForm::kLookupWaitMs);
}

} // namespace
} // namespace kelrin::test
