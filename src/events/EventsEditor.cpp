/*
 * Keeps an editable copy of an events file's levels for the editor window and writes it back.
 * readFrom fills m_levels from an EventsModel. It drops nameless levels and repeated names and
 * sorts by name. The edit methods change m_levels and the selection, then tell the view what to
 * redraw. writeLevels rewrites [Levels] and each level's section. writeTo commits the file, adopts
 * its path and reports it through OnEventsFileChanged. m_selected is an index into m_levels, so
 * each insert or erase resets or recomputes it.
 */
#include "events/EventsEditor.h"

#include "base/AsciiCase.h"
#include "config/IniFile.h"
#include "events/EventsEditorView.h"
#include "events/EventsModel.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr std::string_view kLevels = "Levels";
constexpr std::string_view kEventsFilter = "Events files (*.ini)|*.ini|All Files (*.*)|*.*";

// Lines as an editor holds them: a line break at the very end starts no further line.
std::vector<std::string> editorLines(std::string_view text) {
    // Example: "a\r\nb\n" gives "a", "b". "a\n\nb" gives "a", "", "b". An empty text gives no
    // lines. A lone "\r" ends a line just as "\n" does.
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

// The name is a section, a key prefix and a value of the file: it must read back as written
// and must not be the section that holds the level list.
bool storableLevelName(std::string_view name) {
    // Each rejected character is one an INI line gives meaning to: ";" starts a comment, "[" a
    // section, and "=" splits key from value. The section name "Levels" is refused regardless of
    // case.
    return !name.empty() && name.front() != ' ' && name.back() != ' ' && name.front() != ';' &&
           name.front() != '[' && name.find_first_of("=\r\n\t") == std::string_view::npos &&
           !equalsIgnoreCase(name, kLevels);
}

} // namespace

EventsEditor::EventsEditor(Folders folders, std::filesystem::path eventsFile,
                           EventsEditorView& view, Dialogs& dialogs)
    : m_folders(std::move(folders))
    , m_path(std::move(eventsFile))
    , m_view(view)
    , m_dialogs(dialogs) {}

bool EventsEditor::open() {
    bool read = readFrom(m_path);
    // The view is refreshed even after a failed read, because readFrom has already replaced the
    // levels.
    m_view.levelsChanged();
    m_view.selectionChanged();
    return read;
}

bool EventsEditor::readFrom(const std::filesystem::path& path) {
    IniFile file(path);
    // After a read error the model is still built from whatever the file object holds; only the
    // return value reports the failure.
    if (!file.readError().empty())
        m_dialogs.ShowError(file.readError());
    EventsModel model = EventsModel::read(file);
    // A missing key leaves the box unchecked here, although EventsModel::enabled() treats a
    // missing key as on.
    m_enabled = model.enabledSetting().value_or(false);
    m_levels.clear();
    m_selected.reset();
    for (const EventLevel& level : model.levels()) {
        // A nameless level is dropped. So is a level whose name equals an earlier one regardless
        // of case, so every name in the list is unique.
        if (level.name.empty() || listed(level.name))
            continue;
        EditorLevel shown{level.name, level.enabled, level.users, {}};
        for (const EventEntry& entry : level.entries)
            shown.entries.push_back(entry.text);
        m_levels.push_back(std::move(shown));
    }
    // Saving numbers levels in list order, so a file read and saved gets its Level1, Level2 and so
    // on in alphabetical order.
    std::stable_sort(m_levels.begin(), m_levels.end(),
                     [](const auto& a, const auto& b) { return LessIgnoreCase()(a.name, b.name); });
    return file.readError().empty();
}

bool EventsEditor::listed(std::string_view name) const {
    return std::any_of(m_levels.begin(), m_levels.end(), [&](const EditorLevel& level) {
        return equalsIgnoreCase(level.name, name);
    });
}

EditorLevel* EventsEditor::selected() {
    // The pointer is null without a selection, and it is valid only until m_levels is next
    // inserted into or erased from.
    return m_selected ? &m_levels[*m_selected] : nullptr;
}

