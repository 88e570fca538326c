/*
 * TMessageFormats keeps one text template per TFormat, starting empty; SetDefaults fills them, Set
 * and Get edit and read one, FileText and SaveFormats write them as Name=value lines in enum
 * order, and LoadFormats reads that file back from the folders or from a given path. FormatNow
 * renders the reactor's time with the general time format template. Each test works in its own
 * temporary folder, so the file is absent until a test writes it.
 */
#include "display/MessageFormats.h"

#include "FakeReactor.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "config/Folders.h"
#include "display/FormatTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kelrin::test {
namespace {

// The exact bytes SetDefaults must produce: one Name=value line per format in enum order, each
// ending in LF.
constexpr const char* kDefaultFile = "General Time Format=ddd mmm dd hh:nn:ss yyyy\n"
                                     "Timestamps=[hh:nn]\n"
                                     "Server Log=%s %s\n"
                                     "Channel Log=%s %s\n"
                                     "Query Log=%s %s\n"
                                     "DCC Log=%s %s\n"
                                     "Log Open=Session Start: %s\n"
                                     "Log Ident=Session Ident: %s\n"
                                     "Log Close=Session Close: %s\n"
                                     "Server Connect=Connecting to %s on port %s\n"
                                     "Server Connect (2)=Local host is %s (%s)\n"
                                     "Channel Action=%s %s\n"
                                     "Channel Mode Is=Mode for %s is %s\n"
                                     "Channel Mode Changed=%s sets mode: %s %s\n"
                                     "CTCP=[%s:%s %s]\n"
                                     "Disconnected=Disconnected\n"
                                     "Invite=%s (%s) has invited you to %s\n"
                                     "Joined Channel=Now talking in %s\n"
                                     "Join Channel=%s has joined %s\n"
                                     "Join Channel (Full)=%s (%s) has joined %s\n"
                                     "Kicked From Channel=%s has kicked you from %s (%s)\n"
                                     "Kick From Channel=%s was kicked by %s (%s)\n"
                                     "Server Kill=%s killed by %s (%s)\n"
                                     "Nick Change=%s is now known as %s\n"
                                     "Nick Changed=You are now known as %s\n"
                                     "Part Channel=%s has left %s\n"
                                     "Parted Channel=Parted %s\n"
                                     "Quit Channel=%s has quit IRC (%s)\n"
                                     "Topic Is=Topic is ''%s''\n"
                                     "Topic Info=Set by %s on %s\n"
                                     "Topic Changed=%s changes topic to ''%s''\n";

// The loops walk every format by index, from 0 to kFormatCount - 1.
TFormat formatAt(std::size_t i) {
    return static_cast<TFormat>(i);
}

class MessageFormatsTest : public testing::Test {
protected:
    // Saves and loads both go through FileIn, so the test writes where LoadFormats(folders) reads.
    std::filesystem::path file() const { return TMessageFormats::FileIn(folders); }
    void writeFile(const std::string& text) const {
        ASSERT_TRUE(writeFileAtomically(file(), text).ok);
    }

