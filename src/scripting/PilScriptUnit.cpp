// The unit PILScript's text and file helpers. Positions count from 1 and clamp to the text;
// files are relative to the data folder and written whole.
#include "base/AtomicFile.h"
#include "base/WildMatch.h"
#include "scripting/ClientLibrary.h"
#include "scripting/LongIp.h"
#include "scripting/ScriptContext.h"
#include "scripting/TScriptMod.h"
#include "scripting/engine/StringsObject.h"
#include "services/MakeMask.h"
#include "session/TServerForm.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::Type;
using script::Value;

// The unit name every routine here is registered under, and the parameter kinds they declare.
constexpr std::string_view kUnit = "PILScript";
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};
constexpr script::Param kInt64{Type::Int64};

// The files whereis looks at before it lets the loop run.
constexpr int kEntriesPerBreath = 256;

// Goes through the session, so it throws a script error once the script's server window has
// closed.
std::filesystem::path fileArg(HostCall& call, std::size_t index) {
    return sessionOf(call).Settings().folders().resolve(call.str(index));
}

// [start, start + count) of a text, both from 1 and clamped to it.
std::pair<std::size_t, std::size_t> span(const std::string& text, std::int64_t index,
                                         std::int64_t count) {
    // A start before 1 eats into the count: index -1 with count 5 becomes index 1 with count 3,
    // covering characters 1 to 3.
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    const auto size = static_cast<std::int64_t>(text.size());
    // A non-positive count or a start past the end gives {0, 0}. Otherwise the length is cut at
    // the end: index 4, count 10 on "abcdef" gives offset 3, length 3.
    if (count <= 0 || index > size)
        return {0, 0};
    return {static_cast<std::size_t>(index - 1),
            static_cast<std::size_t>(std::min(count, size - index + 1))};
}

// A single CRLF anywhere makes the whole file CRLF. Otherwise LF is used, an empty text included.
std::string lineEndingOf(const std::string& text) {
    return text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
}

void registerStrings(Library& library) {
    library.function(kUnit, "Char", {kInteger}, Type::String, [](HostCall& call) {
        // Codes outside 0..255 raise a script error instead of wrapping into a byte.
        if (call.integer(0) < 0 || call.integer(0) > 255)
            throw script::RuntimeError("Character code out of range 0..255");
        return text(std::string(1, static_cast<char>(call.integer(0))));
    });
    library.function(kUnit, "strcopy", {kString, kInt64, kInt64}, Type::String, [](HostCall& call) {
        const auto [at, length] = span(call.str(0), call.whole(1), call.whole(2));
        return text(call.str(0).substr(at, length));
    });
    // Changes its first argument in place through the by-ref parameter and returns an empty
    // Variant.
    library.function(kUnit, "strdel", {script::byRef(Type::String), kInt64, kInt64}, Type::Variant,
                     [](HostCall& call) {
                         std::string changed = call.str(0);
                         const auto [at, length] = span(changed, call.whole(1), call.whole(2));
                         changed.erase(at, length);
                         call.set(0, text(std::move(changed)));
                         return Value();
                     });
    library.function(kUnit, "strins", {kString, script::byRef(Type::String), kInt64}, Type::Variant,
                     [](HostCall& call) {
                         std::string changed = call.str(1);
                         // The index clamps to 1..length+1, so 0 or less inserts at the front and
                         // anything past the end appends.
                         const std::int64_t index = std::clamp<std::int64_t>(
                             call.whole(2), 1, static_cast<std::int64_t>(changed.size()) + 1);
                         changed.insert(static_cast<std::size_t>(index - 1), call.str(0));
                         call.set(1, text(std::move(changed)));
                         return Value();
                     });
    library.function(kUnit, "strlen", {kString}, Type::Integer, [](HostCall& call) {
        return integer(static_cast<long long>(call.str(0).size()));
    });
    // The first argument is the pattern and the second the text, the same order whereis uses for
    // file names.
    library.function(kUnit, "strmatch", {kString, kString}, Type::Boolean,
                     [](HostCall& call) { return boolean(WildMatch(call.str(0), call.str(1))); });
    // Looks for the first argument inside the second. It returns a 1-based position, or 0 when the
    // text is absent or when the searched-for text is empty.
    library.function(kUnit, "strpos", {kString, kString}, Type::Integer, [](HostCall& call) {
        const std::size_t at =
            call.str(0).empty() ? std::string::npos : call.str(1).find(call.str(0));
        return integer(at == std::string::npos ? 0 : static_cast<long long>(at) + 1);
    });
    // Pops the first space-separated word: it returns the word and leaves the rest in the
    // variable. "a b c" gives "a" and leaves "b c"; with no space the whole text is returned and
    // the variable is emptied.
    library.function(
        kUnit, "strtoken", {script::byRef(Type::String)}, Type::String, [](HostCall& call) {
            const std::string source = call.str(0);
            const std::size_t space = source.find(' ');
            call.set(0,
                     text(space == std::string::npos ? std::string() : source.substr(space + 1)));
            return text(source.substr(0, space));
        });
    // Address conversions and masks are handed straight to their helpers.
    library.function(kUnit, "IpToLongIp", {kString}, Type::String,
                     [](HostCall& call) { return text(longIpText(call.str(0))); });
    library.function(kUnit, "longiptoip", {kString}, Type::String,
                     [](HostCall& call) { return text(dottedAddress(call.str(0))); });
    library.function(kUnit, "AddressMask", {kString, kInteger}, Type::String,
                     [](HostCall& call) { return text(MakeMask(call.str(0), call.integer(1))); });
}

