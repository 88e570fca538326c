#pragma once

#include "interpreter/CommandText.h"
#include "interpreter/ExpansionHost.h"

namespace kelrin {

struct Expansion {
    CommandText line;
    bool halt = false; // a prompt was cancelled or a required value was empty: run nothing
};

// Replaces the identifiers of a command line in one pass over its words, then joins with
// "$+" and "$#", and handles the first $file, $readini, $dde and $read and every $?= prompt.
// Only code is read; every value goes in as literal text, so nothing put in is read again.
// A word written with "$$" is required: when its value is empty the line halts. An empty
// result leaves the line as it was. Throws CommandError when a file cannot be read.
Expansion ExpandIdentifiers(ExpansionHost& host, const CommandText& line);

} // namespace kelrin
