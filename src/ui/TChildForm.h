#pragma once

#include "display/ConsoleTypes.h"
#include "display/WindowLog.h"
#include "ui/ChildWindowServices.h"
#include "ui/ChildWindowView.h"
#include "ui/InputLine.h"
#include "ui/NickList.h"
#include "ui/PopupFiles.h"
#include "ui/TKelrinForm.h"
#include "ui/TOpsPanel.h"
#include "ui/WindowKind.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class ChatConnection;
class ChildWindowHost;
class IniFile;
class InputLineView;
class TCustomConsole;
struct TSettings;

// The user's own status in a channel.
struct TOwnStatus {
    bool Op = false;
    bool Voice = false;
    bool HalfOp = false;
    bool Owner = false;
    bool operator==(const TOwnStatus&) const = default;
};

// A channel, query, DCC chat, message or output window without widgets. It belongs to a
// server session, which creates it, finds it by name and writes into its console; it owns
// the input line, the log and, for a chat, the connection. The view, the console's widget
// and the input's control only show what it decides and pass input on.
class TChildForm : public TKelrinForm {
public:
    static constexpr std::string_view kMessagePrefill = "/msg ";
    static constexpr std::string_view kDisconnectQuestion =
        "This will disconnect the current DCC session. Continue?";
    static constexpr std::string_view kNeedOps = "You need ops for this command";

    // Runs the creation steps: name, kind, fonts, colours, console, popup files and logging.
    // A name of the form nick!address gives the window name and the address.
    TChildForm(ChildWindowHost& server, const ChildWindowServices& services,
               TCustomConsole& console, ChildWindowView& view, InputLineView& input,
               const std::string& name, TWindowKind kind);
    ~TChildForm() override;

    TWindowKind Kind() const { return m_kind; }
    ChildWindowHost& Server() const { return m_server; }
    const std::filesystem::path& Profile() const { return m_profile; }
    const std::string& WindowName() const { return m_windowName; }
    const std::string& Address() const { return m_address; }
    const std::string& Caption() const { return m_caption; }
    const std::string& Label() const { return m_label; }
    TCustomConsole& Console() const { return m_console; }

    // Applies the layout of a kind to the view.
    void SetKind(TWindowKind kind);
    // A query partner's new nick: window name and caption, and the main window's lists.
    void SetName(const std::string& name);
    void SetCaption(const std::string& caption);
    void SetLabel(const std::string& label);
    void SetMemberCount(std::size_t members);

    // Channel state, kept up to date by the session; a mode, or a topic other than the one
    // stored, also sets the caption.
    const std::string& ModeString() const { return m_modeString; }
    void SetModeString(const std::string& modes);
    void ApplyMode(std::string_view change);
    const std::string& Topic() const { return m_topic; }
    void SetTopic(const std::string& topic);
    const std::string& Key() const { return m_key; }
    void SetKey(const std::string& key) { m_key = key; }
    int Limit() const { return m_limit; }
    void SetLimit(int limit) { m_limit = limit; }
    const TOwnStatus& OwnStatus() const { return m_ownStatus; }
    void SetOwnStatus(const TOwnStatus& status) { m_ownStatus = status; }
    // Set by the session before it closes a window it was parted or kicked from.
    bool Parted() const { return m_parted; }
    void SetParted(bool parted) { m_parted = parted; }
    // A window to be used again when the channel is rejoined stays open when parted.
    bool KeepOpenWhenParted() const { return m_keepOpenWhenParted; }
    void SetKeepOpenWhenParted(bool keep) { m_keepOpenWhenParted = keep; }

    WindowLog& Log() { return m_log; }
    InputLine& Input() { return m_input; }
    // Puts text in the input line, as a command types for the user.
    void SetInputText(const std::string& text);
    std::string InputText() const;
    const std::vector<std::string>& History() const { return m_input.History(); }
    int HistoryIndex() const { return m_input.HistoryIndex(); }
    // The session's monitor list says, whoever changed it.
    bool Monitored() const;
    const ChildPopupFiles& PopupFiles() const { return m_popups; }
    bool Deactivated() const { return m_deactivated; }
    bool StayOnTop() const { return m_stayOnTop; }

