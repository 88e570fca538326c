#include "base/AsciiCase.h"
#include "protocol/CommandTable.h"
#include "protocol/NumericTable.h"
#include "protocol/TZeZI.h"

namespace kelrin {

namespace {

bool callBackHalts(const TZeZI& engine, const std::string& line) {
    bool halt = false;
    if (engine.OnCallBack)
        engine.OnCallBack(line, halt);
    return halt;
}

// Marks the line as the one being handled for as long as its handling runs; handlers may
// hand the engine further lines from inside.
class CurrentLineScope {
public:
    CurrentLineScope(const ParsedLine*& current, const ParsedLine& line)
        : m_current(current)
        , m_previous(current) {
        m_current = &line;
    }
    ~CurrentLineScope() { m_current = m_previous; }
    CurrentLineScope(const CurrentLineScope&) = delete;
    CurrentLineScope& operator=(const CurrentLineScope&) = delete;

private:
    const ParsedLine*& m_current;
    const ParsedLine* m_previous;
};

} // namespace

// The tags come off first; a line without any word is ignored.
void TZeZI::ProcessLine(const std::string& Line) {
    const ParsedLine line(Line);
    if (line.empty())
        return;
    CurrentLineScope scope(m_currentLine, line);
    dispatch(line);
}

const ParsedLine& TZeZI::CurrentLine() const {
    static const ParsedLine none;
    return m_currentLine ? *m_currentLine : none;
}

// Any line whose second word is a non-negative number is a numeric reply, whatever its
// first word; an unprefixed PING is answered before anything else may halt the line.
void TZeZI::dispatch(const ParsedLine& line) {
    const std::string& text = line.text();
    fireEvent(OnRaw, text);
    LineContext context{*this, m_kept};
    if (line.isNumeric()) {
        if (!callBackHalts(*this, text))
            dispatchNumeric(context, line);
        return;
    }
    if (text.front() != ':' && equalsIgnoreCase(line.command(), "PING")) {
        const std::string token(line.restAfter(0));
        fireEvent(OnPing, token);
        SendLine("PONG " + token, false);
    }
    if (callBackHalts(*this, text))
        return;
    const std::string command(line.command());
    m_kept.lastCommand = command;
    fireEvent(OnCommand, command, line.nick(), line.address(), std::string(line.restAfter(0)));
    if (line.command() != "PONG")
        dispatchCommand(context, line);
}

} // namespace kelrin
