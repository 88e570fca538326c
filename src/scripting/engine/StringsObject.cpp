/*
 * Registers TStrings and TStringList with the script library and implements the shared list
 * operations. Every script-facing property and method of TStrings is a lambda that casts self to
 * StringsObject and uses only its virtual count, get, set, insert, remove and clear. Any subclass,
 * such as a control's items, therefore gets them all. TStringList adds Create and Sort over its
 * own vector. Indexes are checked by checked before reaching the virtuals, and lines of the form
 * name=value back Names and Values.
 */
#include "scripting/engine/StringsObject.h"

#include "base/AsciiCase.h"
#include "scripting/engine/ScriptEngine.h"

#include <algorithm>

namespace kelrin::script {

namespace {

// Relies on every object of these classes being a StringsObject.
StringsObject& list(ScriptObject& self) {
    return static_cast<StringsObject&>(self);
}

std::size_t checked(const StringsObject& strings, std::int64_t index, bool allowEnd) {
    const auto limit = static_cast<std::int64_t>(strings.count()) + (allowEnd ? 1 : 0);
    if (index < 0 || index >= limit)
        throw RuntimeError("List index out of bounds (" + std::to_string(index) + ")");
    return static_cast<std::size_t>(index);
}

// The text before the first '=', e.g. "a=b=c" gives "a". A line without '=' gives an empty name.
std::string nameOf(const std::string& line) {
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

// Finds the first line containing '=' whose name matches ignoring case; returns -1 when there is
// none.
std::int64_t indexOfName(const StringsObject& strings, const std::string& name) {
    for (std::size_t i = 0; i < strings.count(); ++i) {
        const std::string line = strings.get(i);
        if (line.find('=') != std::string::npos && equalsIgnoreCase(nameOf(line), name))
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

void registerStrings(ClassInfo& type) {
    type.property("Count", Type::Integer, [](HostCall&, ScriptObject& self) {
        return Value::fromInt(static_cast<std::int32_t>(list(self).count()));
    });
    type.indexedProperty(
        "Strings", {{Type::Integer}}, Type::String,
        [](HostCall& call, ScriptObject& self) {
            return Value::fromString(list(self).get(checked(list(self), call.whole(0), false)));
        },
        [](HostCall& call, ScriptObject& self, const Value& value) {
            list(self).set(checked(list(self), call.whole(0), false), value.string());
        });
    // Makes list[i] in a script mean list.Strings[i].
    type.setDefaultProperty("Strings");
    type.property(
        "Text", Type::String,
        [](HostCall&, ScriptObject& self) { return Value::fromString(list(self).text()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            // Replaces every line, e.g. "a\r\nb" becomes two lines "a" and "b".
            list(self).assign(splitLines(value.string()));
        });
    type.method("Add", {{Type::String}}, Type::Integer, [](HostCall& call, ScriptObject& self) {
        // The new line's index is the old count, which Add returns.
        const std::size_t at = list(self).count();
        list(self).insert(at, call.str(0));
        return Value::fromInt(static_cast<std::int32_t>(at));
    });
    type.method("Insert", {{Type::Integer}, {Type::String}}, Type::Variant,
                [](HostCall& call, ScriptObject& self) {
                    list(self).insert(checked(list(self), call.whole(0), true), call.str(1));
                    return Value();
                });
    type.method("Delete", {{Type::Integer}}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        list(self).remove(checked(list(self), call.whole(0), false));
        return Value();
    });
    type.method("Clear", {}, Type::Variant, [](HostCall&, ScriptObject& self) {
        list(self).clear();
        return Value();
    });
    type.method("IndexOf", {{Type::String}}, Type::Integer, [](HostCall& call, ScriptObject& self) {
        const StringsObject& strings = list(self);
        for (std::size_t i = 0; i < strings.count(); ++i) {
            // Returns the first line equal to the argument ignoring case, or -1.
            if (equalsIgnoreCase(strings.get(i), call.str(0)))
                return Value::fromInt(static_cast<std::int32_t>(i));
        }
        return Value::fromInt(-1);
    });
    type.method("Assign", {{Type::Object}}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        // Any argument that isn't a string list, nil included, leaves this list empty.
        if (const auto* source = call.objectAs<StringsObject>(0))
            list(self).assign(source->lines());
        else
            list(self).clear();
        return Value();
    });
    type.indexedProperty("Names", {{Type::Integer}}, Type::String,
                         [](HostCall& call, ScriptObject& self) {
                             const std::size_t at = checked(list(self), call.whole(0), false);
                             return Value::fromString(nameOf(list(self).get(at)));
                         });
    type.indexedProperty(
        "Values", {{Type::String}}, Type::String,
        [](HostCall& call, ScriptObject& self) {
            const std::int64_t at = indexOfName(list(self), call.str(0));
            if (at < 0)
                return Value::fromString(std::string());
            const std::string line = list(self).get(static_cast<std::size_t>(at));
            // Everything after the first '=', so "key=a=b" gives "a=b"; an unknown name gives an
            // empty string.
            return Value::fromString(line.substr(line.find('=') + 1));
        },
        [](HostCall& call, ScriptObject& self, const Value& value) {
            StringsObject& strings = list(self);
            const std::int64_t at = indexOfName(strings, call.str(0));
            const std::string line = call.str(0) + "=" + value.string();
            // An empty value deletes an existing entry. Otherwise the line is rewritten as
            // name=value, using the name as this call spells it. A new name is appended only when
            // the value is non-empty.
            if (at >= 0 && value.string().empty())
                strings.remove(static_cast<std::size_t>(at));
            else if (at >= 0)
                strings.set(static_cast<std::size_t>(at), line);
            else if (!value.string().empty())
                strings.insert(strings.count(), line);
        });
}

} // namespace

std::vector<std::string> StringsObject::lines() const {
    std::vector<std::string> all;
    all.reserve(count());
    for (std::size_t i = 0; i < count(); ++i)
        all.push_back(get(i));
    return all;
}

// Built from clear and insert at the end, so it works for every subclass.
void StringsObject::assign(const std::vector<std::string>& lines) {
    clear();
    for (const std::string& line : lines)
        insert(count(), line);
}

std::string StringsObject::text() const {
    std::string all;
    // Each line is followed by CR LF, so no lines give "" and ["a"] gives "a\r\n", which
    // splitLines turns back into ["a"].
    for (std::size_t i = 0; i < count(); ++i)
        all += get(i) + "\r\n";
    return all;
}

void StringListObject::insert(std::size_t index, const std::string& text) {
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), text);
}

void StringListObject::remove(std::size_t index) {
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
}

void StringListObject::sort() {
    // Sorts ignoring case; the sort is stable, so lines that compare equal keep their order.
    std::stable_sort(m_lines.begin(), m_lines.end(), LessIgnoreCase());
}

// Trace: "a\rb\n\nc" gives "a", "b", "", "c".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // A CR LF pair ends one line, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text ending in a line break adds no empty last line.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

void registerStringLists(Library& library) {
    // TObject must already be registered, since its ClassInfo becomes the base.
    ClassInfo& strings = library.addClass("Classes", "TStrings", library.findClass("TObject"));
    registerStrings(strings);
    ClassInfo& stringList = library.addClass("Classes", "TStringList", &strings);
    // The lambda keeps a reference to the ClassInfo returned by addClass and relies on it staying
    // at that address.
    stringList.classMethod("Create", {}, Type::Object, [&stringList](HostCall&) {
        // fromObject takes the first count, from 0 to 1.
        return Value::fromObject(new StringListObject(stringList));
    });
    stringList.method("Sort", {}, Type::Variant, [](HostCall&, ScriptObject& self) {
        static_cast<StringListObject&>(self).sort();
        return Value();
    });
}

// Dereferences findClass's result, so registerStringLists must already have run on this library.
Value newStringList(const Library& library, std::vector<std::string> lines) {
    return Value::fromObject(
        new StringListObject(*library.findClass("TStringList"), std::move(lines)));
}

} // namespace kelrin::script