void registerFiles(Library& library) {
    // One generator, seeded once when the unit is registered, is shared by every fileread call
    // through the capture.
    auto random = std::make_shared<std::mt19937>(std::random_device()());
    library.function(kUnit, "fileread", {kString, kInt64, script::byRef(Type::String)},
                     Type::Boolean, [random](HostCall& call) {
                         // A missing file answers false, and any other read failure becomes a
                         // script error.
                         const FileContents contents = readWholeFile(fileArg(call, 0));
                         if (contents.status == FileContents::Status::Missing)
                             return boolean(false);
                         if (contents.status == FileContents::Status::Failed)
                             throw script::RuntimeError(contents.error);
                         const std::vector<std::string> lines = script::splitLines(contents.bytes);
                         std::int64_t line = call.whole(1);
                         if (line == 0 && !lines.empty())
                             line = std::uniform_int_distribution<std::int64_t>(
                                 1, static_cast<std::int64_t>(lines.size()))(*random);
                         if (line < 1 || line > static_cast<std::int64_t>(lines.size()))
                             throw script::RuntimeError("Line " + std::to_string(line) +
                                                        " is beyond the end of the file");
                         call.set(2, text(lines[static_cast<std::size_t>(line - 1)]));
                         return boolean(true);
                     });
    // Any error, a missing file included, reads as 0. Sizes are capped at the largest 32-bit value
    // because integer() keeps only 32 bits.
    library.function(kUnit, "filesize", {kString}, Type::Integer, [](HostCall& call) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(fileArg(call, 0), error);
        return integer(error ? 0
                             : static_cast<long long>(std::min<std::uintmax_t>(
                                   size, std::numeric_limits<std::int32_t>::max())));
    });
    library.function(
        kUnit, "filewrite", {kString, kInt64, kString}, Type::Boolean, [](HostCall& call) {
            const std::filesystem::path file = fileArg(call, 0);
            const FileContents contents = readWholeFile(file);
            // Only a failed read stops the write; unlike fileread, a missing file is not an error
            // here.
            if (contents.status == FileContents::Status::Failed)
                throw script::RuntimeError(contents.error);
            std::vector<std::string> lines = script::splitLines(contents.bytes);
            // Only the text before the first CR or LF is written, so one call adds exactly one
            // line.
            const std::string line(call.str(2).substr(0, call.str(2).find_first_of("\r\n")));
            const std::int64_t at = call.whole(1);
            // An index of 0, a negative index or one past the last line appends. An index from 1
            // to the count inserts before that line, so 1 makes the new line the first.
            if (at < 1 || at > static_cast<std::int64_t>(lines.size()))
                lines.push_back(line);
            else
                lines.insert(lines.begin() + (at - 1), line);
            // The rebuilt text keeps the file's own line ending and ends every line with it, the
            // last one included.
            const std::string ending = lineEndingOf(contents.bytes);
            std::string whole;
            for (const std::string& each : lines)
                whole += each + ending;
            // The whole file is rewritten in one step; a failed write becomes a script error.
            if (const FileResult written = writeFileAtomically(file, whole); !written)
                throw script::RuntimeError(written.error);
            return boolean(true);
        });
    // Walks the tree under the second argument and returns the path of the last regular file whose
    // name matches the pattern, in the iterator's visiting order. It returns empty text when
    // nothing matches.
    library.function(kUnit, "whereis", {kString, kString}, Type::String, [](HostCall& call) {
        std::string found;
        std::error_code error;
        int seen = 0;
        TScriptMod& module = moduleOf(call);
        // Folder links are not followed, so a link back up the tree cannot loop.
        std::filesystem::recursive_directory_iterator entries(
            fileArg(call, 1), std::filesystem::directory_options::skip_permission_denied, error);
        // Any error, from opening, stepping or the file check, ends the walk and returns whatever
        // was found so far.
        for (const std::filesystem::recursive_directory_iterator end; !error && entries != end;
             entries.increment(error)) {
            if (entries->is_regular_file(error) &&
                WildMatch(call.str(0), entries->path().filename().string()))
                found = entries->path().string();
            // Every 256 entries the module yields. If the engine was cancelled in the meantime,
            // the search gives up with an empty result.
            if (++seen % kEntriesPerBreath == 0) {
                module.yield();
                if (call.engine().cancelled())
                    return text({});
            }
        }
        return text(found);
    });
    // The fourth argument is both the suggested file name and, when the user picks a file, where
    // its full path goes. Cancelling returns false and leaves the variable as it was.
    library.function(kUnit, "FileQuery", {kString, kString, kString, script::byRef(Type::String)},
                     Type::Boolean, [](HostCall& call) {
                         TServerForm& session = sessionOf(call);
                         FileDialogOptions options;
                         options.title = call.str(0);
                         options.folder = session.Settings().folders().resolve(call.str(1));
                         options.filter = call.str(2);
                         options.fileName = call.str(3);
                         const std::optional<std::filesystem::path> chosen =
                             session.Services().Prompts.OpenFileName(options);
                         if (!chosen)
                             return boolean(false);
                         call.set(3, text(chosen->string()));
                         return boolean(true);
                     });
    // Yields the module once, the same step whereis takes during long walks.
    library.function(kUnit, "Breathe", {}, Type::Variant, [](HostCall& call) {
        moduleOf(call).yield();
        return Value();
    });
}

} // namespace

void registerPilScriptUnit(Library& library) {
    registerStrings(library);
    registerFiles(library);
}

} // namespace kelrin
