/*
 * Keeps the alias editor's state and carries out its commands. Entries read from the alias file
 * are held as editable items, and one script file from the Scripts folder can be opened and edited
 * in place. At most one of m_item and m_file is set, because selecting one resets the other, and
 * paths that drop an open file go through leaveFile first. Items keep their body as read in stored
 * and are converted from editor text only when Modified.
 */
#include "interpreter/AliasEditor.h"

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "interpreter/AliasBody.h"
#include "interpreter/AliasEditorView.h"
#include "interpreter/AliasTable.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr std::string_view kReplaceTitle = "Replace alias definition...";
constexpr std::string_view kAliasFileFilter = "Kelrin Alias File (*.kaf)|*.kaf|All Files (*.)|*.*";

// Script and FunctionKey names get their own groups; every other kind lands in Aliases, and no
// entry is ever put in Files.
AliasGroup groupOf(std::string_view name) {
    switch (aliasKindOf(name)) {
    case AliasKind::Script:
        return AliasGroup::Scripts;
    case AliasKind::FunctionKey:
        return AliasGroup::FunctionKeys;
    default:
        return AliasGroup::Aliases;
    }
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Only spaces are trimmed: "  ab  " gives "ab", and a text of only spaces gives an empty string.
std::string trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The error_code overload makes an unreadable entry count as no file instead of throwing, and the
// extension test ignores case, so ".OPS" counts too.
bool isScriptFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) &&
           equalsIgnoreCase(entry.path().extension().string(), ".ops");
}

// The script file name proposed for "[NAME]": never a path.
std::string scriptFileName(std::string_view entryName) {
    // The first and last characters, the brackets, are dropped: "[My/Bot]" becomes "my_bot.ops".
    std::string name = toLowerAscii(entryName.substr(1, entryName.size() - 2));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return name + ".ops";
}

} // namespace

AliasEditor::AliasEditor(Folders folders, std::filesystem::path aliasFile, AliasEditorView& view,
                         Dialogs& dialogs)
    : m_folders(std::move(folders))
    , m_aliasFile(std::move(aliasFile))
    , m_view(view)
    , m_dialogs(dialogs) {}

bool AliasEditor::open() {
    readFrom(m_aliasFile);
    listFiles();
    m_view.entriesChanged();
    m_view.selectionChanged();
    return m_readError.empty();
}

void AliasEditor::readFrom(const std::filesystem::path& path) {
    FileContents contents = readWholeFile(path);
    // Only a Failed status counts as a read error; any other status still parses whatever bytes
    // came back, and saving stays allowed.
    m_readError = contents.status == FileContents::Status::Failed ? contents.error : "";
    if (!m_readError.empty())
        m_dialogs.ShowError(m_readError);
    m_items.clear();
    m_item.reset();
    AliasTable table = AliasTable::parse(contents.bytes);
    for (const AliasEntry& entry : table.entries())
        m_items.push_back(
            {{false, entry.name, bodyToEditorText(entry.body)}, groupOf(entry.name), entry.body});
}

std::filesystem::path AliasEditor::scriptsFolder() const {
    return m_folders.data() / "Scripts";
}

void AliasEditor::listFiles() {
    m_files.clear();
    std::error_code error;
    // Because an error_code is passed, a missing or unreadable Scripts folder just yields no
    // files.
    for (const auto& entry : std::filesystem::directory_iterator(scriptsFolder(), error))
        if (isScriptFile(entry))
            m_files.push_back(entry.path().filename().string());
    std::sort(m_files.begin(), m_files.end(), LessIgnoreCase());
}

std::vector<std::size_t> AliasEditor::group(AliasGroup group) const {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].group == group)
            indices.push_back(i);
    return indices;
}

const std::string& AliasEditor::editorText() const {
    // The returned reference must stay valid after return, so the empty text used when nothing is
    // selected is a static.
    static const std::string none;
    if (m_item)
        return m_items[*m_item].alias.Body;
    return m_file ? m_fileText : none;
}

void AliasEditor::setEditorText(std::string text) {
    if (m_item) {
        m_items[*m_item].alias.Body = std::move(text);
        // Modified makes writeTo convert the editor text back into a body instead of writing
        // stored.
        m_items[*m_item].alias.Modified = true;
    } else if (m_file) {
        m_fileText = std::move(text);
        m_fileChanged = true;
    }
}

void AliasEditor::selectItem(std::size_t index) {
    // Leaving a changed script file is refused when saving it fails, and then the selection stays
    // as it was.
    if (index >= m_items.size() || !leaveFile())
        return;
    m_item = index;
    m_view.selectionChanged();
}

