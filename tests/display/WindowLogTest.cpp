/*
 * Drives WindowLog end to end. Each test builds windows in which a TCustomConsole feeds a
 * WindowLog, moves the fake reactor's clock, and then reads both the log files written under a
 * temporary folder and the lines each console shows. The fixture holds the pieces every window is
 * given: the LogFileTable, message formats, named colours and LogOptions. The cases cover one file
 * shared by names that differ only in case, headers for each window kind, stripping of codes,
 * files named by date, cleaning of names, and failures to create folders or to write.
 */
#include "display/WindowLog.h"

#include "ConsoleFixture.h"
#include "FakeReactor.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <sys/resource.h>
#include <vector>

namespace kelrin::test {
namespace {

// A console line as the user sees it: picture, colour and text.
struct Shown {
    int glyph;
    TColor color;
    std::string text;
    bool operator==(const Shown&) const = default;
    // This printer lets gtest show a readable value when an EXPECT_EQ on Shown fails.
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << "{" << s.glyph << ", " << s.color << ", \"" << s.text << "\"}";
    }
};

// Glyph and colour come from the first part of each raw line, and the text is the whole line as
// returned by Lines.
std::vector<Shown> shown(const TCustomConsole& console) {
    std::vector<Shown> out;
    for (std::size_t i = 0; i < console.RawLineCount(); ++i) {
        const TRawLine line = console.RawLine(i);
        out.push_back(
            {line.Parts.front().Glyph, line.Parts.front().FgColor, std::string(console.Lines(i))});
    }
    return out;
}

// Paths come back relative to the folder, in directory iteration order, which is unspecified. The
// tests only compare the result with one-element vectors.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

// This plain colour differs from the default status and error colours, so lines added by a test
// can be told apart from the lines the log shows itself.
constexpr TColor kFg = rgb(1, 2, 3);

class WindowLogTest : public testing::Test {
protected:
    // A window's console and its log, the log declared after the console as windows do.
    struct Window {
        // Members are destroyed in reverse order, so the log goes before the console it is
        // attached to. Name and options are set before any StartLogging.
        Window(WindowLogTest& test, LogWindowKind kind, const std::string& name)
            : console(test.reactor, test.measurer)
            , log(console, kind, test.table, test.formats, test.colors) {
            log.SetName(name);
            log.SetOptions(test.options);
        }
        TCustomConsole console;
        WindowLog log;
    };

    // The expected log headers in these tests come from these default formats, unless a test
    // overrides one.
    WindowLogTest() { formats.SetDefaults(); }

    std::unique_ptr<Window> window(LogWindowKind kind, const std::string& name) {
        return std::make_unique<Window>(*this, kind, name);
    }
    std::string logText(const std::string& name) const {
        return readWholeFile(options.folder / name).bytes;
    }
    TColor status() const { return colors.Get(NamedColor::clStatus); }
    TColor error() const { return colors.Get(NamedColor::clError); }

