#pragma once

#include "interpreter/CommandText.h"

#include <string_view>

namespace kelrin {

struct Substitution {
    CommandText line;
    bool missingRequired = false; // a "$$N" word had no value: nothing may run
};

// Fills an alias body line or an event entry with its parameters: the words "$N" and "$$N"
// become word N of params and "*N" everything from word N on (N = 0 counts as 1; only the
// digit after the mark is read, so "$12" and "$1," are word 1). Values keep what they are in
// params: what the user typed is code that the line's expansion reads, anything from
// elsewhere literal text; either way a value is never filled again. Words are cut at single
// spaces and joined again with one, empty ones dropped. Only the first word of params and the
// 512 characters after it are used.
Substitution SubstituteParams(const CommandText& line, const CommandText& params);

// Cuts text at code spaces into words and calls visit(at, length) for each, empty ones
// included, from the left.
template <class Visit>
void forEachCodeWord(const CommandText& text, Visit&& visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.findCode(' ', start);
        const std::size_t end = space == CommandText::npos ? text.size() : space;
        visit(start, end - start);
        if (space == CommandText::npos)
            return;
        start = space + 1;
    }
}

} // namespace kelrin
