/*
 * Checks the ignore, AutoOp and Protect lists and the notify and monitor commands. Adding reports
 * a mask that an existing entry already holds, -d or -D removes the first entry holding the text,
 * and unknown options or empty text change nothing and show nothing. The tests check the lists in
 * the session, the messages shown and the sections saved in the profile when the session closes or
 * is destroyed.
 */
#include "CommandFixture.h"
#include "config/IniFile.h"
#include "session/UserList.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class UserListCommandsTest : public CommandTest {
protected:
    const std::vector<std::string>& masks(UserListKind kind) {
        return session->UserLists(kind).Masks();
    }
    std::vector<std::string> stored(std::string_view section) const {
        return IniFile(profile).readList(section);
    }
};

TEST_F(UserListCommandsTest, IgnoringANickTwice) {
    type("#c", "/ignore bob 3");
    // "bob 3" becomes a host mask built from bob's address in the fixture, and the second add is
    // reported as a duplicate.
    type("#c", "/ignore bob 3");
    EXPECT_EQ(shownAll(), (Lines{"* 12 clStatus Added *!*@p.q.r to ignore list",
                                 "* 12 clStatus *!*@p.q.r is already in the ignore list"}));
    EXPECT_EQ(masks(UserListKind::Ignore), (Lines{"*!*@p.q.r"}));
    // The mask matches any nick at that host.
    EXPECT_TRUE(session->IsIgnored("anyone", "x@p.q.r"));
}

TEST_F(UserListCommandsTest, AMaskThatAnEntryHoldsIsThereAlready) {
    type("", "/ignore *!*@P.q.r.example");
    // "*!*@p.q.r" is held, ignoring case, inside the first entry, so it is not added. "*!*@q.r" is
    // not held by it and is added.
    type("", "/ignore *!*@p.q.r");
    type("", "/ignore *!*@q.r");
    EXPECT_EQ(masks(UserListKind::Ignore), (Lines{"*!*@P.q.r.example", "*!*@q.r"}));
}

TEST_F(UserListCommandsTest, RemovingTheFirstEntryHoldingTheText) {
    session->Settings().Ignore.Masks = {"*!*@a.b", "*!x@p.q.r", "*!*@q.r.s"};
    type("", "/ignore -d Q.R");
    type("", "/ignore -D zzz");
    EXPECT_EQ(masks(UserListKind::Ignore), (Lines{"*!*@a.b", "*!*@q.r.s"}));
    EXPECT_EQ(shownAll(),
              (Lines{"* 12 clStatus Q.R has been removed from the ignore list", "* 0 clOutputFg -",
                     "* 13 clError zzz not found in ignore list", "* 0 clOutputFg -"}));
}

// "-d" with nothing after it would match every entry.
TEST_F(UserListCommandsTest, OptionsAndEmptyTextsChangeNothing) {
    session->Settings().Ignore.Masks = {"*!*@a.b"};
    // An unknown option such as -x is also ignored, and nothing is shown.
    for (const char* line : {"/ignore", "/ignore -d", "/ignore -d  ", "/ignore -x bob"})
        type("", line);
    EXPECT_EQ(masks(UserListKind::Ignore), (Lines{"*!*@a.b"}));
    EXPECT_EQ(shownAll(), Lines{});
}

TEST_F(UserListCommandsTest, TheThreeListsAndTheirNames) {
    type("", "/autoop *!*@trusted.net");
    // The Protect mask keeps bob's user and widens the host to "*.q.r", and "-d u@" then finds it
    // by that text.
    type("", "/protect bob");
    type("", "/protect -d u@");
    EXPECT_EQ(shownAll(), (Lines{"* 12 clStatus Added *!*@trusted.net to AutoOp list",
                                 "* 12 clStatus Added *!u@*.q.r to Protect list",
                                 "* 12 clStatus u@ has been removed from the Protect list",
                                 "* 0 clOutputFg -"}));
    EXPECT_EQ(masks(UserListKind::AutoOp), (Lines{"*!*@trusted.net"}));
    EXPECT_EQ(masks(UserListKind::Ignore), Lines{});
}

