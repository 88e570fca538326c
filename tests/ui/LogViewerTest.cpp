/*
 * Tests LogViewer, which lists a log folder through a LogViewerView, filters the entries by kind,
 * walks into subfolders and back through "..", and lets the user re-root the list with a folder
 * prompt. It also loads a chosen log into a TCustomConsole set up for reading. The fixture builds
 * a small tree of empty files in a TemporaryFolder and sets the named colours the viewer copies
 * onto the console. RecordingView counts list changes, records errors and prompts, and answers
 * prompts with answer, which stays empty, a cancelled prompt, unless a test sets it.
 */
#include "ui/LogViewer.h"

#include "FakeReactor.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "display/CustomConsole.h"
#include "display/NamedColors.h"
#include "display/Palette.h"
#include "display/TextMeasurer.h"
#include "ui/LogViewerView.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelrin {

// Declared in namespace kelrin so gtest finds it by argument-dependent lookup when it prints
// entries in failure messages.
void PrintTo(const LogViewerEntry& entry, std::ostream* out) {
    *out << (entry.folder ? "folder " : "file ") << entry.name;
}

namespace test {
namespace {

// Fixed text metrics, so line layout does not depend on fonts.
class CharCountMeasurer : public TextMeasurer {
public:
    int textWidth(std::string_view utf8, TFontKind, TFontStyles) const override {
        return static_cast<int>(utf8.size()) * 6;
    }
    int textHeight(TFontKind, TFontStyles) const override { return 12; }
};

class RecordingView : public LogViewerView {
public:
    void entriesChanged() override { ++changes; }
    void showError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::filesystem::path> askFolder(const std::string& title,
                                                   const std::filesystem::path& start) override {
        asked.push_back(title + " from " + start.string());
        // Returning answer unchanged lets a test decide whether the prompt is cancelled.
        return answer;
    }

    int changes = 0;
    std::vector<std::string> errors;
    std::vector<std::string> asked;
    std::optional<std::filesystem::path> answer;
};

LogViewerEntry folder(const char* name) {
    return {name, true};
}
LogViewerEntry file(const char* name) {
    return {name, false};
}
using Entries = std::vector<LogViewerEntry>;

constexpr TColor kOutputFg = 0x00123456;
constexpr TColor kOutputBg = 0x00FAFAFA;

class LogViewerTest : public testing::Test {
protected:
    LogViewerTest() {
        for (const char* name : {"Logs/#kelrin.log", "Logs/bob.dcc", "Logs/Alice.DCC",
                                 "Logs/notes.txt", "Logs/EFnet/#x.log", "Other/old.log"}) {
            // Parent folders are created first so that each nested name can be written.
            std::filesystem::create_directories((temp / name).parent_path());
            EXPECT_TRUE(writeFileAtomically(temp / name, "").ok);
        }
        colors.Set(NamedColor::clOutputFg, kOutputFg);
        colors.Set(NamedColor::clOutputBg, kOutputBg);
        colors.Set(NamedColor::clHyperLink, rgb(1, 1, 1));
        colors.Set(NamedColor::clBoldText, rgb(2, 2, 2));
        colors.Set(NamedColor::clItalicText, rgb(3, 3, 3));
        colors.Set(NamedColor::clTimestamp, rgb(4, 4, 4));
    }

