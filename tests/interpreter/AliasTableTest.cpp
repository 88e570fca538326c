/*
 * Checks how alias text becomes name and body entries, how they are looked up, how entries are
 * written back to text, and how AliasFile keeps a table for a path on disk. AliasTable::parse
 * builds the entries that find searches, and aliasFileText produces text that parse reads back
 * unchanged. AliasFile rereads its file at a table() lookup only when the file changed. The tables
 * it hands out stay usable after a reload, and readError says why the last read failed.
 */
#include "interpreter/AliasTable.h"

#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "interpreter/AliasFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kelrin {

// Lets GoogleTest print an entry as name:body when a comparison of entries fails.
void PrintTo(const AliasEntry& entry, std::ostream* out) {
    *out << entry.name << ':' << entry.body;
}

namespace {

using namespace std::chrono_literals;
using Entries = std::vector<AliasEntry>;

TEST(AliasTable, ReadsNameBeforeTheFirstColonAndFindsTheFirstOfAnyCase) {
    // The cases in this text: the CR before a LF is dropped, a line without a colon is skipped,
    // and a second name differing only in case is kept as its own entry. Colons after the first
    // stay in the body, an empty name is kept, and a last line with no newline is still read.
    AliasTable table = AliasTable::parse("greet:/msg $1 hello $2\xFF/notice $1 hi\xFF\r\n"
                                         "no colon here\n"
                                         "GREET:/echo second\xFF\n"
                                         "URL:/echo http://x:80/\xFF\n"
                                         ":nameless\n"
                                         "last:unterminated");
    EXPECT_EQ(table.entries(), (Entries{{"greet", "/msg $1 hello $2\xFF/notice $1 hi\xFF"},
                                        {"GREET", "/echo second\xFF"},
                                        {"URL", "/echo http://x:80/\xFF"},
                                        {"", "nameless"},
                                        {"last", "unterminated"}}));
    // find matches the whole name in any case and returns the first match, so GREET's own entry is
    // never found; "gree" shows that a prefix is not enough.
    ASSERT_NE(table.find("GrEeT"), nullptr);
    EXPECT_EQ(table.find("GrEeT")->body, "/msg $1 hello $2\xFF/notice $1 hi\xFF");
    EXPECT_EQ(table.find("url")->body, "/echo http://x:80/\xFF");
    EXPECT_EQ(table.find("no colon here"), nullptr);
    EXPECT_EQ(table.find("gree"), nullptr);
    EXPECT_EQ(table.find("LAST")->body, "unterminated");
}

TEST(AliasTable, WritesEntriesBackAsRead) {
    // The [S] literal is split after \xFF because a following 'e' would otherwise be read as more
    // hex digits of the escape.
    Entries entries{{"A", "/x\xFF"},
                    {"[S]", "begin\xFF"
                            "end.\xFF"},
                    {"F5", "/join #help\xFF"}};
    std::string text = aliasFileText(entries);
    EXPECT_EQ(text, "A:/x\xFF\n[S]:begin\xFF"
                    "end.\xFF\nF5:/join #help\xFF\n");
    EXPECT_EQ(AliasTable::parse(text).entries(), entries);
}

class AliasFileTest : public testing::Test {
protected:
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed write does not stop
    // the calling test.
    void write(const std::string& text) { ASSERT_TRUE(writeFileAtomically(path, text)); }
    std::string bodyOf(std::string_view name) {
        const AliasEntry* entry = file.table()->find(name);
        return entry ? entry->body : "<none>";
    }

    test::TemporaryFolder temp;
    // Members are built in declaration order, so path must follow temp and precede file, which is
    // constructed from it.
    std::filesystem::path path = temp / "Aliases.kaf";
    AliasFile file{path};
};

TEST_F(AliasFileTest, AMissingFileHasNoAliases) {
    EXPECT_TRUE(file.table()->entries().empty());
    EXPECT_EQ(file.readError(), "");
}

TEST_F(AliasFileTest, EditsCountFromTheNextLookup) {
    write("HI:/echo one\xFF\n");
    EXPECT_EQ(bodyOf("hi"), "/echo one\xFF");
    write("HI:/echo two\xFF\nBYE:/quit\xFF\n");
    EXPECT_EQ(bodyOf("hi"), "/echo two\xFF");
    EXPECT_EQ(bodyOf("bye"), "/quit\xFF");
    std::filesystem::remove(path);
    EXPECT_EQ(bodyOf("hi"), "<none>");
}

TEST_F(AliasFileTest, ReadsAgainOnlyWhenTheFileChanged) {
    write("HI:/echo one\xFF\n");
    std::shared_ptr<const AliasTable> first = file.table();
    EXPECT_EQ(file.table(), first);
    write("HI:/echo two\xFF\n");
    EXPECT_NE(file.table(), first);
    EXPECT_EQ(first->find("HI")->body, "/echo one\xFF") << "a held table outlives a reload";
}

TEST_F(AliasFileTest, SeesARewriteOfTheSameSizeWithinTheSameSecond) {
    write("HI:/echo one\xFF\n");
    // Rounds the written time down to a whole second, so the two versions below differ in time by
    // one millisecond and not at all in size; the lookup after the rewrite must still see the new
    // body.
    auto second = std::filesystem::file_time_type(std::chrono::floor<std::chrono::seconds>(
        std::filesystem::last_write_time(path).time_since_epoch()));
    std::filesystem::last_write_time(path, second + 1ms);
    EXPECT_EQ(bodyOf("hi"), "/echo one\xFF");

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "HI:/echo two\xFF\n";
    std::filesystem::last_write_time(path, second + 2ms);
    EXPECT_EQ(bodyOf("hi"), "/echo two\xFF");
}

TEST_F(AliasFileTest, AnUnreadableFileHasNoAliasesAndSaysWhy) {
    // A directory at the path cannot be read as a file, so the table is empty and readError is
    // set; both recover once a real file replaces it.
    std::filesystem::create_directory(path);
    EXPECT_TRUE(file.table()->entries().empty());
    EXPECT_NE(file.readError(), "");
    std::filesystem::remove(path);
    write("HI:/echo\xFF\n");
    EXPECT_EQ(bodyOf("hi"), "/echo\xFF");
    EXPECT_EQ(file.readError(), "");
}

TEST_F(AliasFileTest, ANewPathIsReadAtTheNextLookup) {
    write("HI:/echo one\xFF\n");
    ASSERT_TRUE(writeFileAtomically(temp / "other.kaf", "HI:/echo other\xFF\n"));
    EXPECT_EQ(bodyOf("hi"), "/echo one\xFF");
    file.setPath(temp / "other.kaf");
    EXPECT_EQ(bodyOf("hi"), "/echo other\xFF");
}

} // namespace
} // namespace kelrin
