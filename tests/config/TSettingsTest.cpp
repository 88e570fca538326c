#include "config/TSettings.h"

#include "TemporaryFolder.h"
#include "config/Password.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace kelrin {
namespace {

namespace fs = std::filesystem;

// Every key TSettings::Save writes, with its default, in file order.
const std::string ownedDefaults = R"([Main]
QuitMsg=I closed Kelrin IRC - https://kelrin-irc.org
PartMsg=Taking my Kelrin IRC elsewhere...
PluginEnable=1

[Layout]
ToolBar=1
StatusBar=1
WindowListVisible=1
NotifyVisible=1
ChanMonVisible=0
NickListOnLeft=0
HideOwnNick=0
ColorNickList=1
UseGlyphs=1
UseSmileys=1
LargeButtons=1
UseBGImage=0
BGImage=
BGImageDM=0
ServerBGImage=
ServerBGStyle=0
ChannelBGImage=
ChannelBGStyle=0
TrayIcon=0
TrayIconBlinkOnActivity=0
TrayIconOnMin=0
TrayIconIcon=
FlashTaskbar=1
HighlightTabs=1
GroupTabs=0
Timestamps=0
WordWrap=1
UseHyperLinks=1
NoInterrupt=0
MinNewWindows=0
TBStyle=2

[Logs]
Channel=0
Query=0
DCCChat=0
Server=0
DCCFile=0
StripLogs=0
SortByNet=0
DateLogs=0
LogPath=Logs\

[Media]
Enabled=1
UseMediaTypes=0
UseSoundex=0
IgnoreIfPlaying=0
ShowErrors=0
ShowEvents=0
SoundPath=Sounds\

[DCC]
AutoAcceptChat=0
AutoAcceptFile=0
WarnOnClose=0
Ignore=.exe;.vbs;.js
UseNickFolder=0
LookupMethod=0
IP=
LimitPorts=0
PortLow=1024
PortHigh=2048
BlockSize=2048
ShowWarning=1
GetHandler=0
SendHandler=0
AllowNudges=0
VoicePort=4600
Folder=Downloads\
Upload=Downloads\

[Output]
ActiveCTCP=0
ActiveErrors=0
ActiveNotice=0
ActivePrivMsg=0
ActiveWho=0
ActiveWhois=0
DedicatedMessage=0
HideErrors=0
HideMOTD=0
HideJoins=0
HideParts=0
HideQuits=0
HideTopic=0
HideModes=0
HidePING=1
Buffer=128

[Misc]
EditHeightAdjust=0
AutoRejoin=0
OpsPanel=0
MemberCount=1
ShowFullAddress=1
MouseFix=0
WhoisOnMsg=0
BeepOnInactive=0
NoScroll=0
Balloons=0
BalloonPos=3
BalloonCustomX=0
BalloonCustomY=0
BalloonTime=3
BanMode=2
SaveLastNick=0
Hide005=1
AliasView=1

[Perform]
Channel=/chanmode
Query=
DCCChat=
Server=/lusers

[Highlight]
Enabled=0
Beep=0
Own=0
Color=255
Count=0

[Notify]
Enabled=0
UseActiveWin=0
UseWatch=0
Interval=30

[Ignore]
Enabled=1
UseSilence=0
Count=0

[AutoOp]
Count=0
Enabled=0

[Protect]
Count=0
Enabled=0

[DCCAllow]
Enabled=0

[Flood]
CTCPFloodEnable=1
CFMaxFlood=10
CFMaxTime=10
Interval=500

[Hyperlinks]
Application=0
Handler=0

[FServ]
Path=Downloads\
MaxGets=5
Timeout=60
Welcome=@PROGRAM@/fserv.txt
)";

// The keys TSettings reads but leaves to their owners, with their defaults.
const std::string otherDefaults = R"([Main]
Nick1=Nick1
Nick2=Nick2
NickCount=0
RealName=Kelrin IRC
Email=KelrinUser
Pass=
Server=localhost
Port=6667
Network=Local
DefLastServer=0
ConnectAttempts=3
Autoconnect=0
CurrentFileName=
CurrentPILName=
CurrentKSCName=

[Ident]
Enabled=0
ShowReq=0
WhileConn=0
User=USER
System=UNIX