    FakeReactor reactor;
    CharCountMeasurer measurer;
    TCustomConsole console{reactor, measurer};
    TNamedColors colors;
    RecordingView view;
    TemporaryFolder temp;
};

TEST_F(LogViewerTest, StartsOnDccLogsOfTheLogFolderWithAConsoleForReading) {
    // The trailing slash is dropped from the root. The DCC filter matches the extension in any
    // case, lists folders first, and orders names without regard to case, so Alice comes before
    // bob.
    LogViewer viewer(console, colors, temp / "Logs/", view);

    EXPECT_EQ(viewer.Filter(), LogFilter::DCCLogs);
    EXPECT_EQ(viewer.Root(), temp / "Logs");
    EXPECT_EQ(viewer.Entries(), (Entries{folder("EFnet"), file("Alice.DCC"), file("bob.dcc")}));
    EXPECT_EQ(console.FourBitColorTheme(), T4bitColor::PIRCHColor);
    EXPECT_TRUE(console.WordWrap());
    EXPECT_FALSE(console.TimeStamps());
    EXPECT_TRUE(console.ShowSmileys());
    // The console is set to the output background, the link, bold, italic and timestamp colours,
    // and MaxBuffer 0.
    EXPECT_EQ(console.MaxBuffer(), 0);
    EXPECT_EQ(console.Color(), kOutputBg);
    EXPECT_EQ(console.LinkColor(), rgb(1, 1, 1));
    EXPECT_EQ(console.BoldColor(), rgb(2, 2, 2));
    EXPECT_EQ(console.ItalicColor(), rgb(3, 3, 3));
    EXPECT_EQ(console.TimestampColor(), rgb(4, 4, 4));
}

TEST_F(LogViewerTest, FilterAndFoldersChangeTheList) {
    LogViewer viewer(console, colors, temp / "Logs", view);
    viewer.SetFilter(LogFilter::Logs);
    // The Logs filter shows only .log files, so notes.txt is left out under both filters.
    EXPECT_EQ(viewer.Entries(), (Entries{folder("EFnet"), file("#kelrin.log")}));

    viewer.Activate(0);
    EXPECT_EQ(viewer.Folder(), temp / "Logs/EFnet");
    // Inside a subfolder ".." comes first, and activating it returns to the parent.
    EXPECT_EQ(viewer.Entries(), (Entries{folder(".."), file("#x.log")}));
    viewer.Activate(0);
    EXPECT_EQ(viewer.Folder(), temp / "Logs");
    EXPECT_EQ(viewer.Entries(), (Entries{folder("EFnet"), file("#kelrin.log")}));
    viewer.Activate(7); // past the end: nothing
    // The out-of-range Activate changes nothing and sends no change notice.
    EXPECT_EQ(view.changes, 3);
}

TEST_F(LogViewerTest, OpenFolderRootsTheListWhereTheUserChooses) {
    LogViewer viewer(console, colors, temp / "Logs", view);
    viewer.SetFilter(LogFilter::Logs);
    viewer.Activate(0);

    // A cancelled prompt leaves the folder where it was. Both prompts start from the current
    // folder, not from the root.
    viewer.OpenFolder(); // cancelled
    EXPECT_EQ(viewer.Folder(), temp / "Logs/EFnet");
    view.answer = temp / "Other";
    viewer.OpenFolder();

    EXPECT_EQ(view.asked, (std::vector<std::string>{
                              "Select a folder to open from " + (temp / "Logs/EFnet").string(),
                              "Select a folder to open from " + (temp / "Logs/EFnet").string()}));
    // The chosen folder becomes both root and current folder, so no ".." entry is listed. The Logs
    // filter is kept.
    EXPECT_EQ(viewer.Root(), temp / "Other");
    EXPECT_EQ(viewer.Folder(), temp / "Other");
    EXPECT_EQ(viewer.Entries(), (Entries{file("old.log")}));
}

TEST_F(LogViewerTest, OpeningALogShowsItsLinesAsStoredWithTheirFormatting) {
    ASSERT_TRUE(writeFileAtomically(temp / "Logs/#kelrin.log", "Session Start: now\r\n"
                                                               "[12:00] \x03"
                                                               "7olive\x03 \x02"
                                                               "bold\r\n"
                                                               "last line without end")
                    .ok);
    console.AddFg(kOutputFg, "shown before");
    LogViewer viewer(console, colors, temp / "Logs", view);
    viewer.SetFilter(LogFilter::Logs);
    // Opening a log replaces the console contents, so "shown before" is gone and only the file's
    // three lines remain.
    viewer.Activate(1);

    ASSERT_EQ(console.RawLineCount(), 3u);
    // Indexed from the end of the display lines, since wrapping may give more display lines than
    // raw lines.
    const std::size_t first = console.LineCount() - 3;
    // Lines gives the text as stored, with its formatting codes, while BufferText strips them. A
    // last line without CRLF is still kept.
    EXPECT_EQ(console.Lines(first + 1), "[12:00] \x03"
                                        "7olive\x03 \x02"
                                        "bold");
    EXPECT_EQ(console.Lines(first + 2), "last line without end");
    EXPECT_EQ(console.BufferText(), "Session Start: now\r\n"
                                    "[12:00] olive bold\r\n"
                                    "last line without end");
    const TRawLine line = console.RawLine(1);
    // The four parts are the default-coloured timestamp, "olive" in palette entry 7 of the PIRCH
    // theme, the space, and "bold" in fsBold with the clBoldText colour.
    ASSERT_EQ(line.Parts.size(), 4u);
    EXPECT_EQ(line.Parts[0].FgColor, kOutputFg);
    EXPECT_EQ(line.Parts[1].Text, "olive");
    EXPECT_EQ(line.Parts[1].FgColor, paletteOf(T4bitColor::PIRCHColor)[7]);
    EXPECT_EQ(line.Parts[1].FgColor, rgb(0x80, 0x80, 0x00));
    EXPECT_EQ(line.Parts[3].Text, "bold");
    EXPECT_EQ(line.Parts[3].Style, fsBold);
    EXPECT_EQ(line.Parts[3].FgColor, rgb(2, 2, 2));
    EXPECT_EQ(view.errors, std::vector<std::string>{});
}

// Collects every display line so that whole console contents can be compared.
std::vector<std::string> linesOf(const TCustomConsole& console) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < console.LineCount(); ++i)
        out.emplace_back(console.Lines(i));
    return out;
}

