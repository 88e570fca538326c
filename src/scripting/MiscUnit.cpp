// The unit Misc: folders of the program, INI files, text helpers, masks, times and addresses.
// File names are relative to the data folder unless absolute; files are written whole.
#include "base/AsciiCase.h"
#include "base/WildMatch.h"
#include "config/IniFile.h"
#include "scripting/ClientLibrary.h"
#include "scripting/LongIp.h"
#include "scripting/ScriptContext.h"
#include "scripting/WindowObjects.h"
#include "scripting/engine/StringsObject.h"
#include "services/MakeMask.h"
#include "session/TServerForm.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::Type;
using script::Value;

// Parameter descriptors shared by the registrations below. By-reference parameters are built
// inline with script::byRef where a script variable is written back.
constexpr std::string_view kUnit = "Misc";
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};
constexpr script::Param kInt64{Type::Int64};
constexpr script::Param kBoolean{Type::Boolean};
constexpr script::Param kObject{Type::Object};

// Only '/' counts as a separator: an empty path becomes "/", and a path ending in any other
// character gets '/' appended.
std::string withSeparator(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// Every file argument goes through the same folders().resolve as the folder settings, so a
// script's names and the program's settings land in the same place.
std::filesystem::path fileArg(HostCall& call, std::size_t index) {
    return sessionOf(call).Settings().folders().resolve(call.str(index));
}

// The setting is read on each call, not at registration, so a changed setting shows on the next
// call. The captureless lambdas at the calls below convert to this plain function pointer.
void folderFunction(Library& library, std::string name,
                    std::string (*setting)(const TSettings& settings)) {
    library.function(kUnit, std::move(name), {}, Type::String, [setting](HostCall& call) {
        const TSettings& settings = sessionOf(call).Settings();
        return text(withSeparator(settings.folders().resolve(setting(settings))));
    });
}

void registerFolders(Library& library) {
    library.function(kUnit, "AppPath", {}, Type::String, [](HostCall& call) {
        return text(withSeparator(sessionOf(call).Services().Dirs.program()));
    });
    library.function(kUnit, "AppDataPath", {}, Type::String, [](HostCall& call) {
        return text(withSeparator(sessionOf(call).Services().Dirs.data()));
    });
    // Unlike the folder functions around it, the profile is returned without a trailing separator.
    library.function(kUnit, "ActiveProfile", {}, Type::String,
                     [](HostCall& call) { return text(sessionOf(call).Profile().string()); });
    // The data folder is joined with the fixed file name; no separator is appended and the file is
    // not checked for existence.
    library.function(kUnit, "GetServersIni", {}, Type::String, [](HostCall& call) {
        return text((sessionOf(call).Services().Dirs.data() / "Servers.ini").string());
    });
    folderFunction(library, "LogPath", [](const TSettings& s) { return s.Logs.LogPath; });
    folderFunction(library, "SoundPath", [](const TSettings& s) { return s.Media.SoundPath; });
    folderFunction(library, "GetPath", [](const TSettings& s) { return s.DCC.Folder; });
    folderFunction(library, "SendPath", [](const TSettings& s) { return s.DCC.Upload; });
}

// An INI file to change, or an error when it exists but cannot be read (it is never written
// over then).
IniFile iniToChange(HostCall& call) {
    IniFile file(fileArg(call, 0));
    if (!file.readError().empty())
        throw script::RuntimeError(file.readError());
    return file;
}

void save(const IniFile& file) {
    // A failed write becomes a runtime error, so a script never takes an unsaved change for a
    // saved one.
    if (const FileResult written = file.UpdateFile(); !written)
        throw script::RuntimeError(written.error);
}

void registerIni(Library& library) {
    library.function(
        kUnit, "IniLoad", {kObject, kString, kString, kString}, Type::Variant, [](HostCall& call) {
            // objectAs gives null when argument 0 is not a string list, which is turned into the
            // error below.
            auto* list = call.objectAs<script::StringsObject>(0);
            if (!list)
                throw script::RuntimeError("A string list is required");
            const IniFile file(sessionOf(call).Settings().folders().resolve(call.str(1)));
            // assign replaces the list's contents with the section read, rather than appending to
            // it.
            list->assign(file.readList(call.str(2), call.str(3)));
            return Value();
        });
    library.function(kUnit, "IniSave", {kObject, kString, kString, kString}, Type::Variant,
                     [](HostCall& call) {
                         auto* list = call.objectAs<script::StringsObject>(0);
                         if (!list)
                             throw script::RuntimeError("A string list is required");
                         // The read-error check of iniToChange is repeated inline because here the
                         // file name is argument 1, while iniToChange always takes argument 0.
                         IniFile file(sessionOf(call).Settings().folders().resolve(call.str(1)));
                         if (!file.readError().empty())
                             throw script::RuntimeError(file.readError());
                         file.writeList(call.str(2), list->lines(), call.str(3));
                         save(file);
                         return Value();
                     });
    library.function(kUnit, "IniWrite", {kString, kString, kString, kString}, Type::Variant,
                     [](HostCall& call) {
                         IniFile file = iniToChange(call);
                         // A false result from writeString becomes an error naming both the key
                         // and the section, and the file is then not saved.
                         if (!file.writeString(call.str(1), call.str(2), call.str(3)))
                             throw script::RuntimeError("Cannot write the key '" + call.str(2) +
                                                        "' of [" + call.str(1) + "]");
                         save(file);
                         return Value();
                     });
    library.function(kUnit, "IniRead", {kString, kString, kString, kString}, Type::String,
                     [](HostCall& call) {
                         const IniFile file(fileArg(call, 0));
                         return text(file.readString(call.str(1), call.str(2), call.str(3)));
                     });
    library.function(kUnit, "IniErase", {kString, kString, kString}, Type::Variant,
                     [](HostCall& call) {
                         IniFile file = iniToChange(call);
                         file.eraseKey(call.str(1), call.str(2));
                         save(file);
                         return Value();
                     });
}

// Where the delimiter search of Gettokenex starts: after a leading quoted or bracketed part.
std::size_t afterLeadingPart(const std::string& text) {
    // A backslash skips the character after it, so an escaped quote does not close the part. For
    // "\"a b\" c" this returns 5, the delimiter " " is found at 5, the token is "\"a b\"" and the
    // rest is "c". An unclosed quote returns the size, so no delimiter is found and the whole text
    // becomes the token.
    if (text.starts_with('"')) {
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    // Angle brackets nest: for "<a<b>c> d" the depth runs 1,1,2,2,1,1,0 and reaches 0 at index 6,
    // so the search starts at 7 and the token is "<a<b>c>".
    if (text.starts_with('<')) {
        int depth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            depth += text[i] == '<' ? 1 : text[i] == '>' ? -1 : 0;
            if (depth == 0)
                return i + 1;
        }
        return text.size();
    }
    return 0;
}

Value token(HostCall& call, std::size_t from) {
    // source is a copy, so it stays valid after call.set(0, ...) rewrites the by-reference
    // argument it came from.
    const std::string source = call.str(0);
    const std::string& delimiter = call.str(1);
    // An empty delimiter is treated as not found, so the whole text is returned and the variable
    // emptied.
    const std::size_t at = delimiter.empty() ? std::string::npos : source.find(delimiter, from);
    if (at == std::string::npos) {
        call.set(0, text({}));
        return text(source);
    }
    // GetToken on "a,b,c" with "," returns "a" and leaves "b,c" in the variable. The delimiter
    // itself goes to neither part.
    call.set(0, text(source.substr(at + delimiter.size())));
    return text(source.substr(0, at));
}

bool isNickPrefix(char c) {
    return std::string_view("%&+.@~").find(c) != std::string_view::npos;
}

std::string withoutAttributes(const std::string& source) {
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // A 0x03 byte takes up to two digits after it, then a comma and up to two more digits only
        // if a digit follows the comma. For 0x03 followed by "4,12hi", next runs 1, 2, 5, so "hi"
        // is kept. For 0x03 followed by "4,x", the ",x" stays.
        if (c == '\x03') {
            const auto digits = [&](std::size_t at) {
                std::size_t n = 0;
                while (n < 2 && at + n < source.size() && source[at + n] >= '0' &&
                       source[at + n] <= '9')
                    ++n;
                return n;
            };
            std::size_t next = i + 1;
            next += digits(next);
            // next + 1 < size ensures a character exists after the comma before digits looks at
            // it.
            if (next + 1 < source.size() && source[next] == ',' && digits(next + 1) > 0)
                next += 1 + digits(next + 1);
            // i is set one short because the loop's ++i moves it onto next.
            i = next - 1;
            continue;
        }
        // Each byte in this list is dropped on its own, with no following digits taken.
        if (std::string_view("\x01\x02\x0C\x0F\x12\x16\x1F").find(c) == std::string_view::npos)
            out += c;
    }
    return out;
}

