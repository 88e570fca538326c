/*
 * Checks how the program finds its folders. Folders::dataFolderFrom picks the data folder from
 * environment variables. A Folders object resolves path settings against that folder and turns
 * paths back into settings. resolveStartupFolders reads kelrin.ini and the profile it names to
 * settle the profile, log, media, download and upload folders, creating them owner-only and
 * reporting through a callback each one it has to reset. StartupTest runs each case in a fresh
 * temporary tree with separate program and data folders.
 */
#include "config/Folders.h"

#include "TemporaryFolder.h"
#include "config/KelrinIni.h"
#include "config/StartupFolders.h"

#include <gtest/gtest.h>

#include <map>

namespace kelrin {
namespace {

namespace fs = std::filesystem;

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    fs::path expected;
};

class DataFolder : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(DataFolder, ComesFromTheEnvironment) {
    const auto& variables = GetParam().variables;
    // Looks variables up in the case's map and returns a null pointer for any it lacks, the way
    // getenv reports an unset variable.
    auto environment = [&variables](const char* name) -> const char* {
        auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(Folders::dataFolderFrom(environment), GetParam().expected);
}

// KELRIN_DATA_DIR wins when it is set and non-empty. Next comes XDG_DATA_HOME when it is absolute,
// with the program's folder name appended, then HOME's .local/share. An empty override or a
// relative XDG_DATA_HOME is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolder,
    testing::Values(
        EnvironmentCase{"Override",
                        {{"KELRIN_DATA_DIR", "/tmp/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
                        "/tmp/k"},
        EnvironmentCase{"Xdg", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/Kelrin IRC"},
        EnvironmentCase{
            "EmptyOverride", {{"KELRIN_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}}, "/x/Kelrin IRC"},
        EnvironmentCase{"RelativeXdgIgnored",
                        {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                        "/h/.local/share/Kelrin IRC"},
        EnvironmentCase{"Home", {{"HOME", "/home/bob"}}, "/home/bob/.local/share/Kelrin IRC"}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return info.param.name; });

struct PathCase {
    const char* name;
    const char* setting;
    fs::path expected;
};

class PathRule : public testing::TestWithParam<PathCase> {};

TEST_P(PathRule, ResolvesAgainstTheDataFolder) {
    // Each setting is resolved against the data folder; the program folder plays no part in these
    // cases.
    Folders folders("/opt/kelrin", "/home/bob/data");
    EXPECT_EQ(folders.resolve(GetParam().setting), GetParam().expected);
}

// Backslashes count as separators and a trailing separator is dropped. Absolute settings keep
// their own root, and an empty setting means the data folder itself. . and .. are folded, so
// "a/../Logs/./x" gives Logs/x under the data folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathRule,
    testing::Values(PathCase{"BareFileName", "default.kpf", "/home/bob/data/default.kpf"},
                    PathCase{"BackslashFolder", "Logs\\", "/home/bob/data/Logs"},
                    PathCase{"NestedBackslashes", "Scripts\\My\\a.ini",
                             "/home/bob/data/Scripts/My/a.ini"},
                    PathCase{"SlashFolder", "Sounds/", "/home/bob/data/Sounds"},
                    PathCase{"Absolute", "/srv/logs/", "/srv/logs"},
                    PathCase{"AbsoluteBackslashes", "\\srv\\irc.kpf", "/srv/irc.kpf"},
                    PathCase{"Empty", "", "/home/bob/data"},
                    PathCase{"DotsFolded", "a/../Logs/./x", "/home/bob/data/Logs/x"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(Folders, StoresPathsInsideTheDataFolderRelatively) {
    Folders folders("/opt/kelrin", "/home/bob/data");
    EXPECT_EQ(folders.toSetting("/home/bob/data/Logs"), "Logs");
    // A trailing slash survives in the relative setting.
    EXPECT_EQ(folders.toSetting("/home/bob/data/Logs/Net/"), "Logs/Net/");
    // database shares the data folder's name as a string prefix but is a different folder, so the
    // path stays absolute; containment is judged by path component.
    EXPECT_EQ(folders.toSetting("/home/bob/database/x.kpf"), "/home/bob/database/x.kpf");
    EXPECT_EQ(folders.toSetting("/srv/logs"), "/srv/logs");
    // Resolving the setting made from a path inside the data folder gives the same path back.
    EXPECT_EQ(folders.resolve(folders.toSetting("/home/bob/data/p/me.kpf")),
              "/home/bob/data/p/me.kpf");
}

class StartupTest : public testing::Test {
protected:
    // Creates the data and program folders that each startup case expects to be present.
    void SetUp() override {
        fs::create_directories(m_folders.data());
        fs::create_directories(m_folders.program());
    }

    void write(const fs::path& file, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(file, text));
    }

    // Collects each message resolveStartupFolders reports, in order, so a test can compare them.
    StartupFolders resolve() {
        return resolveStartupFolders(m_folders,
                                     [this](const std::string& m) { m_messages.push_back(m); });
    }

    test::TemporaryFolder m_temp;
    // m_temp is declared first, so it is constructed before m_folders and m_data use it. Moving
    // these members above it would make them read an unconstructed folder.
    Folders m_folders{m_temp / "program", m_temp / "data"};
    fs::path m_data = m_temp / "data";
    std::vector<std::string> m_messages;
};

TEST_F(StartupTest, DefaultsCreateTheFoldersInTheDataFolder) {
    StartupFolders folders = resolve();
    EXPECT_EQ(folders.profile, m_data / "default.kpf");
    EXPECT_EQ(folders.logs, m_data / "Logs");
    EXPECT_EQ(folders.media, m_data / "Sounds");
    EXPECT_EQ(folders.downloads, m_data / "Downloads");
    // With no upload setting, uploads share the download folder.
    EXPECT_EQ(folders.uploads, m_data / "Downloads");
    for (const char* name : {"Logs", "Sounds", "Downloads"})
        EXPECT_TRUE(fs::is_directory(m_data / name)) << name;
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Log names say whom the user talks to, received files are private: nobody else may list them.
TEST_F(StartupTest, EveryFolderOfTheDataTreeIsMadeOwnerOnly) {
    // This data folder does not exist yet, so these calls create it along with each subfolder;
    // both get an empty reporter.
    const Folders fresh(m_temp / "program", m_temp / "home" / "data");
    resolveStartupFolders(fresh, {});
    pluginsFolder(fresh, {});
    // The empty name checks the data folder itself.
    for (const char* name : {"", "Logs", "Sounds", "Downloads", "Plugins"})
        EXPECT_EQ(fs::status(fresh.data() / name).permissions() & fs::perms::all,
                  fs::perms::owner_all)
            << name;
}

TEST_F(StartupTest, ProfileNamedByKelrinIni) {
    write(m_data / "kelrin.ini", "[Main]\nProfile=work.kpf\n");
    // Profile names work.kpf relative to the data folder. Its LogPath is relative too and lands in
    // the data folder, while the DCC Folder is absolute and is used and created as given.
    write(m_data / "work.kpf",
          "[Logs]\nLogPath=WorkLogs\n[DCC]\nFolder=" + (m_temp / "elsewhere").string() + "\n");
    StartupFolders folders = resolve();
    EXPECT_EQ(folders.profile, m_data / "work.kpf");
    EXPECT_EQ(folders.logs, m_data / "WorkLogs");
    EXPECT_EQ(folders.downloads, m_temp / "elsewhere");
    EXPECT_TRUE(fs::is_directory(m_temp / "elsewhere"));
}

TEST_F(StartupTest, AbsoluteProfilePathIsUsedAsItIs) {
    fs::path profile = m_temp / "profiles" / "me.kpf";
    fs::create_directories(profile.parent_path());
    // The sound path is resolved against the data folder, not against the folder that holds the
    // profile.
    write(profile, "[Media]\nSoundPath=MySounds\\\n");
    write(m_data / "kelrin.ini", "[Main]\nProfile=" + profile.string() + "\n");
    StartupFolders folders = resolve();
    EXPECT_EQ(folders.profile, profile);
    EXPECT_EQ(folders.media, m_data / "MySounds");
}

TEST_F(StartupTest, MissingProfileFallsBackToTheDataFolderDefault) {
    // The named profile does not exist, so default.kpf in the data folder is used and its settings
    // are read.
    write(m_data / "kelrin.ini", "[Main]\nProfile=gone.kpf\n");
    write(m_data / "default.kpf", "[Logs]\nLogPath=FromDefault\n");
    StartupFolders folders = resolve();
    EXPECT_EQ(folders.profile, m_data / "default.kpf");
    EXPECT_EQ(folders.logs, m_data / "FromDefault");
}

TEST_F(StartupTest, FoldersThatCannotBeCreatedFallBackWithAMessage) {
    // A path below a regular file can never be created, so each of the four folder settings fails
    // and is reset to its default. One message is reported per setting, in the order logs, media,
    // download, upload.
    write(m_temp / "file", "not a folder");
    std::string blocked = (m_temp / "file" / "sub").string();
    write(m_data / "default.kpf", "[Logs]\nLogPath=" + blocked + "\n[Media]\nSoundPath=" + blocked +
                                      "\n[DCC]\nFolder=" + blocked + "\nUpload=" + blocked + "\n");
    StartupFolders folders = resolve();
    EXPECT_EQ(folders.logs, m_data / "Logs");
    EXPECT_EQ(folders.media, m_data / "Sounds");
    EXPECT_EQ(folders.downloads, m_data / "Downloads");
    EXPECT_EQ(folders.uploads, m_data / "Downloads");
    EXPECT_TRUE(fs::is_directory(m_data / "Logs"));
    std::string data = m_data.string();
    EXPECT_EQ(m_messages, (std::vector<std::string>{
                              "Invalid logfile directory. Resetting to " + data + "/Logs",
                              "Invalid media directory. Resetting to " + data + "/Sounds",
                              "Invalid download directory. Resetting to " + data + "/Downloads",
                              "Invalid upload directory. Resetting to " + data + "/Downloads"}));
}

TEST_F(StartupTest, ThePluginsFolderIsMadeInTheDataFolderOrSaysItCannot) {
    std::vector<std::string> messages;
    auto report = [&messages](const std::string& m) { messages.push_back(m); };
    // Plugins goes in the data folder and is not created beside the program.
    EXPECT_EQ(pluginsFolder(m_folders, report), m_data / "Plugins");
    EXPECT_TRUE(fs::is_directory(m_data / "Plugins"));
    EXPECT_FALSE(fs::exists(m_temp / "program" / "Plugins"));
    EXPECT_EQ(messages, std::vector<std::string>{});

    // Here the data path is a regular file, so the Plugins folder cannot be made, and the call
    // returns no path and reports the failure.
    Folders blocked(m_temp / "program", m_data / "x");
    write(m_data / "x", "a file where the data folder should be");
    EXPECT_EQ(pluginsFolder(blocked, report), std::nullopt);
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot create Plugins folder!"});
}

TEST_F(StartupTest, ProfilePathPrefersTheCurrentProfile) {
    // Without kelrin.ini the default profile is named. Once kelrin.ini names a profile,
    // backslashes in it are read as separators, and an explicit path passed in wins over both.
    EXPECT_EQ(ProfilePath(m_folders), m_data / "default.kpf");
    write(m_data / "kelrin.ini", "[Main]\nProfile=Profiles\\me.kpf\n");
    EXPECT_EQ(ProfilePath(m_folders), m_data / "Profiles" / "me.kpf");
    EXPECT_EQ(ProfilePath(m_folders, "/srv/open.kpf"), "/srv/open.kpf");
}

} // namespace
} // namespace kelrin
