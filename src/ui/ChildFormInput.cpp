// What a child window does with typed lines.
#include "base/AsciiCase.h"
#include "config/TSettings.h"
#include "display/CustomConsole.h"
#include "display/NamedColors.h"
#include "ui/ChatConnection.h"
#include "ui/ChildWindowHost.h"
#include "ui/CommandRunner.h"
#include "ui/EventTable.h"
#include "ui/InputLineView.h"
#include "ui/OwnText.h"
#include "ui/TChildForm.h"

namespace kelrin {

void TChildForm::hookInput() {
    m_input.OnEnter = [this](const std::string& text) { enterText(text); };
    m_input.OnComplete = [this](std::string_view word) { return complete(word); };
    m_input.OnInput = [this](const std::string& line) {
        return m_server.Events().FireEvent("ON INPUT", {{}, {}, m_windowName, line}) ==
               EventResult::Continue;
    };
    // The message window is nobody's conversation: text typed there must not become a
    // PRIVMSG to a nick named like the window, so its lines run as the server window's do.
    m_input.OnExecute = [this](const std::string& line) {
        const bool message = m_kind == TWindowKind::wtMessage;
        m_server.Interpreter().Execute(message ? std::string() : m_windowName, line, false);
    };
}

void TChildForm::enterText(const std::string& text) {
    switch (m_kind) {
    case TWindowKind::wtDCCChat:
        chatText(text);
        break;
    case TWindowKind::wtMessage:
        m_input.RunCommands(text);
        m_inputView.setText(std::string(kMessagePrefill));
        break;
    default:
        m_input.RunCommands(text);
        break;
    }
}

// Each line on its own, so that pasted lines never reach the peer or the interpreter as
// one line with breaks inside.
void TChildForm::chatText(const std::string& text) {
    for (const std::string& line : InputLines(text)) {
        if (line.starts_with('/'))
            m_server.Interpreter().ExecuteInActiveWindow(line);
        else
            sayInChat(line);
    }
}

// Nothing is shown or sent before the peer is there to read it.
void TChildForm::sayInChat(const std::string& text) {
    if (!m_chat || !m_chat->Established())
        return;
    m_chat->Send(echoInChat(text) + "\r\n");
}

void TChildForm::SendChat(const std::string& text) {
    if (!m_chat || !m_chat->Established())
        return;
    m_chat->Send(echoInChat(text) + "\n\r");
}

// The highlighted text is what the peer gets too.
std::string TChildForm::echoInChat(const std::string& text) {
    std::string marked = HighlightOwnText(text, settings().Highlight);
    m_console.AddFg(m_services.Colors.Get(NamedColor::clMyText),
                    OwnEchoLine(m_ownNick, marked, settings().Layout.HideOwnNick));
    return marked;
}

void TChildForm::SetInputText(const std::string& text) {
    m_inputView.setText(text);
}

std::string TChildForm::InputText() const {
    return m_inputView.text();
}

std::optional<std::string> TChildForm::complete(std::string_view word) const {
    std::optional<std::string> found;
    if (word.front() == '#') {
        m_server.ForEachListedChannel([&](std::string_view channel) {
            if (startsWithIgnoreCase(channel, word))
                found = std::string(channel);
            return !found;
        });
        return found;
    }
    const std::optional<std::size_t> row = m_nicks.FindRow(
        [&](const NickListEntry& entry) { return startsWithIgnoreCase(entry.Item.Nick, word); });
    if (!row)
        return std::nullopt;
    return m_nicks.At(*row).Item.Nick + " ";
}

} // namespace kelrin
