// Passes 5 to 9 of identifier expansion: what asks the user, a file or another program.
#include "base/AsciiCase.h"
#include "interpreter/ExpansionPasses.h"

#include <charconv>
#include <filesystem>

namespace kelrin::expansion {

namespace {

// A text in double quotes right at position at; at moves past the closing quote, or to the
// end when there is none.
std::optional<std::string> quoted(const CommandText& line, std::size_t& at) {
    // Only a code quote opens a text, so a quote inside an inserted value never starts one; at is
    // left unchanged when there is none.
    if (!line.isCodeAt(at, "\""))
        return std::nullopt;
    // The closing quote must be code as well. For "a b" at 0, close is 4, the text is "a b" and at
    // becomes 5.
    const std::size_t close = line.findCode('"', at + 1);
    const std::size_t end = close == CommandText::npos ? line.size() : close;
    // Only the characters are returned; which of them were literal is not kept.
    std::string text = line.text().substr(at + 1, end - at - 1);
    at = close == CommandText::npos ? line.size() : close + 1;
    return text;
}

// Only spaces are cut from each end; a text of nothing but spaces gives an empty string.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A missing word gives an empty name. fromLiteral is set when any part of the word came from a
// value, which restricts the file to the data folder.
NamedFile namedFile(const std::vector<CommandText>& words, std::size_t index) {
    if (index >= words.size())
        return {};
    return {words[index].text(), words[index].hasLiteral()};
}

std::string wordText(const std::vector<CommandText>& words, std::size_t index) {
    return index < words.size() ? words[index].text() : std::string();
}

// A sign, any trailing character, an empty text or a number too large for size_t gives nothing, so
// "3x" and "-2" are both rejected.
std::optional<std::size_t> lineNumber(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// $file "default","title" and $-file: the chosen path, or only its file name.
bool chooseFile(ExpansionHost& host, CommandText& line) {
    // The name may end at a space, a quote or the end of the line.
    const Token token = findToken(line, {"$file", "$-file"}, " \"");
    if (!token.found())
        return true;
    std::size_t end = token.end;
    std::string defaultPath;
    std::string title;
    // The default is read only when a space and a quote follow the name at once. For $file
    // "c:\x","Pick" the default is "c:\x", the title is "Pick", and end moves past the title's
    // closing quote.
    if (line.isCodeAt(end, " \"")) {
        ++end;
        defaultPath = trimmed(quoted(line, end).value_or(std::string()));
        // The comma must come straight after the default's closing quote, with no space.
        if (line.isCodeAt(end, ",\""))
            title = quoted(line, ++end).value_or(std::string());
    }
    const std::optional<std::string> chosen = host.ChooseFile(defaultPath, title);
    // A cancel always halts; an empty choice halts only for $$file.
    if (!chosen || (token.required && chosen->empty()))
        return false;
    // token.at is the first "$", so the character after "$" or "$$" tells $-file apart. For
    // "$$-file" at 0 that is line[2].
    const bool nameOnly = line[token.at + (token.required ? 2 : 1)] == '-';
    const std::string value =
        nameOnly ? std::filesystem::path(*chosen).filename().string() : *chosen;
    // The quoted arguments go with the token, and the path goes in as literal text that no later
    // pass reads.
    line = replaced(line, token.at, end, value);
    return true;
}

// $readini file section key default.
void readIni(ExpansionHost& host, CommandText& line) {
    // Only the first $readini is handled; its missing words are passed as empty strings.
    const Token token = findToken(line, {"$readini"});
    if (!token.found())
        return;
    std::size_t end = token.end;
    const std::vector<CommandText> words = takeWords(line, end, 4);
    const std::string value = host.ReadIni(namedFile(words, 0), wordText(words, 1),
                                           wordText(words, 2), wordText(words, 3));
    line = replaced(line, token.at, end, value);
}

// $dde service topic [item [data]]; the item is "active" unless given.
void askDde(ExpansionHost& host, CommandText& line) {
    const Token token = findToken(line, {"$dde"});
    if (!token.found())
        return;
    std::size_t end = token.end;
    const std::vector<CommandText> words = takeWords(line, end, 4);
    // Given data is joined to the item with a comma: "$dde svc top it dat" asks for item "it,dat".
    std::string item = words.size() > 2 ? wordText(words, 2) : "active";
    if (words.size() > 3)
        item += "," + wordText(words, 3);
    // An empty reply removes the token and its words from the line.
    line = replaced(line, token.at, end, host.Dde(wordText(words, 0), wordText(words, 1), item));
}

// $read [-l N] file: line N when the file has it, else any line at random.
bool readLine(ExpansionHost& host, CommandText& line) {
    const Token token = findToken(line, {"$read"});
    if (!token.found())
        return true;
    std::size_t end = token.end;
    std::vector<CommandText> words = takeWords(line, end, 1);
    std::size_t number = 0; // none: lines count from 1
    // The first call has already moved end past "-l", so this call takes the number and then the
    // file. The number is then erased, leaving the file first.
    if (!words.empty() && equalsIgnoreCase(words.front().text(), "-l")) {
        words = takeWords(line, end, 2);
        // A number that does not parse falls back to 0, which means a random line.
        number = lineNumber(wordText(words, 0)).value_or(0);
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(!words.empty()));
    }
    const std::vector<std::string> lines = host.ReadLines(namedFile(words, 0));
    std::string value;
    if (!lines.empty()) {
        // A number outside 1 to the line count, such as -l 5 on a file of 3 lines, also picks at
        // random. The check that lines is not empty keeps count above 0 for RandomIndex.
        const bool listed = number >= 1 && number <= lines.size();
        value = lines[listed ? number - 1 : host.RandomIndex(lines.size())];
    }
    // Both an empty file and an empty chosen line count as no value.
    if (token.required && value.empty())
        return false;
    line = replaced(line, token.at, end, value);
    return true;
}

// Every $?="prompt", left to right; "$$?=" needs a non-empty answer.
bool askPrompts(ExpansionHost& host, CommandText& line) {
    // Each search starts at the end of the last answer, so text that was put in is never searched
    // again.
    for (std::size_t at = line.findCode("$?="); at != CommandText::npos;
         at = line.findCode("$?=", at)) {
        // A "$" just before the mark makes the prompt required, and it is replaced along with the
        // mark.
        const bool required = at > 0 && line.isCodeAt(at - 1, "$");
        std::size_t end = at + 3;
        // Without a quote the prompt text is empty, and only "$?=" is replaced.
        const std::string text = quoted(line, end).value_or(std::string());
        const std::optional<std::string> answer = host.Prompt(text);
        if (!answer || (required && answer->empty()))
            return false;
        const std::size_t start = required ? at - 1 : at;
        line = replaced(line, start, end, *answer);
        at = start + answer->size();
    }
    return true;
}

} // namespace kelrin::expansion
