/*
 * Tests how window positions are saved to and restored from an INI section named after the window
 * caption. A fake window holds its geometry in memory and reports a fixed 1024x768 screen, so the
 * clamping rules can be checked with exact numbers. Saving writes position and size only for a
 * normal window and the state only on request. Loading applies the stored keys, pulls positions
 * past the screen edge back in, and rewrites a stored state of -1 as 2; the file-path overloads
 * write the file back only when that rewrite happened.
 */
#include "config/WindowPos.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

namespace kelrin {
namespace {

// The defaulted equality lets one EXPECT_EQ compare all five values, and the PrintTo below prints
// them on failure.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    WindowState state = WindowState::Normal;

    bool operator==(const Geometry&) const = default;
};

void PrintTo(const Geometry& g, std::ostream* out) {
    *out << g.left << "," << g.top << " " << g.width << "x" << g.height << " state "
         << static_cast<int>(g.state);
}

// The fixed screen size is what the edge tests are computed from; m_childMaximized lets a test
// make activeChildMaximized return true.
class FakeWindow : public WindowGeometry {
public:
    explicit FakeWindow(Geometry geometry)
        : m_geometry(geometry) {}

    int left() const override { return m_geometry.left; }
    int top() const override { return m_geometry.top; }
    int width() const override { return m_geometry.width; }
    int height() const override { return m_geometry.height; }
    WindowState windowState() const override { return m_geometry.state; }
    void setLeft(int left) override { m_geometry.left = left; }
    void setTop(int top) override { m_geometry.top = top; }
    void setWidth(int width) override { m_geometry.width = width; }
    void setHeight(int height) override { m_geometry.height = height; }
    void setWindowState(WindowState state) override { m_geometry.state = state; }
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    bool activeChildMaximized() const override { return m_childMaximized; }

    Geometry m_geometry;
    bool m_childMaximized = false;
};

// The section is the caption up to its first space, or the whole caption when there is none.
TEST(WindowPos, SectionIsTheFirstWordOfTheCaption) {
    EXPECT_EQ(windowPosSection("#kelrin [+nt] welcome"), "#kelrin");
    EXPECT_EQ(windowPosSection("bob"), "bob");
}

// A Normal window writes X, Y, W and H; the last argument adds WS. A Maximized window writes only
// WS=2, and a Minimized window without WS writes nothing, so no [#d] section appears.
TEST(WindowPos, SavesThePlaceOnlyOfANormalWindow) {
    IniFile file;
    SaveWindowPos(FakeWindow({10, 20, 300, 200, WindowState::Normal}), file, "#a", true);
    SaveWindowPos(FakeWindow({10, 20, 300, 200, WindowState::Maximized}), file, "#b", true);
    SaveWindowPos(FakeWindow({5, 6, 7, 8, WindowState::Normal}), file, "#c", false);
    SaveWindowPos(FakeWindow({5, 6, 7, 8, WindowState::Minimized}), file, "#d", false);
    EXPECT_EQ(file.text(), "[#a]\nX=10\nY=20\nW=300\nH=200\nWS=0\n\n"
                           "[#b]\nWS=2\n\n"
                           "[#c]\nX=5\nY=6\nW=7\nH=8\n");
}

// fileAfter shows whether loading changed the in-memory file.
struct LoadCase {
    const char* name;
    const char* stored;
    Geometry expected;
    const char* fileAfter;
};

class WindowPosLoading : public testing::TestWithParam<LoadCase> {};

// The window starts at 1,2,3,4 Minimized so any value not taken from the file is seen unchanged.
TEST_P(WindowPosLoading, RestoresTheWindow) {
    const LoadCase& c = GetParam();
    IniFile file = IniFile::fromText(c.stored);
    FakeWindow window({1, 2, 3, 4, WindowState::Minimized});
    LoadWindowPos(window, file, "ServerForm");
    EXPECT_EQ(window.m_geometry, c.expected);
    EXPECT_EQ(file.text(), c.fileAfter);
}

// X up to 1014 (1024 - 10) stays, anything beyond becomes 999 (1024 - 25); Y likewise keeps 758
// and turns 759 or 4000 into 743 (768 - 25). WS=-1 shows the window Normal and rewrites the key to
// 2, while an unknown state such as 7 changes neither window nor file.
INSTANTIATE_TEST_SUITE_P(Cases, WindowPosLoading,
                         testing::Values(LoadCase{"Plain",
                                                  "[ServerForm]\nX=10\nY=20\nW=300\nH=200\nWS=0\n",
                                                  {10, 20, 300, 200, WindowState::Normal},
                                                  "[ServerForm]\nX=10\nY=20\nW=300\nH=200\nWS=0\n"},
                                         LoadCase{"MissingKeysKeepTheWindow",
                                                  "[ServerForm]\nW=300\n",
                                                  {1, 2, 300, 4, WindowState::Minimized},
                                                  "[ServerForm]\nW=300\n"},
                                         LoadCase{"AtTheEdgeStays",
                                                  "[ServerForm]\nX=1014\nY=758\n",
                                                  {1014, 758, 3, 4, WindowState::Minimized},
                                                  "[ServerForm]\nX=1014\nY=758\n"},
                                         LoadCase{"PastTheEdgeComesBack",
                                                  "[ServerForm]\nX=1015\nY=759\n",
                                                  {999, 743, 3, 4, WindowState::Minimized},
                                                  "[ServerForm]\nX=1015\nY=759\n"},
                                         LoadCase{"FarOffScreenComesBack",
                                                  "[ServerForm]\nX=5000\nY=4000\n",
                                                  {999, 743, 3, 4, WindowState::Minimized},
                                                  "[ServerForm]\nX=5000\nY=4000\n"},
                                         LoadCase{"StateMinusOneShowsNormalAndRewritesTwo",
                                                  "[ServerForm]\nWS=-1\n",
                                                  {1, 2, 3, 4, WindowState::Normal},
                                                  "[ServerForm]\nWS=2\n"},
                                         LoadCase{"StateApplied",
                                                  "[ServerForm]\nWS=2\n",
                                                  {1, 2, 3, 4, WindowState::Maximized},
                                                  "[ServerForm]\nWS=2\n"},
                                         LoadCase{"UnknownStateLeftAlone",
                                                  "[ServerForm]\nWS=7\n",
                                                  {1, 2, 3, 4, WindowState::Minimized},
                                                  "[ServerForm]\nWS=7\n"}),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return info.param.name;
                         });