[Socks]
Enabled=0
Host=
User=
Port=1080
Pass=
Ver=2
Level=3

[CTCP]
Version=Kelrin IRC v@VERSION@
Finger=Kelrin IRC user
UserInfo=Chatting with Kelrin IRC - https://kelrin-irc.org
ClientInfo=Kelrin IRC - https://kelrin-irc.org

[Filters]
Channel=
Topic=
MemLow=0
MemHigh=0

[Popups]
Server=server.pop
Main=mainmenu.pop
Channel=channel.pop
Query=message.pop
DCC=message.pop
NickList=nicklist.pop

[Events]
EventsFile=events.ini

[Aliases]
AliasFile=Aliases.kaf
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string savedOthers(const TSettings& s) {
    IniFile file;
    s.Identity.save(file);
    s.Editor.save(file);
    s.Ident.save(file);
    s.Socks.save(file);
    s.CTCP.save(file);
    s.Filters.save(file);
    s.Popups.save(file);
    s.Scripts.save(file);
    return file.text();
}

// Every value changed: switches flipped, numbers moved, texts extended.
std::string changedValues(const std::string& text) {
    std::istringstream lines(text);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        std::size_t equals = line.find('=');
        if (equals != std::string::npos && line.substr(0, equals) != "Count") {
            std::string value = line.substr(equals + 1);
            if (value == "0" || value == "1")
                value = value == "0" ? "1" : "0";
            else if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
                value = std::to_string(std::stoi(value) + 7);
            else
                value += "~x";
            line = line.substr(0, equals + 1) + value;
        }
        result += line + "\n";
    }
    return result;
}

class TSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_folders.program());
        fs::create_directories(m_folders.data());
    }

    std::string withFolders(const std::string& text) const {
        return replaced(text, "@PROGRAM@", m_folders.program().string());
    }

    test::TemporaryFolder m_temp;
    Folders m_folders{m_temp / "program", m_temp / "data"};
    fs::path m_profile = m_temp / "data" / "default.kpf";
};

TEST_F(TSettingsTest, MissingProfileGivesEveryDefault) {
    TSettings settings(m_folders);
    FileResult result = settings.Load(m_profile);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(settings.profile(), m_profile);

    IniFile owned;
    settings.save(owned);
    EXPECT_EQ(owned.text(), withFolders(ownedDefaults));
    EXPECT_EQ(savedOthers(settings),
              replaced(otherDefaults, "@VERSION@", std::string(productVersion())));
    EXPECT_EQ(settings.ApplicationFont, "Tahoma,8,0");
    EXPECT_FALSE(settings.LevelsEnabled);
    for (const auto* list :
         {&settings.NotifyEntries, &settings.DCCAllowMasks, &settings.AutoExec,
          &settings.Disconnect, &settings.PreConnect, &settings.Monitor, &settings.OpsPanel})
        EXPECT_EQ(*list, std::vector<std::string>{});
}

TEST_F(TSettingsTest, ReadsEveryKeyUnderItsOwnName) {
    std::string owned = changedValues(withFolders(ownedDefaults));
    // The proxy version keys take only their own numbers; SOCKS 4 differs from the default.
    std::string others =
        replaced(changedValues(replaced(otherDefaults, "@VERSION@", std::string(productVersion()))),
                 "Ver=9\nLevel=10\n", "Ver=0\nLevel=1\n");
    ASSERT_TRUE(writeFileAtomically(m_profile, others + "\n" + owned));

    TSettings settings(m_folders);
    ASSERT_TRUE(settings.Load(m_profile));

    IniFile ownedAgain;
    settings.save(ownedAgain);
    EXPECT_EQ(ownedAgain.text(), owned);
    EXPECT_EQ(savedOthers(settings), others);
    EXPECT_EQ(settings.Output.Buffer, 135);
    EXPECT_EQ(settings.Flood.Interval, 507);
    EXPECT_EQ(settings.Notify.Interval, 37);
    EXPECT_EQ(settings.Perform.Server, "/lusers~x");
}