    TemporaryFolder temp;
    // Both folder arguments point at the same temporary folder.
    Folders folders{temp.path(), temp.path()};
    TMessageFormats formats;
};

TEST_F(MessageFormatsTest, EmptyUntilLoaded) {
    for (std::size_t i = 0; i < kFormatCount; ++i)
        EXPECT_EQ(formats.Get(formatAt(i)), "") << TMessageFormats::NameOf(formatAt(i));
}

TEST_F(MessageFormatsTest, DefaultsAreWrittenInFileOrder) {
    formats.SetDefaults();
    // FileText and the saved file must hold the same bytes.
    EXPECT_EQ(formats.FileText(), kDefaultFile);
    ASSERT_TRUE(formats.SaveFormats(file()).ok);
    EXPECT_EQ(readWholeFile(file()).bytes, kDefaultFile);
}

TEST_F(MessageFormatsTest, RoundTripKeepsEveryTemplate) {
    formats.SetDefaults();
    // A value holding '=' and an empty value must both survive the round trip.
    formats.Set(TFormat::JoinChannel, "\x03"
                                      "4>> %s joined %s = welcome");
    formats.Set(TFormat::ServerLog, "");
    ASSERT_TRUE(formats.SaveFormats(file()).ok);

    TMessageFormats loaded;
    loaded.LoadFormats(folders);
    for (std::size_t i = 0; i < kFormatCount; ++i)
        EXPECT_EQ(loaded.Get(formatAt(i)), formats.Get(formatAt(i)))
            << TMessageFormats::NameOf(formatAt(i));
    EXPECT_EQ(loaded.FileText(), formats.FileText());
}

TEST_F(MessageFormatsTest, ALineBreakInAValueCannotAddALine) {
    // On save the CR and LF each become a space, so the value reads back as "gone  Log
    // Open=forged" and the forged line never sets LogOpen.
    formats.Set(TFormat::Disconnected, "gone\r\nLog Open=forged");
    ASSERT_TRUE(formats.SaveFormats(file()).ok);
    TMessageFormats loaded;
    loaded.LoadFormats(file());
    EXPECT_EQ(loaded.Get(TFormat::Disconnected), "gone  Log Open=forged");
    EXPECT_EQ(loaded.Get(TFormat::LogOpen), "");
}

TEST_F(MessageFormatsTest, LoadingReadsNamesWithoutCaseAndValuesAfterTheFirstEquals) {
    // The file starts with a UTF-8 byte order mark that must be skipped, uses CRLF endings and
    // ends without a newline.
    writeFile("\xEF\xBB\xBFjoin channel=>> %s joined %s\r\n"
              "Kick From Channel=%1:s kicked %0:s\r\n"
              "TOPIC IS=a=b \r\n"
              "Topic Is=second copy\r\n"
              "no equals sign\r\n"
              "Unknown=ignored\r\n"
              " Nick Change=the space is part of the name\r\n"
              "Disconnected=\n"
              "Invite");
    // Loading a readable file clears any template the file does not name, so this value must end
    // up empty.
    formats.Set(TFormat::QuitChannel, "replaced by the file's nothing");
    formats.LoadFormats(folders);

    EXPECT_EQ(formats.Get(TFormat::JoinChannel), ">> %s joined %s");
    EXPECT_EQ(FormatTemplate(formats.Get(TFormat::JoinChannel), {"bob", "#k"}), ">> bob joined #k");
    EXPECT_EQ(FormatTemplate(formats.Get(TFormat::KickFromChannel), {"bob", "op", "why"}),
              "op kicked bob");
    // The first copy of a name wins, and the value runs from the first '=' and keeps its trailing
    // space.
    EXPECT_EQ(formats.Get(TFormat::TopicIs), "a=b ");
    // The leading space makes " Nick Change" an unknown name, so that line is ignored.
    EXPECT_EQ(formats.Get(TFormat::NickChange), "");
    EXPECT_EQ(formats.Get(TFormat::QuitChannel), "");
    EXPECT_EQ(formats.Get(TFormat::Invite), "");
}

// A missing file and a folder in the file's place both leave every template as it was, unlike a
// readable file.
TEST_F(MessageFormatsTest, AFileThatCannotBeReadChangesNothing) {
    formats.SetDefaults();
    formats.LoadFormats(folders); // missing
    EXPECT_EQ(formats.FileText(), kDefaultFile);

    std::filesystem::create_directory(file()); // exists but cannot be read as a file
    formats.LoadFormats(folders);
    EXPECT_EQ(formats.FileText(), kDefaultFile);
}

TEST_F(MessageFormatsTest, FormatNowUsesTheGeneralTimeFormat) {
    FakeReactor reactor(DateTime::fromCivil(2024, 3, 2, 9, 5, 7));
    formats.SetDefaults();
    // The default template pads day, hour, minute and second to two digits; an empty template
    // falls back to a form without that padding, so hour 9 shows as 9 rather than 09.
    EXPECT_EQ(formats.FormatNow(reactor), "Sat Mar 02 09:05:07 2024");
    formats.Set(TFormat::GeneralTimeFormat, "yyyy-mm-dd hh:nn");
    EXPECT_EQ(formats.FormatNow(reactor), "2024-03-02 09:05");
    formats.Set(TFormat::GeneralTimeFormat, "");
    EXPECT_EQ(formats.FormatNow(reactor), "3/2/2024 9:05:07");
}

} // namespace
} // namespace kelrin::test
