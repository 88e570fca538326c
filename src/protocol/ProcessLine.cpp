#include "base/AsciiCase.h"
#include "base/WordSplitter.h"
#include "protocol/CommandTable.h"
#include "protocol/Decimal.h"
#include "protocol/FireEvent.h"
#include "protocol/NumericTable.h"
#include "protocol/Prefix.h"
#include "protocol/TZeZI.h"

namespace kelrin {

namespace {

bool callBackHalts(const TZeZI& engine, const std::string& line) {
    bool halt = false;
    if (engine.OnCallBack)
        engine.OnCallBack(line, halt);
    return halt;
}

void answerPing(TZeZI& engine, const std::string& line) {
    WordSplitter words;
    words.FirstWord(line);
    const std::string token(words.RestText());
    fireEvent(engine.OnPing, token);
    engine.SendLine("PONG " + token, false);
}

} // namespace

// Any line whose second word is a non-negative number is a numeric reply, whatever its
// first word; an unprefixed PING is answered before anything else may halt the line.
void TZeZI::ProcessLine(const std::string& Line) {
    WordSplitter words;
    const std::string_view first = words.FirstWord(Line);
    const std::string_view second = words.NextWord();
    const int number = parseInt32(second).value_or(-1);
    fireEvent(OnRaw, Line);
    if (number >= 0) {
        if (callBackHalts(*this, Line))
            return;
        const Prefix prefix = splitPrefix(stripColon(first));
        NumericLine numeric{number, prefix.nick, prefix.address, words.NextWord(), {}};
        numeric.content = words.RestText();
        dispatchNumeric(*this, numeric);
        return;
    }
    if (equalsIgnoreCase(first, "PING"))
        answerPing(*this, Line);
    if (callBackHalts(*this, Line))
        return;

    CommandLine command{Line, {}, {}, {}, {}};
    if (!Line.empty() && Line.front() == ':') {
        const Prefix prefix = splitPrefix(first.substr(1));
        command.nick = prefix.nick;
        command.address = prefix.address;
        command.command = second;
        command.rest = words.RestText();
    } else {
        WordSplitter afterFirst;
        command.command = afterFirst.FirstWord(Line);
        command.rest = afterFirst.RestText();
    }
    LastCommand = command.command;
    fireEvent(OnCommand, command.command, command.nick, command.address, command.rest);
    if (command.command != "PONG")
        dispatchCommand(*this, command);
}

} // namespace kelrin