    FakeReactor reactor; // Saturday 2 March 2024, 12:00:00
    FixedWidthMeasurer measurer;
    TemporaryFolder temp;
    LogFileTable table{reactor};
    TMessageFormats formats;
    TNamedColors colors;
    // Each window reads these options in its constructor, so a test changes them before calling
    // window(). All three flags start false.
    LogOptions options{temp / "Logs", false, false, false};
};

// Channel names that differ only in case map to one file: the second StartLogging reuses the open
// TLogFile and raises its count to 2. While both windows write, each line gets a (name) prefix
// with that window's own spelling. Once the first window stops, the other window's lines lose the
// prefix. Each advance of 60000 ms moves the stamps by one minute, from 12:00 to 12:01 to 12:02.
TEST_F(WindowLogTest, WindowsWithCoincidingNamesShareOneFileUntilTheLastStops) {
    std::filesystem::create_directory(options.folder);
    auto first = window(LogWindowKind::Channel, "#kelrin");
    auto second = window(LogWindowKind::Channel, "#Kelrin"); // same name on another server

    ASSERT_TRUE(first->log.StartLogging());
    first->console.AddFg(kFg, "<amy> alone");
    reactor.advance(60'000);
    ASSERT_TRUE(second->log.StartLogging());
    TLogFile* shared = table.Find(options.folder / "#kelrin.log");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->RefCount(), 2);
    first->console.AddBmp(2, kFg, "bob has joined #kelrin");
    second->console.AddFg(kFg, "<bob> hi");

    first->log.StopLogging();
    // The uppercase lookup returns the same file, so Find ignores case.
    EXPECT_EQ(table.Find(options.folder / "#KELRIN.log"), shared);
    EXPECT_EQ(shared->RefCount(), 1);
    second->console.AddFg(kFg, "<bob> still here");
    reactor.advance(60'000);
    second->log.StopLogging();

    // Once both windows stop, the table holds no open file.
    EXPECT_EQ(table.OpenCount(), 0u);
    EXPECT_EQ(logText("#kelrin.log"), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                      "Session Ident: #kelrin\r\n"
                                      "[12:00] <amy> alone\r\n"
                                      "Session Start: Sat Mar 02 12:01:00 2024\r\n"
                                      "Session Ident: #Kelrin\r\n"
                                      "[12:01] (#kelrin) * bob has joined #kelrin\r\n"
                                      "[12:01] (#Kelrin) <bob> hi\r\n"
                                      "Session Close: Sat Mar 02 12:01:00 2024\r\n"
                                      "[12:01] <bob> still here\r\n"
                                      "Session Close: Sat Mar 02 12:02:00 2024\r\n");
    EXPECT_EQ(filesUnder(options.folder), std::vector<std::filesystem::path>{"#kelrin.log"});
    // The first window still shows its close message, although the file stays open for the second
    // window.
    EXPECT_EQ(shown(first->console).back(), (Shown{12, status(), "Closed log file: #kelrin"}));
}

// A second StartLogging while logging returns true and shows no second Opened line. A second
// StopLogging adds no second Closed line. Lines added with AddBmp, like the one in the previous
// test, are logged with a "* " prefix.
TEST_F(WindowLogTest, ServerWindowTellsWhenItOpensAndClosesItsLog) {
    auto server = window(LogWindowKind::Server, "irc.example.net");
    ASSERT_TRUE(server->log.StartLogging());
    EXPECT_TRUE(server->console.Logging());
    EXPECT_TRUE(server->log.StartLogging()); // already logging: nothing more
    server->console.AddBmp(12, status(), "Connecting to irc.example.net on port 6667");
    server->log.StopLogging();
    server->log.StopLogging();
    EXPECT_FALSE(server->console.Logging());

    EXPECT_EQ(shown(server->console),
              (std::vector<Shown>{{12, status(), "Opened log file: irc.example.net"},
                                  {12, status(), "Connecting to irc.example.net on port 6667"},
                                  {12, status(), "Closed log file: irc.example.net"}}));
    EXPECT_EQ(logText("irc.example.net.log"),
              "Session Start: Sat Mar 02 12:00:00 2024\r\n"
              "Session Ident: irc.example.net\r\n"
              "[12:00] * Connecting to irc.example.net on port 6667\r\n"
              "Session Close: Sat Mar 02 12:00:00 2024\r\n");
}

// With LogIdent empty, the channel log has an empty line where the ident would be, yet the chat
// log still shows its ident with the partner's address in parentheses. LogOpen "Start %s %s"
// leaves its second field empty, which gives the trailing space. The file server ignores its
// window name, writes no ident line and uses a file named FSERVE_ plus the date.
TEST_F(WindowLogTest, HeadersFollowTheWindowKindAndTheTemplates) {
    formats.Set(TFormat::LogIdent, "");
    formats.Set(TFormat::LogOpen, "Start %s %s");
    auto chat = window(LogWindowKind::DCCChat, "bob");
    chat->log.SetPartner("bob", "bob@host.example");
    auto channel = window(LogWindowKind::Channel, "#k");
    auto files = window(LogWindowKind::FileServer, "ignored");
    for (auto* w : {chat.get(), channel.get(), files.get()})
        ASSERT_TRUE(w->log.StartLogging());

    EXPECT_EQ(logText("bob.dcc"), "Start Sat Mar 02 12:00:00 2024 \r\n"
                                  "Session Ident: bob (bob@host.example)\r\n");
    EXPECT_EQ(logText("#k.log"), "Start Sat Mar 02 12:00:00 2024 \r\n"
                                 "\r\n");
    EXPECT_EQ(logText("FSERVE_.20240302.log"), "Start Sat Mar 02 12:00:00 2024 \r\n");
    // The close message for the file server names FILESERVER instead of the window's name.
    files->log.StopLogging();
    EXPECT_EQ(shown(files->console),
              (std::vector<Shown>{{12, status(), "Closed log file: FILESERVER"}}));
}

// StripLogs removes colour and bold codes from channel lines, while the file server log keeps
// them. Calling SetOptions with every flag false takes effect from the very next line, which keeps
// its code.
TEST_F(WindowLogTest, StripLogsRemovesCodesExceptForTheFileServer) {
    options.StripLogs = true;
    auto channel = window(LogWindowKind::Channel, "#k");
    auto files = window(LogWindowKind::FileServer, "");
    ASSERT_TRUE(channel->log.StartLogging());
    ASSERT_TRUE(files->log.StartLogging());
    channel->console.AddFg(kFg, "\x03"
                                "4,2word \x02"
                                "bold\x02");
    files->console.AddFg(kFg, "\x03"
                              "4,2word");
    channel->log.SetOptions({options.folder, false, false, false});
    channel->console.AddFg(kFg, "\x03"
                                "4kept");

    EXPECT_EQ(logText("#k.log"), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                 "Session Ident: #k\r\n"
                                 "[12:00] word bold\r\n"
                                 "[12:00] \x03"
                                 "4kept\r\n");
    EXPECT_EQ(logText("FSERVE_.20240302.log"), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                               "[12:00] \x03"
                                               "4,2word\r\n");
}

// With DateLogs, the date in the file name is the one at StartLogging. Two minutes later the clock
// has passed midnight, yet the line still goes to that file, stamped with the new time.
TEST_F(WindowLogTest, ALogStaysInTheFileOfTheDayItStarted) {
    reactor.setWallClock(DateTime::fromCivil(2024, 3, 2, 23, 59));
    options.DateLogs = true;
    auto query = window(LogWindowKind::Query, "bob");
    ASSERT_TRUE(query->log.StartLogging());
    reactor.advance(120'000);
    query->console.AddFg(kFg, "<bob> past midnight");
    EXPECT_EQ(logText("bob.20240302.log"), "Session Start: Sat Mar 02 23:59:00 2024\r\n"
                                           "Session Ident: bob\r\n"
                                           "[00:01] <bob> past midnight\r\n");
}

// The window name and the network are cleaned before they become parts of the path. Each "/"
// becomes "_", and the network ".." becomes "__", so the file stays under the log folder. Both the
// log folder and the network folder are created with owner-only read, write and execute
// permissions.
TEST_F(WindowLogTest, HostileNamesStayInsideTheNetworkFolderItCreates) {
    options.SortByNet = true;
    auto query = window(LogWindowKind::Query, "../../escape");
    query->log.SetNetwork("..");
    ASSERT_TRUE(query->log.StartLogging());
    query->console.AddFg(kFg, "<x> hi");

    EXPECT_EQ(query->log.FileName(), options.folder / "__" / ".._.._escape.log");
    EXPECT_EQ(filesUnder(temp.path()),
              std::vector<std::filesystem::path>{"Logs/__/.._.._escape.log"});
    for (const auto& folder : {options.folder, options.folder / "__"})
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all)
            << folder;
}

// Destroying the WindowLog writes Session Close and releases the file but shows nothing on the
// console. The console also stops logging, so later lines are only shown.
TEST_F(WindowLogTest, DestroyingTheWindowClosesItsLogWithoutAMessage) {
    TCustomConsole console(reactor, measurer);
    auto log = std::make_unique<WindowLog>(console, LogWindowKind::Channel, table, formats, colors);
    log->SetName("#k");
    log->SetOptions(options);
    ASSERT_TRUE(log->StartLogging());
    log.reset();
    console.AddFg(kFg, "after the log is gone");

    EXPECT_FALSE(console.Logging());
    EXPECT_EQ(table.OpenCount(), 0u);
    EXPECT_EQ(shown(console), (std::vector<Shown>{{0, kFg, "after the log is gone"}}));
    EXPECT_EQ(logText("#k.log"), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                 "Session Ident: #k\r\n"
                                 "Session Close: Sat Mar 02 12:00:00 2024\r\n");
}

// attach returns a handle, and resetting it detaches only that listener, so the log's own
// subscription keeps writing.
TEST_F(WindowLogTest, AnotherListenerOnTheConsoleLeavesTheLogWriting) {
    std::filesystem::create_directory(options.folder);
    auto channel = window(LogWindowKind::Channel, "#k");
    ASSERT_TRUE(channel->log.StartLogging());
    std::vector<std::string> heard;
    auto other =
        channel->console.OnLogging.attach([&](const std::string& text) { heard.push_back(text); });
    channel->console.AddFg(kFg, "heard by both");
    other.reset();
    channel->console.AddFg(kFg, "only logged");

    EXPECT_EQ(heard, std::vector<std::string>{"heard by both"});
    EXPECT_EQ(logText("#k.log"), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                 "Session Ident: #k\r\n"
                                 "[12:00] heard by both\r\n"
                                 "[12:00] only logged\r\n");
}

// A regular file stands where a folder is needed, so creating Logs beneath it fails. StartLogging
// returns false, and both consoles show an error line in the error colour with glyph 13. The
// channel's line is short, while the file server's line names the full path.
TEST_F(WindowLogTest, AFolderThatCannotBeMadeMeansCannotOpenLogFile) {
    ASSERT_TRUE(writeFileAtomically(temp / "file", "").ok);
    options.folder = temp / "file" / "Logs";
    auto channel = window(LogWindowKind::Channel, "#k");
    auto files = window(LogWindowKind::FileServer, "");

    EXPECT_FALSE(channel->log.StartLogging());
    EXPECT_FALSE(files->log.StartLogging());
    channel->console.AddFg(kFg, "not logged");

    EXPECT_FALSE(channel->log.Logging());
    EXPECT_FALSE(channel->console.Logging());
    EXPECT_EQ(table.OpenCount(), 0u);
    EXPECT_EQ(shown(channel->console),
              (std::vector<Shown>{{13, error(), "Cannot open log file"}, {0, kFg, "not logged"}}));
    EXPECT_EQ(shown(files->console),
              (std::vector<Shown>{
                  {13, error(),
                   "Cannot open log file " + (options.folder / "FSERVE_.20240302.log").string()}}));
}

// Limits the size of files this process writes, as a full disk would, until destroyed.
class FileSizeLimit {
public:
    // getrlimit saves the current limit for the destructor. SIGXFSZ is ignored so that a write
    // past the limit fails with EFBIG instead of ending the process. Only the soft limit is
    // lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit and then the saved handler, the reverse of the order in which the
    // constructor changed them.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

// The limit leaves 20 bytes after the header. "[12:00] short\r\n" takes 15 of them, so the next
// line is cut after 5 bytes, "[12:0". That failed write shows an error line with the system's
// error text and then a Closed line, and "after" is not logged. The later StopLogging adds no
// second Closed line.
TEST_F(WindowLogTest, AFailingWriteStopsTheLogWithAnErrorLine) {
    auto channel = window(LogWindowKind::Channel, "#k");
    ASSERT_TRUE(channel->log.StartLogging());
    const std::filesystem::path file = channel->log.FileName();
    {
        FileSizeLimit full(std::filesystem::file_size(file) + 20);
        channel->console.AddFg(kFg, "short");
        channel->console.AddFg(kFg, "a line longer than what is left");
        channel->console.AddFg(kFg, "after");
    }
    channel->log.StopLogging();

    EXPECT_FALSE(channel->console.Logging());
    EXPECT_EQ(table.OpenCount(), 0u);
    EXPECT_EQ(shown(channel->console),
              (std::vector<Shown>{
                  {0, kFg, "short"},
                  {0, kFg, "a line longer than what is left"},
                  {13, error(), "Cannot write log file " + file.string() + ": File too large"},
                  {12, status(), "Closed log file: #k"},
                  {0, kFg, "after"}}));
    EXPECT_EQ(logText("#k.log"), "Session Start: Sat Mar 02 12:00:00 2024\r\n"
                                 "Session Ident: #k\r\n"
                                 "[12:00] short\r\n"
                                 "[12:0");
}

} // namespace
} // namespace kelrin::test
