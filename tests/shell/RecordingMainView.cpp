#include "RecordingMainView.h"

#include "session/TServerForm.h"
#include "ui/LanguageFile.h"
#include "ui/TChildForm.h"
#include "ui/WindowSwitcher.h"

namespace kelrin::test {

namespace {

// Puts a comma between words and none after the last, so {"A.ico", "b.ico"} gives "A.ico,b.ico"
// and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ",") + word;
    return text;
}

// A child window is named by WindowName and a server window by Caption. Any other kind of form
// gives an empty name, so the recorded line ends after its prefix, as in "maximize ".
std::string nameOf(const TKelrinForm& window) {
    if (const auto* child = dynamic_cast<const TChildForm*>(&window))
        return child->WindowName();
    const auto* server = dynamic_cast<const TServerForm*>(&window);
    return server ? server->Caption() : std::string();
}

} // namespace

// The monitor is built from the measurer member, which is declared before it in the class and so
// is constructed first.
RecordingMainView::RecordingMainView(Reactor& reactor)
    : monitor(reactor, measurer) {}

void RecordingMainView::setCaption(const std::string& caption) {
    calls.push_back("caption " + caption);
}

void RecordingMainView::applyDockLayout(const DockLayout& value) {
    // The layout is kept so that dockLayout() hands back exactly what the form applied, and a
    // later save reads that back.
    layout = value;
    calls.push_back("dock layout");
}

void RecordingMainView::setTabBarEdge(int edge) {
    calls.push_back("tab bar " + std::to_string(edge));
}

void RecordingMainView::setBars(bool toolBar, bool statusBar) {
    // std::to_string turns each bool into "1" or "0", so a shown tool bar and a hidden status bar
    // record "bars 10".
    calls.push_back("bars " + std::to_string(toolBar) + std::to_string(statusBar));
}

void RecordingMainView::setBackground(const std::filesystem::path& picture, int mode) {
    // Only the file name is kept, so recorded lines do not depend on the temporary folder the test
    // runs in.
    calls.push_back("background " + picture.filename().string() + " " + std::to_string(mode));
}

void RecordingMainView::setMenuIcons(const std::vector<std::filesystem::path>& icons) {
    std::vector<std::string> names;
    for (const auto& icon : icons)
        names.push_back(icon.filename().string());
    calls.push_back("icons " + joined(names));
}

void RecordingMainView::setMenus(const MainMenus& value) {
    calls.push_back("menus " + joined(value.Profiles) + " | " + joined(value.TextFiles) + " | " +
                    joined(value.Languages) + " | " + value.Language);
}

void RecordingMainView::applyLanguage(const LanguageFile& language) {
    // Records the language name and the translated File menu text, or nothing when the file lacks
    // that key, e.g. "language Deutsch &Datei".
    calls.push_back("language " + language.Language() + " " +
                    language.Text("MainForm", "FileMenu").value_or(""));
}

void RecordingMainView::setListColors(TColor background, TColor text) {
    calls.push_back("list colours " + std::to_string(background) + " " + std::to_string(text));
}

void RecordingMainView::setWindowBounds(TKelrinForm&, int x, int y, int width, int height) {
    calls.push_back("bounds " + std::to_string(x) + "," + std::to_string(y) + " " +
                    std::to_string(width) + "x" + std::to_string(height));
}

void RecordingMainView::arrangeWindows(WindowArrangement arrangement) {
    // Any arrangement other than Tile is recorded as "cascade".
    calls.push_back(arrangement == WindowArrangement::Tile ? "tile" : "cascade");
}

void RecordingMainView::maximizeWindow(TKelrinForm& window) {
    calls.push_back("maximize " + nameOf(window));
}

void RecordingMainView::detachWindow(TKelrinForm& window, bool detached) {
    calls.push_back((detached ? "detach " : "attach ") + nameOf(window));
}

void RecordingMainView::showTrayIcon(const std::filesystem::path& icon, const std::string& hint) {
    // The quotes make an empty icon name visible as ''.
    calls.push_back("tray icon '" + icon.filename().string() + "' " + hint);
}

void RecordingMainView::setTrayIconLit(bool lit) {
    calls.push_back("tray lit " + std::to_string(lit));
}

void RecordingMainView::showBalloon(const BalloonHint& balloon) {
    calls.push_back("balloon " + balloon.Title + "|" + balloon.Text + " at " +
                    std::to_string(balloon.Point.X) + "," + std::to_string(balloon.Point.Y) +
                    " for " + std::to_string(balloon.Milliseconds));
}

void RecordingMainView::showSwitcher(const WindowSwitcher& switcher) {
    std::vector<std::string> captions;
    // The selected entry gets a trailing "*", e.g. "switcher me on Test*,#one".
    for (std::size_t i = 0; i < switcher.Items().size(); ++i)
        captions.push_back(switcher.Items()[i].Caption + (i == switcher.Selected() ? "*" : ""));
    calls.push_back("switcher " + joined(captions));
}

std::optional<ConnectionChoice> RecordingMainView::askConnection(const ConnectionChoice& proposed,
                                                                 const ConnectionCheck& check) {
    // Every proposal is kept, including ones the dialog ends up cancelling.
    proposals.push_back(proposed);
    // Queued answers are used front first. An answer the check rejects logs "refused: " plus the
    // check's message, and the next answer is tried. Once the queue is empty the result is
    // nullopt, which counts as a cancelled dialog.
    while (!connections.empty()) {
        ConnectionChoice choice = connections.front();
        connections.pop_front();
        const std::string problem = check(choice);
        if (problem.empty())
            return choice;
        calls.push_back("refused: " + problem);
    }
    return std::nullopt;
}

std::unique_ptr<PrintTarget> RecordingMainView::choosePrinter(const TFontSpec&) {
    // The font is ignored. While printerChosen is false the result is null, which stands for a
    // cancelled printer dialog.
    if (!printerChosen)
        return nullptr;
    // Each new printer starts at page 1 but appends to the same shared `printed` list.
    return std::make_unique<RecordingPrinter>(printed);
}

std::vector<std::string> RecordingMainView::take() {
    // std::exchange returns the log and leaves `calls` empty.
    return std::exchange(calls, {});
}

std::vector<std::string> RecordingMainView::tabTexts() const {
    std::vector<std::string> texts;
    for (const WindowTab& tab : tabs)
        texts.push_back(tab.Text + ":" + std::to_string(static_cast<int>(tab.Image)));
    return texts;
}

} // namespace kelrin::test
