#pragma once

#include "base/LifetimeGuard.h"
#include "config/TSettings.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "display/WindowLog.h"
#include "protocol/TZeZI.h"
#include "session/AddressList.h"
#include "session/CallbackTable.h"
#include "session/CtcpFloodGuard.h"
#include "session/MonitorList.h"
#include "session/NotifyList.h"
#include "session/ScriptModules.h"
#include "session/ServerWindowView.h"
#include "session/SessionData.h"
#include "session/SessionServices.h"
#include "session/SoundIndex.h"
#include "session/TServerFormParams.h"
#include "session/UserList.h"
#include "ui/ChildWindowHost.h"
#include "ui/ChildWindowServices.h"
#include "ui/EventTable.h"
#include "ui/InputLine.h"
#include "ui/TKelrinForm.h"
#include "ui/WindowKind.h"

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kelrin {

class ChildWindowFrame;
class HostLookup;
class InputLineView;
class TChildForm;
class TCustomConsole;
class Timer;

// An item of the Server menu and the line it sends.
struct ServerMenuItem {
    std::string_view Caption;
    std::string_view Line;
};

// A server session: the server window of one IRC connection without widgets. It owns the
// protocol engine FSock, its settings, its child windows, its interpreter and events file,
// and the per-connection state its handlers keep (SessionData). The handlers of FSock's
// events are free functions grouped by theme in the Session*.cpp files and assigned by
// RouteEvents; this class holds the state, the window table and the window's own controls.
class TServerForm : public TKelrinForm, public ChildWindowHost {
public:
    static constexpr int kLookupWaitMs = 8000;
    static constexpr int kAddressUpkeepMs = 60000;
    static constexpr std::string_view kCloseQuestion =
        "DCC Chat windows are still open. Closing this server window will disconnect them. "
        "Continue?";
    static const std::array<ServerMenuItem, 7> kServerMenu;

    // Runs the creation steps with the profile's settings.
    TServerForm(const SessionServices& services, TCustomConsole& console, ServerWindowView& view,
                InputLineView& input, const TServerFormParams& params);
    // Quits a connection still up and writes what a closing window keeps.
    ~TServerForm() override;

    TZeZI& FSock() { return m_sock; }
    const TZeZI& FSock() const { return m_sock; }
    SessionData& Data() { return m_data; }
    const SessionData& Data() const { return m_data; }
    const SessionServices& Services() const { return m_services; }
    // What the session's child windows are given; DCC chat windows the main window opens
    // for the session get the same.
    const ChildWindowServices& ChildServices() const { return m_childServices; }
    TCustomConsole& Console() const { return m_console; }
    ServerWindowView& View() const { return m_view; }
    InputLine& Input() { return m_input; }
    WindowLog& Log() { return m_log; }
    const std::filesystem::path& Profile() const { return m_profile; }
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    // FSock's current nick while connected, else the configured one.
    std::string MyNick() const;
    bool Destroying() const { return m_destroying; }
    // Lets code that waits (prompts, lookups) see whether the session still stands: the
    // token reads gone once the window is closed, though it is freed only later.
    LifetimeGuard::Token Token() const { return m_standing.token(); }

    // Child windows. Name lookups ignore case; the table keeps the order of creation.
    // The window of a name, created when asked and missing: a channel name gets a channel
    // window, any other a query window titled name!address. Nothing while destroying.
    TChildForm* ChildWindow(const std::string& Name, const std::string& Address, bool Create);
    // A new window of any kind in the table, shown; the message window and output windows
    // are made this way.
    TChildForm* OpenWindow(const std::string& name, TWindowKind kind);
    TChildForm* FindWindow(std::string_view name) const;
    std::vector<TChildForm*> Windows() const;
    // The channel windows whose nick list holds the nick, in table order.
    std::vector<std::string> ChannelsListing(std::string_view nick) const;
    // A query partner's new nick names the window; false when another window has that name.
    bool RenameWindow(TChildForm& window, const std::string& name);

    // Offers a happening to the events file.
    EventResult FireEvent(std::string_view event, const EventValues& values = {});

    // A line the session sends by itself in answer to others, through the engine's automatic
    // queue; nothing when a parameter is not of its kind. The first answer dropped over the
    // budget says so in the server window.
    void SendAutomatic(std::string_view command, std::initializer_list<LineParam> params);

    // The address list.
    void NoteAddress(std::string_view nick, std::string_view address);
    TClones CountClones(std::string_view address) const;
    const AddressList& Addresses() const { return m_addresses; }
    // The address of a nick: known, or asked of the server with USERHOST while the loop runs
    // for up to kLookupWaitMs; empty when it does not come. The session and its windows may
    // be gone when it returns: a caller checks its own lifetime token before going on.
    std::string LookupAddress(const std::string& nick);
    // The network that Servers.ini lists the server under, or the server name.
    std::string NetworkOf(std::string_view serverName) const;

    // The ignore, auto-op and protect lists, saved with the settings.
    UserList& UserLists(UserListKind kind);
    NotifyList& Notify() { return m_notify; }
    MonitorList& Monitor() { return m_monitor; }
    // Kept for the session's life, across connections.
    CtcpFloodGuard& CtcpFlood() { return m_ctcpFlood; }
    // The sound folder's files that peers' sound requests are looked up in.
    SoundIndex& SoundFiles() { return m_soundFiles; }

    CallbackTable& Callbacks() { return m_callbacks; }
    // The session's script modules; nullptr when the program gives it none.
    ScriptModules* Scripts() const { return m_scripts.get(); }
    // Called with a module name and a line for each module registered for the line's word.
    std::function<void(const std::string& module, const std::string& line)> ScriptEvent;
    // The debug window, when one is attached: every received line.
    std::function<void(const std::string& line)> DebugLine;
    // Resolves a host to the address given in DCC offers without stopping the loop; LocalIP
    // when it cannot be resolved.
    void ResolveDCCAddress(const std::string& host);

    // Output. Lines go to the server console with a glyph and a named colour.
    TColor Color(NamedColor color) const;
    // A message template filled with the arguments.
    std::string Format(TFormat which, std::initializer_list<std::string_view> args) const;
    void Show(int glyph, NamedColor color, std::string_view text);
    // A line in a child window's console.
    void ShowIn(TChildForm& window, int glyph, NamedColor color, std::string_view text);
    void ShowStatus(std::string_view text) { Show(12, NamedColor::clStatus, text); }
    void ShowSeparator();
    // An error line and a separator.
    void ShowError(std::string_view text);
    // In the active channel, query or server window when activeSwitch is on, else here.
    void ShowUnder(bool activeSwitch, int glyph, NamedColor color, std::string_view text);
    // The console of the active window when it is a channel, query or server window.
    TCustomConsole* ActiveConsole() const;

    // Tool bar and menus.
    void ConnectClick();
    void DisconnectClick();
    void AddRecentServer(const std::string& host);
    // Leaves the current connection for another, saying where it goes before it starts.
    void ConnectTo(const std::string& host, int port, bool tls);
    void RecentServerClick(const std::string& caption);
    void ServerListClick();
    // Connects as the main window does for a window opened to connect at once.
    void StartConnecting();
    void ServerMenuClick(std::size_t item);
    // Joins a favourite or recent channel while connected.
    void FavoriteClick(const std::string& channel);
    // The "Recent channels" submenu; a caption already there is not added again.
    void AddRecentChannel(const std::string& channel);
    const std::vector<std::string>& RecentChannels() const { return m_recentChannels; }
    const ServerButtons& Buttons() const { return m_buttons; }
    void SetButtons(const ServerButtons& buttons);

    void StartLogging();
    void StopLogging();
    void SaveBuffer();
    void SelectBackgroundImage();
    void UseWallpaper();
    void TileBackground();
    void StretchBackground();
    void RemoveBackground();
    bool StayOnTop() const { return m_stayOnTop; }
    void ToggleStayOnTop();
    void ColorPicker();

    // Console clicks.
    void ConsoleDblClick();
    void LinkClick(const std::string& word);

    // The hidden script output fields: each text set is taken line by line and emptied.
    void SetScriptOutput(const std::string& text);
    void SetScriptErrorOutput(const std::string& text);

    // Activation and closing.
    void Show();
    void BringToFront();
    void Activate();
    // The DCC question; false keeps the window and its connection.
    bool CanClose();
    // Detaches the disconnect handling, stops logging and writes the settings; the session
    // no longer stands (Token), and its owner frees it outside any nested loop.
    void Close();

    // ChildWindowHost.
    TSettings& Settings() override { return m_settings; }
    CommandRunner& Interpreter() override { return *m_interpreter; }
    EventTable& Events() override { return *m_events; }
    std::string OwnNick() const override { return MyNick(); }
    std::string NetworkName() const override { return m_data.Network; }
    ServerIdentity Identity() const override;
    TPrefixChars PrefixChars() const override { return m_data.Prefixes; }
    bool IsIgnored(std::string_view nick, std::string_view address) const override;
    bool IsOnNotifyList(std::string_view nick) const override;
    void PartChannel(const std::string& channel, const std::string& message) override;
    TChildForm* OpenQuery(const std::string& nick) override;
    void ChildClosed(TChildForm& window) override;
    void ForEachListedChannel(const std::function<bool(std::string_view)>& visit) const override;
    bool IsMonitored(std::string_view channel) const override;
    void SetMonitored(std::string_view channel, bool on) override;

private:
    struct WindowEntry {
        std::string name;
        std::unique_ptr<ChildWindowFrame> frame;
    };

    void hideWindow() override;

    void setUpConsole();
    void setUpInput();
    void loadBackground();
    void preparePopupFiles();
    void setUpEngine(const TServerFormParams& params);
    void setUpDCCAddress();
    void hookConsole();
    void writeClosingSettings();
    std::unordered_set<std::string> channelNicks() const;
    void connectTo(const std::string& host, int port);
    void announceConnecting(const std::string& host, int port);
    void setBackground(TBackgroundStyle style, int stored);
    void execute(const std::string& line);
    std::vector<WindowEntry>::const_iterator findEntry(std::string_view name) const;

    const SessionServices& m_services;
    ChildWindowServices m_childServices;
    TCustomConsole& m_console;
    ServerWindowView& m_view;
    InputLineView& m_inputView;
    std::filesystem::path m_profile;
    TSettings m_settings;
    UserList m_ignoreList{m_settings.Ignore.Masks, "ignore list"};
    UserList m_autoOpList{m_settings.AutoOp.Masks, "AutoOp list"};
    UserList m_protectList{m_settings.Protect.Masks, "Protect list"};
    TZeZI m_sock;
    std::unique_ptr<CommandRunner> m_interpreter;
    std::unique_ptr<EventTable> m_events;
    // After the interpreter and events table, whose commands it registers.
    std::unique_ptr<ScriptModules> m_scripts;
    InputLine m_input;
    WindowLog m_log;

    SessionData m_data;
    AddressList m_addresses;
    CallbackTable m_callbacks;
    MonitorList m_monitor;
    CtcpFloodGuard m_ctcpFlood;
    SoundIndex m_soundFiles;
    NotifyList m_notify;
    std::vector<WindowEntry> m_windows;
    std::vector<std::unique_ptr<ChildWindowFrame>> m_closed;
    std::unique_ptr<Timer> m_addressTimer;
    std::unique_ptr<HostLookup> m_dccLookup;

    std::string m_caption;
    ServerButtons m_buttons;
    std::vector<std::string> m_recentServers;
    std::vector<std::string> m_recentChannels;
    bool m_stayOnTop = false;
    bool m_destroying = false;
    LifetimeGuard m_standing;
    LifetimeGuard m_guard;
};

} // namespace kelrin
