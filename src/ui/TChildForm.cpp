/*
 * Builds and runs the model of one child window, which the session creates and writes into. The
 * constructor first reads the name and kind. It then sets up the view, fonts, console, popup
 * files, operator panel and nick list hook, and starts logging last, so every later step sees the
 * final name and kind. Settings are always read through the session, and the caption is rebuilt
 * from the name, the mode string and the topic whenever one of them changes. The destructor
 * detaches the console's callbacks, stores the window position and the operator panel, and tells
 * the main window last.
 */
#include "ui/TChildForm.h"

#include "config/IniFile.h"
#include "config/TSettings.h"
#include "config/WindowPos.h"
#include "display/CustomConsole.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "ui/ChannelModes.h"
#include "ui/ChatConnection.h"
#include "ui/ChildFonts.h"
#include "ui/ChildWindowHost.h"
#include "ui/InputLineView.h"
#include "ui/MainWindowLink.h"

namespace kelrin {

namespace {

// The second and third of the defaults handed to LoadChildFonts, next to the console's current
// font.
const TFontSpec kControlFont{"Tahoma", 8};

} // namespace

TChildForm::TChildForm(ChildWindowHost& server, const ChildWindowServices& services,
                       TCustomConsole& console, ChildWindowView& view, InputLineView& input,
                       const std::string& name, TWindowKind kind)
    : TKelrinForm(services.Main)
    , m_server(server)
    , m_services(services)
    , m_console(console)
    , m_view(view)
    , m_inputView(input)
    , m_kind(kind)
    , m_profile(server.Settings().profile())
    , m_ownNick(server.OwnNick())
    , m_input(input, console)
    , m_log(console, logKindOf(kind), services.Logs, services.Formats, services.Colors) {
    // Must run before updateCaption and setUpLog, which both read m_windowName.
    splitName(name);
    SetKind(kind);
    updateCaption();
    // One IniFile over the profile serves both the fonts and the operator panel.
    const IniFile profile(m_profile);
    applyFonts(profile);
    setUpConsole();
    m_popups = PreparePopupFiles(kind, settings().Popups, settings().folders());
    m_opsPanel.Load(profile, settings().Misc.BanMode);
    m_nicks.SetItemColor(services.Colors.Get(NamedColor::clNickListFG));
    // The nick list calls back into this window; the destructor clears only the console's
    // callbacks, not this one.
    m_nicks.OnChanged = [this](const NickListChange& change) { nickListChanged(change); };
    UpdateOpStatus();
    hookConsole();
    hookInput();
    // Logging comes last, so an automatic start already has the name, network and partner.
    setUpLog();
}

// The console outlives the window in its widget: nothing it raises may reach a freed window.
TChildForm::~TChildForm() {
    m_console.OnChange = nullptr;
    m_console.OnLinkClick = nullptr;
    m_console.OnDblClick = nullptr;
    m_console.OnMouseDown = nullptr;
    // The position is stored under a section derived from the caption as it stands at destruction.
    SaveWindowPos(m_view.windowGeometry(), winPosFile(), windowPosSection(m_caption), true);
    m_chat.reset();
    saveOpsPanel();
    // The main window hears of the close only after the chat connection is dropped and the panel
    // is saved.
    mainWindow().WindowClosed(*this);
}

TSettings& TChildForm::settings() const {
    return m_server.Settings();
}

// For "nick!user@host" this gives the name "nick" and the address "user@host"; without a '!' the
// whole name is kept and the address stays empty.
void TChildForm::splitName(const std::string& name) {
    const std::size_t bang = name.find('!');
    m_windowName = name.substr(0, bang);
    if (bang != std::string::npos)
        m_address = name.substr(bang + 1);
}

void TChildForm::SetKind(TWindowKind kind) {
    m_kind = kind;
    const bool channel = kind == TWindowKind::wtChannel;
    const bool output = kind == TWindowKind::wtNew;
    ChildLayout layout;
    layout.NickPanel = channel;
    // The member count shows only in channels, and only when the setting asks for it.
    layout.MemberCount = channel && settings().Misc.MemberCount;
    layout.NickListOnLeft = settings().Layout.NickListOnLeft;
    layout.ColorNickList = settings().Layout.ColorNickList;
    layout.ToolBar = !output;
    layout.ChannelButton = channel;
    layout.Menu = !output;
    layout.Input = !output;
    // Output and message windows get no console popup; m_consolePopup keeps the choice for later
    // use.
    layout.ConsolePopup = !output && kind != TWindowKind::wtMessage;
    layout.AcceptFiles = channel;
    layout.InputHeight = 21 + settings().Misc.EditHeightAdjust;
    m_consolePopup = layout.ConsolePopup;
    m_view.applyLayout(layout);
    if (kind == TWindowKind::wtMessage)
        m_inputView.setText(std::string(kMessagePrefill));
}

void TChildForm::applyFonts(const IniFile& profile) {
    // The defaults apply for whatever the profile does not set for this kind.
    const ChildFonts fonts =
        LoadChildFonts(profile, m_kind, {m_console.Font(), kControlFont, kControlFont});
    m_console.SetFont(TFontKind::Main, fonts.Console);
    m_view.setFonts(fonts.NickList, fonts.Input);
    const TNamedColors& colors = m_services.Colors;
    m_view.setColors({colors.Get(NamedColor::clNickListBG), colors.Get(NamedColor::clNickListFG),
                      colors.Get(NamedColor::clInputBG), colors.Get(NamedColor::clInputFG)});
}

void TChildForm::setUpConsole() {
    const TNamedColors& colors = m_services.Colors;
    const LayoutSettings& layout = settings().Layout;
    m_console.SetFourBitColorTheme(T4bitColor::PIRCHColor);
    m_console.SetLinkColor(colors.Get(NamedColor::clHyperLink));
    m_console.SetBoldColor(colors.Get(NamedColor::clBoldText));
    m_console.SetItalicColor(colors.Get(NamedColor::clItalicText));
    m_console.SetMaxBuffer(settings().Output.Buffer);
    m_console.SetTimeStamps(layout.Timestamps);
    m_console.SetTimestampFormat(m_services.Formats.Get(TFormat::Timestamps));
    m_console.SetTimestampColor(colors.Get(NamedColor::clTimestamp));
    m_console.SetColor(colors.Get(NamedColor::clOutputBg));
    m_console.SetShowSmileys(layout.UseSmileys);
    m_console.SetWordWrap(layout.WordWrap);
    m_console.SetShowGlyphs(layout.UseGlyphs);
    m_console.SetUseHyperLinks(layout.UseHyperLinks);
    // The background comes after the console colours, so a picture is applied on top of them.
    loadBackground();
}

// A stored style that is not one of the three leaves the console without a picture.
void TChildForm::loadBackground() {
    const LayoutSettings& layout = settings().Layout;
    // An empty image setting means no background.
    if (layout.ChannelBGImage.empty())
        return;
    const std::filesystem::path file = settings().folders().resolve(layout.ChannelBGImage);
    std::error_code error;
    // The error_code overload reports a failing check as false instead of throwing, so a broken
    // path simply leaves no picture.
    if (!std::filesystem::is_regular_file(file, error))
        return;
    const int style = layout.ChannelBGStyle;
    if (style <= 0 || style > static_cast<int>(TBackgroundStyle::bsTiled))
        return;
    // The style is applied only when the view accepted the picture.
    if (m_view.setBackgroundPicture(file))
        m_console.SetBackgroundStyle(static_cast<TBackgroundStyle>(style));
}

void TChildForm::setUpLog() {
    m_log.SetName(m_windowName);
    m_log.SetNetwork(m_server.NetworkName());
    m_log.SetOptions(LogOptionsFrom(settings().Logs, settings().folders()));
    if (m_kind == TWindowKind::wtDCCChat)
        m_log.SetPartner(m_windowName, m_address);
    const LogSettings& logs = settings().Logs;
    // Channels and DCC chats follow their own settings, output windows never log, and queries and
    // the message window follow the query setting.
    const bool automatic = m_kind == TWindowKind::wtChannel   ? logs.Channel
                           : m_kind == TWindowKind::wtDCCChat ? logs.DCCChat
                           : m_kind == TWindowKind::wtNew     ? false
                                                              : logs.Query;
    if (automatic)
        m_log.StartLogging();
}

void TChildForm::SetName(const std::string& name) {
    m_windowName = name;
    m_log.SetName(name);
    updateCaption();
    // The main window is told of the new name after the caption already shows it.
    mainWindow().WindowRenamed(*this, name);
}

void TChildForm::SetCaption(const std::string& caption) {
    m_caption = caption;
    m_view.setCaption(m_caption);
}

void TChildForm::SetLabel(const std::string& label) {
    m_label = label;
    m_view.setLabel(label);
}

void TChildForm::SetMemberCount(std::size_t members) {
    // For example, 12 shows "12 members".
    m_view.setMemberCount(std::to_string(members) + " members");
}

void TChildForm::SetModeString(const std::string& modes) {
    m_modeString = modes;
    // From here on the caption shows the modes and topic; nothing in this file turns this back
    // off.
    m_captionShowsModes = true;
    updateCaption();
}

void TChildForm::ApplyMode(std::string_view change) {
    SetModeString(ApplyModeChange(m_modeString, change));
}

void TChildForm::SetTopic(const std::string& topic) {
    // The only skip is an unchanged topic on a caption that already shows modes, so a first call
    // still switches the caption even when the topic is still empty.
    if (topic == m_topic && m_captionShowsModes)
        return;
    m_topic = topic;
    m_captionShowsModes = true;
    updateCaption();
}

void TChildForm::updateCaption() {
    SetCaption(m_captionShowsModes ? ChannelCaption(m_windowName, m_modeString, m_topic)
                                   : m_windowName);
}

void TChildForm::SetChatConnection(std::unique_ptr<ChatConnection> chat) {
    // Any previous connection is destroyed by the assignment.
    m_chat = std::move(chat);
}

void TChildForm::showError(const std::string& text) {
    // The text goes in the error colour, then a "-" in the normal output colour.
    m_console.AddBmp(13, m_services.Colors.Get(NamedColor::clError), text);
    m_console.AddFg(m_services.Colors.Get(NamedColor::clOutputFg), "-");
}

} // namespace kelrin
