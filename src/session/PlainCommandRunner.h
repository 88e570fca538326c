#pragma once

#include "ui/CommandRunner.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class TServerForm;

// A session's command lines before it has an interpreter: what the interpreter does with
// text and with commands it does not know. Text is said to the window's channel or query and
// echoed there; "Cannot talk in a status window!" in the server window; a command goes to
// the server as "<word in lower case> <parameters>". Nothing is expanded.
class PlainCommandRunner : public CommandRunner {
public:
    explicit PlainCommandRunner(TServerForm& session)
        : m_session(session) {}

    void Execute(std::string_view window, std::string_view line, bool evaluate) override;
    void ExecuteInActiveWindow(std::string_view line) override;
    void ExecuteWithParams(std::string_view params, std::string_view window,
                           std::string_view text) override;

private:
    void runOne(std::string_view window, std::string_view line);
    void sendCommand(std::string_view line);
    void say(std::string_view window, std::string_view text);
    static std::string fillParams(std::string_view text, const std::vector<std::string>& words);

    TServerForm& m_session;
};

} // namespace kelrin
