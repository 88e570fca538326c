/*
 * Builds a parameter string and a command line from one fuzz input, then checks properties of
 * SubstituteParams and ExpandIdentifiers on them. checkExpansionInput splits the input and checks
 * the substitution. It then passes the filled line, and later the unfilled one, to checkExpansion.
 * checkExpansion expands against a fresh BoundedHost and checks the growth and whether any request
 * was made. Every check returns an empty string when it holds and a message when it does not, and
 * the first message found is returned.
 */
#include "ExpandFuzzCheck.h"

#include "interpreter/ExpandIdentifiers.h"
#include "interpreter/SubstituteParams.h"

namespace kelrin::test {

namespace {

// Short answers to everything, so that growth is the expander's own. Counts the requests.
class BoundedHost : public ExpansionHost {
public:
    std::string Audience() override { return "#ch"; }
    std::string Value(std::string_view name) override {
        // Whether a name has a value depends only on its first character compared with 'm', so
        // found and missing identifiers both occur.
        return !name.empty() && name.front() <= 'm' ? "val" : "";
    }
    std::optional<std::string> ChooseFile(std::string_view defaultPath, std::string_view) override {
        ++requests;
        return defaultPath.empty() ? std::nullopt : std::optional<std::string>("/f.txt");
    }
    std::string ReadIni(const NamedFile&, std::string_view, std::string_view,
                        std::string_view) override {
        ++requests;
        return "ini";
    }
    std::string Dde(std::string_view, std::string_view, std::string_view) override {
        ++requests;
        return "dde";
    }
    std::vector<std::string> ReadLines(const NamedFile& file) override {
        ++requests;
        if (file.name == "bad")
            throw CommandError("cannot read");
        return {"one", "two", ""};
    }
    std::size_t RandomIndex(std::size_t count) override { return count - 1; }
    std::optional<std::string> Prompt(std::string_view text) override {
        ++requests;
        return text.empty() ? std::nullopt : std::optional<std::string>("ans");
    }

    // Counts only ChooseFile, ReadIni, Dde, ReadLines and Prompt calls; Audience, Value and
    // RandomIndex are not counted.
    int requests = 0;
};

CommandText lineFrom(std::string_view input) {
    CommandText line;
    bool literal = false;
    for (char c : input) {
        // Byte 0x01 only flips the mode and is never added, so a line starts as code and each 0x01
        // switches between code and literal.
        if (c == '\x01')
            literal = !literal;
        else
            line.append(c, literal);
    }
    return line;
}

bool codeHasDollar(const CommandText& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '$' && !line.isLiteral(i))
            return true;
    }
    return false;
}

bool literalRunsComeFrom(const CommandText& line, std::string_view params,
                         std::string_view written) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (!line.isLiteral(i)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && line.isLiteral(i))
            ++i;
        const std::string_view run = std::string_view(line.text()).substr(start, i - start);
        if (params.find(run) == std::string_view::npos &&
            written.find(run) == std::string_view::npos)
            return false;
    }
    return true;
}

std::string checkExpansion(const CommandText& filled) {
    BoundedHost host;
    Expansion expansion;
    try {
        expansion = ExpandIdentifiers(host, filled);
    } catch (const CommandError&) {
        return {};
    }
    // No host answer is longer than six characters, hence the factor six; a filled line of 10
    // characters may expand to at most 6 * 10 + 16 = 76.
    if (expansion.line.size() > 6 * filled.size() + 16)
        return "expansion grew from " + std::to_string(filled.size()) + " to " +
               std::to_string(expansion.line.size());
    if (!codeHasDollar(filled) && host.requests != 0)
        return "a line without \"$\" in its code asked for something";
    return {};
}

} // namespace

std::string checkExpansionInput(std::string_view input) {
    if (input.empty())
        return {};
    // The first byte sets how many following bytes are parameters, capped at what remains; for
    // "\x03abc/x $1" that is 3, giving parameters "abc" and the line "/x $1".
    const std::size_t paramsSize = std::min<std::size_t>(input.front() % 64, input.size() - 1);
    const std::string_view params = input.substr(1, paramsSize);
    const CommandText line = lineFrom(input.substr(1 + paramsSize));

    const Substitution substitution = SubstituteParams(line, CommandText::literal(params));
    const CommandText& filled = substitution.line;
    // Allows one copy of the parameters per two characters of the line, plus one; a 4-character
    // line with 3 bytes of parameters may fill to 4 + 3 * 3 = 13.
    if (filled.size() > line.size() + (line.size() / 2 + 1) * params.size())
        return "substitution grew from " + std::to_string(line.size()) + " to " +
               std::to_string(filled.size());
    if (!literalRunsComeFrom(filled, params, line.text()))
        return "a literal run of the filled line is neither from the parameters nor the line";
    if (std::string problem = checkExpansion(filled); !problem.empty())
        return problem;

    const CommandText literal = CommandText::literal(line.text());
    BoundedHost host;
    if (!literal.empty() && !(ExpandIdentifiers(host, literal).line == literal))
        return "literal text was changed";
    return checkExpansion(line);
}

} // namespace kelrin::test
