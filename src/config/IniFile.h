#pragma once

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// An INI file read whole into memory, changed there and written back whole with UpdateFile.
// Section and key names match without regard to ASCII case. Everything the file holds that
// is not changed through this class (comments, blank lines, unknown sections and keys, lines
// that are neither, their order and line endings) is written back byte for byte.
//
// Reading is tolerant: a missing file is empty; a line that is not a section header, a key
// or a ";" comment is kept and skipped; lines before the first section are kept but belong
// to no section; of repeated keys the first counts, and a repeated section continues the
// first one. Values are read with surrounding spaces and tabs removed. A UTF-8 byte-order
// mark at the start is not part of the first line, and is kept when the file is written.
class IniFile {
public:
    IniFile();
    // Reads the file; see readError() for a file that exists but could not be read.
    explicit IniFile(std::filesystem::path path);
    // An in-memory file with no path, as if read from text.
    static IniFile fromText(std::string_view text);

    IniFile(const IniFile& other);
    IniFile& operator=(const IniFile& other);
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    const std::filesystem::path& path() const { return m_path; }
    // Why the file could not be read; empty when it was read or does not exist. Such a file
    // is never written over, so its contents are not replaced by the defaults.
    const std::string& readError() const { return m_readError; }

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // Names in file order, each once, spelled as first seen.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    // Signed decimal; anything else, or a number out of range, gives the fallback.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    // Any non-zero integer is true; anything unreadable gives the fallback.
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    std::int32_t readColor(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;
    // prefix + "Count" and the keys prefix + "1" .. prefix + Count; a missing entry reads as
    // empty, but entries past the last one present are left out, and a list is cut at
    // maxListLength entries so that a damaged count cannot exhaust memory.
    std::vector<std::string> readList(std::string_view section, std::string_view prefix = {}) const;
    static constexpr int maxListLength = 100000;

    // A value cannot hold a line break, so each CR and LF is written as a space. A section or
    // key name that could not be read back as written (empty, surrounding spaces, a line
    // break, "=" in a key, a key starting with ";" or "[") is refused: false, nothing written.
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    bool writeInteger(std::string_view section, std::string_view key, int value);
    bool writeBool(std::string_view section, std::string_view key, bool value);
    bool writeColor(std::string_view section, std::string_view key, std::int32_t value);
    // Writes the count and the entries, and removes numbered entries left from a longer list.
    bool writeList(std::string_view section, const std::vector<std::string>& entries,
                   std::string_view prefix = {});

    void eraseSection(std::string_view section);
    // Removes every line of the key, repeats included.
    void eraseKey(std::string_view section, std::string_view key);

    // The whole file as it would be written.
    std::string text() const;
    // Writes text() to path() atomically. On failure the file on disk is unchanged and this
    // object keeps its values.
    FileResult UpdateFile() const;

private:
    struct Line {
        std::string text;   // without the line ending
        std::string ending; // "\r\n", "\n", "\r" or nothing at the end of the file
    };
    struct Section {
        std::string name; // empty for the lines before the first header
        std::list<Line> lines;
    };
    struct KeyLine {
        Section* section;
        std::list<Line>::iterator line;
    };
    struct SectionIndex {
        std::vector<Section*> parts; // the section and its repeats, in file order
        std::map<std::string, KeyLine, LessIgnoreCase> keys;
    };

    void parse(std::string_view text);
    void indexLine(Section& section, std::list<Line>::iterator line);
    const KeyLine* find(std::string_view section, std::string_view key) const;
    SectionIndex& sectionForWriting(std::string_view name);
    void appendLine(Section& section, std::list<Line>::iterator after, std::string text);
    void terminate(Line& line);
    int lastListIndex(const SectionIndex& index, std::string_view prefix) const;

    std::filesystem::path m_path;
    std::string m_readError;
    std::string m_newline = "\n";
    bool m_byteOrderMark = false; // skipped on reading, written back
    std::list<Section> m_sections;
    std::map<std::string, SectionIndex, LessIgnoreCase> m_index;
};

} // namespace kelrin
