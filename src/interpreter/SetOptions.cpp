/*
 * Keeps a case-insensitive table from SET option names to handlers. Run splits "option value rest"
 * and checks that the value is ON or OFF unless the option is one of the free ones. It then calls
 * the handler with the value's parts. Add throws on a second entry for the same name.
 */
#include "interpreter/SetOptions.h"

#include "base/AsciiCase.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "interpreter/TVarInfo.h"
#include "session/TServerForm.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace kelrin {

namespace {

// These options take any value word. Every other option is refused unless its value is ON or OFF.
constexpr std::array<std::string_view, 7> kFreeValues = {
    "TITLE", "SOUNDPATH", "GETPATH", "SENDPATH", "NICKLIST", "DCCIP", "LOOKUP"};

// The text up to the first space, and what follows that space.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    // For example, "NICKLIST on x y" splits into "NICKLIST" and "on x y", and then "on" and "x y".
    // Text with no space is all first word, with an empty rest.
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

} // namespace

void SetOptions::Add(std::string_view option, SetOptionHandler handler) {
    std::string upper = toUpperAscii(option);
    // The name is stored upper-case, and the map's hash and equality ignore case, so "nick" and
    // "NICK" clash.
    if (m_options.contains(upper))
        throw std::logic_error(upper + " already defined");
    m_options.emplace(std::move(upper), std::move(handler));
}

void SetOptions::Run(TVarInfo& info, std::string_view params) const {
    const auto [optionText, afterOption] = firstWord(params);
    if (optionText.empty())
        return;
    const auto [word, rest] = firstWord(afterOption);
    const std::string option = toUpperAscii(optionText);
    const std::string value = toUpperAscii(word);
    // The value check runs before the lookup. So "SET FOO bar" reports the allowed values, not an
    // unknown option. A free option with no value word passes with an empty Word.
    const bool onOff = value == "ON" || value == "OFF";
    if (!onOff && std::find(kFreeValues.begin(), kFreeValues.end(), option) == kFreeValues.end()) {
        info.Session.ShowError("Allowed values for " + option + " are \"ON\" and \"OFF\"");
        return;
    }
    const auto found = m_options.find(option);
    if (found == m_options.end()) {
        info.Session.ShowError("\"" + option + "\" option not recognized");
        return;
    }
    // On needs "ON" in any case, Word keeps the case as typed, and Rest is everything after the
    // value word.
    found->second(info, {value == "ON", std::string(word), std::string(rest)});
}

} // namespace kelrin

namespace kelrin::commands {

// SET runs against the options table of the interpreter that ran the line.
void set(TInterpreter& interpreter, TVarInfo& info, const CommandText& params) {
    interpreter.Options().Run(info, params.text());
}

} // namespace kelrin::commands
