/*
 * Runs the main form without windows, printing through TextOutput. Every named colour is replaced
 * by a tag that carries its index, so the output can print the colour's name instead of a value.
 * Start builds the form from services that tie together the dialogs, windows and servers members;
 * typed lines go to the active window, or to the one named after "@". The destructor drops the
 * form first because it prints through the other members.
 */
#include "app/headless/HeadlessClient.h"

#include "events/EventEngine.h"
#include "interpreter/TInterpreter.h"
#include "scripting/ScriptHost.h"

namespace kelrin {

namespace {

// The bits above the low byte mark a tag; the low byte holds the named colour's index.
constexpr TColor kNameTag = 0x7F000000;

// "@#chan hello" sets window to "#chan" and returns "hello"; "@#chan" with no space sets window
// "#chan" and returns empty text.
std::string withoutWindowPrefix(std::string_view line, std::string_view& window) {
    const std::size_t space = line.find(' ');
    window = line.substr(1, space == std::string_view::npos ? line.size() - 1 : space - 1);
    return space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
}

} // namespace

TNamedColors HeadlessClient::NameTags() {
    TNamedColors colors;
    // Named colour 2 becomes kNameTag | 2, which ColorName turns back into its name.
    for (int i = 0; i < kNamedColorCount; ++i)
        colors.Set(static_cast<NamedColor>(i), kNameTag | i);
    return colors;
}

std::string_view HeadlessClient::ColorName(TColor color) {
    const TColor index = color & 0xFF;
    // Any colour without the tag, or with an index past the named colours, has no name and gives
    // an empty view.
    if ((color & ~0xFF) != kNameTag || index >= kNamedColorCount)
        return {};
    return TNamedColors::NameOf(static_cast<NamedColor>(index));
}

HeadlessClient::HeadlessClient(Reactor& reactor, Network& network, Folders folders,
                               const HeadlessOptions& options, TextOutput::Sink sink)
    : m_reactor(reactor)
    , m_network(network)
    , m_folders(std::move(folders))
    , m_options(options)
    , m_output(options.Format, std::move(sink), &HeadlessClient::ColorName)
    , m_colors(NameTags())
    , m_dialogs(m_output, options.Answers, [this] { return m_main.ActiveName(); })
    , m_main(reactor, m_output, m_dialogs)
    , m_windows(reactor, m_main, m_output)
    , m_servers(m_main, m_output) {
    // Forwards the main window's close only when a handler has been set.
    m_main.OnClose = [this] {
        if (OnClose)
            OnClose();
    };
}

// The windows go with the main window, before the views they print through.
HeadlessClient::~HeadlessClient() {
    m_form.reset();
}

void HeadlessClient::Start() {
    // m_dialogs fills two slots because it implements both Dialogs and DesktopShell.
    MainFormServices services{m_reactor, m_network, m_folders, m_dialogs,
                              m_dialogs, m_servers, m_windows};
    services.MakeInterpreter = InterpreterMaker(m_interpreterServices);
    services.MakeEvents = EventEngineMaker();
    services.MakeScripts = ScriptHostMaker(m_scriptServices);
    services.FixedColors = &m_colors;
    m_form = std::make_unique<TMainForm>(services, m_main);
    // The main window gets the form before FirstShow, which may already print.
    m_main.SetForm(m_form.get());
    m_form->FirstShow(m_options.Argument);
}

void HeadlessClient::Typed(const std::string& line) {
    TextWindow* window = m_main.Active();
    std::string text = line;
    if (line.starts_with('@')) {
        std::string_view name;
        text = withoutWindowPrefix(line, name);
        window = m_main.Find(name);
        // An unknown name is reported in the active window and the line is dropped; with no active
        // window it is dropped silently.
        if (!window) {
            if (TextWindow* active = m_main.Active())
                active->Console().AddBmp(13, m_colors.Get(NamedColor::clError),
                                         "There is no window named " + std::string(name));
            return;
        }
        // The named window is activated before it receives the text.
        window->Activate();
    }
    if (window)
        window->Type(text);
}

void HeadlessClient::Shutdown() {
    // Does nothing before Start has built the form.
    if (m_form)
        m_form->Close();
}

} // namespace kelrin
