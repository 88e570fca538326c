/*
 * Tests the nick list: rows ordered by status rank and then by text without regard to case, one
 * entry per nick, NAMES listings, status changes, renames and parts, and how selection, focus and
 * the top row follow them. The fixture attaches a MirrorView before anything is listed. Every
 * change the list announces is replayed on the view's own rows and compared with the list. As a
 * result, each test here also checks the change notifications. The helpers names, join and mode
 * wrap the list calls that the tests repeat.
 */
#include "ui/NickList.h"

#include "ui/SortNickList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace kelrin::test {
namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<std::size_t>;
using Kind = NickListChange::Kind;

// The order gives owner, admin, op, half-op and voice, matching the status bits 32, 16, 8, 4 and 2
// used below; a 0 in a slot means that status has no symbol.
const TPrefixChars kPrefixes{'~', '&', '@', '%', '+'};

// Reads the list's own text for each row, top to bottom; this is the truth that the mirror and the
// expectations are compared against.
Texts displayTexts(const NickList& list) {
    Texts texts;
    for (std::size_t i = 0; i < list.Count(); ++i)
        texts.push_back(list.DisplayText(i));
    return texts;
}

// A view that keeps rows of its own, changed one at a time as told, the way a list widget
// does; after every change they must be the list's rows.
class MirrorView : public NickListView {
public:
    explicit MirrorView(const NickList& list)
        : m_list(list) {}

    // Checks that changes never nest, and that a row being removed or moved exists before the
    // change happens.
    void nickListChanging(const NickListChange& change) override {
        EXPECT_FALSE(m_inChange) << "a change began inside another";
        m_inChange = true;
        if (change.What == Kind::Remove || change.What == Kind::Move) {
            EXPECT_LT(change.Row, rows.size());
        }
    }
    // Replays the finished change on the mirror rows. Insert, Move and Update read the new text
    // from the list at the row it now occupies, so a Move's To is its row after the move. The
    // mirror must then equal the list exactly.
    void nickListChanged(const NickListChange& change) override {
        m_inChange = false;
        changes.push_back(change);
        switch (change.What) {
        case Kind::Insert:
            rows.insert(rows.begin() + at(change.Row), m_list.DisplayText(change.Row));
            break;
        case Kind::Remove:
            rows.erase(rows.begin() + at(change.Row));
            break;
        case Kind::Move:
            rows.erase(rows.begin() + at(change.Row));
            rows.insert(rows.begin() + at(change.To), m_list.DisplayText(change.To));
            break;
        case Kind::Update:
            // at() throws on an Update for a row the mirror lacks, so the failure is reported
            // instead of writing past the end.
            rows.at(change.Row) = m_list.DisplayText(change.Row);
            break;
        case Kind::Reset:
            rows = displayTexts(m_list);
            break;
        }
        EXPECT_EQ(rows, displayTexts(m_list));
    }
    void nickSelectionChanged() override { ++selectionChanges; }
    void nickTopRowChanged() override { ++topRowChanges; }

    Texts rows;
    std::vector<NickListChange> changes;
    int selectionChanges = 0;
    int topRowChanges = 0;

private:
    // Converts a row to a signed offset for iterator arithmetic.
    static std::ptrdiff_t at(std::size_t row) { return static_cast<std::ptrdiff_t>(row); }

    const NickList& m_list;
    bool m_inChange = false;
};

class NickListTest : public testing::Test {
protected:
    // The view is attached in the constructor, so even the first listing is mirrored and checked.
    NickListTest() { list.SetView(&view); }

    // Performs a whole listing. EndNames closes it, so the next names() call starts a fresh
    // listing that clears the list.
    void names(std::string_view words, const TPrefixChars& prefixes = kPrefixes) {
        list.AddNames(words, prefixes);
        list.EndNames();
    }
    // Joins with a fixed address; for a nick already listed, Add returns nullptr and keeps the old
    // entry.
    void join(std::string_view nick) { list.Add(nick, "u@h", false, false); }
    void mode(std::string_view nick, NickStatus status, bool adding) {
        EXPECT_TRUE(list.SetStatus(nick, status, adding, kPrefixes)) << nick;
    }
    // Dereferences Find without checking, so the nick must be listed.
    std::size_t rowOf(std::string_view nick) const { return list.RowOf(*list.Find(nick)); }

