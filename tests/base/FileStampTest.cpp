/*
 * Checks FileWatch, which reports through changed() whether the file at its path differs from what
 * it saw last, and stampOf, which records a path's state or the errno of looking it up. The first
 * changed() after construction, forget() or a move to a new path reports true, and later calls
 * report only differences. An optional clock makes the watch reuse its last look within one tick.
 * Rewrites come in two kinds: overwriteInPlace truncates the same file, while writeFileAtomically
 * replaces it by rename.
 */
#include "base/FileStamp.h"

#include "TemporaryFolder.h"
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace kelrin {
namespace {

using namespace std::chrono_literals;

// Truncates and rewrites the existing file, so it keeps its identity on disk, unlike an atomic
// write that swaps in a new file.
void overwriteInPlace(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(FileWatch, SeesAMissingFileAppearAndGo) {
    test::TemporaryFolder temp;
    FileWatch watch(temp / "aliases.kaf");
    // A missing file still counts as a change the first time it is looked at; the second look
    // finds it still missing and reports nothing.
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());
    EXPECT_EQ(stampOf(watch.path()).error, ENOENT);
    ASSERT_TRUE(writeFileAtomically(watch.path(), "A:b"));
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());
    std::filesystem::remove(watch.path());
    EXPECT_TRUE(watch.changed());
}

// Rewrites that keep the size and the second of the modification time, as an editor saving
// twice in one second does, must still be seen.
TEST(FileWatch, SeesRewritesWithinTheSameSecondAndSize) {
    test::TemporaryFolder temp;
    FileWatch watch(temp / "events.ini");
    ASSERT_TRUE(writeFileAtomically(watch.path(), "one"));
    // Floors the modification time to a whole second so the test can set times that differ only in
    // nanoseconds within that second.
    auto second = std::filesystem::file_time_type(std::chrono::floor<std::chrono::seconds>(
        std::filesystem::last_write_time(watch.path()).time_since_epoch()));
    std::filesystem::last_write_time(watch.path(), second + 100ns);
    EXPECT_TRUE(watch.changed());

    overwriteInPlace(watch.path(), "two");
    std::filesystem::last_write_time(watch.path(), second + 200ns);
    // "two" has the same length as "one", so only the nanosecond part of the time tells this
    // rewrite apart.
    EXPECT_TRUE(watch.changed()) << "same inode and size, mtime differs in nanoseconds";

    // "six" keeps the size too, and the time is set back to the previous value, so only the
    // replaced file itself shows the change.
    ASSERT_TRUE(writeFileAtomically(watch.path(), "six"));
    std::filesystem::last_write_time(watch.path(), second + 200ns);
    EXPECT_TRUE(watch.changed()) << "same size and mtime, replaced by rename";
    EXPECT_FALSE(watch.changed());
}

TEST(FileWatch, NewPathOrForgetReadsAgain) {
    test::TemporaryFolder temp;
    ASSERT_TRUE(writeFileAtomically(temp / "a", "x"));
    FileWatch watch(temp / "a");
    EXPECT_TRUE(watch.changed());
    // forget drops what the watch last saw, so an unchanged file reads as changed again.
    watch.forget();
    EXPECT_TRUE(watch.changed());
    // Setting the path the watch already has keeps its stored state, while a different path starts
    // over.
    watch.setPath(temp / "a");
    EXPECT_FALSE(watch.changed());
    watch.setPath(temp / "b");
    EXPECT_TRUE(watch.changed());
}

TEST(FileWatch, WithAClockLooksAtTheDiskOncePerTick) {
    test::TemporaryFolder temp;
    std::int64_t tick = 7;
    FileWatch watch(temp / "events.ini");
    // The clock returns the tick variable, so the test decides when a new tick begins.
    watch.setClock([&tick] { return tick; });
    ASSERT_TRUE(writeFileAtomically(watch.path(), "one"));
    EXPECT_TRUE(watch.changed());
    // Within tick 7 the watch reuses its last look, so this rewrite goes unseen until the tick
    // moves.
    ASSERT_TRUE(writeFileAtomically(watch.path(), "two"));
    EXPECT_FALSE(watch.changed()) << "same tick";
    ++tick;
    EXPECT_TRUE(watch.changed());
    ASSERT_TRUE(writeFileAtomically(watch.path(), "three"));
    // forget makes the next call look at the disk even though the tick has not moved.
    watch.forget();
    EXPECT_TRUE(watch.changed()) << "the program's own change counts at once";
    EXPECT_FALSE(watch.changed());
}

} // namespace
} // namespace kelrin
