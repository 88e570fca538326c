/*
 * Checks createPrivateFolders across several umasks. The tests expect it to create each missing
 * folder along a path with owner-only permissions, leave an existing parent's mode alone and
 * succeed again on a path that already exists. It fails when a regular file sits on the path.
 */
#include "base/PrivateFolder.h"

#include "TemporaryFolder.h"
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kelrin {
namespace {

namespace fs = std::filesystem;

// Keeps only the read, write and search bits, so set-id and sticky bits do not affect the
// comparisons.
fs::perms modeOf(const fs::path& folder) {
    return fs::status(folder).permissions() & fs::perms::all;
}

// Sets the process's umask for the test's life, as a user's shell may have it.
class Umask {
public:
    // Installs the new mask and keeps the old one, which the destructor restores so later tests
    // run under the usual umask.
    explicit Umask(mode_t mask)
        : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

class PrivateFolderTest : public testing::TestWithParam<mode_t> {
protected:
    test::TemporaryFolder temp;
};

TEST_P(PrivateFolderTest, EveryFolderMadeIsOwnerOnlyAndOthersKeepTheirMode) {
    const Umask mask(GetParam());
    fs::create_directories(temp / "shared");
    fs::permissions(temp / "shared", fs::perms(0755));
    const fs::path deep = temp / "shared" / "data" / "Logs" / "net";

    ASSERT_TRUE(createPrivateFolders(deep));
    for (const fs::path& made : {temp / "shared" / "data", temp / "shared" / "data" / "Logs", deep})
        EXPECT_EQ(modeOf(made), fs::perms::owner_all) << made;
    EXPECT_EQ(modeOf(temp / "shared"), fs::perms(0755));
    EXPECT_TRUE(createPrivateFolders(deep));
}

// 022 is a common default, 0 would give group and others everything, and 0277 would strip the
// owner's own write and search bits. Made folders are expected to be 0700 under each.
INSTANTIATE_TEST_SUITE_P(Umasks, PrivateFolderTest, testing::Values(022, 0, 0277));

TEST(PrivateFolder, AFileInTheWayIsAFailure) {
    test::TemporaryFolder temp;
    ASSERT_TRUE(writeFileAtomically(temp / "file", "not a folder"));
    // A regular file can neither hold a subfolder nor stand for the folder itself, so both calls
    // report failure.
    EXPECT_FALSE(createPrivateFolders(temp / "file" / "sub"));
    EXPECT_FALSE(createPrivateFolders(temp / "file"));
}

} // namespace
} // namespace kelrin
