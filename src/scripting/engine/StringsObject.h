#pragma once

#include "scripting/engine/ScriptLibrary.h"
#include "scripting/engine/ScriptValue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelrin::script {

// A list of strings as scripts see it (TStrings): a TStringList of its own, or the items of
// a control. Indexes count from 0; one outside the list is a runtime error.
class StringsObject : public ScriptObject {
public:
    explicit StringsObject(const ClassInfo& type)
        : m_type(type) {}

    const ClassInfo& scriptClass() const override { return m_type; }

    virtual std::size_t count() const = 0;
    virtual std::string get(std::size_t index) const = 0;
    virtual void set(std::size_t index, const std::string& text) = 0;
    virtual void insert(std::size_t index, const std::string& text) = 0;
    virtual void remove(std::size_t index) = 0;
    virtual void clear() = 0;

    std::vector<std::string> lines() const;
    void assign(const std::vector<std::string>& lines);
    // The lines each ended by CR LF.
    std::string text() const;

private:
    const ClassInfo& m_type;
};

// A TStringList: the strings held here.
class StringListObject : public StringsObject {
public:
    explicit StringListObject(const ClassInfo& type, std::vector<std::string> lines = {})
        : StringsObject(type)
        , m_lines(std::move(lines)) {}

    std::size_t count() const override { return m_lines.size(); }
    std::string get(std::size_t index) const override { return m_lines[index]; }
    void set(std::size_t index, const std::string& text) override { m_lines[index] = text; }
    void insert(std::size_t index, const std::string& text) override;
    void remove(std::size_t index) override;
    void clear() override { m_lines.clear(); }
    void sort();

private:
    std::vector<std::string> m_lines;
};

// The lines of a text: split at CR LF, LF or CR; a last line without an end counts.
std::vector<std::string> splitLines(std::string_view text);

// Registers TStrings and TStringList (unit Classes).
void registerStringLists(Library& library);
// A new, empty TStringList of the engine's library.
Value newStringList(const Library& library, std::vector<std::string> lines = {});

} // namespace kelrin::script
