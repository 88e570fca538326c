/*
 * Keeps an INI file as a list of sections, each a list of lines with text and ending held apart,
 * plus a case-insensitive index from each section name to its parts and to the first line of each
 * key. Parsing builds both. Reads go through find into the index; writes edit a value in place or
 * insert and index new lines, so text() rejoins untouched lines byte for byte. The index holds
 * pointers and list iterators into m_sections, so every change to lines must keep it in step, and
 * copies are made by reparsing text().
 */
#include "config/IniFile.h"

#include <algorithm>
#include <charconv>

namespace kelrin {

namespace {

// Editors that save UTF-8 may put one before the first section header.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Only spaces and tabs are removed, and a line of nothing else gives an empty view: " \tk = v "
// gives "k = v".
std::string_view trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A header needs brackets at both ends after trimming, and the name inside is trimmed too, so "[
// Main ]" names Main and "[]" gives an empty name.
std::optional<std::string_view> headerName(std::string_view text) {
    std::string_view line = trim(text);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return trim(line.substr(1, line.size() - 2));
}

// Comments, headers, lines without "=" and lines with nothing before it ("=x") have no key; the
// key ends at the first "=", so "a=b=c" is key a.
std::optional<std::string_view> keyName(std::string_view text) {
    std::string_view line = trim(text);
    if (line.empty() || line.front() == ';' || headerName(line))
        return std::nullopt;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view key = trim(line.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return key;
}

// Called only on lines keyName accepted, so an "=" is present; the value is everything after the
// first one, trimmed: "k = b=c " gives "b=c".
std::string_view valueOf(std::string_view keyLine) {
    return trim(keyLine.substr(keyLine.find('=') + 1));
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    // from_chars takes no leading "+", so one is dropped, but not before "-", where "+-5" would
    // otherwise read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12x", "" and values out of the type's range all give
    // nothing.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Digits must start with 1-9 and print back unchanged: "Item12" gives 12, while "Item01", "Item0"
// and "Item+1" give nothing.
std::optional<int> listIndex(std::string_view key, std::string_view prefix) {
    if (!startsWithIgnoreCase(key, prefix))
        return std::nullopt;
    std::string_view digits = key.substr(prefix.size());
    if (digits.empty() || digits.front() < '1' || digits.front() > '9')
        return std::nullopt;
    auto number = parseNumber<int>(digits);
    if (!number || std::to_string(*number) != digits)
        return std::nullopt;
    return number;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool validSection(std::string_view name) {
    return !name.empty() && trim(name) == name && !hasLineBreak(name);
}

// A key "[a" with value "b]" would form the line "[a=b]", which reads back as a header.
bool validKey(std::string_view key) {
    return !key.empty() && trim(key) == key && !hasLineBreak(key) &&
           key.find('=') == std::string_view::npos && key.front() != ';' && key.front() != '[';
}

std::string withoutLineBreaks(std::string_view value) {
    std::string result(value);
    for (char& c : result) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return result;
}

} // namespace

IniFile::IniFile() {
    parse({});
}

IniFile::IniFile(std::filesystem::path path)
    : m_path(std::move(path)) {
    // The bytes are parsed whatever the status; a failure is only recorded, and it later keeps
    // UpdateFile from writing over the file.
    FileContents contents = readWholeFile(m_path);
    if (contents.status == FileContents::Status::Failed)
        m_readError = contents.error;
    parse(contents.bytes);
}

IniFile IniFile::fromText(std::string_view text) {
    IniFile file;
    file.parse(text);
    return file;
}

// The index points into the lines, so a copy is built afresh from the text.
IniFile::IniFile(const IniFile& other)
    : m_path(other.m_path)
    , m_readError(other.m_readError) {
    parse(other.text());
}

IniFile& IniFile::operator=(const IniFile& other) {
    if (this != &other) {
        m_path = other.m_path;
        m_readError = other.m_readError;
        parse(other.text());
    }
    return *this;
}

IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

void IniFile::parse(std::string_view text) {
    m_sections.clear();
    m_index.clear();
    m_newline = "\n";
    // The mark is kept out of the first line so a header right after it is still recognized, and
    // remembered for text().
    m_byteOrderMark = text.starts_with(byteOrderMark);
    if (m_byteOrderMark)
        text.remove_prefix(byteOrderMark.size());
    bool newlineSeen = false;
    Section* current = &m_sections.emplace_back();
    while (!text.empty()) {
        // Lines split only at LF, and a CR before it moves into the ending. A last line without LF
        // gets an empty ending, or "\r": "a=1\r\nb" gives endings "\r\n" and "".
        std::size_t end = text.find('\n');
        Line line;
        line.text = text.substr(0, end);
        line.ending = end == std::string_view::npos ? "" : "\n";
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.ending.insert(0, "\r");
        }
        // The first full ending, "\n" or "\r\n", is used for lines this object adds; with none,
        // "\n" stays.
        if (!newlineSeen && !line.ending.empty() && line.ending.back() == '\n') {
            m_newline = line.ending;
            newlineSeen = true;
        }
        // Each header, a repeat too, starts a new Section holding its header line; a repeat
        // becomes another part of the first one's index entry. A "[]" section is not indexed, so
        // its keys are unreachable.
        if (auto name = headerName(line.text)) {
            current = &m_sections.emplace_back(Section{std::string(*name), {}});
            if (!current->name.empty())
                m_index[current->name].parts.push_back(current);
        }
        current->lines.push_back(std::move(line));
        indexLine(*current, std::prev(current->lines.end()));
    }
}

void IniFile::indexLine(Section& section, std::list<Line>::iterator line) {
    if (section.name.empty())
        return;
    // try_emplace keeps an existing entry, so of repeated keys the first indexed counts. The
    // section's entry must already exist, as parse and sectionForWriting make it first.
    if (auto key = keyName(line->text))
        m_index.find(section.name)
            ->second.keys.try_emplace(std::string(*key), KeyLine{&section, line});
}

const IniFile::KeyLine* IniFile::find(std::string_view section, std::string_view key) const {
    auto index = m_index.find(section);
    if (index == m_index.end())
        return nullptr;
    auto found = index->second.keys.find(key);
    return found == index->second.keys.end() ? nullptr : &found->second;
}

bool IniFile::hasSection(std::string_view section) const {
    return m_index.find(section) != m_index.end();
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (const Section& section : m_sections) {
        auto index = m_index.find(section.name);
        // Only a section's first part is listed, so repeats are skipped; unnamed and "[]" sections
        // have no entry and never match.
        if (index != m_index.end() && index->second.parts.front() == &section)
            names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    auto index = m_index.find(section);
    if (index == m_index.end())
        return names;
    for (const Section* part : index->second.parts) {
        for (auto line = part->lines.begin(); line != part->lines.end(); ++line) {
            auto key = keyName(line->text);
            // A key is listed only on the line its entry points to, so each appears once, in file
            // order; the dereference relies on every key line of an indexed section having an
            // entry.
            if (key && &*index->second.keys.find(*key)->second.line == &*line)
                names.emplace_back(*key);
        }
    }
    return names;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const KeyLine* found = find(section, key);
    if (!found)
        return std::nullopt;
    return std::string(valueOf(found->line->text));
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    const KeyLine* found = find(section, key);
    return found ? parseNumber<int>(valueOf(found->line->text)).value_or(fallback) : fallback;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    const KeyLine* found = find(section, key);
    // Parsed as long long, so "2" and "-1" are true, "0" false and "yes" the fallback.
    auto number = found ? parseNumber<long long>(valueOf(found->line->text)) : std::nullopt;
    return number ? *number != 0 : fallback;
}

std::int32_t IniFile::readColor(std::string_view section, std::string_view key,
                                std::int32_t fallback) const {
    const KeyLine* found = find(section, key);
    return found ? parseNumber<std::int32_t>(valueOf(found->line->text)).value_or(fallback)
                 : fallback;
}

int IniFile::lastListIndex(const SectionIndex& index, std::string_view prefix) const {
    int last = 0;
    for (const auto& [key, line] : index.keys)
        last = std::max(last, listIndex(key, prefix).value_or(0));
    return last;
}

std::vector<std::string> IniFile::readList(std::string_view section,
                                           std::string_view prefix) const {
    std::vector<std::string> entries;
    auto index = m_index.find(section);
    if (index == m_index.end())
        return entries;
    std::string prefixText(prefix);
    // The count is the smallest of the stored Count, the highest numbered key present and
    // maxListLength. Example: Count=5 with keys 1, 2 and 4 gives four entries, the third empty; a
    // missing Count gives none.
    int count = std::min({readInteger(section, prefixText + "Count", 0),
                          lastListIndex(index->second, prefix), maxListLength});
    for (int i = 1; i <= count; ++i)
        entries.push_back(readString(section, prefixText + std::to_string(i)));
    return entries;
}

// A last line ending in a lone CR keeps it: only LF is added, so its text reads the same.
void IniFile::terminate(Line& line) {
    // A missing ending becomes the file's newline, so a line inserted after this one starts on its
    // own line.
    if (line.ending.empty())
        line.ending = m_newline;
    else if (line.ending == "\r")
        line.ending = "\r\n";
}

IniFile::SectionIndex& IniFile::sectionForWriting(std::string_view name) {
    auto found = m_index.find(name);
    if (found != m_index.end())
        return found->second;
    // The last section with lines gets its final line ended and, unless blank, a blank line after
    // it; empty sections are passed over, so an empty file just becomes "[S]" and a newline.
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (section->lines.empty())
            continue;
        Line& last = section->lines.back();
        terminate(last);
        if (!trim(last.text).empty())
            section->lines.push_back(Line{"", m_newline});
        break;
    }
    Section& section = m_sections.emplace_back(Section{std::string(name), {}});
    section.lines.push_back(Line{"[" + section.name + "]", m_newline});
    SectionIndex& index = m_index[section.name];
    index.parts.push_back(&section);
    return index;
}

void IniFile::appendLine(Section& section, std::list<Line>::iterator after, std::string text) {
    // Ending the previous line keeps the new one from joining it when that was the file's last
    // line.
    terminate(*after);
    auto line = section.lines.insert(std::next(after), Line{std::move(text), m_newline});
    indexLine(section, line);
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    if (!validSection(section) || !validKey(key))
        return false;
    std::string text = withoutLineBreaks(value);
    if (const KeyLine* found = find(section, key)) {
        std::string& line = found->line->text;
        // Only the text after the first "=" is replaced, keeping the key's spelling; an unchanged
        // value is left alone. A changed one loses any space after "=": "k = 1" becomes "k =2".
        if (valueOf(line) != text)
            line = line.substr(0, line.find('=') + 1) + text;
        return true;
    }
    Section& part = *sectionForWriting(section).parts.front();
    auto after = std::prev(part.lines.end());
    // A new key goes after the last key line of the first part, or right after its header, so
    // trailing comments and blank lines stay below: in "[S]", "k=1", "; c" it lands after "k=1".
    while (after != part.lines.begin() && !keyName(after->text))
        --after;
    appendLine(part, after, std::string(key) + "=" + text);
    return true;
}

bool IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    return writeString(section, key, std::to_string(value));
}

bool IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    return writeString(section, key, value ? "1" : "0");
}

bool IniFile::writeColor(std::string_view section, std::string_view key, std::int32_t value) {
    return writeString(section, key, std::to_string(value));
}

bool IniFile::writeList(std::string_view section, const std::vector<std::string>& entries,
                        std::string_view prefix) {
    std::string prefixText(prefix);
    // Both key forms are checked before anything is written, so a refused prefix writes nothing.
    if (!validSection(section) || !validKey(prefixText + "Count") || !validKey(prefixText + "1"))
        return false;
    writeInteger(section, prefixText + "Count", static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        writeString(section, prefixText + std::to_string(i + 1), entries[i]);
    // Stale keys are collected first because eraseKey erases from the map being walked; the
    // section exists, as the Count write made it. Example: five entries replaced by three writes
    // Count=3 and 1-3, then erases 4 and 5.
    std::vector<std::string> stale;
    for (const auto& [key, line] : m_index.find(section)->second.keys) {
        if (listIndex(key, prefix).value_or(0) > static_cast<int>(entries.size()))
            stale.push_back(key);
    }
    for (const std::string& key : stale)
        eraseKey(section, key);
    return true;
}

void IniFile::eraseSection(std::string_view section) {
    auto index = m_index.find(section);
    if (index == m_index.end())
        return;
    // Each part goes with its header line and every line under it, comments included.
    for (const Section* part : index->second.parts)
        m_sections.remove_if([part](const Section& s) { return &s == part; });
    m_index.erase(index);
}

void IniFile::eraseKey(std::string_view section, std::string_view key) {
    auto index = m_index.find(section);
    if (index == m_index.end())
        return;
    for (Section* part : index->second.parts) {
        part->lines.remove_if([key](const Line& line) {
            auto name = keyName(line.text);
            return name && equalsIgnoreCase(*name, key);
        });
    }
    auto found = index->second.keys.find(key);
    if (found != index->second.keys.end())
        index->second.keys.erase(found);
}

std::string IniFile::text() const {
    std::string result(m_byteOrderMark ? byteOrderMark : "");
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            result += line.text;
            result += line.ending;
        }
    }
    return result;
}

FileResult IniFile::UpdateFile() const {
    // A file with no path, as from fromText or the default constructor, or one that failed to
    // read, is never written.
    if (m_path.empty())
        return {false, "the file has no name"};
    if (!m_readError.empty())
        return {false, m_readError};
    return writeFileAtomically(m_path, text());
}

} // namespace kelrin
