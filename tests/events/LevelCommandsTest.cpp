/*
 * Checks EventsFile's level commands against a real INI file in a temporary folder: switching a
 * level found by part of its name, adding and removing user masks, and the global events switch.
 * Each test starts from kTwoLevels, calls one or more commands on the EventsFile, and checks the
 * returned LevelReport, the model it reloads and the exact file text. The text comparisons show
 * that a write keeps the comment line, CRLF line ends and section order, and adds a key only where
 * one is missing.
 */
#include "EventsTestFile.h"
#include "events/EventsFile.h"

#include <gtest/gtest.h>

namespace kelrin {

// Lets gtest print a report as its kind and quoted text; the array is indexed by the enum's value,
// so its order must follow the Kind enumerators None, Status, Error, Notify.
void PrintTo(const LevelReport& report, std::ostream* out) {
    static const char* kinds[] = {"None", "Status", "Error", "Notify"};
    *out << kinds[static_cast<int>(report.kind)] << " \"" << report.text << '"';
}

namespace {

using Kind = LevelReport::Kind;

// Friends has an Enabled key set to 1, while MyOps has none, which the first test expects to read
// as disabled; MyOps lists two masks and one entry, and Friends lists no users.
const std::string kTwoLevels = "; switched from the client\r\n"
                               "[Levels]\r\nCount=2\r\nLevel1=Friends\r\nLevel2=MyOps\r\n"
                               "FriendsEnabled=1\r\n"
                               "[MyOps]\r\nUserCount=2\r\nUser1=*!*@a\r\nUser2=*!*@b\r\n"
                               "EventCount=1\r\nEvent1=ON JOIN:#:/echo hi\r\n"
                               "[Friends]\r\nUserCount=0\r\n";

class LevelCommandsTest : public testing::Test {
protected:
    // The file member is declared before events, so the file is written before EventsFile is built
    // over its path.
    LevelCommandsTest()
        : file(kTwoLevels) {}
    // Levels come in the order of the Level keys: index 0 is Friends and index 1 is MyOps.
    bool levelEnabled(std::size_t index) { return events.model()->levels()[index].enabled; }
    std::vector<std::string> users(std::size_t index) {
        return events.model()->levels()[index].users;
    }