    NickList list;
    MirrorView view{list};
};

// The second listing replaces the first entirely. Case is ignored, so "alice" comes before "Zed",
// and "[x]" comes before "alice".
TEST_F(NickListTest, OrdersByStatusRankThenByTextWithoutRegardToCase) {
    names("bob @carol +dave _eve ~frank %gina");
    EXPECT_EQ(displayTexts(list), (Texts{"~frank", "@carol", "%gina", "+dave", "_eve", "bob"}));

    names("Zed &ann .dot [x] alice ~Bob @carl @Amy");
    EXPECT_EQ(displayTexts(list),
              (Texts{".dot", "~Bob", "&ann", "@Amy", "@carl", "[x]", "alice", "Zed"}));
}

// Add, Find and duplicate checks all ignore case, so "BOB" is refused and "Bob" finds "bob".
// Status 1 is the member bit that every entry carries.
TEST_F(NickListTest, JoinsTakeTheirPlaceInOrderAndOneNickHasOneEntry) {
    names("@op carl");
    join("bob");
    join("Dave");
    join("_x");
    EXPECT_EQ(list.Add("BOB", "other@h", false, false), nullptr);
    EXPECT_EQ(displayTexts(list), (Texts{"@op", "_x", "bob", "carl", "Dave"}));
    const NickListEntry* bob = list.Find("Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->Item.Nick, "bob");
    EXPECT_EQ(bob->Item.Address, "u@h");
    EXPECT_EQ(bob->Item.Status, 1);
}

// Only the highest status symbol is shown. Taking op away reveals the voice symbol. Clearing
// Member still leaves status 1, and an unknown nick makes SetStatus return false.
TEST_F(NickListTest, OperatorAndVoiceShowsTheOperatorThenTheVoiceAsEachGoes) {
    names("bob carl zed");
    mode("zed", NickStatus::Voice, true);
    mode("zed", NickStatus::Op, true);
    EXPECT_EQ(displayTexts(list), (Texts{"@zed", "bob", "carl"}));
    mode("zed", NickStatus::Op, false);
    EXPECT_EQ(displayTexts(list), (Texts{"+zed", "bob", "carl"}));
    mode("zed", NickStatus::Voice, false);
    mode("zed", NickStatus::Member, false);
    EXPECT_EQ(displayTexts(list), (Texts{"bob", "carl", "zed"}));
    EXPECT_EQ(list.Find("zed")->Item.Status, 1);
    EXPECT_FALSE(list.SetStatus("nobody", NickStatus::Op, true, kPrefixes));
}

// Traced: bob, carl, dave and zed are rows 0 to 3. Opping zed moves it from row 3 to row 0 and
// then updates row 0. That leaves carl at row 2, and voicing carl moves it to row 1, just under
// @zed.
TEST_F(NickListTest, AStatusChangeIsOneMoveAndOneUpdate) {
    names("bob carl dave zed");
    view.changes.clear();
    mode("zed", NickStatus::Op, true);
    mode("carl", NickStatus::Voice, true);
    EXPECT_EQ(view.changes,
              (std::vector<NickListChange>{
                  {Kind::Move, 3, 0}, {Kind::Update, 0}, {Kind::Move, 2, 1}, {Kind::Update, 1}}));
}

// word is fed to AddNames; display, nick and status are what the single resulting entry must show,
// hold and carry.
struct NamesCase {
    const char* name;
    const char* word;
    TPrefixChars prefixes;
    const char* display;
    const char* nick;
    std::uint8_t status;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const NamesCase& c, std::ostream* out) {
    *out << c.name;
}

class NamesWordTest : public testing::TestWithParam<NamesCase> {};

// Each word is added to a fresh list with no EndNames; the symbols are read in any order.
TEST_P(NamesWordTest, EveryLeadingStatusSymbolSetsItsStatusAndLeavesTheNick) {
    const NamesCase& c = GetParam();
    NickList list;
    list.AddNames(c.word, c.prefixes);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.DisplayText(0), c.display);
    EXPECT_EQ(list.At(0).Item.Nick, c.nick);
    EXPECT_EQ(list.At(0).Item.Status, c.status);
}

