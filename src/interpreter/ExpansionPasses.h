#pragma once

#include "interpreter/CommandText.h"
#include "interpreter/ExpansionHost.h"

#include <initializer_list>
#include <string_view>
#include <vector>

// The passes of ExpandIdentifiers, in the order it runs them.
namespace kelrin::expansion {

// Pass 1: each word to its value, joined with single spaces. False when a required word
// ("$$name") gave nothing.
bool expandWords(ExpansionHost& host, const CommandText& line, CommandText& out);
// Passes 2 to 4: "$+" joins its neighbours, one trailing space goes, "$#" joins "#" to the
// next word.
CommandText joinPlusMarks(const CommandText& line);
void dropTrailingSpace(CommandText& line);
CommandText joinChannelMarks(const CommandText& line);
// Passes 5 to 8 on the first occurrence of each; pass 9 on every prompt. False halts.
bool chooseFile(ExpansionHost& host, CommandText& line);
void readIni(ExpansionHost& host, CommandText& line);
void askDde(ExpansionHost& host, CommandText& line);
bool readLine(ExpansionHost& host, CommandText& line);
bool askPrompts(ExpansionHost& host, CommandText& line);

// A word that later passes handle, as found in the line: "$read" or "$$read".
struct Token {
    std::size_t at = CommandText::npos;
    std::size_t end = CommandText::npos;
    bool required = false;
    bool found() const { return at != CommandText::npos; }
};
// The first place where code spells one of names, or the name after "$$" instead of "$",
// followed by the end of the line or one of endChars. Joining marks may have put text in
// front of it.
Token findToken(const CommandText& line, std::initializer_list<std::string_view> names,
                std::string_view endChars = " ");
// Up to count words after position at, each after one code space; at moves past them.
std::vector<CommandText> takeWords(const CommandText& line, std::size_t& at, std::size_t count);
// The line with [at, end) replaced by value as literal text.
CommandText replaced(const CommandText& line, std::size_t at, std::size_t end,
                     std::string_view value);

} // namespace kelrin::expansion
