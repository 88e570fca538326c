/*
 * Tests the window list: the server tree that groups each server's channels, queries and DCC
 * chats; the notify tree; the tab images, which blink while a window has news; renaming; and
 * removal, with a neighbour window taking over.
 */
#include "ui/WindowList.h"

#include "FakeMainWindow.h"
#include "ui/TKelrinForm.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// Overrides hideWindow with a no-op so that forms can be created in tests.
class Form : public TKelrinForm {
public:
    using TKelrinForm::TKelrinForm;

private:
    void hideWindow() override {}
};

using Node = WindowTreeNode;
using Image = WindowImage;

// Builds two servers. The first has a channel, a query and a messages window; the second has one
// DCC chat.
class WindowListTest : public testing::Test {
protected:
    WindowListTest() {
        list.AddServer(net, "EFNet:me");
        list.AddChild(net, chan, TWindowKind::wtChannel, "#kelrin");
        list.AddChild(net, query, TWindowKind::wtQuery, "bob");
        list.AddChild(net, messages, TWindowKind::wtMessage, "Messages");
        list.AddServer(other, "Other");
        list.AddChild(other, chat, TWindowKind::wtDCCChat, "DCC-ann");
    }

    FakeMainWindow main;
    Form net{main}, chan{main}, query{main}, messages{main}, other{main}, chat{main};
    WindowList list;
};

// Server text is cut at the first colon. Every server gets all three groups, even when a group is
// empty, and the messages window has no place in the tree.
TEST_F(WindowListTest, TheTreeGroupsEachServersWindowsAndLeavesOutTheOthers) {
    const std::vector<Node> expected = {
        {"EFNet",
         Image::Server,
         &net,
         {{"Channels", Image::Channel, nullptr, {{"#kelrin", Image::Channel, &chan, {}}}},
          {"Queries", Image::Query, nullptr, {{"bob", Image::Query, &query, {}}}},
          {"DCCs", Image::DCCChat, nullptr, {}}}},
        {"Other",
         Image::Server,
         &other,
         {{"Channels", Image::Channel, nullptr, {}},
          {"Queries", Image::Query, nullptr, {}},
          {"DCCs", Image::DCCChat, nullptr, {{"DCC-ann", Image::DCCChat, &chat, {}}}}}},
    };
    EXPECT_EQ(list.Tree(), expected);
}

// Each server gets an Online and an Offline group, both empty here.
TEST_F(WindowListTest, TheNotifyTreeHasOnlineAndOfflinePerServer) {
    const std::vector<Node> expected = {
        {"EFNet",
         Image::Query,
         &net,
         {{"Online", Image::Query, nullptr, {}}, {"Offline", Image::Channel, nullptr, {}}}},
        {"Other",
         Image::Query,
         &other,
         {{"Online", Image::Query, nullptr, {}}, {"Offline", Image::Channel, nullptr, {}}}},
    };
    EXPECT_EQ(list.NotifyTree(), expected);
}

// Only the query has news. With highlighting on, its tab switches between ActivityA and ActivityB
// with the phase; with highlighting off, it shows its kind. The messages window uses the Other
// image.
TEST_F(WindowListTest, TabsShowTheKindAndBlinkWhileAWindowHasNews) {
    query.TextArrived();
    const auto images = [&](bool highlight, bool phase) {
        std::vector<Image> result;
        for (const WindowTab& tab : list.Tabs(highlight, phase))
            result.push_back(tab.Image);
        return result;
    };
    EXPECT_EQ(images(true, true),
              (std::vector<Image>{Image::Server, Image::Channel, Image::ActivityA, Image::Other,
                                  Image::Server, Image::DCCChat}));
    EXPECT_EQ(images(true, false)[2], Image::ActivityB);
    EXPECT_EQ(images(false, true)[2], Image::Query);
    EXPECT_EQ(list.Tabs(true, true)[3].Text, "Messages");
}

// A server's new text is again cut at the colon; a query's text is used whole.
TEST_F(WindowListTest, RenamingKeepsTheTextUpToTheFirstColon) {
    list.Rename(net, "Undernet:me2");
    list.Rename(query, "bob2");
    EXPECT_EQ(list.Tree()[0].Text, "Undernet");
    EXPECT_EQ(list.Tabs(false, false)[2].Text, "bob2");
}

// A query's neighbour is the window before it, and a server's neighbour is its first child.
// ServerOf gives a server itself. Once removed, the query is gone from the lookup, the tree and
// the tabs, which fall from six to five, and a second Remove returns false.
TEST_F(WindowListTest, RemovingAWindowDropsItAndItsNeighbourTakesOver) {
    EXPECT_EQ(list.Neighbour(query), &chan);
    EXPECT_EQ(list.Neighbour(net), &chan);
    EXPECT_EQ(list.ServerOf(chat), &other);
    EXPECT_EQ(list.ServerOf(other), &other);
    EXPECT_TRUE(list.Remove(query));
    EXPECT_FALSE(list.Remove(query));
    EXPECT_EQ(list.Find(query), nullptr);
    EXPECT_TRUE(list.Tree()[0].Children[1].Children.empty());
    EXPECT_EQ(list.Tabs(false, false).size(), 5u);
}

} // namespace
} // namespace kelrin::test
