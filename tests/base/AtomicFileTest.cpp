/*
 * Exercises writeFileAtomically and readWholeFile in a fresh temporary folder for each test. It
 * covers full replacement including NUL bytes, missing versus failed reads, failures creating or
 * writing the temporary file, symbolic links, and the modes of new and rewritten files. Failures
 * are provoked with a directory in the way, a file size limit or a umask, each undone by an RAII
 * helper. entries() then checks that nothing is left beside the target.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace kelrin {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "kelrin-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    // remove_all also clears any directories a test created.
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path path(const char* name) const { return m_folder / name; }

    void put(const fs::path& file, std::string_view bytes) {
        ASSERT_TRUE(writeFileAtomically(file, bytes));
    }
    std::string contents(const fs::path& file) const { return readWholeFile(file).bytes; }

    // Everything left in the folder, so a stray temporary file shows up.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndReadsItBack) {
    fs::path file = path("kelrin.ini");
    put(file, "[Main]\r\nProfile=a long first version\r\n");
    // A shorter second write must not keep the tail of the first. The length 14 keeps the string
    // constructor from stopping at the embedded NUL.
    put(file, std::string("short\0with nul", 14));

    FileContents read = readWholeFile(file);
    EXPECT_EQ(read.status, FileContents::Status::Ok);
    EXPECT_EQ(read.bytes, std::string("short\0with nul", 14));
    EXPECT_EQ(entries(), std::vector<std::string>{"kelrin.ini"});
}

TEST_F(AtomicFile, TellsAMissingFileFromAnUnreadableOne) {
    FileContents missing = readWholeFile(path("absent.ini"));
    EXPECT_EQ(missing.status, FileContents::Status::Missing);
    // A missing file carries no error text, while a directory is reported as Failed with its path
    // and the system message.
    EXPECT_EQ(missing.error, "");

    fs::create_directory(path("folder.ini"));
    FileContents folder = readWholeFile(path("folder.ini"));
    EXPECT_EQ(folder.status, FileContents::Status::Failed);
    EXPECT_EQ(folder.error, path("folder.ini").string() + ": Is a directory");
}

TEST_F(AtomicFile, FailureToCreateTheTemporaryFileLeavesTheOldFile) {
    fs::path file = path("Servers.ini");
    put(file, "[Networks]\nCount=0\n");
    // A directory at the temporary path makes creating the temporary file fail, and the error
    // names that path.
    fs::create_directory(temporaryPathFor(file));

    FileResult result = writeFileAtomically(file, "new contents");

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, temporaryPathFor(file).string() + ": Is a directory");
    EXPECT_EQ(contents(file), "[Networks]\nCount=0\n");
}

TEST_F(AtomicFile, FailureToCreateTheFolderEntryReportsIt) {
    put(path("plain"), "x");
    // The parent is a plain file, so creating the temporary file fails with Not a directory and
    // nothing is added.
    FileResult result = writeFileAtomically(path("plain") / "under.ini", "bytes");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error,
              temporaryPathFor(path("plain") / "under.ini").string() + ": Not a directory");
    EXPECT_EQ(entries(), std::vector<std::string>{"plain"});
}

// A file size limit fails the write itself, as a full disk would, even for root.
class FullDisk {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with File too large instead of killing
    // the process. The destructor restores the saved limit and handler.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(AtomicFile, FailedWriteLeavesTheOldFileByteForByte) {
    fs::path file = path("default.kpf");
    std::string old = "[Main]\r\nNick1=bob\r\n; comment\r\n";
    put(file, old);

    FileResult result;
    {
        // An 8-byte limit against 4096 bytes makes the write fail partway. The block ends before
        // the checks, so reading back runs without the limit.
        FullDisk full(8);
        result = writeFileAtomically(file, std::string(4096, 'x'));
    }

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, file.string() + ": File too large");
    EXPECT_EQ(contents(file), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"default.kpf"});
}

TEST_F(AtomicFile, FollowsASymbolicLinkAndKeepsPermissions) {
    fs::path real = path("real.kpf");
    put(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // Writing through the link must replace the target's contents, leave the link in place and
    // keep the target's 0600 mode.
    fs::create_symlink(real, path("link.kpf"));

    ASSERT_TRUE(writeFileAtomically(path("link.kpf"), "new"));

    EXPECT_TRUE(fs::is_symlink(path("link.kpf")));
    EXPECT_EQ(contents(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The common umask, under which a file created 0666 would be readable by everyone.
class CommonUmask {
public:
    // umask returns the previous mask, which the destructor puts back.
    CommonUmask()
        : m_saved(::umask(022)) {}
    ~CommonUmask() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

struct ModeCase {
    const char* name;
    std::optional<fs::perms> existing;
    std::optional<fs::perms> staleTemporary; // left by a crash
    fs::perms expected;
};

void PrintTo(const ModeCase& mode, std::ostream* out) {
    *out << mode.name;
}

class AtomicFileMode : public AtomicFile, public testing::WithParamInterface<ModeCase> {};

// Compares modes as octal text, so a mismatch prints as 600 against 644.
std::string octal(fs::perms perms) {
    std::ostringstream text;
    text << std::oct << static_cast<unsigned>(perms);
    return text.str();
}

// 0600; readableByAll is 0644 and writableByAll is 0666.
constexpr fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms readableByAll = ownerOnly | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms writableByAll =
    readableByAll | fs::perms::group_write | fs::perms::others_write;

// A new file gets 0600 despite umask 022, and an existing file keeps its mode. A stale 0666
// temporary file passes its mode to nothing and is gone afterwards.
TEST_P(AtomicFileMode, NewFilesAreOwnerOnlyAndRewritesKeepTheirMode) {
    CommonUmask umask;
    fs::path file = path("default.kpf");
    if (GetParam().existing) {
        put(file, "[Main]\nPass=old\n");
        fs::permissions(file, *GetParam().existing);
    }
    if (GetParam().staleTemporary) {
        put(temporaryPathFor(file), "left over");
        fs::permissions(temporaryPathFor(file), *GetParam().staleTemporary);
    }

    ASSERT_TRUE(writeFileAtomically(file, "[Main]\nPass=new\n"));

    EXPECT_EQ(octal(fs::status(file).permissions()), octal(GetParam().expected));
    EXPECT_EQ(contents(file), "[Main]\nPass=new\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"default.kpf"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileMode,
    testing::Values(ModeCase{"NewFile", std::nullopt, std::nullopt, ownerOnly},
                    ModeCase{"OwnerOnlyFile", ownerOnly, std::nullopt, ownerOnly},
                    ModeCase{"FileTheUserOpened", readableByAll, std::nullopt, readableByAll},
                    ModeCase{"StaleTemporaryFile", std::nullopt, writableByAll, ownerOnly},
                    ModeCase{"StaleTemporaryBesideOwnerOnlyFile", ownerOnly, writableByAll,
                             ownerOnly}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

} // namespace
} // namespace kelrin
