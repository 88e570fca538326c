/*
 * Gives script evaluation access to values, files, dialogs and DDE for one interpreter and line. A
 * value is looked up first among the event's own names, then among identifiers, then among user
 * variables. File names pass through resolve, which keeps names from literal text inside the data
 * folder. The dialog methods hold a session token across the modal call and give nothing if the
 * session closed meanwhile.
 */
#include "interpreter/ContextHost.h"

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "config/IniFile.h"
#include "interpreter/Identifiers.h"
#include "interpreter/VariableStore.h"
#include "platform/DdeClient.h"
#include "session/TServerForm.h"
#include "ui/Dialogs.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr std::string_view kFileTitle = "Select a file...";

// "*.txt" offers "*.txt files (*.txt)|*.txt"; a default without an extension offers "*".
FileDialogOptions fileOptions(std::string_view defaultPath, std::string_view title) {
    // Backslashes become slashes before std::filesystem splits the name. For example, "logs\*.txt"
    // gives folder "logs", file name "*.txt" and filter "*.txt files (*.txt)|*.txt".
    std::string text(defaultPath.empty() ? "*.*" : defaultPath);
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::filesystem::path path(text);
    const std::string ext = path.extension().string();
    FileDialogOptions options;
    options.filter = "*" + ext + " files (*" + ext + ")|*" + ext;
    options.folder = path.parent_path();
    options.fileName = path.filename().string();
    options.title = title.empty() ? std::string(kFileTitle) : std::string(title);
    return options;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    // Splits at LF and drops one CR at the end of each line. A last line without LF is kept, and a
    // final LF adds no empty line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace

std::string ContextHost::Value(std::string_view name) {
    // Event values hide identifiers and variables with the same name, compared without regard to
    // case.
    for (const auto& [eventName, value] : m_event) {
        if (equalsIgnoreCase(eventName, name))
            return value;
    }
    if (const IdentifierFunction identifier = FindIdentifier(name))
        return identifier({m_interpreter, m_info});
    return m_interpreter.Services().Variables.Value(name);
}

std::optional<std::string> ContextHost::ChooseFile(std::string_view defaultPath,
                                                   std::string_view title) {
    Dialogs& dialogs = m_interpreter.Session().Services().Prompts;
    const LifetimeGuard::Token session = m_interpreter.Session().Token();
    const std::optional<std::filesystem::path> chosen =
        dialogs.OpenFileName(fileOptions(defaultPath, title));
    if (!chosen || !session.alive())
        return std::nullopt;
    return chosen->string();
}

std::filesystem::path ContextHost::resolve(const NamedFile& file) const {
    const Folders& folders = m_interpreter.Session().Settings().folders();
    const std::filesystem::path path = folders.resolve(file.name);
    if (!file.fromLiteral)
        return path;
    // For a name from literal text, the resolved path must lie under the normalized data folder.
    // An empty name, an empty relative path, or one that starts with ".." throws CommandError.
    const std::filesystem::path inside = path.lexically_relative(folders.data().lexically_normal());
    if (file.name.empty() || inside.empty() || *inside.begin() == "..")
        throw CommandError("Not a file of the data folder: " + file.name);
    return path;
}

std::string ContextHost::ReadIni(const NamedFile& file, std::string_view section,
                                 std::string_view key, std::string_view fallback) {
    const IniFile ini(resolve(file));
    if (!ini.readError().empty())
        throw CommandError("Cannot read " + file.name + ": " + ini.readError());
    // An unreadable file throws; a missing key gives the fallback.
    return ini.value(section, key).value_or(std::string(fallback));
}

std::string ContextHost::Dde(std::string_view service, std::string_view topic,
                             std::string_view item) {
    DdeClient* dde = m_interpreter.Services().Dde;
    // With no DDE client, or no answer, the result is empty text.
    return dde ? dde->Request(service, topic, item).value_or(std::string()) : std::string();
}

std::vector<std::string> ContextHost::ReadLines(const NamedFile& file) {
    const FileContents contents = readWholeFile(resolve(file));
    // Here a missing file is an error, unlike the alias file, where it just means no entries.
    if (contents.status == FileContents::Status::Missing)
        throw CommandError("Cannot read " + file.name + ": no such file");
    if (contents.status == FileContents::Status::Failed)
        throw CommandError("Cannot read " + file.name + ": " + contents.error);
    return linesOf(contents.bytes);
}

// A session closed while the prompt was open ends the line as a cancel does.
std::optional<std::string> ContextHost::Prompt(std::string_view text) {
    const LifetimeGuard::Token session = m_interpreter.Session().Token();
    std::optional<std::string> answer =
        m_interpreter.Session().Services().Prompts.AskText("Input", std::string(text), "");
    if (!session.alive())
        return std::nullopt;
    // On cancel, the result is nullopt unless m_cancelAnswersNothing is set, in which case it is
    // empty text. A session that closed while the prompt was open still gives nullopt.
    return answer || !m_cancelAnswersNothing ? answer : std::string();
}

} // namespace kelrin