void registerText(Library& library) {
    library.function(kUnit, "GetToken", {script::byRef(Type::String), kString}, Type::String,
                     [](HostCall& call) { return token(call, 0); });
    library.function(kUnit, "Gettokenex", {script::byRef(Type::String), kString}, Type::String,
                     [](HostCall& call) { return token(call, afterLeadingPart(call.str(0))); });
    library.function(kUnit, "XorCrypt", {kString}, Type::String, [](HostCall& call) {
        std::string out = call.str(0);
        // Each byte is XORed with its position plus one, modulo 256, so "A" (0x41) becomes 0x40.
        // Applying the function twice restores the text.
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char>(out[i] ^ static_cast<char>((i + 1) & 0xFF));
        return text(std::move(out));
    });
    library.function(kUnit, "StripQuotes", {kString}, Type::String, [](HostCall& call) {
        const std::string& s = call.str(0);
        // Both ends must be quotes, so a lone "\"" or a text quoted on one side comes back
        // unchanged.
        const bool quoted = s.size() >= 2 && s.front() == '"' && s.back() == '"';
        return text(quoted ? s.substr(1, s.size() - 2) : s);
    });
    library.function(kUnit, "StripAttrs", {kString}, Type::String,
                     [](HostCall& call) { return text(withoutAttributes(call.str(0))); });
    library.function(kUnit, "StripNick", {kString}, Type::String, [](HostCall& call) {
        const std::string& s = call.str(0);
        // Only the first prefix character is removed, so "@+nick" gives "+nick".
        return text(!s.empty() && isNickPrefix(s[0]) ? s.substr(1) : s);
    });
    library.function(kUnit, "StringReplace", {kString, kString, kString}, Type::String,
                     [](HostCall& call) {
                         std::string out;
                         const std::string& s = call.str(0);
                         const std::string& old = call.str(1);
                         // An empty search text returns the input unchanged; find would match it
                         // at every position and from would never advance.
                         if (old.empty())
                             return text(s);
                         std::size_t from = 0;
                         // The search resumes after each match, so replacements are not rescanned:
                         // "aaa" with "aa" → "b" gives "ba".
                         for (std::size_t at; (at = s.find(old, from)) != std::string::npos;
                              from = at + old.size())
                             out += s.substr(from, at - from) + call.str(2);
                         return text(out + s.substr(from));
                     });
    library.function(kUnit, "BoolToStr", {kBoolean}, Type::String,
                     [](HostCall& call) { return text(call.boolean(0) ? "1" : "0"); });
    library.function(kUnit, "GetHostMask", {kString, kInteger}, Type::String,
                     [](HostCall& call) { return text(MakeMask(call.str(0), call.integer(1))); });
}

