/*
 * Unit tests of CallbackTable and MonitorList on their own, without the session fixture.
 * CallbackTable compares event names and module names without case, keeps one entry per module in
 * the spelling first added, and drops an event once its last module is removed. MonitorList writes
 * back only channels it loaded, in reverse order.
 */
#include "session/CallbackTable.h"
#include "session/MonitorList.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Names = std::vector<std::string>;

// "ZETA" is a duplicate of "Zeta" and is dropped, keeping the first spelling. Sorting ignores
// case, so alpha comes before Zeta. Removing the last module makes Find return null, not an empty
// list.
TEST(CallbackTable, KeepsModulesSortedOnceEachWithoutCase) {
    CallbackTable table;
    table.Add("privmsg", "Zeta");
    table.Add("PRIVMSG", "alpha");
    table.Add("Privmsg", "ZETA");
    table.Add("372", "motd");
    ASSERT_NE(table.Find("PrivMsg"), nullptr);
    EXPECT_EQ(*table.Find("PrivMsg"), (Names{"alpha", "Zeta"}));
    table.Remove("privmsg", "zeta");
    EXPECT_EQ(*table.Find("privmsg"), (Names{"alpha"}));
    table.Remove("privmsg", "Alpha");
    EXPECT_EQ(table.Find("privmsg"), nullptr);
    table.Clear();
    EXPECT_EQ(table.Find("372"), nullptr);
}

// #b is unset and #new is set but was never loaded, so neither is saved. Setting #A again adds no
// second #a, and the loaded order a, b, c is written back as c, a.
TEST(MonitorList, OnlyLoadedChannelsAreWrittenBackLastFirst) {
    MonitorList list;
    list.Load({"#a", "#b", "#c"});
    list.Set("#B", false);
    list.Set("#new", true);
    list.Set("#A", true);
    EXPECT_TRUE(list.Contains("#NEW"));
    EXPECT_FALSE(list.Contains("#b"));
    EXPECT_EQ(list.SavedForWriting(), (Names{"#c", "#a"}));
}

} // namespace
} // namespace kelrin::test
