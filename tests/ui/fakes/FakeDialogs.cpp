/*
 * Answers each modal question from preset fields and records what was asked. Before returning, it
 * lets a queued whileOpen callback run once while a NestedLoop object is alive.
 */
#include "FakeDialogs.h"

#include "base/NestedLoop.h"

#include <utility>

namespace kelrin::test {

void FakeDialogs::runWhileOpen() {
    if (!whileOpen)
        return;
    // The NestedLoop lives until the callback returns, so it spans everything the callback
    // triggers.
    const NestedLoop dialogLoop;
    // whileOpen is cleared before it is called, so it fires at most once, and a dialog opened from
    // inside the callback does not rerun it.
    std::exchange(whileOpen, nullptr)();
}

TModalResult FakeDialogs::AskYesNoCancel(const std::string& title, const std::string& text) {
    questions.push_back(title + ": " + text);
    runWhileOpen();
    return answer;
}

bool FakeDialogs::AskYesNo(const std::string& title, const std::string& text, bool) {
    questions.push_back(title + ": " + text);
    runWhileOpen();
    // Only mrYes counts as yes, so the default mrCancel gives false. The default-button flag is
    // ignored.
    return answer == TModalResult::mrYes;
}

std::optional<std::string> FakeDialogs::AskText(const std::string& title, const std::string& prompt,
                                                const std::string&) {
    questions.push_back(title + ": " + prompt);
    runWhileOpen();
    return text;
}

std::optional<std::filesystem::path> FakeDialogs::SaveFileName(const FileDialogOptions& options) {
    fileRequests.push_back(options);
    runWhileOpen();
    return file;
}

std::optional<std::filesystem::path> FakeDialogs::OpenFileName(const FileDialogOptions& options) {
    fileRequests.push_back(options);
    runWhileOpen();
    return file;
}

std::optional<TColor> FakeDialogs::PickColor() {
    questions.push_back("colour");
    runWhileOpen();
    return color;
}

void FakeDialogs::ShowError(const std::string& text) {
    errors.push_back(text);
}

void FakeDialogs::OpenDocument(const std::filesystem::path& file) {
    opened.push_back(file);
}

} // namespace kelrin::test
