// The main window's start-up, step by step in the order the program has always taken them.
#include "base/AsciiCase.h"
#include "config/IniFile.h"
#include "config/ProductInfo.h"
#include "config/ProfileOptions.h"
#include "config/WindowPos.h"
#include "display/CustomConsole.h"
#include "platform/Reactor.h"
#include "shell/IdentServer.h"
#include "shell/LocalIpcService.h"
#include "shell/TMainForm.h"
#include "ui/Dialogs.h"
#include "ui/LanguageFile.h"

#include <algorithm>

namespace kelrin {

namespace {

// The names of a folder's files with an extension, sorted without regard to case.
std::vector<std::filesystem::path> filesWith(const std::filesystem::path& folder,
                                             std::string_view extension) {
    // Any error opening the folder leaves the iterator at its end, so a missing folder gives an
    // empty list rather than an exception.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The extension is compared with its dot and without regard to case, so "Alert.ICO" passes
        // for ".ico"; an entry whose type cannot be read counts as not a regular file.
        if (entry.is_regular_file(error) &&
            equalsIgnoreCase(entry.path().extension().string(), extension))
            files.push_back(entry.path());
    }
    // Only the file names are compared, so "b.ico" follows "A.ico" whatever order the folder
    // gives.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return LessIgnoreCase()(a.filename().string(), b.filename().string());
    });
    return files;
}

// With stem the extension goes, "home.kpf" giving "home"; the menus here ask for whole names.
std::vector<std::string> namesOf(const std::vector<std::filesystem::path>& files, bool stem) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : files)
        names.push_back(stem ? file.stem().string() : file.filename().string());
    return names;
}

} // namespace

// m_session is handed m_colors, m_formats and m_logs, which are declared before it and so built
// first; with fixed colours m_colors starts as their copy and the profile's are never loaded.
TMainForm::TMainForm(const MainFormServices& services, MainFormView& view)
    : m_services(services)
    , m_view(view)
    , m_colors(services.FixedColors ? *services.FixedColors : TNamedColors())
    , m_logs(services.Loop)
    , m_session{services.Loop,
                services.Net,
                services.Dirs,
                *this,
                services.Prompts,
                services.Shell,
                m_colors,
                m_formats,
                m_logs,
                services.Windows,
                services.MakeInterpreter,
                services.MakeEvents,
                services.Sounds,
                services.MakeScripts}
    , m_links(view.linksWindow()) {
    m_view.setCaption(std::string(kTitle));
    // The order matters: formats come before the monitor takes its timestamp format,
    // resolveFolders settles m_profile and m_layout for the layout, look and tray steps, and
    // restoreLayout loads m_ini before fillMenus reads its language.
    loadFormats();
    resolveFolders();
    m_helpFile = m_services.Dirs.program() / "kelrin.chm";
    restoreLayout();
    listIcons();
    // The tool bar that reads it comes with its own part of the program.
    m_toolbarFile = m_services.Dirs.data() / "toolbar.irc";
    restoreGeometry();
    loadProfileLook();
    fillMenus();
    m_version = std::string(productVersion());
    showTrayIcon();
    setUpMonitor();
    if (m_services.Ipc)
        m_services.Ipc->Register();
    // Each 500 ms tick flips the blink phase, so a full dark-and-lit cycle takes a second;
    // updateBlinking starts and stops it.
    m_blinkTimer = m_services.Loop.createTimer([this] { blink(); });
    m_blinkTimer->setInterval(kBlinkMs);
    // Single-shot: each start calls askConnection once, 100 ms later; Close stops it.
    m_connectionTimer = m_services.Loop.createTimer([this] { askConnection(); });
    m_connectionTimer->setInterval(kConnectionDelayMs);
    m_connectionTimer->setSingleShot(true);
    // m_active is still null here, so no window is marked.
    refreshLists();
}

// Without a file a first run would show every event line as a bare glyph, so the default
// wording is written for the user to edit; a file that exists is taken as it is.
void TMainForm::loadFormats() {
    const std::filesystem::path file = TMessageFormats::FileIn(m_services.Dirs);
    std::error_code error;
    // A file whose existence cannot be checked is loaded as well, so a passing error never
    // overwrites the user's wording with defaults.
    if (std::filesystem::exists(file, error) || error) {
        m_formats.LoadFormats(file);
        return;
    }
    m_formats.SetDefaults();
    if (const FileResult saved = m_formats.SaveFormats(file); !saved)
        report("Cannot write " + file.string() + ": " + saved.error);
}

