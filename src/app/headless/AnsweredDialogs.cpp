/*
 * Answers dialogs from a queue of strings instead of asking a person. Each method takes the next
 * answer with next, turns it into its result, and reports title, text and the answer used through
 * TextOutput::Prompt under the active window's name. Message boxes with only an OK button still
 * consume an answer, so the given answers stay aligned with the order in which dialogs appear. A
 * missing answer falls back to a default button or to cancelling.
 */
#include "app/headless/AnsweredDialogs.h"

#include "app/headless/TextOutput.h"
#include "base/AsciiCase.h"
#include "config/ProductInfo.h"

#include <charconv>

namespace kelrin {

namespace {

// The index of the matching button is cast straight to TModalResult.
constexpr std::string_view kButtons[] = {"Yes", "No", "Cancel"};

// "#RRGGBB", or a colour value in decimal.
std::optional<TColor> colorOf(std::string_view text) {
    // "#FF8000" parses as hex 0xFF8000 and splits into rgb(255, 128, 0); a non-hex digit stops
    // from_chars early and gives no colour.
    if (text.size() == 7 && text.front() == '#') {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
        if (error != std::errc() || end != text.data() + 7)
            return std::nullopt;
        return rgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                   static_cast<int>(value & 0xFF));
    }
    TColor value = 0;
    // Any other text must be a whole decimal TColor; empty or trailing text gives no colour.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

AnsweredDialogs::AnsweredDialogs(TextOutput& output, std::vector<std::string> answers,
                                 WindowName activeWindow)
    : m_output(output)
    , m_answers(answers.begin(), answers.end())
    , m_activeWindow(std::move(activeWindow)) {}

// Removes the answer it returns, so each answer serves exactly one dialog.
std::optional<std::string> AnsweredDialogs::next() {
    if (m_answers.empty())
        return std::nullopt;
    std::string answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

void AnsweredDialogs::told(const std::string& title, const std::string& text,
                           const std::string& answer) {
    m_output.Prompt(m_activeWindow(), title, text, answer);
}

// An answer that names no button, like no answer, takes the default button, Yes.
TModalResult AnsweredDialogs::AskYesNoCancel(const std::string& title, const std::string& text) {
    const std::string answer = next().value_or(std::string());
    int button = 0;
    // Compared without case, so "no" picks index 1; no match leaves 0, Yes.
    for (int i = 0; i < 3; ++i) {
        if (equalsIgnoreCase(answer, kButtons[i]))
            button = i;
    }
    told(title, text, std::string(kButtons[button]));
    return static_cast<TModalResult>(button);
}

// An answer that is neither, like no answer, takes the default button.
bool AnsweredDialogs::AskYesNo(const std::string& title, const std::string& text,
                               bool yesIsDefault) {
    const std::string answer = next().value_or(std::string());
    // With yesIsDefault false only "Yes" gives yes, so "maybe" gives No; with it true anything but
    // "No" gives Yes.
    const bool yes =
        equalsIgnoreCase(answer, "Yes") || (yesIsDefault && !equalsIgnoreCase(answer, "No"));
    told(title, text, yes ? "Yes" : "No");
    return yes;
}

std::optional<std::string> AnsweredDialogs::AskText(const std::string& title,
                                                    const std::string& prompt, const std::string&) {
    std::optional<std::string> answer = next();
    // No answer returns nullopt (cancelled) but is reported as empty; an empty given answer
    // returns an empty string. The proposed text is ignored.
    told(title, prompt, answer.value_or(std::string()));
    return answer;
}

void AnsweredDialogs::ShowError(const std::string& text) {
    // The answer is consumed and discarded; the report always shows OK.
    next();
    told(std::string(productName), text, "OK");
}

void AnsweredDialogs::ShowMessage(const std::string& title, const std::string& text) {
    next();
    told(title, text, "OK");
}

std::optional<std::filesystem::path>
AnsweredDialogs::AskFolder(const std::filesystem::path& start) {
    std::optional<std::string> answer = next();
    told("Folder", start.string(), answer.value_or(std::string()));
    return answer ? std::optional<std::filesystem::path>(*answer) : std::nullopt;
}

std::optional<std::filesystem::path>
AnsweredDialogs::SaveFileName(const FileDialogOptions& options) {
    std::optional<std::string> answer = next();
    told("Save", options.fileName, answer.value_or(std::string()));
    return answer ? std::optional<std::filesystem::path>(*answer) : std::nullopt;
}

std::optional<std::filesystem::path>
AnsweredDialogs::OpenFileName(const FileDialogOptions& options) {
    std::optional<std::string> answer = next();
    // An untitled open dialog is reported as "Open", with the filter as its text.
    told(options.title.empty() ? "Open" : options.title, options.filter,
         answer.value_or(std::string()));
    return answer ? std::optional<std::filesystem::path>(*answer) : std::nullopt;
}

std::optional<TColor> AnsweredDialogs::PickColor() {
    const std::optional<std::string> answer = next();
    // An answer that is not a colour is still consumed, is reported as empty and gives no colour.
    const std::optional<TColor> color = answer ? colorOf(*answer) : std::nullopt;
    told("Color", "", color ? *answer : std::string());
    return color;
}

} // namespace kelrin
