/*
 * Tests the nick list and ops panel of a channel window built by the ChildFormTest fixture. It
 * covers member counts, the user's own status and the panel visibility it drives, row colours, the
 * buttons read from the profile's [OpsPanel] section, how clicks on them reach the host, and how
 * OpsButtonEditor edits are written back when the window is destroyed. Each test opens the channel
 * through channel(), fills the list with listNicks or Nicks().Add, and changes modes through
 * mode(). Results are read from the fixture's view, console, input focus and recorded host calls.
 */
#include "ChildFormFixture.h"
#include "base/AtomicFile.h"
#include "ui/OpsButtonEditor.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;
using Mode = OpsButtonEditor::Mode;

class ChildNickListTest : public ChildFormTest {
protected:
    // Every test calls this first, because all the helpers below go through window.
    TChildForm& channel() { return open("#kelrin", TWindowKind::wtChannel); }
    // adding chooses between gaining and losing the status. The host's prefixes go along so the
    // list can apply the change to the right entry.
    void mode(std::string_view nick, NickStatus status, bool adding) {
        window->Nicks().SetStatus(nick, status, adding, host.prefixes);
    }
    // Each button as its definition and command.
    Lines buttons() const {
        Lines lines;
        // The string has the same form as a BtnN profile value. A button "@Op them" with command
        // "/mode # +o $1" gives "@Op them:/mode # +o $1", and a button without a command ends in a
        // bare ':'.
        for (const TOpsButton& button : window->OpsPanel().Buttons())
            lines.push_back(button.Definition() + ":" + button.Command);
        return lines;
    }
    // Matches the displayed caption, not the definition. "@Kick User" is found as "Kick User", and
    // a "@@" button is found as "Give Ops" or "Take Ops". The first match wins.
    void click(const std::string& caption) {
        const TOpsPanel& panel = window->OpsPanel();
        for (std::size_t i = 0; i < panel.Buttons().size(); ++i) {
            if (panel.Caption(i) == caption)
                return window->OpsButtonClick(i);
        }
        // Reached only when no caption matched, so a misspelt caption fails the test instead of
        // clicking nothing.
        FAIL() << "no button " << caption;
    }
};

// listNicks replaces the whole list, so after {"solo"} the count is 1, not 4. The count text is
// never made singular.
TEST_F(ChildNickListTest, TheMemberCountFollowsJoinsPartsAndNames) {
    channel();
    listNicks({"@me", "bob", "carl"});
    EXPECT_EQ(view.memberCount, "3 members");
    window->Nicks().Add("dave", "d@h", false, false);
    EXPECT_EQ(view.memberCount, "4 members");
    window->Nicks().Remove("bob");
    EXPECT_EQ(view.memberCount, "3 members");
    listNicks({"solo"});
    EXPECT_EQ(view.memberCount, "1 members");
}

// ownWord is the user's own list entry with its prefixes. status is the expected flags, and panel
// and operatorButtons are the expected visibility. opsPanelSetting adds OpsPanel=1 to the profile.
struct OwnStatusCase {
    const char* name;
    const char* ownWord;
    bool opsPanelSetting;
    TOwnStatus status;
    bool panel;
    bool operatorButtons;
};

void PrintTo(const OwnStatusCase& c, std::ostream* out) {
    *out << c.name;
}

class OwnStatusTest : public ChildNickListTest,
                      public testing::WithParamInterface<OwnStatusCase> {};

// Across the table the panel shows for half-op, op and owner, or when OpsPanel=1 is set, while
// operator buttons show only for half-op, op and owner. Voice alone shows nothing, '&' alone sets
// no flag, "&@" gives op only, and an entry that is not the user's leaves the status empty.
TEST_P(OwnStatusTest, TheOwnEntryGivesTheFlagsAndThePanel) {
    const OwnStatusCase& c = GetParam();
    // An empty profile leaves the OpsPanel setting absent rather than off.
    writeProfile(c.opsPanelSetting ? "[Misc]\r\nOpsPanel=1\r\n" : "");
    channel();
    listNicks({c.ownWord, "@bob"});
    EXPECT_EQ(window->OwnStatus(), c.status);
    EXPECT_EQ(window->OpsPanel().Visible(), c.panel);
    EXPECT_EQ(window->OpsPanel().OperatorButtonsVisible(), c.operatorButtons);
}