    // The members, kept by the session; the window follows every change with the member
    // count and its own status.
    NickList& Nicks() { return m_nicks; }
    const NickList& Nicks() const { return m_nicks; }
    // The own-status flags and the operator panel's visibility, from the user's own entry.
    void UpdateOpStatus();
    // The colour of a nick list row that is not selected.
    TColor NickColor(std::size_t row) const;
    TOpsPanel& OpsPanel() { return m_opsPanel; }
    // Runs an operator button on the selected members.
    void OpsButtonClick(std::size_t index);
    ChatConnection* Chat() const { return m_chat.get(); }
    void SetChatConnection(std::unique_ptr<ChatConnection> chat);
    // Text for the chat's peer from a command: shown as typed text is and sent ending in LF
    // CR; nothing without an established peer.
    void SendChat(const std::string& text);

    // Showing, activation, closing.
    void Show();
    void Activate();
    void Deactivate();
    void BringToFront();
    void Shake() { m_view.shake(); }
    bool ActiveChildMaximized() const;
    // The DCC question; false keeps the window open.
    bool CanClose();
    // Closes as the user would, asking what closing asks.
    void RequestClose();
    // PART unless already parted, and leaving the session's window table.
    void Closing();
    // Closes the window without asking: the session's own closing of a channel it left.
    void Close();

    // Mouse.
    void LinkClick(const std::string& word);
    void NickListClick();
    void NickListDoubleClick(std::size_t index);
    void FilesDropped(const std::vector<std::filesystem::path>& files);
    void ConsolePopupCommand(const std::string& command);
    void NickListPopupCommand(const std::string& command);

    // Menu items.
    void PartChannel();
    void ChannelMode();
    void Banlist();
    void ToggleMonitor();
    void StartLogging();
    void StopLogging();
    void ViewLog();
    void SaveBuffer();
    void SelectBackgroundImage();
    void TileBackground();
    void StretchBackground();
    void RemoveBackground();
    void UseWallpaper();
    void ToggleStayOnTop();
    void ColorPicker();
    void ToggleMultiLine();

private:
    void hideWindow() override;

    TSettings& settings() const;
    void splitName(const std::string& name);
    void applyFonts(const IniFile& profile);
    void setUpConsole();
    void loadBackground();
    void setUpLog();
    void hookConsole();
    void hookInput();
    void updateCaption();
    void showError(const std::string& text);
    TShowMode showMode() const;
    std::filesystem::path winPosFile() const;

    void enterText(const std::string& text);
    void chatText(const std::string& text);
    void sayInChat(const std::string& text);
    std::string echoInChat(const std::string& text);
    std::optional<std::string> complete(std::string_view word) const;
    void rightClick(int x, int y);
    void doubleClick();
    void selectLinkedNick(std::string_view nick);
    void openIrcLink(std::string_view rest);
    void requestFile(std::string_view rest);
    std::optional<std::size_t> findEntry(std::string_view display) const;
    std::string selectedNicks() const;
    void execute(const std::string& line);
    void setBackground(TBackgroundStyle style, int stored);
    void nickListChanged(const NickListChange& change);
    void saveOpsPanel();

    ChildWindowHost& m_server;
    ChildWindowServices m_services;
    TCustomConsole& m_console;
    ChildWindowView& m_view;
    InputLineView& m_inputView;

    TWindowKind m_kind;
    std::filesystem::path m_profile;
    std::string m_windowName;
    std::string m_address;
    std::string m_caption;
    std::string m_label;
    std::string m_ownNick;
    std::string m_modeString;
    std::string m_topic;
    std::string m_key;
    int m_limit = 0;
    bool m_captionShowsModes = false;
    TOwnStatus m_ownStatus;
    bool m_parted = false;
    bool m_keepOpenWhenParted = false;
    bool m_deactivated = false;
    bool m_stayOnTop = false;
    bool m_positioned = false;
    bool m_closed = false;
    bool m_consolePopup = true;

    InputLine m_input;
    WindowLog m_log;
    ChildPopupFiles m_popups;
    NickList m_nicks;
    TOpsPanel m_opsPanel;
    std::unique_ptr<ChatConnection> m_chat;
};

} // namespace kelrin