void EventsEditor::setLevelEnabled(std::size_t index, bool on) {
    // Out-of-range indices are ignored, and the view is not notified.
    if (index < m_levels.size())
        m_levels[index].enabled = on;
}

void EventsEditor::selectLevel(std::size_t index) {
    // An index out of range keeps the previous selection and sends no notification.
    if (index >= m_levels.size())
        return;
    m_selected = index;
    m_view.selectionChanged();
}

std::string EventsEditor::entriesText() const {
    std::string text;
    if (!m_selected)
        return text;
    for (const std::string& line : m_levels[*m_selected].entries) {
        // Lines are joined with CRLF, none after the last. Comparing addresses finds the first
        // element even when later lines hold the same text.
        if (&line != &m_levels[*m_selected].entries.front())
            text += "\r\n";
        text += line;
    }
    return text;
}

void EventsEditor::setEntriesText(std::string_view text) {
    // Without a selected level the text is discarded.
    if (EditorLevel* level = selected())
        level->entries = editorLines(text);
}

std::optional<std::string> EventsEditor::askLevelName(const std::string& title,
                                                      const std::string& prompt,
                                                      const std::string& proposed) {
    std::optional<std::string> name = m_dialogs.AskText(title, prompt, proposed);
    // A cancelled, empty or already listed name ends quietly. Because listed ignores case,
    // renaming a level to its own name or a case variant does nothing. Only an unstorable name
    // shows an error.
    if (!name || name->empty() || listed(*name))
        return std::nullopt;
    if (!storableLevelName(*name)) {
        m_dialogs.ShowError("A level name cannot begin or end with a space, begin with \";\" or "
                            "\"[\", hold \"=\", a tab or a line break, or be \"Levels\".");
        return std::nullopt;
    }
    return name;
}

void EventsEditor::addLevel() {
    std::optional<std::string> name =
        askLevelName("New event level", "Enter a name for the new event", "");
    if (!name)
        return;
    // A renamed level keeps its place, so the list need not be sorted any more.
    auto at = std::find_if(m_levels.begin(), m_levels.end(), [&](const EditorLevel& level) {
        // The level goes before the first name that sorts after it. Example: adding "beta" to
        // "alpha", "gamma" puts it at index 1 and selects it.
        return LessIgnoreCase()(*name, level.name);
    });
    EditorLevel level{*name, false, {}, {}};
    // The selection is taken from the insert position, because insertion shifts every later index.
    m_selected = static_cast<std::size_t>(m_levels.insert(at, std::move(level)) - m_levels.begin());
    m_view.levelsChanged();
    m_view.selectionChanged();
}

void EventsEditor::deleteLevel() {
    if (!m_selected ||
        !m_dialogs.AskYesNo("Delete event level", "Are you sure you want to delete level?", true))
        return;
    m_levels.erase(m_levels.begin() + static_cast<std::ptrdiff_t>(*m_selected));
    // The selection is cleared because the old index would now name the following level, or no
    // level at all.
    m_selected.reset();
    m_view.levelsChanged();
    m_view.selectionChanged();
}

void EventsEditor::renameLevel() {
    EditorLevel* level = selected();
    if (!level)
        return;
    std::optional<std::string> name =
        askLevelName("Rename event level", "Enter the new name for the event", level->name);
    if (!name)
        return;
    level->name = *name;
    // A rename also unchecks the level. Only levelsChanged is sent, because the level keeps its
    // index and so stays selected.
    level->enabled = false;
    m_view.levelsChanged();
}

void EventsEditor::addMask() {
    EditorLevel* level = selected();
    if (!level)
        return;
    std::optional<std::string> mask =
        m_dialogs.AskText("Add new user mask", "Enter the new user mask", "*!*@*");
    // A mask equal to one the level already has, with case counting, is dropped without a message.
    if (!mask || mask->empty() ||
        std::find(level->masks.begin(), level->masks.end(), *mask) != level->masks.end())
        return;
    level->masks.push_back(*mask);
    m_view.selectionChanged();
}

