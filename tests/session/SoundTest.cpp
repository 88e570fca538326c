/*
 * Checks how SOUND requests sent by peers as CTCP are handled. It covers how the requested name is
 * parsed and resolved inside the Sounds folder, what fires and is shown, and how settings,
 * ignores, the flood guard and folder changes stop or change playback. The fixture constructor
 * lays out a few sound files under the temp folder, and sound() wraps a request in a CTCP PRIVMSG
 * from bob. The fake player records played paths in sounds.played, which tests clear between
 * requests. The last test calls the request parser directly, without a session.
 */
#include "SessionFixture.h"
#include "base/AtomicFile.h"
#include "session/SoundIndex.h"
#include "session/SoundRequest.h"
#include "session/UserList.h"

namespace kelrin::test {
namespace {

namespace fs = std::filesystem;

class SoundTest : public SessionTest {
protected:
    // Four files: one nested in sub, one with a space in its name, one at a/b.wav, and x.wav
    // outside Sounds, so an escape through .. would have a file to find.
    SoundTest() {
        for (const char* file :
             {"Sounds/sub/ding.wav", "Sounds/my ding.wav", "Sounds/a/b.wav", "x.wav"}) {
            fs::create_directories((temp / file).parent_path());
            EXPECT_TRUE(writeFileAtomically(temp / file, "RIFF").ok);
        }
    }
    void sound(const std::string& request, const std::string& to = "#a") {
        // The request is wrapped in CTCP marks and goes to #a unless another target is given.
        receive({":bob!u@bob.host PRIVMSG " + to + " :\x01SOUND " + request + "\x01"});
    }
    fs::path sounds_ = temp / "Sounds";
};

// An empty played means the request must resolve to no file; event is the only line that must
// fire.
struct NameCase {
    std::string request;
    std::optional<fs::path> played; // under Sounds/
    std::string event;
};

// A peer names the file, so a name can only resolve inside the sound folder.
TEST_F(SoundTest, OnlyPlainNamesInsideTheSoundFolderArePlayed) {
    writeProfile("[Media]\nShowErrors=1\n");
    join("#a", "me bob");
    // Names match without case and are found in subfolders by their plain name. Any name with a
    // separator or .. is refused, even when a file lies at that path, as a/b.wav does.
    const std::vector<NameCase> cases = {
        {"ding.wav hello", "sub/ding.wav", "ON SOUND bob|u@bob.host|#a|ding.wav hello"},
        {"DING.WAV hello", "sub/ding.wav", "ON SOUND bob|u@bob.host|#a|DING.WAV hello"},
        {"\"my ding.wav\" hello", "my ding.wav", "ON SOUND bob|u@bob.host|#a|my ding.wav hello"},
        {"../x.wav hello", std::nullopt, "ON NOSOUND bob|u@bob.host|#a|../x.wav hello"},
        {"/etc/passwd hello", std::nullopt, "ON NOSOUND bob|u@bob.host|#a|/etc/passwd hello"},
        {"a/b.wav hello", std::nullopt, "ON NOSOUND bob|u@bob.host|#a|a/b.wav hello"},
        {"sub\\ding.wav hello", std::nullopt, "ON NOSOUND bob|u@bob.host|#a|sub\\ding.wav hello"},
        {".. hello", std::nullopt, "ON NOSOUND bob|u@bob.host|#a|.. hello"},
    };
    for (const NameCase& c : cases) {
        sounds.played.clear();
        sound(c.request);
        EXPECT_EQ(events.take(), Lines{c.event}) << c.request;
        if (c.played) {
            EXPECT_EQ(sounds.played, std::vector<fs::path>{sounds_ / *c.played}) << c.request;
            EXPECT_EQ(shown(), Lines{}) << c.request;
        } else {
            EXPECT_EQ(sounds.played, std::vector<fs::path>{}) << c.request;
            // The error joins the first word, as sent, onto the Sounds path with a forward slash.
            const std::string file = c.request.substr(0, c.request.find(' '));
            EXPECT_EQ(shown(), (Lines{"13 clError Media file " + sounds_.string() + "/" + file +
                                          " not found",
                                      "0 clOutputFg -"}))
                << c.request;
        }
        // The text after the file name is shown in #a whether or not the file played.
        EXPECT_EQ(shownIn("#a"), Lines{"15 clMedia bob hello"}) << c.request;
    }
}

TEST_F(SoundTest, NothingHappensWithoutMediaOrWithoutTheWindow) {
    writeProfile("[Media]\nEnabled=0\n");
    join("#a", "me bob");
    sound("ding.wav hi");
    // Media is now on for the last three requests: a channel without a window, a request sent to
    // me directly, and an empty request.
    session->Settings().Media.Enabled = true;
    sound("ding.wav hi", "#elsewhere");
    sound("ding.wav hi", "me");
    sound("");
    EXPECT_EQ(sounds.played, std::vector<fs::path>{});
    EXPECT_EQ(events.take(), Lines{});
    EXPECT_EQ(shownIn("#a"), Lines{});
}

TEST_F(SoundTest, SoundsAlikeFindTheNearestNameWhenAsked) {
    writeProfile("[Media]\nUseSoundex=1\n");
    join("#a", "me bob");
    // No file is named dinq.wav; with UseSoundex the name with the same sound code is played, here
    // sub/ding.wav.
    sound("dinq.wav");
    EXPECT_EQ(sounds.played, std::vector<fs::path>{sounds_ / "sub/ding.wav"});
    // With no text after the name, only the sender is shown.
    EXPECT_EQ(shownIn("#a"), Lines{"15 clMedia bob "});
    EXPECT_EQ(SoundCode("Ding.wav"), "3521");
    EXPECT_EQ(SoundCode("Pfister"), "1236");
}

TEST_F(SoundTest, HaltsErrorsAndTheFileNameForAnEmptyText) {
    writeProfile("[Media]\nShowErrors=1\nShowEvents=1\n");
    join("#a", "me bob");
    // Halting ON SOUND stops both playback and the channel line.
    events.halting = {"ON SOUND"};
    sound("ding.wav hi");
    EXPECT_EQ(sounds.played, std::vector<fs::path>{});
    EXPECT_EQ(shownIn("#a"), Lines{});

    // Halting ON NOSOUND hides the not-found error. Because the text is empty, the file name is
    // shown in its place.
    events.halting = {"ON NOSOUND"};
    sound("gone.wav");
    EXPECT_EQ(shown(), Lines{});
    EXPECT_EQ(shownIn("#a"), Lines{"15 clMedia bob gone.wav"});

    events.halting.clear();
    // The fake player fails, and its message appears in the error line.
    sounds.error = "device busy";
    sound("ding.wav");
    EXPECT_EQ(shown(), (Lines{"13 clError Media player: device busy", "0 clOutputFg -"}));
    // With UseMediaTypes the file is handed to the dialogs' opener instead.
    session->Settings().Media.UseMediaTypes = true;
    sound("ding.wav");
    EXPECT_EQ(dialogs.opened, std::vector<fs::path>{sounds_ / "sub/ding.wav"});

    // With a sound already playing and IgnoreIfPlaying on, the request fires no event at all.
    sounds.playing = true;
    session->Settings().Media.IgnoreIfPlaying = true;
    events.take();
    sound("ding.wav");
    EXPECT_EQ(events.take(), Lines{});
}

// A sound request is a CTCP request: the ignore list and the flood guard apply to it.
TEST_F(SoundTest, IgnoredSendersAndFloodersAreNotPlayed) {
    // A sender matching the ignore mask gets no playback, no event and no channel line.
    writeProfile("[Ignore]\nCount=1\n1=*!*@ignored.host\n");
    join("#a", "me bob");
    receive({":eve!u@ignored.host PRIVMSG #a :\x01SOUND ding.wav hi\x01"});
    EXPECT_EQ(sounds.played, std::vector<fs::path>{});
    EXPECT_EQ(events.take(), Lines{});
    EXPECT_EQ(shownIn("#a"), Lines{});

    // Eleven requests: ten play, and the eleventh trips the flood guard. It fires ON CTCPFLOOD and
    // adds bob's host mask to the ignore list, so the twelfth is dropped as well.
    for (int i = 0; i < 11; ++i)
        sound("ding.wav");
    EXPECT_EQ(sounds.played.size(), 10u);
    const Lines fired = events.take();
    EXPECT_EQ(fired.back(), "ON CTCPFLOOD bob|u@bob.host||");
    EXPECT_EQ(session->UserLists(UserListKind::Ignore).Masks(),
              (Lines{"*!*@ignored.host", "*!*@bob.host"}));
    sound("ding.wav");
    EXPECT_EQ(sounds.played.size(), 10u);
    EXPECT_EQ(events.take(), Lines{});
}

// The folder is walked once, not for each request; a change is seen at the next look.
TEST_F(SoundTest, TheFolderIsIndexedOnceAndFollowedWhenItChanges) {
    join("#a", "me bob");
    // This first request builds the index; the file added and the file removed after it are not
    // seen yet.
    sound("ding.wav");
    fs::create_directories(sounds_ / "sub/deeper");
    ASSERT_TRUE(writeFileAtomically(sounds_ / "sub/deeper/new.wav", "RIFF").ok);
    fs::remove(sounds_ / "my ding.wav");
    sounds.played.clear();
    sound("new.wav");
    sound("\"my ding.wav\"");
    EXPECT_EQ(sounds.played, std::vector<fs::path>{sounds_ / "my ding.wav"});

    // Moving the clock by the look interval makes the index walk the folder again. Now new.wav is
    // found and the removed name is not.
    reactor.advance(SoundIndex::kLookEveryMs);
    sounds.played.clear();
    sound("new.wav");
    sound("\"my ding.wav\"");
    EXPECT_EQ(sounds.played, std::vector<fs::path>{sounds_ / "sub/deeper/new.wav"});
}

struct ParseCase {
    std::string request;
    std::string file;
    std::string text;
};

TEST(SoundRequestTest, TheFileIsTheFirstWordQuotedOrBracketed) {
    // The file is the first word, or a double-quoted run with backslash-escaped quotes, and an
    // unclosed quote takes the rest. Angle brackets group words but stay in the name. Text drops
    // the spaces that follow the file.
    const std::vector<ParseCase> cases = {
        {"ding.wav hi there", "ding.wav", "hi there"},
        {"  ding.wav", "ding.wav", ""},
        {"\"my file.wav\"  hi", "my file.wav", "hi"},
        {"\"a \\\"b\\\".wav\" x", "a \"b\".wav", "x"},
        {"<my file.wav> hi", "<my file.wav>", "hi"},
        {"\"open", "open", ""},
        {"<open", "<open", ""},
        {"", "", ""},
    };
    for (const ParseCase& c : cases) {
        const SoundRequest parsed = ParseSoundRequest(c.request);
        EXPECT_EQ(parsed.File, c.file) << c.request;
        EXPECT_EQ(parsed.Text, c.text) << c.request;
    }
}

} // namespace
} // namespace kelrin::test
