// What a line does once it is expanded: a built-in command, an alias, a command for the
// server, or text said to the window.
#include "base/AsciiCase.h"
#include "base/TextError.h"
#include "display/CustomConsole.h"
#include "interpreter/CommandNames.h"
#include "interpreter/CommandWords.h"
#include "interpreter/TInterpreter.h"
#include "interpreter/WindowFacts.h"
#include "session/TServerForm.h"
#include "ui/OwnText.h"
#include "ui/TChildForm.h"

#include <exception>

namespace kelrin {

namespace {

constexpr std::string_view kStatusWindowText = "Cannot talk in a status window!";
// Its words may be private (a note for a file, a file to offer): they stay here.
constexpr const char* kNotBuiltText = " is not available in this version; nothing was sent";

} // namespace

// Only code names a command: a line whose "/" or command word came from outside is text.
void TInterpreter::dispatch(std::string_view window, TVarInfo& info, const CommandText& line) {
    const std::size_t space = std::min(line.text().find(' '), line.size());
    if (line.isCodeAt(0, "/") && !line.hasLiteral(0, space)) {
        const std::string word = toLowerAscii(std::string_view(line.text()).substr(1, space - 1));
        const CommandText params = line.substr(space + 1);
        if (word.starts_with('['))
            return;
        if (const TCommandHandler* handler = m_commands.Find(word))
            return runCommand(info, *handler, word, params);
        if (IsCommandTableName(word))
            return m_session.ShowError("/" + toUpperAscii(word) + kNotBuiltText);
        if (runAlias(window, word, params, info.Connection))
            return;
        info.Connection.SendLine(word + " " + params.text(), false);
        return;
    }
    if (TalksTo(m_session, window))
        say(window, info, line.text());
    else
        m_session.Show(13, NamedColor::clError, kStatusWindowText);
}

// A command that fails ends its own line only.
void TInterpreter::runCommand(TVarInfo& info, const TCommandHandler& handler,
                              const std::string& word, const CommandText& params) {
    const LifetimeGuard::Token session = m_session.Token();
    try {
        handler(info, word, params);
    } catch (const std::exception& error) {
        if (session.alive())
            m_session.ShowError(errorText(error));
    }
}

// The connection ends a line at its first line break or NUL (an escape may have put one
// there): the echo shows the same part, and a part that is empty is not said at all.
void TInterpreter::say(std::string_view window, const TVarInfo& info, const std::string& line) {
    const std::string text(FirstLine(line));
    if (text.empty())
        return;
    info.Connection.Say(std::string(window), text);
    if (!info.Window)
        return;
    const TSettings& settings = m_session.Settings();
    const std::string marked = HighlightOwnText(text, settings.Highlight);
    info.Window->Console().AddFg(m_session.Color(NamedColor::clMyText),
                                 OwnEchoLine(info.MyNick, marked, settings.Layout.HideOwnNick));
}

} // namespace kelrin