// With the active child maximized, no stored value is applied and WS=-1 is not rewritten.
TEST(WindowPos, NothingIsRestoredWhileTheActiveChildIsMaximized) {
    IniFile file = IniFile::fromText("[ServerForm]\nX=10\nWS=-1\n");
    FakeWindow window({1, 2, 3, 4, WindowState::Minimized});
    window.m_childMaximized = true;
    LoadWindowPos(window, file, "ServerForm");
    EXPECT_EQ(window.m_geometry, (Geometry{1, 2, 3, 4, WindowState::Minimized}));
    EXPECT_EQ(file.text(), "[ServerForm]\nX=10\nWS=-1\n");
}

// Loading #kelrin changes nothing, so the file keeps its inode. Loading bob rewrites WS=-1 to 2
// with the CRLF endings kept, and the later save appends X, Y, W and H to bob's section while
// leaving WS=2 because the state is not requested.
TEST(WindowPos, FileIsWrittenBackOnlyWhenTheStateWasRewritten) {
    test::TemporaryFolder temp;
    std::filesystem::path winPos = temp / "WinPos.ini";
    ASSERT_TRUE(writeFileAtomically(winPos, "[#kelrin]\r\nX=10\r\n[bob]\r\nWS=-1\r\n"));
    // A rewrite replaces the file, so an unchanged inode shows that nothing was written.
    auto inode = [&winPos] {
        struct stat info {};
        ::stat(winPos.c_str(), &info);
        return info.st_ino;
    };
    ino_t before = inode();
    FakeWindow window({0, 0, 0, 0, WindowState::Normal});
    EXPECT_TRUE(LoadWindowPos(window, winPos, "#kelrin"));
    EXPECT_EQ(inode(), before);

    EXPECT_TRUE(LoadWindowPos(window, winPos, "bob"));
    EXPECT_EQ(readWholeFile(winPos).bytes, "[#kelrin]\r\nX=10\r\n[bob]\r\nWS=2\r\n");

    ASSERT_TRUE(
        SaveWindowPos(FakeWindow({7, 8, 9, 10, WindowState::Normal}), winPos, "bob", false));
    EXPECT_EQ(readWholeFile(winPos).bytes,
              "[#kelrin]\r\nX=10\r\n[bob]\r\nWS=2\r\nX=7\r\nY=8\r\nW=9\r\nH=10\r\n");
}

} // namespace
} // namespace kelrin
