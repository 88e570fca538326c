/*
 * Tests IniFile: parsing text into sections and keys matched regardless of case, typed reads of
 * numbers, colours, booleans and numbered lists, and edits that rewrite only the touched lines and
 * keep every other byte. Most tests build a file with fromText and compare text() with an exact
 * string, so line endings, blank lines and key order are pinned too. The IniFileOnDisk fixture
 * covers reading from a path, readError and UpdateFile.
 */
#include "config/IniFile.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

// value() must equal expected: nullopt means the key was not found, and an empty string means it
// exists with nothing after the equals sign. name becomes the gtest case name.
struct ReadCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

class IniFileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(IniFileReading, FindsTheValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniFile::fromText(c.text).value(c.section, c.key), c.expected);
}

// The cases fix the parse rules. Names match in any case, and names and values are trimmed of
// spaces and tabs. A value may hold further equals signs, and the first of repeated keys wins. A
// repeated section continues the first one, and keys before any header belong to none. A semicolon
// starts a comment but a hash does not, and unreadable lines are skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileReading,
    testing::Values(
        ReadCase{"NamesIgnoreCase", "[Main]\nNick1=bob\n", "mAIN", "NICK1", "bob"},
        ReadCase{"ValueTrimmed", "[Main]\n  Nick1 \t=  bob smith \t\n", "Main", "Nick1",
                 "bob smith"},
        ReadCase{"CrLfEndings", "[Main]\r\nNick1=bob\r\nNick2=al\r\n", "Main", "Nick1", "bob"},
        ReadCase{"LastLineUnterminated", "[Main]\nNick1=bob", "Main", "Nick1", "bob"},
        ReadCase{"EmptyValue", "[Main]\nPass=\n", "Main", "Pass", ""},
        ReadCase{"EqualsInValue", "[Perform]\nChannel=/mode # +b=x\n", "Perform", "Channel",
                 "/mode # +b=x"},
        ReadCase{"FirstOfRepeatedKeys", "[Main]\nNick1=first\nNick1=second\n", "Main", "Nick1",
                 "first"},
        ReadCase{"RepeatedSectionContinues", "[Main]\nA=1\n[Other]\nB=2\n[MAIN]\nC=3\n", "Main",
                 "C", "3"},
        ReadCase{"FirstPartWinsAcrossRepeats", "[Main]\nA=1\n[Main]\nA=2\n", "Main", "A", "1"},
        ReadCase{"KeyBeforeSectionsBelongsToNone", "A=1\n[Main]\nB=2\n", "Main", "A", std::nullopt},
        ReadCase{"CommentIsNoKey", "[Main]\n;A=1\n", "Main", ";A", std::nullopt},
        ReadCase{"HashStartsAKey", "[Favorites]\n#kelrin=our channel\n", "Favorites", "#kelrin",
                 "our channel"},
        ReadCase{"GarbageSkipped", "[Main]\nno equals here\n[broken\nA=1\n", "Main", "A", "1"},
        ReadCase{"SpacedHeader", "  [ Main ]  \nA=1\n", "Main", "A", "1"},
        ReadCase{"KeyInOtherSection", "[Main]\nA=1\n[Layout]\n", "Layout", "A", std::nullopt},
        ReadCase{"MissingSection", "", "Main", "A", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A reading counts only when the whole trimmed value is a signed decimal that fits. Trailing
// letters, an empty value or an overflow give the fallback. readColor takes -2147483643 but not
// 2147483648, one past the 32-bit signed maximum.
TEST(IniFile, ReadsNumbersAndFallsBackOnUnreadableText) {
    IniFile file = IniFile::fromText("[N]\nplain=12\nnegative=-5\nplus=+7\ntrailing=12abc\n"
                                     "empty=\nhuge=99999999999\nspaced= 3 \n"
                                     "color=-2147483643\nwide=2147483648\n");
    EXPECT_EQ(file.readInteger("N", "plain", 0), 12);
    EXPECT_EQ(file.readInteger("N", "negative", 0), -5);
    EXPECT_EQ(file.readInteger("N", "plus", 0), 7);
    EXPECT_EQ(file.readInteger("N", "trailing", 42), 42);
    EXPECT_EQ(file.readInteger("N", "empty", 42), 42);
    EXPECT_EQ(file.readInteger("N", "huge", 42), 42);
    EXPECT_EQ(file.readInteger("N", "spaced", 0), 3);
    EXPECT_EQ(file.readInteger("N", "absent", 42), 42);
    EXPECT_EQ(file.readColor("N", "color", 0), -2147483643);
    EXPECT_EQ(file.readColor("N", "wide", 255), 255);
}

// 99999999999 is too large for readInteger yet reads as true, so readBool is more than readInteger
// compared with zero. A word such as yes returns whichever fallback is given.
TEST(IniFile, ReadsAnyNonZeroIntegerAsTrue) {
    IniFile file = IniFile::fromText("[B]\none=1\nzero=0\ntwo=2\nminus=-1\nbig=99999999999\n"
                                     "word=yes\n");
    EXPECT_TRUE(file.readBool("B", "one", false));
    EXPECT_FALSE(file.readBool("B", "zero", true));
    EXPECT_TRUE(file.readBool("B", "two", false));
    EXPECT_TRUE(file.readBool("B", "minus", false));
    EXPECT_TRUE(file.readBool("B", "big", false));
    EXPECT_TRUE(file.readBool("B", "word", true));
    EXPECT_FALSE(file.readBool("B", "word", false));
    EXPECT_TRUE(file.readBool("B", "absent", true));
}

// Entries prefix + 1 upward are read up to Count. A hole reads as empty, but the list ends at the
// last entry present, so Count=4 with only 1 and 3 gives three items, and Count=2000000000 with
// only 1 gives one. Nick3 lies past Count and is ignored. The length is capped at maxListLength,
// so the entry at 2147483647 is out of reach and every capped slot reads empty.
TEST(IniFile, ReadsListsWithHolesAndStopsAfterTheLastEntry) {
    IniFile file = IniFile::fromText("[Highlight]\nCount=4\n1=alpha\n3=gamma\n"
                                     "[Main]\nNickCount=2\nNick1=bob\nNick2=bobby\nNick3=old\n"
                                     "[Huge]\nCount=2000000000\n1=only\n"
                                     "[Negative]\nCount=-3\n1=x\n"
                                     "[Damaged]\nCount=2147483647\n2147483647=far\n");
    EXPECT_EQ(file.readList("Highlight"), (std::vector<std::string>{"alpha", "", "gamma"}));
    EXPECT_EQ(file.readList("Main", "Nick"), (std::vector<std::string>{"bob", "bobby"}));
    EXPECT_EQ(file.readList("Huge"), std::vector<std::string>{"only"});
    EXPECT_EQ(file.readList("Negative"), std::vector<std::string>{});
    EXPECT_EQ(file.readList("Absent"), std::vector<std::string>{});
    EXPECT_EQ(file.readList("Damaged"),
              std::vector<std::string>(IniFile::maxListLength, std::string()));
}

// Each name is listed once, in its first spelling and in the order first seen, so b folds into B.
// The empty header [] is not listed but still ends [MAIN], so D is not one of its keys.
TEST(IniFile, ListsSectionsAndKeysOnceInFileOrder) {
    IniFile file =
        IniFile::fromText("x=0\n[Main]\nB=1\nA=2\n[Levels]\n[MAIN]\nb=3\nC=4\n[]\nD=5\n");
    EXPECT_EQ(file.sections(), (std::vector<std::string>{"Main", "Levels"}));
    EXPECT_EQ(file.keys("main"), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(file.hasSection("levels"));
    EXPECT_FALSE(file.hasKey("Main", "x"));
}

// A file as people and other programs leave it: comments, blank lines, odd lines, a key
// before any section, mixed case, no newline at the end.
const std::string messyFile = "; settings of Kelrin IRC\r\n"
                              "stray=before any section\r\n"
                              "\r\n"
                              "[Main]\r\n"
                              "Nick1 = bob\r\n"
                              "; the alternate nick\r\n"
                              "nick2=bobby\r\n"
                              "\r\n"
                              "[Unknown]\r\n"
                              "whatever this is\r\n"
                              "Key=Value\r\n"
                              "  \t\r\n"
                              "[layout]\r\n"
                              "ToolBar=0";

// Untouched text must come back byte for byte, including comments, odd lines, mixed endings, a
// missing final newline and a lone trailing carriage return.
TEST(IniFile, WritesBackWhatItDoesNotChangeByteForByte) {
    EXPECT_EQ(IniFile::fromText(messyFile).text(), messyFile);
    EXPECT_EQ(IniFile::fromText("").text(), "");
    EXPECT_EQ(IniFile::fromText("\n\r\n\r").text(), "\n\r\n\r");
}

// An existing key keeps its spelling and everything before the equals sign, and an unchanged value
// leaves the nick2 line alone. A new key goes after the section's last key line, ahead of its
// trailing blank line, with the file's CRLF ending. The unterminated ToolBar=0 first gains one. A
// missing section is appended after a blank line, and false is stored as 0.
TEST(IniFile, ChangesOnlyTheLinesItWrites) {
    IniFile file = IniFile::fromText(messyFile);
    ASSERT_TRUE(file.writeString("MAIN", "Nick1", "alice"));
    ASSERT_TRUE(file.writeString("Main", "Nick2", "bobby"));
    ASSERT_TRUE(file.writeString("Main", "RealName", "Alice A."));
    ASSERT_TRUE(file.writeBool("Layout", "StatusBar", false));
    ASSERT_TRUE(file.writeInteger("Output", "Buffer", 256));

    EXPECT_EQ(file.text(), "; settings of Kelrin IRC\r\n"
                           "stray=before any section\r\n"
                           "\r\n"
                           "[Main]\r\n"
                           "Nick1 =alice\r\n"
                           "; the alternate nick\r\n"
                           "nick2=bobby\r\n"
                           "RealName=Alice A.\r\n"
                           "\r\n"
                           "[Unknown]\r\n"
                           "whatever this is\r\n"
                           "Key=Value\r\n"
                           "  \t\r\n"
                           "[layout]\r\n"
                           "ToolBar=0\r\n"
                           "StatusBar=0\r\n"
                           "\r\n"
                           "[Output]\r\n"
                           "Buffer=256\r\n");
}

// Without existing text, lines end in plain \n, sections are separated by one blank line, and
// Count comes before the entries numbered from 1.
TEST(IniFile, StartsANewFileWithPlainNewlines) {
    IniFile file;
    file.writeString("Main", "Profile", "default.kpf");
    file.writeList("Networks", {"EFnet", "Libera"});
    EXPECT_EQ(file.text(),
              "[Main]\nProfile=default.kpf\n\n[Networks]\nCount=2\n1=EFnet\n2=Libera\n");
}

// Each \r and each \n becomes one space, so a CRLF pair turns into two spaces, and the value can
// never begin a new line or header.
TEST(IniFile, WritesLineBreaksInValuesAsSpaces) {
    IniFile file;
    file.writeString("Main", "QuitMsg", "two\r\nlines\n[Main]");
    EXPECT_EQ(file.text(), "[Main]\nQuitMsg=two  lines [Main]\n");
    EXPECT_EQ(file.readString("Main", "QuitMsg"), "two  lines [Main]");
}

// Each refused name would not read back as written: it would be trimmed, split at the equals sign,
// taken as a comment or header, or broken over lines. A refusal returns false and changes nothing,
// and writeList checks its prefix the same way.
TEST(IniFile, RefusesNamesItCouldNotReadBack) {
    IniFile file = IniFile::fromText("[Main]\nA=1\n");
    for (const char* key : {"", " A", "A ", "a=b", ";a", "[a", "a\nb", "a\rb"})
        EXPECT_FALSE(file.writeString("Main", key, "x")) << key;
    for (const char* section : {"", " Main", "Main\n", "Ma\rin"})
        EXPECT_FALSE(file.writeString(section, "A", "x")) << section;
    EXPECT_FALSE(file.writeList("Main", {"x"}, "bad="));
    EXPECT_EQ(file.text(), "[Main]\nA=1\n");
}

// First, every key formed from the prefix plus a number without leading zeros is removed, whatever
// the old Count said. So 7 and 2147483647 go too, while Nick and Nick05 stay. An empty list leaves
// only Count=0.
TEST(IniFile, RewritingAListRemovesEntriesOfTheLongerOne) {
    IniFile file = IniFile::fromText("[Main]\nNickCount=3\nNick1=a\nNick2=b\nNick3=c\nNick=x\n"
                                     "Nick05=y\n[Ignore]\nEnabled=1\nCount=2\n1=*!*@a\n2=*!*@b\n"
                                     "7=stray\n2147483647=far\n");
    file.writeList("Main", {"z"}, "Nick");
    file.writeList("Ignore", {});
    EXPECT_EQ(file.text(), "[Main]\nNickCount=1\nNick1=z\nNick=x\nNick05=y\n"
                           "[Ignore]\nEnabled=1\nCount=0\n");
}

// Erasing takes every repeat and every spelling: both [Favorites] parts, and both A and a. Absent
// names change nothing. Afterwards the names count as new, so A is appended to [Main] and
// [Favorites] returns at the end after a blank line.
TEST(IniFile, ErasesSectionsAndKeysWithTheirRepeats) {
    IniFile file = IniFile::fromText("[Favorites]\nCount=1\n[Main]\nA=1\nB=2\na=3\n"
                                     "[favorites]\n1=#c\n[Layout]\nC=4\n");
    file.eraseSection("FAVORITES");
    file.eraseKey("main", "A");
    file.eraseKey("Main", "Absent");
    file.eraseSection("Absent");
    EXPECT_EQ(file.text(), "[Main]\nB=2\n[Layout]\nC=4\n");
    EXPECT_FALSE(file.hasSection("Favorites"));
    EXPECT_FALSE(file.hasKey("Main", "A"));

    file.writeString("Favorites", "AutoClose", "1");
    file.writeString("Main", "A", "5");
    EXPECT_EQ(file.text(), "[Main]\nB=2\nA=5\n[Layout]\nC=4\n\n[Favorites]\nAutoClose=1\n");
}

TEST(IniFile, CopiesAreIndependent) {
    IniFile original = IniFile::fromText("[Main]\nA=1\n");
    IniFile copy = original;
    copy.writeString("Main", "A", "2");
    original = copy;
    copy.writeString("Main", "A", "3");
    EXPECT_EQ(original.text(), "[Main]\nA=2\n");
    EXPECT_EQ(copy.readString("Main", "A"), "3");
}

class IniFileOnDisk : public testing::Test {
protected:
    test::TemporaryFolder m_folder;
    std::filesystem::path m_path = m_folder / "default.kpf";
};

// Each write method must agree with its read method across a save and a fresh load. The quit
// message's control and high bytes must come back unchanged.
TEST_F(IniFileOnDisk, RoundTripsEveryValueType) {
    IniFile written(m_path);
    written.writeString("Main", "QuitMsg", "bye \x01\xff for now");
    written.writeInteger("DCC", "PortLow", -1024);
    written.writeBool("Layout", "ToolBar", false);
    written.writeBool("Layout", "StatusBar", true);
    written.writeColor("Highlight", "Color", -2147483640);
    written.writeList("Highlight", {"kelrin", "", "bob smith"});
    written.writeList("Main", {"alice", "al"}, "Nick");
    ASSERT_TRUE(written.UpdateFile());

    IniFile read(m_path);
    EXPECT_EQ(read.readError(), "");
    EXPECT_EQ(read.readString("Main", "QuitMsg"), "bye \x01\xff for now");
    EXPECT_EQ(read.readInteger("DCC", "PortLow", 0), -1024);
    EXPECT_FALSE(read.readBool("Layout", "ToolBar", true));
    EXPECT_TRUE(read.readBool("Layout", "StatusBar", false));
    EXPECT_EQ(read.readColor("Highlight", "Color", 0), -2147483640);
    EXPECT_EQ(read.readList("Highlight"), (std::vector<std::string>{"kelrin", "", "bob smith"}));
    EXPECT_EQ(read.readList("Main", "Nick"), (std::vector<std::string>{"alice", "al"}));
}

// A missing file is not a read error: the object starts empty, and UpdateFile creates the file.
TEST_F(IniFileOnDisk, MissingFileReadsEmptyAndIsCreatedOnUpdate) {
    IniFile file(m_path);
    EXPECT_EQ(file.readError(), "");
    EXPECT_EQ(file.text(), "");
    file.writeString("Main", "Nick1", "bob");
    ASSERT_TRUE(file.UpdateFile());
    EXPECT_EQ(readWholeFile(m_path).bytes, "[Main]\nNick1=bob\n");
}

// A directory at temporaryPathFor(m_path) makes UpdateFile fail. The old file must keep its bytes
// and the object its edit, so the retry after removing the directory writes alice with the
// original comment and CRLF endings.
TEST_F(IniFileOnDisk, FailedUpdateKeepsTheOldFileAndTheNewValues) {
    const std::string old = "; mine\r\n[Main]\r\nNick1=bob\r\n";
    ASSERT_TRUE(writeFileAtomically(m_path, old));
    IniFile file(m_path);
    file.writeString("Main", "Nick1", "alice");
    std::filesystem::create_directory(temporaryPathFor(m_path));

    FileResult result = file.UpdateFile();

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, temporaryPathFor(m_path).string() + ": Is a directory");
    EXPECT_EQ(readWholeFile(m_path).bytes, old);
    EXPECT_EQ(file.readString("Main", "Nick1"), "alice");

    std::filesystem::remove(temporaryPathFor(m_path));
    ASSERT_TRUE(file.UpdateFile());
    EXPECT_EQ(readWholeFile(m_path).bytes, "; mine\r\n[Main]\r\nNick1=alice\r\n");
}

// The byte order mark is not read as part of the first header, so [Main] is found. It stays at the
// start of the saved file and of a copy's text.
TEST_F(IniFileOnDisk, ByteOrderMarkIsSkippedOnReadingAndKeptOnWriting) {
    const std::string bom = "\xEF\xBB\xBF";
    ASSERT_TRUE(writeFileAtomically(m_path, bom + "[Main]\r\nProfile=mine.kpf\r\n"));
    IniFile file(m_path);
    EXPECT_EQ(file.sections(), std::vector<std::string>{"Main"});
    EXPECT_EQ(file.readString("Main", "Profile"), "mine.kpf");

    file.writeString("Main", "Language", "German");
    file.writeString("Voice", "Port", "4601");
    ASSERT_TRUE(file.UpdateFile());

    const std::string expected = bom + "[Main]\r\nProfile=mine.kpf\r\nLanguage=German\r\n"
                                       "\r\n[Voice]\r\nPort=4601\r\n";
    EXPECT_EQ(readWholeFile(m_path).bytes, expected);
    EXPECT_EQ(IniFile(m_path).readString("Main", "Language"), "German");
    EXPECT_EQ(IniFile(file).text(), expected);
}

// Because the path could not be read, readError holds the reason and UpdateFile refuses with that
// same error, so edits never replace content that was not loaded.
TEST_F(IniFileOnDisk, NeverWritesOverAFileItCouldNotRead) {
    std::filesystem::create_directory(m_path);
    IniFile file(m_path);
    EXPECT_EQ(file.readError(), m_path.string() + ": Is a directory");
    file.writeString("Main", "Nick1", "bob");
    FileResult result = file.UpdateFile();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, m_path.string() + ": Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(m_path));
}

} // namespace
} // namespace kelrin
