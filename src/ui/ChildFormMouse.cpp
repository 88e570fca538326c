// Clicks in a child window's console and nick list, its links and popup menus.
#include "base/AsciiCase.h"
#include "config/TSettings.h"
#include "display/CustomConsole.h"
#include "ui/ChildWindowHost.h"
#include "ui/CommandRunner.h"
#include "ui/InputLineView.h"
#include "ui/IrcLink.h"
#include "ui/MainWindowLink.h"
#include "ui/NickPrefix.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

// Only spaces are trimmed: "  bob " gives "bob", and empty or all-space text gives an empty
// string.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is never replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void TChildForm::hookConsole() {
    m_console.OnChange = [this] { TextArrived(); };
    m_console.OnLinkClick = [this](const std::string& word) { LinkClick(word); };
    m_console.OnDblClick = [this] { doubleClick(); };
    // Only the right button is handled; other presses do nothing here.
    m_console.OnMouseDown = [this](TMouseButton button, int x, int y) {
        if (button == TMouseButton::Right)
            rightClick(x, y);
    };
}

// A word that starts a nick in the list opens the nick popup on that entry.
void TChildForm::rightClick(int x, int y) {
    // The clicked word is matched as a case-blind prefix of a nick, so right-clicking "bo" picks
    // the first nick that starts with "bo".
    const std::string word = trimmed(m_console.WordAt(x, y));
    const std::optional<std::size_t> row =
        word.empty() ? std::nullopt : m_nicks.FindRow([&](const NickListEntry& entry) {
            return startsWithIgnoreCase(entry.Item.Nick, word);
        });
    if (row) {
        // The selection becomes that single entry, so the popup's commands act on it alone.
        m_nicks.ClearSelection();
        m_nicks.Select(*row);
        m_view.popupMenu(TChildPopup::NickList, x, y);
        return;
    }
    // Without a nick match, the console popup opens only when m_consolePopup is set.
    if (m_consolePopup)
        m_view.popupMenu(TChildPopup::Console, x, y);
}

void TChildForm::doubleClick() {
    const PerformSettings& perform = settings().Perform;
    // Channel, query and chat windows each have their own double-click command; other kinds have
    // none, and an empty command runs nothing either.
    const std::string* command = m_kind == TWindowKind::wtChannel   ? &perform.Channel
                                 : m_kind == TWindowKind::wtQuery   ? &perform.Query
                                 : m_kind == TWindowKind::wtDCCChat ? &perform.DCCChat
                                                                    : nullptr;
    if (command && !command->empty())
        m_server.Interpreter().ExecuteInActiveWindow(*command);
}

void TChildForm::LinkClick(const std::string& word) {
    // For "<bob>" the first and last characters are dropped, giving "bob"; the size check keeps a
    // lone "<" from reaching the substring.
    if (word.starts_with('<')) {
        if (word.size() >= 2)
            selectLinkedNick(std::string_view(word).substr(1, word.size() - 2));
    } else if (startsWithIgnoreCase(word, "irc://")) {
        // The six characters of the scheme are dropped, whatever their case, and the rest goes to
        // ParseIrcLink.
        openIrcLink(std::string_view(word).substr(6));
    } else if (startsWithIgnoreCase(word, "dcc://")) {
        requestFile(std::string_view(word).substr(6));
    } else {
        // Any other word is left to the main window to open.
        mainWindow().OpenLink(word);
    }
}

std::optional<std::size_t> TChildForm::findEntry(std::string_view display) const {
    // The whole display text must match, ignoring case, which is why selectLinkedNick also tries
    // each status symbol in front of the nick.
    return m_nicks.FindRow(
        [&](const NickListEntry& entry) { return equalsIgnoreCase(entry.DisplayText(), display); });
}

// The nick as written, then behind each status symbol the server announced.
void TChildForm::selectLinkedNick(std::string_view nick) {
    const TPrefixChars prefixes = m_server.PrefixChars();
    std::optional<std::size_t> entry = findEntry(nick);
    // The first match wins, so later symbols are not tried; a zero symbol is skipped.
    for (char prefix :
         {prefixes.Op, prefixes.Voice, prefixes.Owner, prefixes.HalfOp, prefixes.Admin}) {
        if (!entry && prefix != 0)
            entry = findEntry(prefix + std::string(nick));
    }
    if (!entry)
        return;
    m_nicks.ClearSelection();
    m_nicks.Select(*entry);
}

