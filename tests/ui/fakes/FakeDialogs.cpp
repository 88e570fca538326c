#include "FakeDialogs.h"

namespace kelrin::test {

TModalResult FakeDialogs::AskYesNoCancel(const std::string& title, const std::string& text) {
    questions.push_back(title + ": " + text);
    return answer;
}

std::optional<std::filesystem::path> FakeDialogs::SaveFileName(const FileDialogOptions& options) {
    fileRequests.push_back(options);
    return file;
}

std::optional<std::filesystem::path> FakeDialogs::OpenFileName(const FileDialogOptions& options) {
    fileRequests.push_back(options);
    return file;
}

std::optional<TColor> FakeDialogs::PickColor() {
    questions.push_back("colour");
    return color;
}

void FakeDialogs::OpenDocument(const std::filesystem::path& file) {
    opened.push_back(file);
}

} // namespace kelrin::test