// Flags: op, voice, half-op, owner.
INSTANTIATE_TEST_SUITE_P(
    Status, OwnStatusTest,
    testing::Values(OwnStatusCase{"plain", "me", false, {}, false, false},
                    OwnStatusCase{"plainWithPanelOn", "me", true, {}, true, false},
                    OwnStatusCase{"voice", "+me", false, {false, true, false, false}, false, false},
                    OwnStatusCase{"halfOp", "%me", false, {false, false, true, false}, true, true},
                    OwnStatusCase{"op", "@me", false, {true, false, false, false}, true, true},
                    OwnStatusCase{"owner", "~me", false, {false, false, false, true}, true, true},
                    OwnStatusCase{
                        "adminAndOp", "&@me", false, {true, false, false, false}, true, true},
                    OwnStatusCase{"adminOnly", "&me", false, {}, false, false},
                    OwnStatusCase{"notListed", "someone", false, {}, false, false}),
    [](const testing::TestParamInfo<OwnStatusCase>& info) { return std::string(info.param.name); });

// The status and the panel follow a later mode change without the list being sent again.
TEST_F(ChildNickListTest, OwnStatusFollowsModesOnTheUser) {
    channel();
    listNicks({"me", "bob"});
    mode("me", NickStatus::Op, true);
    EXPECT_TRUE(window->OwnStatus().Op);
    EXPECT_TRUE(window->OpsPanel().Visible());
    mode("me", NickStatus::Op, false);
    EXPECT_EQ(window->OwnStatus(), TOwnStatus{});
    EXPECT_FALSE(window->OpsPanel().Visible());
}

TEST_F(ChildNickListTest, RowColoursGoByIgnoreThenNotifyThenStatus) {
    // Each named colour gets a different red value, so every expected colour identifies which rule
    // chose it.
    const std::vector<std::pair<NamedColor, TColor>> named{
        {NamedColor::clNickListFG, rgb(1, 0, 0)},      {NamedColor::clNickListOps, rgb(2, 0, 0)},
        {NamedColor::clNickListHalfOps, rgb(3, 0, 0)}, {NamedColor::clNickListVoice, rgb(4, 0, 0)},
        {NamedColor::clNickListOwner, rgb(5, 0, 0)},   {NamedColor::clNickListNotify, rgb(6, 0, 0)},
        {NamedColor::clNickListIgnored, rgb(7, 0, 0)}};
    for (const auto& [name, color] : named)
        colors.Set(name, color);
    // Ignoring matches the full "nick!user@host", so troll needs the address passed to Add below.
    // Notify matches the nick alone.
    host.ignored = {"troll!t@h"};
    host.notified = {"pal"};
    channel();
    listNicks({"~own", "&adm", ".dot", "@op", "%half", "+voice", "plain"});
    window->Nicks().Add("troll", "t@h", false, false);
    window->Nicks().Add("pal", "p@h", false, false);
    mode("troll", NickStatus::Op, true);
    mode("pal", NickStatus::Op, true);

    // Rows come back ordered by status rank and then by name, not in the order they were added.
    // '.', '~' and '&' all take the owner colour. An ignored or notified op keeps its '@' but
    // takes the ignore or notify colour, with ignore checked first.
    const std::vector<std::pair<std::string, TColor>> expected{
        {".dot", rgb(5, 0, 0)},  {"~own", rgb(5, 0, 0)},   {"&adm", rgb(5, 0, 0)},
        {"@op", rgb(2, 0, 0)},   {"@pal", rgb(6, 0, 0)},   {"@troll", rgb(7, 0, 0)},
        {"%half", rgb(3, 0, 0)}, {"+voice", rgb(4, 0, 0)}, {"plain", rgb(1, 0, 0)}};
    std::vector<std::pair<std::string, TColor>> drawn;
    for (std::size_t row = 0; row < window->Nicks().Count(); ++row)
        drawn.emplace_back(window->Nicks().DisplayText(row), window->NickColor(row));
    EXPECT_EQ(drawn, expected);
}