void TChildForm::openIrcLink(std::string_view rest) {
    const IrcLink link = ParseIrcLink(rest);
    // A link without a host opens nothing.
    if (link.Host.empty())
        return;
    // The new server window keeps this window's profile and this session's identity.
    mainWindow().OpenServerWindow(
        {m_profile, link.Host, link.Port, link.Channel, m_server.Identity(), true});
}

// A file server request; nick and file come from the network, so the line is never
// evaluated.
void TChildForm::requestFile(std::string_view rest) {
    const std::size_t slash = rest.find('/');
    // A nick is needed before the slash and a file after it: "bob/a.txt" sends "/notice bob
    // !DCCSEND a.txt", while "/a.txt" and "bob/" do nothing.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size())
        return;
    execute("/notice " + std::string(rest.substr(0, slash)) + " !DCCSEND " +
            std::string(rest.substr(slash + 1)));
}

void TChildForm::execute(const std::string& line) {
    // Lines run with this window's name as the target.
    m_server.Interpreter().Execute(m_windowName, line, false);
}

// The give/take-ops button offers what the clicked member lacks.
void TChildForm::NickListClick() {
    // The focused row is preferred; without one, the first selected row is used.
    std::optional<std::size_t> row = m_nicks.Focused();
    if (const std::vector<std::size_t> selected = m_nicks.Selected(); !row && !selected.empty())
        row = selected.front();
    if (row) {
        const NickListEntry& entry = m_nicks.At(*row);
        // Either the op status flag or an "@" prefix counts as op.
        m_opsPanel.SetTakeOps(entry.Item.Has(NickStatus::Op) || entry.Prefix == '@');
    }
    m_inputView.focus();
}

void TChildForm::NickListDoubleClick(std::size_t index) {
    // An index past the end of the list does nothing.
    if (index >= m_nicks.Count())
        return;
    const std::string nick = m_nicks.At(index).Item.Nick;
    // When OpenQuery gives null, nothing is raised.
    if (TChildForm* query = m_server.OpenQuery(nick))
        query->BringToFront();
}

void TChildForm::FilesDropped(const std::vector<std::filesystem::path>& files) {
    // Drops are acted on only in channel windows.
    if (m_kind != TWindowKind::wtChannel)
        return;
    const std::vector<std::size_t> selected = m_nicks.Selected();
    // More than one selected nick refuses the drop; with none selected, the nick in the command is
    // empty.
    if (selected.size() > 1)
        return;
    const std::string nick = selected.empty() ? std::string() : m_nicks.At(selected[0]).Item.Nick;
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        // Folders, and paths that cannot be checked, are skipped; passing error keeps
        // is_regular_file from throwing.
        if (std::filesystem::is_regular_file(file, error))
            execute("/dcc send " + nick + " " + file.string());
    }
}

void TChildForm::ConsolePopupCommand(const std::string& command) {
    // In a chat, a popup entry with no "/" in it is text for the peer, with $$1 and $1 turned into
    // the window name.
    if (m_kind == TWindowKind::wtDCCChat && command.find('/') == std::string::npos) {
        std::string text = command;
        // $$1 is replaced first, since replacing $1 first would leave a stray "$" in front of the
        // name.
        replaceAll(text, "$$1", m_windowName);
        replaceAll(text, "$1", m_windowName);
        sayInChat(text);
        return;
    }
    // Any other command runs with the window name as its parameters.
    m_server.Interpreter().ExecuteWithParams(m_windowName, m_windowName, command);
}

std::string TChildForm::selectedNicks() const {
    std::string nicks;
    for (std::size_t row : m_nicks.Selected()) {
        // Nicks are joined by single spaces, in the order Selected gives them.
        if (!nicks.empty())
            nicks += ' ';
        nicks += m_nicks.At(row).Item.Nick;
    }
    return nicks;
}

void TChildForm::NickListPopupCommand(const std::string& command) {
    const std::string nicks = selectedNicks();
    // With no nick selected, the command is not run.
    if (!nicks.empty())
        m_server.Interpreter().ExecuteWithParams(nicks, m_windowName, command);
}

} // namespace kelrin