    test::EventsTestFile file;
    EventsFile events{file.path};
};

TEST_F(LevelCommandsTest, SwitchesTheFirstLevelWhoseNameContainsTheText) {
    EXPECT_FALSE(levelEnabled(1));
    // "ops" is found inside "MyOps", and the report gives the level's full name.
    EXPECT_EQ(events.EnableLevel("ops", false), (LevelReport{Kind::Status, "Level MyOps enabled"}));
    EXPECT_TRUE(levelEnabled(1)) << "takes effect at the next event";
    // "i" does not occur in "MyOps", so the first level containing it is Friends.
    EXPECT_EQ(events.DisableLevel("i", false),
              (LevelReport{Kind::Status, "Level Friends disabled"}));
    EXPECT_FALSE(levelEnabled(0));
    // The quiet flag turns the Status report into an empty one, and the upper-case "MYOPS" still
    // finds MyOps.
    EXPECT_EQ(events.DisableLevel("MYOPS", true), LevelReport{});
    EXPECT_FALSE(levelEnabled(1));
    // A key that was missing is added after the existing ones in the Levels section, and the rest
    // of the file is left byte for byte.
    EXPECT_EQ(file.text(), "; switched from the client\r\n"
                           "[Levels]\r\nCount=2\r\nLevel1=Friends\r\nLevel2=MyOps\r\n"
                           "FriendsEnabled=0\r\nMyOpsEnabled=0\r\n"
                           "[MyOps]\r\nUserCount=2\r\nUser1=*!*@a\r\nUser2=*!*@b\r\n"
                           "EventCount=1\r\nEvent1=ON JOIN:#:/echo hi\r\n"
                           "[Friends]\r\nUserCount=0\r\n");
}

TEST_F(LevelCommandsTest, AnUnknownLevelIsAnErrorUnlessQuiet) {
    // An empty name is reported as not found, in the same way as a name that no level contains.
    for (std::string_view name : {"voice", ""}) {
        EXPECT_EQ(events.EnableLevel(name, false),
                  (LevelReport{Kind::Error, "Level \"" + std::string(name) + "\" not found"}));
        EXPECT_EQ(events.DisableLevel(name, true), LevelReport{});
    }
    EXPECT_EQ(file.text(), kTwoLevels);
}

TEST_F(LevelCommandsTest, ALevelWhoseNameCannotBeAKeyIsNotReportedSwitched) {
    // This file has LF line ends, and its only level name contains '=', so a NameEnabled key
    // cannot be written for it.
    file.write("[Levels]\nCount=1\nLevel1=a=b\n");
    EXPECT_EQ(
        events.EnableLevel("a=", false),
        (LevelReport{Kind::Error, "Level \"a=b\" cannot be switched: its name cannot be a key"}));
    EXPECT_EQ(file.text(), "[Levels]\nCount=1\nLevel1=a=b\n");
}

TEST_F(LevelCommandsTest, AddsAndRemovesUserMasks) {
    EXPECT_EQ(events.AddLevelUser("my", "*!*@c"),
              (LevelReport{Kind::Notify, "*!*@c has been added to level MyOps"}));
    EXPECT_EQ(users(1), (std::vector<std::string>{"*!*@a", "*!*@b", "*!*@c"}));
    // A mask that differs only in case counts as already listed: the report still reads "added",
    // but no fourth user appears.
    EXPECT_EQ(events.AddLevelUser("MyOps", "*!*@C"),
              (LevelReport{Kind::Notify, "*!*@C has been added to level MyOps"}));
    EXPECT_EQ(users(1).size(), 3u) << "already listed without regard to case";

    EXPECT_EQ(events.RemoveLevelUser("myops", "*!*@A"),
              (LevelReport{Kind::Notify, "*!*@A has been removed from level MyOps"}));
    EXPECT_EQ(users(1), (std::vector<std::string>{"*!*@b", "*!*@c"}));
    // After a removal the remaining masks are renumbered from User1, UserCount drops, and the old
    // last key does not remain.
    EXPECT_NE(file.text().find("UserCount=2\r\nUser1=*!*@b\r\nUser2=*!*@c\r\n"), std::string::npos);
    EXPECT_EQ(file.text().find("User3"), std::string::npos);
    // Removing a mask the level does not hold still gives a Notify report.
    EXPECT_EQ(events.RemoveLevelUser("my", "*!*@zzz").kind, Kind::Notify) << "reported anyway";
}

TEST_F(LevelCommandsTest, LevelNamesMayStartWithAStatusCharacter) {
    // The second level's name starts with '@'; "op" still finds it by substring.
    file.write("[Levels]\nCount=2\nLevel1=Friends\nLevel2=@Ops\n[@Ops]\nUserCount=0\n");
    EXPECT_EQ(events.AddLevelUser("op", "*!*@x"),
              (LevelReport{Kind::Notify, "*!*@x has been added to level @Ops"}));
    EXPECT_EQ(users(1), (std::vector<std::string>{"*!*@x"}));
    std::string before = file.text();
    // When AddLevelUser finds no level it returns an empty report, and the file is not changed.
    EXPECT_EQ(events.AddLevelUser("voice", "*!*@x"), LevelReport{});
    EXPECT_EQ(events.AddLevelUser("", "*!*@x"), LevelReport{});
    EXPECT_EQ(file.text(), before);
}

TEST_F(LevelCommandsTest, AFileThatCannotBeReadIsNotWrittenOver) {
    // Making a folder at the events path means the file cannot be read; each command must report
    // failure and leave the folder in place rather than write over it.
    EventsFile unreadable(file.temp / "folder.ini");
    std::filesystem::create_directory(unreadable.path());
    EXPECT_EQ(unreadable.EnableLevel("ops", false).kind, Kind::Error);
    EXPECT_EQ(unreadable.AddLevelUser("ops", "*!*@x").kind, Kind::Error);
    EXPECT_FALSE(unreadable.SetEventsEnabled(false));
    EXPECT_TRUE(std::filesystem::is_directory(unreadable.path()));
}

// enabled() is true when the file sets no global switch; after SetEventsEnabled(false) the stored
// setting itself reads false.
TEST_F(LevelCommandsTest, SetEventsWritesTheGlobalSwitch) {
    EXPECT_TRUE(events.model()->enabled());
    ASSERT_TRUE(events.SetEventsEnabled(false));
    EXPECT_FALSE(events.model()->enabled());
    EXPECT_EQ(events.model()->enabledSetting(), false);
}

} // namespace
} // namespace kelrin