void AliasEditor::selectFile(std::size_t index) {
    if (index >= m_files.size() || m_file == index)
        return;
    // The new file is read before the current one is left, so a file that cannot be read keeps the
    // current selection and its edits.
    FileContents contents = readWholeFile(scriptsFolder() / m_files[index]);
    if (contents.status != FileContents::Status::Ok) {
        m_dialogs.ShowError(contents.error.empty() ? m_files[index] + ": file not found"
                                                   : contents.error);
        return;
    }
    if (!leaveFile())
        return;
    m_item.reset();
    m_file = index;
    m_fileText = std::move(contents.bytes);
    m_view.selectionChanged();
}

// Edits of a script file would be lost once another entry is selected, whichever it is, so
// the question comes whenever a changed file is left; when saving fails, it stays selected.
bool AliasEditor::leaveFile() {
    // Answering no drops the edits without writing them.
    if (m_file && m_fileChanged &&
        m_dialogs.AskYesNo("Aliases",
                           "File " + inQuotes(m_files[*m_file]) + " has been modified. Save?\"",
                           true)) {
        FileResult written = writeFileAtomically(scriptsFolder() / m_files[*m_file], m_fileText);
        if (!written) {
            m_dialogs.ShowError(written.error);
            return false;
        }
    }
    m_file.reset();
    m_fileChanged = false;
    return true;
}

void AliasEditor::showAdded(std::size_t index) {
    // The view learns of the new entry first, so it shows in the tree even when leaving a changed
    // file is refused and the entry is not selected.
    m_view.entriesChanged();
    if (!leaveFile())
        return;
    m_item = index;
    m_view.selectionChanged();
}

std::optional<std::size_t> AliasEditor::find(std::string_view name) const {
    // Names compare ignoring ASCII case, and the first match in file order wins.
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const AliasEditorItem& item) {
        return equalsIgnoreCase(item.alias.Name, name);
    });
    if (found == m_items.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_items.begin());
}

// A ":" or a line break in a name would split the entry differently when the file is read.
std::optional<std::string> AliasEditor::askName(const std::string& title, const std::string& prompt,
                                                const std::string& proposed) {
    std::optional<std::string> answer = m_dialogs.AskText(title, prompt, proposed);
    if (!answer)
        return std::nullopt;
    // Spaces are trimmed and the name is upper-cased, so " abc " becomes "ABC"; an empty answer
    // cancels without a message.
    std::string name = toUpperAscii(trimmed(*answer));
    if (name.empty())
        return std::nullopt;
    if (name.find_first_of(":\r\n") != std::string::npos) {
        m_dialogs.ShowError("An alias name cannot contain \":\" or a line break.");
        return std::nullopt;
    }
    return name;
}

void AliasEditor::add() {
    std::optional<std::string> name =
        askName("Add alias...", "Enter the name of the new alias", "");
    // A name starting with a brace is dropped without a message, since braces mark script files in
    // the tree.
    if (!name || name->front() == '{')
        return;
    AliasEditorItem item{{true, *name, {}}, groupOf(*name), {}};
    if (std::optional<std::size_t> existing = find(*name)) {
        if (!m_dialogs.AskYesNo(std::string(kReplaceTitle),
                                "Alias " + inQuotes(*name) + " already exists. Replace?", false))
            return;
        // Replacing keeps the old item's group, stored body and name as written, empties its body
        // and moves it to the end, so it is shown as the last item.
        item = std::move(m_items[*existing]);
        item.alias.Body.clear();
        item.alias.Modified = true;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(*existing));
    }
    m_items.push_back(std::move(item));
    showAdded(m_items.size() - 1);
}

void AliasEditor::rename() {
    if (!m_item)
        return;
    TAliasStruct& alias = m_items[*m_item].alias;
    std::optional<std::string> name =
        askName("Rename alias...", "Enter the name for the new alias", alias.Name);
    if (!name)
        return;
    alias.Name = *name;
    alias.Modified = true;
    m_view.entriesChanged();
}

void AliasEditor::remove() {
    if (!m_item)
        return;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(*m_item));
    m_item.reset();
    m_view.entriesChanged();
    m_view.selectionChanged();
}

void AliasEditor::extractScript() {
    if (!m_item || aliasKindOf(m_items[*m_item].alias.Name) != AliasKind::Script)
        return;
    const TAliasStruct& alias = m_items[*m_item].alias;
    std::optional<std::filesystem::path> path =
        m_dialogs.SaveFileName({"Kelrin script files (*.ops)|*.ops|All Files (*.*)|*.*",
                                scriptsFolder(), scriptFileName(alias.Name), "ops", false});
    if (!path)
        return;
    std::error_code error;
    // Only a Yes answer overwrites; No and Cancel both stop.
    if (std::filesystem::exists(*path, error) &&
        m_dialogs.AskYesNoCancel("Warning!", "File already exists. Overwrite?") !=
            TModalResult::mrYes)
        return;
    // The editor text is written as it stands, with CR LF line breaks.
    if (FileResult written = writeFileAtomically(*path, alias.Body); !written)
        m_dialogs.ShowError(written.error);
    listFiles();
    m_view.entriesChanged();
}

