#include "interpreter/ExpandIdentifiers.h"

#include "interpreter/ExpansionPasses.h"

namespace kelrin {

// A required value that is missing halts the line before anything is asked or read for it.
Expansion ExpandIdentifiers(ExpansionHost& host, const CommandText& line) {
    using namespace expansion;
    CommandText words;
    if (!expandWords(host, line, words))
        return {line, true};
    CommandText out = joinPlusMarks(words);
    dropTrailingSpace(out);
    out = joinChannelMarks(out);
    if (!chooseFile(host, out))
        return {line, true};
    readIni(host, out);
    askDde(host, out);
    if (!readLine(host, out) || !askPrompts(host, out))
        return {line, true};
    if (out.empty())
        return {line, false};
    return {std::move(out), false};
}

} // namespace kelrin