void EventsEditor::editMask(std::size_t index) {
    EditorLevel* level = selected();
    if (!level || index >= level->masks.size())
        return;
    std::optional<std::string> mask =
        m_dialogs.AskText("Edit user mask", "Enter the new user mask", level->masks[index]);
    // Confirming the mask unchanged finds it already in the list, so nothing changes.
    if (!mask || mask->empty() ||
        std::find(level->masks.begin(), level->masks.end(), *mask) != level->masks.end())
        return;
    level->masks[index] = *mask;
    m_view.selectionChanged();
}

void EventsEditor::deleteMask(std::size_t index) {
    EditorLevel* level = selected();
    if (!level || index >= level->masks.size() ||
        !m_dialogs.AskYesNo("Delete user mask", "Are you sure you want to delete user mask?", true))
        return;
    level->masks.erase(level->masks.begin() + static_cast<std::ptrdiff_t>(index));
    m_view.selectionChanged();
}

void EventsEditor::writeLevels(IniFile& file) const {
    // [Levels] is erased first so that LevelN and Enabled keys of levels no longer listed do not
    // remain.
    file.eraseSection(kLevels);
    file.writeBool(kLevels, "Enabled", m_enabled);
    file.writeInteger(kLevels, "Count", static_cast<int>(m_levels.size()));
    // Numbering starts at 1, so m_levels[0] becomes Level1 and is the first level FireEvent reads.
    for (std::size_t n = 1; n <= m_levels.size(); ++n) {
        const EditorLevel& level = m_levels[n - 1];
        file.writeString(kLevels, "Level" + std::to_string(n), level.name);
        file.writeBool(kLevels, level.name + "Enabled", level.enabled);
    }
    for (const EditorLevel& level : m_levels) {
        file.eraseSection(level.name);
        // Masks are written under the prefix User and entries under Event, the prefixes readLevel
        // reads back.
        file.writeList(level.name, level.masks, "User");
        file.writeList(level.name, level.entries, "Event");
    }
}

bool EventsEditor::writeTo(const std::filesystem::path& path) {
    IniFile file(path);
    writeLevels(file);
    // On failure m_path and the setting stay as they were.
    if (FileResult written = file.UpdateFile(); !written) {
        m_dialogs.ShowError(written.error);
        return false;
    }
    // After a successful Save As, later saves write to the new file.
    m_path = path;
    if (OnEventsFileChanged)
        OnEventsFileChanged(m_folders.toSetting(path));
    return true;
}

bool EventsEditor::save() {
    if (!writeTo(m_path))
        return false;
    // The window closes only after a successful write.
    m_view.close();
    return true;
}

bool EventsEditor::saveAs() {
    std::optional<std::filesystem::path> path =
        m_dialogs.SaveFileName({std::string(kEventsFilter), m_path.parent_path(),
                                m_path.filename().string(), "ini", true});
    // A cancelled dialog writes nothing and returns false. Save As never closes the window.
    return path && writeTo(*path);
}

void EventsEditor::load() {
    std::optional<std::filesystem::path> path = m_dialogs.OpenFileName(
        {std::string(kEventsFilter), m_path.parent_path(), {}, "ini", false});
    if (!path)
        return;
    // The chosen path is adopted before reading, so later saves go to it even when the read fails.
    m_path = *path;
    readFrom(m_path);
    m_view.levelsChanged();
    m_view.selectionChanged();
}

std::vector<std::string> EventsEditor::printLines() const {
    if (!m_selected)
        return {};
    const EditorLevel& level = m_levels[*m_selected];
    // Example: level "ops" with mask "*!*@*" and one entry X gives "Level ops", " ", "Users",
    // "*!*@*", " ", "Events", X.
    std::vector<std::string> lines{"Level " + level.name, " ", "Users"};
    lines.insert(lines.end(), level.masks.begin(), level.masks.end());
    lines.insert(lines.end(), {" ", "Events"});
    lines.insert(lines.end(), level.entries.begin(), level.entries.end());
    return lines;
}

} // namespace kelrin
