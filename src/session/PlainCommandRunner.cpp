/*
 * Runs a session's command lines without an interpreter, all through m_session. An evaluated line
 * is cut at each " |" and every piece goes to runOne, which sends a slash command through
 * sendCommand and says other text through say. ExecuteInActiveWindow takes the window name from
 * the active form. ExecuteWithParams fills "$N" from up to nine words into each "|" piece, then
 * runs it unevaluated.
 */
#include "session/PlainCommandRunner.h"

#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "session/TServerForm.h"
#include "ui/OwnText.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <vector>

namespace kelrin {

namespace {

constexpr std::string_view kStatusWindowText = "Cannot talk in a status window!";

// Each separator found cuts off one part and the rest is the last, so "a |b" gives "a" and "b" and
// empty text gives one empty part; the separator must not be empty.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

} // namespace

void PlainCommandRunner::Execute(std::string_view window, std::string_view line, bool evaluate) {
    if (line.empty())
        return;
    // One slash goes, so the line still starts with '/', and evaluation is forced: "//join #a |
    // /part #b" runs two commands even when evaluate was false.
    if (line.starts_with("//")) {
        line.remove_prefix(1);
        evaluate = true;
    }
    if (!evaluate) {
        runOne(window, line);
        return;
    }
    const std::vector<std::string_view> parts = splitAt(line, " |");
    // Earlier pieces go through Execute again, so they are trimmed the same way as the last one.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        Execute(window, parts[i], true);
    std::string_view last = parts.back();
    // Leading spaces and '|' are cut; a piece of only those becomes empty, since npos is held to
    // the length, and runOne then ignores it.
    last.remove_prefix(std::min(last.find_first_not_of(" |"), last.size()));
    runOne(window, last);
}

void PlainCommandRunner::runOne(std::string_view window, std::string_view line) {
    if (line.empty())
        return;
    if (line.starts_with('/'))
        sendCommand(line.substr(1));
    else if (!window.empty())
        say(window, line);
    else
        m_session.Show(13, NamedColor::clError, kStatusWindowText);
}

// The word is lower-cased and the one space after it kept, parameters or not.
void PlainCommandRunner::sendCommand(std::string_view line) {
    // Without a space the whole line is the word: "JOIN #a" sends "join #a", and "QUIT" sends
    // "quit " with its trailing space.
    const std::size_t space = line.find(' ');
    const std::string word = toLowerAscii(line.substr(0, space));
    if (word.starts_with('['))
        return;
    const std::string_view params =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    m_session.FSock().SendLine(word + " " + std::string(params), false);
}

void PlainCommandRunner::say(std::string_view window, std::string_view text) {
    m_session.FSock().Say(std::string(window), std::string(text));
    // The text is sent in any case; the echo needs an open window that is not a message or new
    // window.
    TChildForm* target = m_session.FindWindow(window);
    if (!target || target->Kind() == TWindowKind::wtMessage || target->Kind() == TWindowKind::wtNew)
        return;
    const TSettings& settings = m_session.Settings();
    const std::string marked = HighlightOwnText(text, settings.Highlight);
    target->Console().AddFg(m_session.Color(NamedColor::clMyText),
                            OwnEchoLine(m_session.MyNick(), marked, settings.Layout.HideOwnNick));
}

void PlainCommandRunner::ExecuteInActiveWindow(std::string_view line) {
    std::string window;
    TKelrinForm* active = m_session.Services().Main.ActiveWindow();
    if (const auto* child = dynamic_cast<const TChildForm*>(active))
        window = child->WindowName();
    else if (const auto* server = dynamic_cast<const TServerForm*>(active))
        window = server->Data().Network;
    Execute(window, line, true);
}

// One pass over the text, so words put in are never read again: "$$N" and "$N" both give
// word N, and a missing word leaves "$" for "$$N" and nothing for "$N".
std::string PlainCommandRunner::fillParams(std::string_view text,
                                           const std::vector<std::string>& words) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool doubled = text.substr(i).starts_with("$$");
        // With words {"a"}: "$1x" gives "ax" and "$$2" gives "$", while "$0" and a trailing "$"
        // stay as they are, since only digits 1 to 9 count.
        const std::size_t digitAt = i + (doubled ? 2 : 1);
        const char digit = digitAt < text.size() ? text[digitAt] : 0;
        if (text[i] != '$' || digit < '1' || digit > '9') {
            line += text[i];
            continue;
        }
        const auto index = static_cast<std::size_t>(digit - '1');
        if (index < words.size())
            line += words[index];
        else if (doubled)
            line += '$';
        i = digitAt;
    }
    return line;
}

void PlainCommandRunner::ExecuteWithParams(std::string_view params, std::string_view window,
                                           std::string_view text) {
    std::vector<std::string> words;
    // A leading or doubled space ends the word list, and only nine words are kept, for $1 to $9.
    for (std::string_view word : splitAt(params, " ")) {
        if (word.empty())
            break;
        if (words.size() < 9)
            words.emplace_back(word);
    }
    for (std::string_view piece : splitAt(text, "|"))
        Execute(window, fillParams(piece, words), false);
}

} // namespace kelrin