// Status bits: 1 member, 2 voice, 4 half-op, 8 op, 16 admin, 32 owner.
INSTANTIATE_TEST_SUITE_P(
    Words, NamesWordTest,
    testing::Values(NamesCase{"plain", "bob", kPrefixes, "bob", "bob", 1},
                    NamesCase{"op", "@bob", kPrefixes, "@bob", "bob", 1 | 8},
                    NamesCase{"opAndVoice", "@+bob", kPrefixes, "@bob", "bob", 1 | 8 | 2},
                    NamesCase{"lowestFirst", "+@bob", kPrefixes, "@bob", "bob", 1 | 8 | 2},
                    NamesCase{"all", "~&@%+bob", kPrefixes, "~bob", "bob", 63},
                    NamesCase{"unknownSymbols", "@+bob", TPrefixChars{}, "@bob", "bob", 1},
                    NamesCase{"serversOwnSymbol", "!bob", TPrefixChars{'!', 0, '@', 0, '+'}, "!bob",
                              "bob", 1 | 32},
                    NamesCase{"ownerAsDot", ".bob", TPrefixChars{'.', '&', '@', '%', '+'}, ".bob",
                              "bob", 1 | 32}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

// The first AddNames of a listing clears "me", which then comes back as "@me". A later "+bob" in
// the same listing replaces bob's entry instead of adding one, and a lone "@" adds nothing. After
// EndNames, the next reply clears again, and its leading ":" is not part of the nick.
TEST_F(NickListTest, TheFirstNamesReplyOfAListingClearsTheList) {
    join("me");
    list.AddNames("@me bob", kPrefixes);
    list.AddNames("carl +bob @ ", kPrefixes);
    EXPECT_EQ(displayTexts(list), (Texts{"@me", "+bob", "carl"}));
    EXPECT_TRUE(list.Listing());
    list.EndNames();
    list.AddNames(":dave", kPrefixes);
    EXPECT_EQ(displayTexts(list), Texts{"dave"});
}

// carl, selected at row 1, becomes "@aaron" at row 0, and the selection follows it. A rename that
// changes only case updates the stored spelling.
TEST_F(NickListTest, ARenameKeepsTheSymbolAndMovesTheEntry) {
    names("@bob @carl dave");
    list.Select(rowOf("carl"));
    EXPECT_TRUE(list.Rename("carl", "aaron"));
    EXPECT_EQ(displayTexts(list), (Texts{"@aaron", "@bob", "dave"}));
    EXPECT_EQ(list.Find("carl"), nullptr);
    EXPECT_EQ(list.Selected(), Rows{0});
    EXPECT_TRUE(list.Rename("dave", "Dave"));
    EXPECT_EQ(list.Find("dave")->Item.Nick, "Dave");
    EXPECT_FALSE(list.Rename("nobody", "x"));
}

// Renaming onto a listed nick leaves the renamed entry only, with bob's "@" and the new spelling.
TEST_F(NickListTest, ARenameOntoAListedNickLeavesOneEntry) {
    names("@bob carl");
    EXPECT_TRUE(list.Rename("bob", "CARL"));
    EXPECT_EQ(displayTexts(list), Texts{"@CARL"});
}

// A status whose slot is 0 sets the bit but changes no text. With no symbols known, "@sam" keeps
// its listed text after being opped.
TEST_F(NickListTest, AStatusWithoutAKnownSymbolChangesNothingShown) {
    names("bob");
    const TPrefixChars noHalfOp{'~', '&', '@', 0, '+'};
    EXPECT_TRUE(list.SetStatus("bob", NickStatus::HalfOp, true, noHalfOp));
    EXPECT_EQ(displayTexts(list), Texts{"bob"});
    EXPECT_TRUE(list.At(0).Item.Has(NickStatus::HalfOp));
    names("@sam", TPrefixChars{});
    EXPECT_TRUE(list.SetStatus("sam", NickStatus::Op, true, TPrefixChars{}));
    EXPECT_EQ(displayTexts(list), Texts{"@sam"});
}

// The part matches "carl" ignoring case; a second part of the same nick returns false.
TEST_F(NickListTest, PartsRemoveWhateverTheCase) {
    names("@bob carl dave");
    EXPECT_TRUE(list.Remove("CARL"));
    EXPECT_FALSE(list.Remove("carl"));
    EXPECT_EQ(displayTexts(list), (Texts{"@bob", "dave"}));
}

// Traced: the selection starts on dave (row 2) and frank (row 4), with focus on carl (row 1) and
// top row 2. After aaron joins at the top, gina is opped to the top and bob parts, dave is at row
// 3, frank at row 5 and carl at row 2. The top row stays 2 without a notification. Removing the
// focused carl clears the focus, and frank ends at row 3.
TEST_F(NickListTest, SelectionAndFocusFollowTheirEntriesAndTheTopRowStays) {
    names("bob carl dave erin frank gina");
    list.Select(rowOf("dave"));
    list.Select(rowOf("frank"));
    list.SetFocused(rowOf("carl"));
    list.SetTopRow(2);
    join("aaron");                      // above everything
    mode("gina", NickStatus::Op, true); // from below to the top
    list.Remove("bob");
    EXPECT_EQ(displayTexts(list), (Texts{"@gina", "aaron", "carl", "dave", "erin", "frank"}));
    EXPECT_EQ(list.Selected(), (Rows{3, 5}));
    EXPECT_EQ(list.Focused(), 2u);
    EXPECT_EQ(list.TopRow(), 2u);
    EXPECT_EQ(view.topRowChanges, 0);

    list.Remove("carl");
    list.Remove("dave");
    EXPECT_EQ(list.Focused(), std::nullopt);
    EXPECT_EQ(list.Selected(), Rows{3});
}

// With top row 3 over four rows, removing one leaves rows 0 to 2, so the top row drops to 2 with
// one notification. A new listing resets the top row to 0 and clears the selection.
TEST_F(NickListTest, TheTopRowComesBackWhenTheListGetsShorterThanIt) {
    names("bob carl dave erin");
    list.SetTopRow(3);
    list.Remove("bob");
    EXPECT_EQ(list.TopRow(), 2u);
    EXPECT_EQ(view.topRowChanges, 1);
    names("zed");
    EXPECT_EQ(list.TopRow(), 0u);
    EXPECT_TRUE(list.Selected().empty());
}

// Each of the four calls notifies once, including ClearSelection when nothing is selected.
TEST_F(NickListTest, TheWindowsOwnSelectionChangesAreToldToTheView) {
    names("bob carl");
    list.Select(0);
    list.Deselect(0);
    list.ClearSelection();
    list.SetFocused(1);
    EXPECT_EQ(view.selectionChanges, 4);
}

// Thousands of members over many blocks, joining, parting, renamed and given status at
// random: the rows stay in order, each member is found, and the view keeps in step.
TEST_F(NickListTest, ManyRandomChangesKeepTheOrderAndTheLookups) {
    // A fixed seed makes every run take the same path. Nicks may repeat, so the listing holds
    // duplicates. Every 7th word is opped, and otherwise every 5th word is voiced.
    std::mt19937 random(7);
    std::vector<std::string> nicks;
    std::string words;
    for (int i = 0; i < 3000; ++i) {
        nicks.push_back("n" + std::to_string(random() % 100000));
        words += (i % 7 == 0 ? "@" : i % 5 == 0 ? "+" : "") + nicks.back() + " ";
    }
    names(words);
    const std::array<NickStatus, 3> statuses{NickStatus::Op, NickStatus::Voice, NickStatus::Owner};
    // Steps often part absent nicks, join present ones, or rename onto a nick already in use;
    // these are all edge cases the list must survive.
    for (int step = 0; step < 4000; ++step) {
        const std::string& nick = nicks[random() % nicks.size()];
        switch (random() % 4) {
        case 0:
            list.Remove(nick);
            break;
        case 1:
            join(nick);
            break;
        case 2:
            list.SetStatus(nick, statuses[random() % 3], random() % 2 == 0, kPrefixes);
            break;
        default:
            list.Rename(nick, "r" + nick);
            break;
        }
    }
    // After the run the mirror must match the list. Each adjacent pair must be strictly ordered,
    // so no duplicates remain. Find must return the stored entry, and RowOf must give its row.
    const Texts texts = displayTexts(list);
    EXPECT_EQ(view.rows, texts);
    for (std::size_t i = 0; i + 1 < list.Count(); ++i)
        ASSERT_TRUE(SortNickList{}(list.At(i), list.At(i + 1))) << texts[i] << " " << texts[i + 1];
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const NickListEntry* found = list.Find(list.At(i).Item.Nick);
        ASSERT_EQ(found, &list.At(i));
        ASSERT_EQ(list.RowOf(*found), i);
    }
}

} // namespace
} // namespace kelrin::test
