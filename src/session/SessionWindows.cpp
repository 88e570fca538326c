// The window table of a session: finding, creating and forgetting its child windows.
#include "base/AsciiCase.h"
#include "protocol/TZeZI.h"
#include "session/TServerForm.h"
#include "ui/ChildWindowFactory.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <algorithm>
#include <unordered_set>

namespace kelrin {

// Linear search; names are compared without regard to ASCII case, and the first matching entry
// wins.
std::vector<TServerForm::WindowEntry>::const_iterator
TServerForm::findEntry(std::string_view name) const {
    return std::find_if(m_windows.begin(), m_windows.end(), [&](const WindowEntry& entry) {
        return equalsIgnoreCase(entry.name, name);
    });
}

TChildForm* TServerForm::FindWindow(std::string_view name) const {
    const auto found = findEntry(name);
    // The form belongs to the entry's frame, so the pointer lasts until ChildClosed's posted clear
    // or the destructor frees that frame.
    return found == m_windows.end() ? nullptr : &found->frame->Form();
}

std::vector<TChildForm*> TServerForm::Windows() const {
    std::vector<TChildForm*> windows;
    windows.reserve(m_windows.size());
    for (const WindowEntry& entry : m_windows)
        windows.push_back(&entry.frame->Form());
    return windows;
}

TChildForm* TServerForm::ChildWindow(const std::string& Name, const std::string& Address,
                                     bool Create) {
    // While the session is being destroyed nothing is found or created.
    if (m_destroying)
        return nullptr;
    // An existing window is returned whatever Create says, so WHOIS is sent only when a query
    // window is newly opened.
    if (TChildForm* found = FindWindow(Name))
        return found;
    if (!Create)
        return nullptr;
    if (isChannelName(Name))
        return OpenWindow(Name, TWindowKind::wtChannel);
    // A query is opened from the nick and address joined by '!', such as "bob!u@host". The table
    // then keys it by the WindowName the new form reports, not by this string.
    TChildForm* query = OpenWindow(Name + "!" + Address, TWindowKind::wtQuery);
    if (m_settings.Misc.WhoisOnMsg)
        SendAutomatic("WHOIS", {{ParamKind::Nick, Name}});
    return query;
}

// The table knows the window by its name before anything it shows can reach the session.
TChildForm* TServerForm::OpenWindow(const std::string& name, TWindowKind kind) {
    if (m_destroying)
        return nullptr;
    std::unique_ptr<ChildWindowFrame> frame =
        m_services.Windows.CreateChildWindow(*this, m_childServices, name, kind);
    TChildForm& window = frame->Form();
    // The entry is added before Show and before the main window hears of it, so lookups made from
    // those calls already find it.
    m_windows.push_back({window.WindowName(), std::move(frame)});
    window.SetLabel(m_sock.CurrentNick() + " on " + m_data.Network);
    m_services.Main.ChildWindowAdded(*this, window);
    window.Show();
    return &window;
}

std::vector<std::string> TServerForm::ChannelsListing(std::string_view nick) const {
    std::vector<std::string> channels;
    for (const WindowEntry& entry : m_windows) {
        const TChildForm& window = entry.frame->Form();
        // Only channel windows whose nick list holds the nick are listed, under their table names.
        if (window.Kind() == TWindowKind::wtChannel && window.Nicks().Find(nick))
            channels.push_back(entry.name);
    }
    return channels;
}

bool TServerForm::RenameWindow(TChildForm& window, const std::string& name) {
    const auto taken = findEntry(name);
    // Another window already holding the name, in any letter case, blocks the rename; a window may
    // be renamed to its own name with different case.
    if (taken != m_windows.end() && &taken->frame->Form() != &window)
        return false;
    const auto entry =
        std::find_if(m_windows.begin(), m_windows.end(),
                     [&](const WindowEntry& each) { return &each.frame->Form() == &window; });
    // A form that is not in the table is left unrenamed.
    if (entry == m_windows.end())
        return false;
    entry->name = name;
    window.SetName(name);
    return true;
}

TChildForm* TServerForm::OpenQuery(const std::string& nick) {
    // An unknown address becomes empty, giving a query string such as "bob!".
    return ChildWindow(nick, m_addresses.Find(nick).value_or(std::string()), true);
}

// The front end may still be inside a call of the window, or a dialog or menu of it may be
// open, so it is freed on a turn of the outer loop.
void TServerForm::ChildClosed(TChildForm& window) {
    const auto found =
        std::find_if(m_windows.begin(), m_windows.end(),
                     [&](const WindowEntry& entry) { return &entry.frame->Form() == &window; });
    if (found == m_windows.end())
        return;
    // The frame is moved out before its entry is erased, so the form outlives the call it is
    // closing from.
    m_closed.push_back(std::move(found->frame));
    m_windows.erase(found);
    // The token keeps the posted task from touching a session that is already gone. A single clear
    // frees every frame closed before the loop turned.
    m_services.Loop.postToOuterLoop([this, token = m_guard.token()] {
        if (token.alive())
            m_closed.clear();
    });
}

std::unordered_set<std::string> TServerForm::channelNicks() const {
    std::unordered_set<std::string> nicks;
    for (const WindowEntry& entry : m_windows) {
        const TChildForm& window = entry.frame->Form();
        if (window.Kind() != TWindowKind::wtChannel)
            continue;
        // Nicks are lower-cased, so the same nick in several channels, or written in different
        // case, appears once.
        window.Nicks().ForEach(
            [&](const NickListEntry& member) { nicks.insert(toLowerAscii(member.Item.Nick)); });
    }
    return nicks;
}

} // namespace kelrin