TEST_F(TSettingsTest, ReadsTheListsOfTheProfile) {
    ASSERT_TRUE(writeFileAtomically(m_profile, "[Highlight]\nCount=2\n1=kelrin\n2=bob\n"
                                               "[Ignore]\nCount=1\n1=*!*@spam.example\n"
                                               "[AutoOp]\nCount=1\n1=*!op@*\n"
                                               "[Protect]\nCount=1\n1=*!friend@*\n"
                                               "[Notify]\nCount=1\n1=alice\n"
                                               "[DCCAllow]\nCount=1\n1=carol\n"
                                               "[AutoExec]\nCount=1\n1=/join #kelrin\n"
                                               "[Monitor]\nCount=1\n1=#help\n"
                                               "[Fonts]\nApplication=Verdana,9,0\n"));
    TSettings settings(m_folders);
    ASSERT_TRUE(settings.Load(m_profile));
    EXPECT_EQ(settings.Highlight.Words, (std::vector<std::string>{"kelrin", "bob"}));
    EXPECT_EQ(settings.Ignore.Masks, std::vector<std::string>{"*!*@spam.example"});
    EXPECT_EQ(settings.AutoOp.Masks, std::vector<std::string>{"*!op@*"});
    EXPECT_EQ(settings.Protect.Masks, std::vector<std::string>{"*!friend@*"});
    EXPECT_EQ(settings.NotifyEntries, std::vector<std::string>{"alice"});
    EXPECT_EQ(settings.DCCAllowMasks, std::vector<std::string>{"carol"});
    EXPECT_EQ(settings.AutoExec, std::vector<std::string>{"/join #kelrin"});
    EXPECT_EQ(settings.Monitor, std::vector<std::string>{"#help"});
    EXPECT_EQ(settings.ApplicationFont, "Verdana,9,0");
}

struct EdgeCase {
    const char* name;
    const char* profile;
    std::function<std::string(const TSettings&)> read;
    std::string expected;
};