void TMainForm::resolveFolders() {
    const StartupReporter reporter = [this](const std::string& message) { report(message); };
    m_startup = resolveStartupFolders(m_services.Dirs, reporter);
    m_profile = m_startup.profile;
    // m_layout comes from the profile, not the program-wide ini, and Close writes its bar switches
    // back there.
    m_layout.load(IniFile(m_profile));
}

void TMainForm::restoreLayout() {
    m_ini.load(IniFile(KelrinIni::path(m_services.Dirs)));
    m_view.applyDockLayout(DockLayout::From(m_ini, m_layout));
    m_view.setTabBarEdge(m_ini.DockSites.TabBar);
}

void TMainForm::listIcons() {
    m_view.setMenuIcons(filesWith(m_services.Dirs.program() / "Icons", ".ico"));
}

void TMainForm::restoreGeometry() {
    // Read from the same file and section that writeLayout saves to when closing.
    LoadWindowPos(m_view.geometry(), KelrinIni::path(m_services.Dirs), "MainForm");
}

// The main window reads its picture's switches with defaults of its own: on, and tiled.
void TMainForm::loadProfileLook() {
    const IniFile profile(m_profile);
    if (!m_services.FixedColors)
        m_colors.Load(profile);
    m_view.setBars(m_layout.ToolBar, m_layout.StatusBar);
    const std::string picture = profile.readString("Layout", "BGImage");
    // With no picture name stored, setBackground is not called at all, whatever the switch says.
    if (profile.readBool("Layout", "UseBGImage", true) && !picture.empty())
        m_view.setBackground(m_services.Dirs.resolve(picture),
                             profile.readInteger("Layout", "BGImageDM", 1));
    IdentSettings ident;
    ident.load(profile);
    // Ident starts here only when enabled and not tied to a connection; with WhileConn set, or no
    // ident server given, nothing starts.
    if (ident.Enabled && !ident.WhileConn && m_services.Ident)
        m_services.Ident->Start();
}

void TMainForm::fillMenus() {
    const std::filesystem::path& program = m_services.Dirs.program();
    MainMenus menus;
    menus.Profiles = namesOf(filesWith(m_services.Dirs.data(), ".kpf"), false);
    menus.TextFiles = namesOf(filesWith(program, ".txt"), false);
    menus.Languages = LanguageFile::Available(program);
    menus.Language = m_ini.Main.Language;
    m_view.setMenus(menus);
    // The stored language is matched without regard to case and the list's spelling is loaded:
    // "english" finds "English". A language not in the list applies no language file.
    const auto current =
        std::find_if(menus.Languages.begin(), menus.Languages.end(), [&](const std::string& name) {
            return equalsIgnoreCase(name, menus.Language);
        });
    if (current != menus.Languages.end())
        m_view.applyLanguage(LanguageFile::Load(program, *current));
}

void TMainForm::showTrayIcon() {
    if (!m_layout.TrayIcon)
        return;
    std::filesystem::path icon;
    if (!m_layout.TrayIconIcon.empty()) {
        icon = m_services.Dirs.resolve(m_layout.TrayIconIcon);
        std::error_code error;
        // A configured icon that is not a regular file, or cannot be checked, is dropped and the
        // view gets an empty path.
        if (!std::filesystem::is_regular_file(icon, error))
            icon.clear();
    }
    m_view.showTrayIcon(icon, std::string(kTrayHint));
    // The only place the flag is set; DisableIcon clears it, and the destructor removes the icon
    // only while it is set.
    m_trayIcon = true;
}

void TMainForm::setUpMonitor() {
    TCustomConsole& monitor = m_view.channelMonitor();
    monitor.SetColor(m_colors.Get(NamedColor::clOutputBg));
    monitor.SetLinkColor(m_colors.Get(NamedColor::clHyperLink));
    monitor.SetBoldColor(m_colors.Get(NamedColor::clBoldText));
    monitor.SetItalicColor(m_colors.Get(NamedColor::clItalicText));
    monitor.SetTimestampColor(m_colors.Get(NamedColor::clTimestamp));
    monitor.SetTimeStamps(true);
    monitor.SetTimestampFormat(m_formats.Get(TFormat::Timestamps));
    monitor.SetMaxBuffer(256);
    monitor.SetWordWrap(true);
    monitor.SetShowGlyphs(true);
    monitor.SetUseHyperLinks(true);
    m_view.setListColors(m_colors.Get(NamedColor::clInputBG), m_colors.Get(NamedColor::clInputFG));
}

void TMainForm::report(const std::string& message) {
    m_services.Prompts.ShowError(message);
}

} // namespace kelrin