void AliasEditor::addScript() {
    std::optional<std::filesystem::path> path = m_dialogs.OpenFileName(
        {"Object pascal scripts (*.ops)|*.ops", scriptsFolder(), {}, {}, false});
    if (!path)
        return;
    FileContents contents = readWholeFile(*path);
    if (contents.status != FileContents::Status::Ok) {
        m_dialogs.ShowError(contents.error.empty() ? path->string() + ": file not found"
                                                   : contents.error);
        return;
    }
    // Example: a chosen "bot.ops" becomes the entry "[BOT]".
    std::string name = "[" + toUpperAscii(path->stem().string()) + "]";
    // The round trip turns every line break into CR LF and ends the text with one, so "a", LF, "b"
    // becomes "a", CR LF, "b", CR LF.
    std::string text = bodyToEditorText(editorTextToBody(contents.bytes));
    std::optional<std::size_t> existing = find(name);
    if (existing) {
        if (!m_dialogs.AskYesNo(std::string(kReplaceTitle),
                                "Script " + inQuotes(name) + " already exists. Replace?", false))
            return;
        m_items[*existing].alias.Body = std::move(text);
        m_items[*existing].alias.Modified = true;
    } else {
        // A new script goes to the front, which is why index 0 is shown when no entry matched.
        m_items.insert(m_items.begin(), {{true, name, std::move(text)}, AliasGroup::Scripts, {}});
    }
    showAdded(existing.value_or(0));
}

bool AliasEditor::writeTo(const std::filesystem::path& path) {
    // Only writing over the file that failed to read is refused; saving to another path still
    // works.
    if (!m_readError.empty() && path == m_aliasFile) {
        m_dialogs.ShowError("Not saved: the alias file could not be read. " + m_readError);
        return false;
    }
    std::vector<AliasEntry> entries;
    for (const AliasEditorItem& item : m_items)
        entries.push_back({item.alias.Name,
                           item.alias.Modified ? editorTextToBody(item.alias.Body) : item.stored});
    if (FileResult written = writeFileAtomically(path, aliasFileText(entries)); !written) {
        m_dialogs.ShowError(written.error);
        return false;
    }
    // After a write, stored holds what was written, so clearing Modified afterwards loses nothing.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i].stored = entries[i].body;
    return true;
}

void AliasEditor::clearScriptCaches() {
    for (AliasEditorItem& item : m_items) {
        // Only a changed entry that the session has cached gets a /clearcache command; Modified is
        // cleared on every item either way.
        if (item.alias.Modified && IsScriptCached && IsScriptCached(item.alias.Name) && OnExecute)
            OnExecute("/clearcache " + item.alias.Name);
        item.alias.Modified = false;
    }
}

void AliasEditor::chooseFile(const std::filesystem::path& path) {
    m_aliasFile = path;
    // save and saveAs have just written this file, so the old read error is cleared; load puts its
    // own error back afterwards.
    m_readError.clear();
    if (OnAliasFileChanged)
        OnAliasFileChanged(m_folders.toSetting(path));
}

bool AliasEditor::save() {
    // The alias file is written first; if the open script file then fails to write, the alias file
    // stays written and false is returned.
    if (!writeTo(m_aliasFile))
        return false;
    if (m_file && m_fileChanged) {
        FileResult written = writeFileAtomically(scriptsFolder() / m_files[*m_file], m_fileText);
        if (!written) {
            m_dialogs.ShowError(written.error);
            return false;
        }
        m_fileChanged = false;
    }
    // This must follow writeTo, which reads Modified to decide how each body is written.
    clearScriptCaches();
    chooseFile(m_aliasFile);
    m_view.close();
    return true;
}

bool AliasEditor::saveAs() {
    std::optional<std::filesystem::path> path =
        m_dialogs.SaveFileName({std::string(kAliasFileFilter), m_aliasFile.parent_path(),
                                m_aliasFile.filename().string(), "kaf", true});
    if (!path || !writeTo(*path))
        return false;
    clearScriptCaches();
    chooseFile(*path);
    return true;
}

void AliasEditor::load() {
    std::optional<std::filesystem::path> path = m_dialogs.OpenFileName(
        {std::string(kAliasFileFilter), m_aliasFile.parent_path(), {}, "kaf", false});
    // The open script file is left before the list is replaced, so its edits can still be saved.
    if (!path || !leaveFile())
        return;
    readFrom(*path);
    // chooseFile clears the read error, so it is kept here and put back, and a file that failed to
    // read is still not written over.
    std::string readError = m_readError;
    chooseFile(*path);
    m_readError = readError;
    m_view.entriesChanged();
    m_view.selectionChanged();
}

} // namespace kelrin