TEST_F(ChildNickListTest, WithoutColorNickListEveryRowHasTheListColour) {
    colors.Set(NamedColor::clNickListFG, rgb(1, 2, 3));
    colors.Set(NamedColor::clNickListOps, rgb(9, 9, 9));
    // ColorNickList=0 turns off the status colours, so even "@op" uses clNickListFG.
    writeProfile("[Layout]\r\nColorNickList=0\r\n");
    channel();
    listNicks({"@op", "+voice", "plain"});
    EXPECT_FALSE(view.layout.ColorNickList);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(window->NickColor(row), rgb(1, 2, 3));
    // The colour stored in the item is checked as well as the one NickColor reports.
    EXPECT_EQ(window->Nicks().At(0).Item.Color, rgb(1, 2, 3));
}

TEST_F(ChildNickListTest, AnEmptyOpsPanelSectionGivesTheFourDefaultButtons) {
    // An [OpsPanel] section with no keys still yields the four default buttons. BanMode=3 from
    // [Misc] appears as the "3" in the ban command, and the "@@" button has no command and shows
    // as "Give Ops".
    writeProfile("[Misc]\r\nBanMode=3\r\n[OpsPanel]\r\n");
    channel();
    EXPECT_EQ(buttons(),
              (Lines{"Mode/Topic:/chanmode", "@@:", "@Kick User:/kick # $1 $?=\"Enter a reason\"",
                     "@Kick/Ban:/ban # $1 3 |/kick # $1 $?=\"Enter a reason\""}));
    EXPECT_EQ(window->OpsPanel().Caption(1), "Give Ops");
}

TEST_F(ChildNickListTest, AMissingButtonKeySaysNoCommandIsAssigned) {
    // Count=3 with no Btn1 gives a placeholder definition "Btn1" whose command names the button
    // counting from one. "Btn2=Who" has no ':' and gets an empty command. The leading '@' of Btn0
    // makes it operator-only.
    writeProfile("[OpsPanel]\r\nCount=3\r\nBtn0=@Op them:/mode # +o $1\r\nBtn2=Who\r\n");
    channel();
    EXPECT_EQ(buttons(), (Lines{"@Op them:/mode # +o $1",
                                "Btn1:/display *** No command assigned to button 2", "Who:"}));
    EXPECT_TRUE(window->OpsPanel().Buttons()[0].OperatorOnly);
}

TEST_F(ChildNickListTest, OperatorButtonsNeedOpsOrOwner) {
    colors.Set(NamedColor::clError, rgb(0xFF, 0, 0));
    colors.Set(NamedColor::clOutputFg, rgb(0, 0, 1));
    channel();
    // Half-op is enough to show the operator buttons but not to run them.
    listNicks({"%me", "bob"});
    window->Nicks().Select(1);
    click("Kick User");
    // A refused operator button writes the message and a "-" line to the console and executes
    // nothing.
    ASSERT_EQ(consoleLines(), (Lines{"You need ops for this command", "-"}));
    EXPECT_EQ(console.RawLine(0).Parts[0].Glyph, 13);
    EXPECT_EQ(console.RawLine(0).Parts[1].FgColor, rgb(0xFF, 0, 0));
    EXPECT_EQ(console.RawLine(1).Parts[0].FgColor, rgb(0, 0, 1));
    EXPECT_TRUE(host.calls.empty());

    // Mode/Topic is not operator-only, so it runs for a half-op. After gaining owner, Kick User
    // runs too. Each call passes the selected nick, the channel and the raw command.
    click("Mode/Topic");
    mode("me", NickStatus::Owner, true);
    click("Kick User");
    EXPECT_EQ(host.calls,
              (Lines{"ExecuteWithParams [bob] #kelrin /chanmode",
                     "ExecuteWithParams [bob] #kelrin /kick # $1 $?=\"Enter a reason\""}));
}

