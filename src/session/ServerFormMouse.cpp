// Clicks in the server console, and the script output fields.
#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/InputLine.h"
#include "ui/IrcLink.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

void TServerForm::ConsoleDblClick() {
    // The server's perform line is evaluated in whichever window is active, not necessarily this
    // one.
    if (!m_settings.Perform.Server.empty())
        m_interpreter->ExecuteInActiveWindow(m_settings.Perform.Server);
}

// Nick links belong to windows with a nick list; the server window has none.
void TServerForm::LinkClick(const std::string& word) {
    if (word.starts_with('<'))
        return;
    if (startsWithIgnoreCase(word, "irc://")) {
        const IrcLink link = ParseIrcLink(std::string_view(word).substr(6));
        if (!link.Host.empty())
            m_services.Main.OpenServerWindow(
                {m_profile, link.Host, link.Port, link.Channel, Identity(), true});
    } else if (startsWithIgnoreCase(word, "dcc://")) {
        const std::string_view rest = std::string_view(word).substr(6);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size())
            return;
        execute("/notice " + std::string(rest.substr(0, slash)) + " !DCCSEND " +
                std::string(rest.substr(slash + 1)));
    } else {
        // Any other word goes to the main window as a link.
        m_services.Main.OpenLink(word);
    }
}

// A nick and a file name from the network: the line is never evaluated.
void TServerForm::execute(const std::string& line) {
    m_interpreter->Execute({}, line, false);
}

void TServerForm::SetScriptOutput(const std::string& text) {
    for (const std::string& line : InputLines(text)) {
        // Lines not starting with "a:" go to this console as they are.
        if (!line.starts_with("a:")) {
            m_console.AddFg(Color(NamedColor::clOutputFg), line);
            continue;
        }
        const std::size_t space = line.find(' ');
        // The "a:" line's text after its first space goes on, so "a:x hello" shows "hello", and a
        // line without a space shows an empty one.
        const std::string rest =
            space == std::string::npos ? std::string() : line.substr(space + 1);
        const auto* child = dynamic_cast<const TChildForm*>(m_services.Main.ActiveWindow());
        const bool talking = child && (child->Kind() == TWindowKind::wtChannel ||
                                       child->Kind() == TWindowKind::wtQuery ||
                                       child->Kind() == TWindowKind::wtDCCChat);
        // Only a channel, query or DCC chat window takes it; otherwise it goes to the channel
        // monitor.
        TCustomConsole& console = talking ? child->Console() : m_services.Main.ChannelMonitor();
        console.AddFg(Color(NamedColor::clOutputFg), rest);
    }
}

void TServerForm::SetScriptErrorOutput(const std::string& text) {
    for (const std::string& line : InputLines(text))
        Show(13, NamedColor::clError, line);
}

} // namespace kelrin
