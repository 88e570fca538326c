#include "session/AddressList.h"

#include "SessionFixture.h"

namespace kelrin::test {
namespace {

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

class AddressLookupTest : public SessionTest {};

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

TEST_F(AddressLookupTest, AKnownAddressNeedsNoQuestion) {
    logIn();
    session->NoteAddress("bob", "b@h");
    EXPECT_EQ(session->LookupAddress("bob"), "b@h");
    EXPECT_EQ(session->LookupAddress("bob carl"), "");
    EXPECT_EQ(sent(), Lines{});
}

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

TEST_F(AddressLookupTest, GivesUpAfterEightSeconds) {
    logIn();
    EXPECT_EQ(session->LookupAddress("bob"), "");
    EXPECT_EQ(reactor.tickMs(), TServerForm::kLookupWaitMs);
    EXPECT_TRUE(session->Data().PendingLookups.empty());
}

TEST_F(AddressLookupTest, NothingIsAskedWhileDisconnected) {
    open();
    EXPECT_EQ(session->LookupAddress("bob"), "");
    EXPECT_EQ(reactor.tickMs(), 0);
}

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
