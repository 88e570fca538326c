// A window closed by the server while one of its dialogs is open: the dialog's loop must not
// free it under the call that opened the dialog, and that call must do nothing more with it.
#include "SessionFixture.h"
#include "ui/TChildForm.h"

#include <filesystem>
#include <functional>

namespace kelrin::test {
namespace {

// One way of opening a dialog on a channel window. Its name becomes the first half of the
// generated test name.
struct DialogCase {
    const char* name;
    std::function<void(TChildForm&)> open;
};

// A raw server line that closes #a while the dialog is open: either bob kicking me, or the server
// echoing my own PART.
struct ClosingCase {
    const char* name;
    const char* line;
};

const DialogCase kDialogs[] = {
    {"SaveBuffer", [](TChildForm& window) { window.SaveBuffer(); }},
    {"SelectImage", [](TChildForm& window) { window.SelectBackgroundImage(); }},
    {"ColorPicker", [](TChildForm& window) { window.ColorPicker(); }},
};

const ClosingCase kClosings[] = {
    {"Kicked", ":bob!b@host KICK #a me :out"},
    {"OwnPartEcho", ":me!u@h PART #a :bye"},
};

void PrintTo(const DialogCase& row, std::ostream* out) {
    *out << row.name;
}

void PrintTo(const ClosingCase& row, std::ostream* out) {
    *out << row.name;
}

// Runs every dialog against every closing line, which makes 3 × 2 = 6 cases.
class ClosedDuringDialogTest
    : public SessionTest,
      public testing::WithParamInterface<std::tuple<DialogCase, ClosingCase>> {};

TEST_P(ClosedDuringDialogTest, TheWindowOutlivesTheDialogAndNothingIsDoneWithIt) {
    const auto& [dialog, closing] = GetParam();
    TChildForm& window = join("#a", "me @bob");
    const std::filesystem::path chosen = temp / "chosen.bmp";
    dialogs.file = chosen;
    dialogs.color = 4;
    bool keptWhileOpen = false;
    // The dialog stub calls this while it is still open. Receiving the closing line here closes #a
    // in the middle of the dialog. keptWhileOpen records whether the recorded frame still existed
    // at that moment.
    dialogs.whileOpen = [&] {
        receive({closing.line});
        keptWhileOpen = windows.find("#a") != nullptr;
    };
    dialog.open(window);

    EXPECT_TRUE(keptWhileOpen);
    // The session forgets #a as soon as the line is handled. The frame itself stays until the
    // reactor runs its pending tasks.
    EXPECT_EQ(session->FindWindow("#a"), nullptr);
    RecordingWindows::Frame* frame = windows.find("#a");
    ASSERT_NE(frame, nullptr);
    // None of the dialog's choices is applied to the closed window: no color code in the input, no
    // buffer written to the chosen file, no background stored.
    EXPECT_EQ(frame->input.value, "");
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(session->Settings().Layout.ChannelBGImage, "");
    reactor.runPending();
    EXPECT_EQ(windows.find("#a"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ClosedDuringDialogTest,
                         testing::Combine(testing::ValuesIn(kDialogs),
                                          testing::ValuesIn(kClosings)),
                         [](const auto& info) {
                             // For example "SaveBuffer" + "Kicked" gives the name
                             // "SaveBufferKicked".
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace kelrin::test