class TSettingsEdges : public TSettingsTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(TSettingsEdges, ReadsAsExpected) {
    ASSERT_TRUE(writeFileAtomically(m_profile, GetParam().profile));
    TSettings settings(m_folders);
    ASSERT_TRUE(settings.Load(m_profile));
    EXPECT_EQ(GetParam().read(settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TSettingsEdges,
    testing::Values(
        EdgeCase{"FloodIntervalZeroIsOne", "[Flood]\nInterval=0\n",
                 [](const TSettings& s) { return std::to_string(s.Flood.Interval); }, "1"},
        EdgeCase{"FloodIntervalNegativeIsOne", "[Flood]\nInterval=-40\n",
                 [](const TSettings& s) { return std::to_string(s.Flood.Interval); }, "1"},
        EdgeCase{"UnreadableNumberIsDefault", "[Output]\nBuffer=lots\n",
                 [](const TSettings& s) { return std::to_string(s.Output.Buffer); }, "128"},
        EdgeCase{"ScrambledPassword", "[Main]\nPass=`````\n",
                 [](const TSettings& s) { return s.Identity.Pass; }, "abcde"},
        EdgeCase{"FileServerRootIsTheUploadFolder", "[DCC]\nUpload=/srv/up\n",
                 [](const TSettings& s) { return s.FServ.Path; }, "/srv/up"},
        EdgeCase{"FileServerRootOwnValue", "[DCC]\nUpload=/srv/up\n[FServ]\nPath=/srv/fs\n",
                 [](const TSettings& s) { return s.FServ.Path; }, "/srv/fs"},
        EdgeCase{"KeysIgnoreCase", "[output]\nBUFFER=64\n",
                 [](const TSettings& s) { return std::to_string(s.Output.Buffer); }, "64"}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST_F(TSettingsTest, ReadsUserLevelsFromTheEventsFileTheProfileNames) {
    TSettings settings(m_folders);
    ASSERT_TRUE(writeFileAtomically(m_folders.data() / "events.ini", "[Levels]\nEnabled=1\n"));
    settings.Load(m_profile);
    EXPECT_TRUE(settings.LevelsEnabled);

    ASSERT_TRUE(writeFileAtomically(m_profile, "[Events]\nEventsFile=Scripts\\mine.ini\n"));
    settings.Load(m_profile);
    EXPECT_FALSE(settings.LevelsEnabled);

    fs::create_directories(m_folders.data() / "Scripts");
    ASSERT_TRUE(
        writeFileAtomically(m_folders.data() / "Scripts" / "mine.ini", "[levels]\nenabled=2\n"));
    settings.Load(m_profile);
    EXPECT_TRUE(settings.LevelsEnabled);
}

TEST_F(TSettingsTest, SaveKeepsWhatItDoesNotOwnByteForByte) {
    const std::string original = "; my profile\r\n"
                                 "[Main]\r\n"
                                 "Nick1=bob\r\n"
                                 "QuitMsg=bye\r\n"
                                 "\r\n"
                                 "[Colors]\r\n"
                                 "clOutputBg=16777215\r\n"
                                 "[Favorites]\r\n"
                                 "Count=1\r\n"
                                 "1=#kelrin\r\n"
                                 "junk line\r\n";
    ASSERT_TRUE(writeFileAtomically(m_profile, original));
    TSettings settings(m_folders);
    ASSERT_TRUE(settings.Load(m_profile));
    settings.Identity.Nick1 = "changed in memory only";
    ASSERT_TRUE(settings.Save(m_profile));

    std::string saved = readWholeFile(m_profile).bytes;
    std::string ownedAfterMain = withFolders(ownedDefaults.substr(ownedDefaults.find("[Layout]")));
    std::string expected = "; my profile\r\n"
                           "[Main]\r\n"
                           "Nick1=bob\r\n"
                           "QuitMsg=bye\r\n"
                           "PartMsg=Taking my Kelrin IRC elsewhere...\r\n"
                           "PluginEnable=1\r\n"
                           "\r\n"
                           "[Colors]\r\n"
                           "clOutputBg=16777215\r\n"
                           "[Favorites]\r\n"
                           "Count=1\r\n"
                           "1=#kelrin\r\n"
                           "junk line\r\n"
                           "\r\n" +
                           replaced(ownedAfterMain, "\n", "\r\n");
    EXPECT_EQ(saved, expected);

    TSettings again(m_folders);
    ASSERT_TRUE(again.Load(m_profile));
    ASSERT_TRUE(again.Save(m_profile));
    EXPECT_EQ(readWholeFile(m_profile).bytes, saved);
}

TEST_F(TSettingsTest, FailedSaveKeepsTheOldFileAndTheValues) {
    const std::string original = "[Output]\nBuffer=64\n";
    ASSERT_TRUE(writeFileAtomically(m_profile, original));
    TSettings settings(m_folders);
    ASSERT_TRUE(settings.Load(m_profile));
    settings.Output.Buffer = 512;
    fs::create_directory(temporaryPathFor(m_profile));

    FileResult result = settings.Save(m_profile);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, temporaryPathFor(m_profile).string() + ": Is a directory");
    EXPECT_EQ(readWholeFile(m_profile).bytes, original);
    EXPECT_EQ(settings.Output.Buffer, 512);
}

TEST_F(TSettingsTest, UnreadableProfileGivesDefaultsAndIsNotOverwritten) {
    fs::create_directory(m_profile);
    TSettings settings(m_folders);
    FileResult loaded = settings.Load(m_profile);
    EXPECT_EQ(loaded.error, m_profile.string() + ": Is a directory");
    EXPECT_EQ(settings.Output.Buffer, 128);
    EXPECT_FALSE(settings.Save(m_profile).ok);
    EXPECT_TRUE(fs::is_directory(m_profile));
}

TEST_F(TSettingsTest, PasswordWithEveryByteSurvivesTheProfile) {
    std::string password;
    for (int byte = 1; byte < 256; ++byte)
        password += static_cast<char>(byte);
    TSettings settings(m_folders);
    settings.Identity.Pass = password;
    settings.Socks.Pass = password;
    IniFile file(m_profile);
    settings.Identity.save(file);
    settings.Socks.save(file);
    ASSERT_TRUE(file.UpdateFile());

    TSettings loaded(m_folders);
    ASSERT_TRUE(loaded.Load(m_profile));
    EXPECT_EQ(loaded.Identity.Pass, password);
    EXPECT_EQ(loaded.Socks.Pass, password);
}

TEST_F(TSettingsTest, ANewProfileIsReadableByItsOwnerOnly) {
    const mode_t saved = ::umask(022);
    IniFile file(m_profile);
    IdentitySettings identity;
    identity.Pass = "secret";
    identity.save(file);
    FileResult result = file.UpdateFile();
    ::umask(saved);

    ASSERT_TRUE(result);
    EXPECT_EQ(fs::status(m_profile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace kelrin