TEST_F(LogViewerTest, OpeningAnotherLogFreesThePreviousOne) {
    ASSERT_TRUE(writeFileAtomically(temp / "Logs/first.log", "one\r\ntwo\r\nthree\r\n").ok);
    ASSERT_TRUE(writeFileAtomically(temp / "Logs/second.log", "four\r\nfive\r\n").ok);
    LogViewer viewer(console, colors, temp / "Logs", view);
    ASSERT_TRUE(viewer.OpenFile(temp / "Logs/first.log"));
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"one", "two", "three"}));
    // The second file replaces the first entirely, and BufferText has no trailing CRLF.
    ASSERT_TRUE(viewer.OpenFile(temp / "Logs/second.log"));
    EXPECT_EQ(linesOf(console), (std::vector<std::string>{"four", "five"}));
    EXPECT_EQ(console.RawLineCount(), 2u);
    EXPECT_EQ(console.BufferText(), "four\r\nfive");
}

TEST_F(LogViewerTest, AVeryLargeLogIsShownFromItsEndWithALineSayingSo) {
    std::string log;
    std::size_t lines = 0;
    // The log is built 512 KiB over the limit, with line lengths that vary (40 + n % 50 dots), so
    // the cut is unlikely to land on a line boundary.
    while (log.size() < LogViewer::kMaxShownBytes + (512 << 10)) {
        const std::string number = std::to_string(lines++);
        log += "[12:00] <bob> line " + number + std::string(40 + lines % 50, '.') + "\r\n";
    }
    log += "the very last line";
    ASSERT_TRUE(writeFileAtomically(temp / "Logs/big.log", log).ok);
    LogViewer viewer(console, colors, temp / "Logs", view);
    ASSERT_TRUE(viewer.OpenFile(temp / "Logs/big.log"));

    // The first line is a notice in the clStatus colour that gives the file size rounded up to
    // whole KiB.
    const TRawLine notice = console.RawLine(0);
    EXPECT_EQ(notice.Parts[0].Glyph, 12);
    EXPECT_EQ(notice.Parts[0].FgColor, colors.Get(NamedColor::clStatus));
    EXPECT_EQ(console.Lines(0),
              "This log is too large to show whole: showing its last 4096 KiB of " +
                  std::to_string((log.size() + 1023) / 1024) + " KiB.");
    std::size_t shown = 0;
    for (std::size_t i = 1; i < console.LineCount(); ++i) {
        const std::string line(console.Lines(i));
        // The 2 adds back each line's stripped CRLF, so shown approximates the bytes taken from
        // the file.
        shown += line.size() + 2;
        ASSERT_TRUE(line.starts_with("[12:00] <bob> line ") || line == "the very last line")
            << "line " << i << " is not whole";
    }
    // What is shown fits within the limit, and at most one partial line, under 200 bytes, is
    // dropped at the cut.
    EXPECT_LE(shown, LogViewer::kMaxShownBytes + 2);
    EXPECT_GT(shown, LogViewer::kMaxShownBytes - 200);
    EXPECT_EQ(console.Lines(console.LineCount() - 1), "the very last line");
    // The first shown line starts after the first '\n' at or past the cut point, so a line cut in
    // half is left out rather than shown in part.
    const std::size_t firstShown = log.find('\n', log.size() - LogViewer::kMaxShownBytes - 1) + 1;
    EXPECT_EQ(console.Lines(1), log.substr(firstShown, log.find('\r', firstShown) - firstShown));
}

TEST_F(LogViewerTest, AFileThatCannotBeReadIsReportedAndTheConsoleKept) {
    LogViewer viewer(console, colors, temp / "Logs", view);
    console.AddFg(kOutputFg, "kept");
    // The file was listed when the viewer started, so Activate(2) still points at it after
    // removal.
    std::filesystem::remove(temp / "Logs/bob.dcc"); // gone since it was listed
    viewer.Activate(2);
    EXPECT_FALSE(viewer.OpenFile(temp / "Logs/EFnet")); // a folder, not a file

    // Both a vanished file and a folder give the same error, and the console keeps its earlier
    // text.
    EXPECT_EQ(view.errors,
              (std::vector<std::string>{"Can't open file. It may be in use or corrupted.",
                                        "Can't open file. It may be in use or corrupted."}));
    EXPECT_EQ(console.BufferText(), "kept");
}

TEST_F(LogViewerTest, AMissingLogFolderListsNothing) {
    // A root that does not exist gives an empty list.
    LogViewer viewer(console, colors, temp / "missing", view);
    EXPECT_EQ(viewer.Entries(), Entries{});
}

} // namespace
} // namespace test
} // namespace kelrin