// "yyyy-mm-dd hh:nn:ss" or "yyyy-mm-dd", the form times are shown in.
std::optional<DateTime> parseDateTime(const std::string& source) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    const char separators[] = {'-', '-', ' ', ':', ':'};
    const char* at = source.data();
    const char* end = at + source.size();
    for (int i = 0; i < 6; ++i) {
        // from_chars with int accepts a leading minus sign, so a negative year parses.
        const auto [stop, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc())
            return std::nullopt;
        at = stop;
        // The text may end after the day (i == 2) or after the seconds (i == 5); the time then
        // stays 00:00:00. Ending anywhere else, as in "yyyy-mm-dd hh:nn", fails.
        if (at == end && (i == 2 || i == 5))
            break;
        if (i == 5 || at == end || *at != separators[i])
            return std::nullopt;
        ++at;
    }
    // The day is checked only against 1..31, whatever the month.
    if (at != end || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31 ||
        parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return std::nullopt;
    return DateTime::fromCivil(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

void registerTimes(Library& library) {
    library.function(kUnit, "UnixTime", {}, Type::Int64, [](HostCall& call) {
        return Value::fromInt64(sessionOf(call).Services().Loop.now().unixSeconds());
    });
    library.function(kUnit, "UnixTimeToStr", {kInt64, kString}, Type::String, [](HostCall& call) {
        return text(DateTime::fromUnixSeconds(call.whole(0)).format(call.str(1)));
    });
    library.function(kUnit, "StrToUnixTime", {kString}, Type::Int64, [](HostCall& call) {
        const std::optional<DateTime> time = parseDateTime(call.str(0));
        if (!time)
            throw script::RuntimeError("'" + call.str(0) + "' is not a valid date and time");
        return Value::fromInt64(time->unixSeconds());
    });
}

void registerLists(Library& library) {
    library.function(kUnit, "ListSearchL", {kObject, kString}, Type::Integer, [](HostCall& call) {
        const auto* list = call.objectAs<script::StringsObject>(0);
        // A null list (argument 0 not a string list) skips the loop and gives -1.
        for (std::size_t i = 0; list && i < list->count(); ++i) {
            // Only the item is upper-cased, not the searched text, so a match needs the script to
            // pass upper-case text. One nick prefix is removed before the prefix comparison, and
            // the first matching index wins.
            std::string item = toUpperAscii(list->get(i));
            if (!item.empty() && isNickPrefix(item[0]))
                item.erase(0, 1);
            if (item.starts_with(call.str(1)))
                return integer(static_cast<long long>(i));
        }
        return integer(-1);
    });
    library.function(kUnit, "ListSearchA", {kObject, kString}, Type::Integer, [](HostCall& call) {
        const auto* list = call.objectAs<script::StringsObject>(0);
        for (std::size_t i = 0; list && i < list->count(); ++i) {
            const std::string item = list->get(i);
            // The item is compared up to its first ':' (the whole item if it has none), ignoring
            // case.
            if (equalsIgnoreCase(item.substr(0, item.find(':')), call.str(1)))
                return integer(static_cast<long long>(i));
        }
        return integer(-1);
    });
    library.function(kUnit, "ListFiles", {kString, kString}, Type::Object, [](HostCall& call) {
        std::vector<std::string> names;
        std::error_code error;
        // The error_code overload leaves an unreadable or missing folder as an empty list instead
        // of a thrown exception. Entries of every kind whose name matches the mask are listed,
        // with names only and no paths.
        for (const auto& entry : std::filesystem::directory_iterator(fileArg(call, 0), error)) {
            const std::string name = entry.path().filename().string();
            if (WildMatch(call.str(1), name))
                names.push_back(name);
        }
        // Names are sorted ignoring case, so the order does not depend on the directory.
        std::sort(names.begin(), names.end(), LessIgnoreCase());
        return script::newStringList(call.engine().library(), std::move(names));
    });
    library.function(kUnit, "SelectDirectory", {kString}, Type::String, [](HostCall& call) {
        TServerForm& session = sessionOf(call);
        const std::optional<std::filesystem::path> folder =
            session.Services().Prompts.AskFolder(session.Settings().folders().resolve(call.str(0)));
        // A cancelled prompt gives an empty string.
        return text(folder ? folder->string() : std::string());
    });
}

void registerUsers(Library& library) {
    library.function(kUnit, "GetNetwork", {kString}, Type::String, [](HostCall& call) {
        TServerForm& session = sessionOf(call);
        // Anything from the first ':' on, such as a port, is dropped before the lookup.
        const std::string host = call.str(0).substr(0, call.str(0).find(':'));
        const std::string network = session.NetworkOf(host);
        // A network name equal to the host means none is known, so, as with an empty result, the
        // active connection's network is used, or an empty string without one.
        if (!network.empty() && !equalsIgnoreCase(network, host))
            return text(network);
        const TServerForm* active = activeConnection(call);
        return text(active ? active->NetworkName() : std::string());
    });
    library.function(kUnit, "IsIgnored", {kString, kObject}, Type::Boolean, [](HostCall& call) {
        const TServerForm* session = serverWindowArg(call, 1);
        const std::string& address = call.str(0);
        const std::size_t bang = address.find('!');
        // "nick!user@host" splits at the first '!'. Without a '!', the nick is empty and the whole
        // text is checked as the address.
        const std::string nick =
            bang == std::string::npos ? std::string() : address.substr(0, bang);
        const std::string rest = bang == std::string::npos ? address : address.substr(bang + 1);
        // A missing server window gives false rather than an error.
        return boolean(session && session->IsIgnored(nick, rest));
    });
    library.function(kUnit, "IsNotify", {kString, kObject}, Type::Boolean, [](HostCall& call) {
        const TServerForm* session = serverWindowArg(call, 1);
        return boolean(session && session->IsOnNotifyList(call.str(0)));
    });
    library.function(kUnit, "EncodeIP", {kString}, Type::String,
                     [](HostCall& call) { return text(longIpText(call.str(0))); });
    library.function(kUnit, "DecodeIP", {kInt64}, Type::String,
                     [](HostCall& call) { return text(dottedAddress(call.whole(0))); });
}

} // namespace

void registerMiscUnit(Library& library) {
    registerFolders(library);
    registerIni(library);
    registerText(library);
    registerTimes(library);
    registerLists(library);
    registerUsers(library);
}

} // namespace kelrin
