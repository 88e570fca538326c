#pragma once

#include "config/Hex.h"
#include "config/IniFile.h"
#include "config/Password.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A settings group lists its keys once, in a static template fields(self, io) that calls
// io.section(name) and io(key, member) in file order; these two classes read and write that
// list, so reading and writing can never disagree about a key. A whole file lists its groups
// the same way, through io.group(member), which loads or saves the group with any arguments
// its load and save take.
class SettingsReader {
public:
    explicit SettingsReader(const IniFile& file)
        : m_file(file) {}

    void section(std::string_view name) { m_section = name; }
    // The member's current value is the default for a missing or unreadable key.
    void operator()(std::string_view key, bool& value) const {
        value = m_file.readBool(m_section, key, value);
    }
    void operator()(std::string_view key, int& value) const {
        value = m_file.readInteger(m_section, key, value);
    }
    void operator()(std::string_view key, std::string& value) const {
        value = m_file.readString(m_section, key, value);
    }
    // Keys with no default stay empty when missing.
    void operator()(std::string_view key, std::optional<bool>& value) const {
        if (m_file.hasKey(m_section, key))
            value = m_file.readBool(m_section, key, value.value_or(false));
    }
    void operator()(std::string_view key, std::optional<int>& value) const {
        if (m_file.hasKey(m_section, key))
            value = m_file.readInteger(m_section, key, value.value_or(0));
    }
    void password(std::string_view key, std::string& value) const {
        if (auto stored = m_file.value(m_section, key))
            value = decodePassword(*stored);
    }
    // Binary data in hexadecimal; unreadable hex reads as empty.
    void hex(std::string_view key, std::string& value) const {
        if (auto stored = m_file.value(m_section, key))
            value = decodeHex(*stored).value_or("");
    }
    void list(std::vector<std::string>& entries, std::string_view prefix = {}) const {
        entries = m_file.readList(m_section, prefix);
    }
    template <class Group, class... Args>
    void group(Group& group, const Args&... args) const {
        group.load(m_file, args...);
    }

private:
    const IniFile& m_file;
    std::string m_section;
};

class SettingsWriter {
public:
    explicit SettingsWriter(IniFile& file)
        : m_file(file) {}

    void section(std::string_view name) { m_section = name; }
    void operator()(std::string_view key, bool value) const {
        m_file.writeBool(m_section, key, value);
    }
    void operator()(std::string_view key, int value) const {
        m_file.writeInteger(m_section, key, value);
    }
    void operator()(std::string_view key, const std::string& value) const {
        m_file.writeString(m_section, key, value);
    }
    // A key with no value is left as the file has it.
    void operator()(std::string_view key, const std::optional<bool>& value) const {
        if (value)
            m_file.writeBool(m_section, key, *value);
    }
    void operator()(std::string_view key, const std::optional<int>& value) const {
        if (value)
            m_file.writeInteger(m_section, key, *value);
    }
    void password(std::string_view key, const std::string& value) const {
        m_file.writeString(m_section, key, encodePassword(value));
    }
    void hex(std::string_view key, const std::string& value) const {
        m_file.writeString(m_section, key, encodeHex(value));
    }
    void list(const std::vector<std::string>& entries, std::string_view prefix = {}) const {
        m_file.writeList(m_section, entries, prefix);
    }
    template <class Group, class... Args>
    void group(const Group& group, const Args&... args) const {
        group.save(m_file, args...);
    }

private:
    IniFile& m_file;
    std::string m_section;
};

// Resets the group to its defaults, then reads every key the file has.
template <class Group>
void readGroup(Group& group, const IniFile& file) {
    group = Group{};
    SettingsReader reader(file);
    Group::fields(group, reader);
}

template <class Group>
void writeGroup(const Group& group, IniFile& file) {
    SettingsWriter writer(file);
    Group::fields(group, writer);
}

} // namespace kelrin
