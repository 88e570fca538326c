#pragma once

#include "protocol/TZeZI.h"

#include <functional>
#include <string>

namespace kelrin {

// The text front end over one protocol engine: typed lines in, one printed line per thing
// that happens (events without words of their own as "OnName(arg|arg)"). "/server host[:port]"
// connects ("+" before the port asks for TLS), "/quit [message]" leaves, "/" and a command sends
// that command, anything else goes out as typed.
class HeadlessClient {
public:
    using Print = std::function<void(const std::string& line)>;

    HeadlessClient(TZeZI& engine, Print print, std::string nick);

    // False once the user has asked to leave.
    bool typed(const std::string& line);
    // Stdin has ended: leaves the server politely.
    void endOfInput();

private:
    void printEveryEvent();
    void assignEvents();
    void assignMessageEvents();
    void assignNumericEvents();
    void connectTo(const std::string& address);
    void leave(const std::string& message);

    TZeZI& m_engine;
    Print m_print;
    std::string m_nick;
};

} // namespace kelrin