TEST_F(ChildNickListTest, GiveTakeOpsOffersWhatTheClickedMemberLacks) {
    channel();
    // The list sorts as ~boss, @bob, @me, +carl, dave, so rows 3 and 4 are carl and dave, and
    // focused rows 1 and 0 are bob and boss.
    listNicks({"@me", "~boss", "@bob", "+carl", "dave"});
    window->Nicks().Select(3);
    window->Nicks().Select(4);
    window->Nicks().SetFocused(1); // @bob
    // The caption follows the focused row: an op gets "Take Ops" and an owner without op gets
    // "Give Ops". The command still goes to the selected rows [carl dave], and the click returns
    // input focus to the input line.
    window->NickListClick();
    EXPECT_EQ(input.focused, 1);
    click("Take Ops");
    window->Nicks().SetFocused(0); // ~boss, an owner without operator status
    window->NickListClick();
    click("Give Ops");
    mode("boss", NickStatus::Op, true);
    // Captions are recomputed on a click, so boss gaining op shows "Take Ops" only after
    // NickListClick.
    window->NickListClick();
    EXPECT_EQ(window->OpsPanel().Caption(1), "Take Ops");
    // The mode command always has nine 'o's and $1 to $9, whatever the number of selected members.
    EXPECT_EQ(host.calls,
              (Lines{"ExecuteWithParams [carl dave] #kelrin /mode # -ooooooooo $1 $2 $3 $4 $5 $6 "
                     "$7 $8 $9",
                     "ExecuteWithParams [carl dave] #kelrin /mode # +ooooooooo $1 $2 $3 $4 $5 $6 "
                     "$7 $8 $9"}));
}

TEST_F(ChildNickListTest, EditedButtonsAreWrittenWhenTheWindowGoes) {
    writeProfile("[OpsPanel]\r\nCount=2\r\nBtn0=Who:/whois $1\r\nBtn1=@@:\r\n[Other]\r\nKey=1\r\n");
    channel();
    // Add appends the new button. Edit offers every caption in order and fills Caption and Command
    // from the chosen button. Renaming it to "@@" turns it into a give/take ops button. Delete of
    // choice 1 removes the original "@@".
    OpsButtonEditor add(window->OpsPanel(), Mode::Add);
    add.Caption = "@Voice";
    add.Command = "/mode # +v $1";
    EXPECT_TRUE(add.Accept());
    OpsButtonEditor edit(window->OpsPanel(), Mode::Edit);
    EXPECT_EQ(edit.Choices(), (Lines{"Who", "@@", "@Voice"}));
    edit.Choose(0);
    EXPECT_EQ(edit.Caption, "Who");
    EXPECT_EQ(edit.Command, "/whois $1");
    edit.Caption = "@@";
    EXPECT_TRUE(edit.Accept());
    EXPECT_TRUE(window->OpsPanel().Buttons()[0].GiveTakeOps);
    OpsButtonEditor remove(window->OpsPanel(), Mode::Delete);
    remove.Choose(1);
    EXPECT_TRUE(remove.Accept());
    // The buttons are written only when the window is destroyed. The [OpsPanel] section is
    // rewritten after the other sections, with a blank line before it, and [Other] is kept.
    window.reset();
    EXPECT_EQ(readWholeFile(profile).bytes,
              "[Other]\r\nKey=1\r\n\r\n[OpsPanel]\r\nCount=2\r\nBtn0=@@:\r\nBtn1=@Voice:/mode # +v "
              "$1\r\n");
}

TEST_F(ChildNickListTest, AWindowThatChangedNoButtonLeavesTheProfileAlone) {
    writeProfile("[Misc]\r\nMemberCount=1\r\n");
    channel();
    // With no button changed, the profile stays byte for byte as it was, even though it has no
    // [OpsPanel] section.
    window.reset();
    EXPECT_EQ(readWholeFile(profile).bytes, "[Misc]\r\nMemberCount=1\r\n");
}

TEST_F(ChildNickListTest, TheEditorRefusesACaptionTheProfileCouldNotGiveBack) {
    channel();
    OpsButtonEditor add(window->OpsPanel(), Mode::Add);
    // A ':' in the caption would split differently when the "caption:command" value is read back,
    // so Accept refuses it.
    add.Caption = "a:b";
    EXPECT_FALSE(add.Accept());
    OpsButtonEditor edit(window->OpsPanel(), Mode::Edit);
    EXPECT_FALSE(edit.Accept()); // nothing chosen
    // An out-of-range choice selects nothing. After all the refusals the panel still holds the
    // four defaults and is not marked modified, so closing would write nothing.
    edit.Choose(9);
    EXPECT_EQ(edit.Chosen(), std::nullopt);
    EXPECT_EQ(window->OpsPanel().Buttons().size(), 4u);
    EXPECT_FALSE(window->OpsPanel().Modified());
}

} // namespace
} // namespace kelrin::test