TEST_F(UserListCommandsTest, ListsAreSavedWithTheSettings) {
    type("", "/ignore *!*@spam.example");
    type("", "/autoop *!*@trusted.net");
    // The text from the line break on is dropped, so "*!*@one" is saved and no section header
    // reaches the profile.
    type("", "/ignore *!*@one\r\n[Main]");
    // The lists are written to the profile when the session closes.
    session->Close();
    EXPECT_EQ(stored("Ignore"), (Lines{"*!*@spam.example", "*!*@one"}));
    EXPECT_EQ(stored("AutoOp"), (Lines{"*!*@trusted.net"}));
}

TEST_F(UserListCommandsTest, OtherCodeAddsThroughTheListsOwnOperation) {
    AddToUserList(*session, UserListKind::Ignore, "*!*@flood.example");
    // Removing with empty text removes nothing and shows nothing.
    RemoveFromUserList(*session, UserListKind::Ignore, "");
    EXPECT_EQ(masks(UserListKind::Ignore), (Lines{"*!*@flood.example"}));
    EXPECT_EQ(shownAll(), (Lines{"* 12 clStatus Added *!*@flood.example to ignore list"}));
}

TEST_F(UserListCommandsTest, NotifyListAndItsStoredSection) {
    writeProfile("[Notify]\nCount=2\n1=zed\n2=amy\n");
    type("", "/notify bob");
    type("", "/notify Bob");
    type("", "/notify -d carl");
    EXPECT_EQ(shownAll(),
              (Lines{"* 14 clNotify bob has been added to the notify list",
                     "* 13 clError Bob is already on the notify list", "* 0 clOutputFg -",
                     "* 13 clError carl not found in the notify list", "* 0 clOutputFg -"}));
    EXPECT_EQ(session->Notify().Entries(), (Lines{"bob"}));
    // The saved section joins the entries already in the file with bob, in sorted order, while the
    // live list holds only bob.
    EXPECT_EQ(stored("Notify"), (Lines{"amy", "bob", "zed"}));
    // The spaces around the nick are dropped, and -D works like -d.
    type("", "/notify -D  bob ");
    EXPECT_EQ(shownAll(), (Lines{"* 14 clNotify bob has been removed from the notify list"}));
    EXPECT_TRUE(session->Notify().Entries().empty());
    EXPECT_EQ(stored("Notify"), (Lines{"amy", "zed"}));
    type("", "/notify -x amy");
    type("", "/notify");
    EXPECT_EQ(shownAll(), Lines{});
}

TEST_F(UserListCommandsTest, MonitorEntriesAndWhatIsSaved) {
    type("", "/monitor -p #keep");
    type("", "/monitor #temp");
    type("", "/monitor #c");
    type("", "/monitor -P #C");
    type("", "/monitor -r #temp");
    // "-P #C" turns the existing #c entry persistent and shows the name as typed.
    EXPECT_EQ(shownAll(), (Lines{"* 12 clStatus #keep on MONITOR :: Persistent",
                                 "* 12 clStatus #temp on MONITOR :: Non-persistent",
                                 "* 12 clStatus #c on MONITOR :: Non-persistent",
                                 "* 12 clStatus #C on MONITOR :: Persistent",
                                 "* 12 clStatus #temp on MONITOR :: Removed"}));
    EXPECT_TRUE(session->FindWindow("#c")->Monitored());
    EXPECT_FALSE(session->IsMonitored("#temp"));
    // Destroying the session saves only the persistent entries, in sorted order.
    session.reset();
    EXPECT_EQ(stored("Monitor"), (Lines{"#C", "#keep"}));
}

} // namespace
} // namespace kelrin::test
