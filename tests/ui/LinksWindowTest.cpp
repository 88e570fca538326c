/*
 * Tests LinksWindow, which gathers server link replies into a tree of LinkNode roots between
 * StartCollecting and EndOfLinks and then shows it through a LinksWindowView. RecordingLinksView
 * keeps the last tree, whether the window is shown, and the last details text. Each reply line has
 * the form "name uplink :hops description".
 */
#include "ui/LinksWindow.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

class RecordingLinksView : public LinksWindowView {
public:
    void showTree(const std::vector<LinkNode>& value) override { roots = value; }
    void showWindow() override { shown = true; }
    void hideWindow() override { shown = false; }
    void showDetails(const std::string& hopsText, const std::string& infoText) override {
        details = hopsText + " | " + infoText;
    }

    std::vector<LinkNode> roots;
    bool shown = false;
    std::string details;
};

struct LinksCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<LinkNode> tree;
};

class LinksTreeTest : public testing::TestWithParam<LinksCase> {};

// The tree and the shown window are reported only once EndOfLinks arrives.
TEST_P(LinksTreeTest, RepliesBuildTheTree) {
    RecordingLinksView view;
    LinksWindow links(view);
    links.StartCollecting();
    for (const std::string& line : GetParam().lines)
        links.AddLine(line);
    links.EndOfLinks();
    EXPECT_EQ(view.roots, GetParam().tree);
    EXPECT_TRUE(view.shown);
}

// A server whose uplink is itself becomes a root. An uplink that never gets its own line stays as
// a node with empty hops and info. A line with only a name gives empty fields.
INSTANTIATE_TEST_SUITE_P(
    Listings, LinksTreeTest,
    testing::Values(LinksCase{"UplinksFirst",
                              {"hub.net hub.net :0 The hub", "leaf.net hub.net :1 A leaf",
                               "twig.net leaf.net :2 A twig"},
                              {{"hub.net",
                                "0",
                                "The hub",
                                {{"leaf.net", "1", "A leaf", {{"twig.net", "2", "A twig", {}}}}}}}},
                    // The server keeps its node under an uplink not listed yet, which its own line
                    // fills in later.
                    LinksCase{"UplinkListedLater",
                              {"leaf.net hub.net :1 A leaf", "hub.net hub.net :0 The hub"},
                              {{"hub.net", "0", "The hub", {{"leaf.net", "1", "A leaf", {}}}}}},
                    LinksCase{"AServerListedBeforeItsOwnUplinkMovesUnderIt",
                              {"twig.net leaf.net :2 A twig", "leaf.net hub.net :1 A leaf"},
                              {{"hub.net",
                                "",
                                "",
                                {{"leaf.net", "1", "A leaf", {{"twig.net", "2", "A twig", {}}}}}}}},
                    LinksCase{
                        "ALineWithoutHopsOrDescription", {"odd.net"}, {{"odd.net", "", "", {}}}}),
    [](const testing::TestParamInfo<LinksCase>& info) { return std::string(info.param.name); });

TEST(LinksWindow, OnlyACollectingWindowTakesLinesAndShowsAtTheEnd) {
    RecordingLinksView view;
    LinksWindow links(view);
    // Lines that arrive before StartCollecting are dropped, and EndOfLinks then neither builds a
    // tree nor opens the window.
    links.AddLine("hub.net hub.net :0 The hub");
    links.EndOfLinks();
    EXPECT_TRUE(links.Roots().empty());
    EXPECT_FALSE(view.shown);
    EXPECT_FALSE(links.Open());

    links.StartCollecting();
    links.AddLine("hub.net hub.net :0 The hub");
    links.EndOfLinks();
    EXPECT_TRUE(links.Open());
    // The node name is matched without regard to case, and the details get "Hop Count:" and
    // "Info:" labels.
    links.NodeClicked("HUB.net");
    EXPECT_EQ(view.details, "Hop Count: 0 | Info: The hub");

    // Close hides the window and also clears the tree the view shows.
    links.Close();
    EXPECT_FALSE(links.Open());
    EXPECT_FALSE(view.shown);
    EXPECT_TRUE(view.roots.empty());
}

TEST(LinksWindow, ANewListingStartsOver) {
    RecordingLinksView view;
    LinksWindow links(view);
    links.StartCollecting();
    links.AddLine("old.net old.net :0 Old");
    links.EndOfLinks();
    // StartCollecting discards the earlier tree, so only the new listing's root remains.
    links.StartCollecting();
    links.AddLine("new.net new.net :0 New");
    links.EndOfLinks();
    ASSERT_EQ(links.Roots().size(), 1u);
    EXPECT_EQ(links.Roots()[0].Name, "new.net");
}

} // namespace
} // namespace kelrin::test
