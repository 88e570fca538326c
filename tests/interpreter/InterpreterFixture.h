#pragma once

#include "SessionFixture.h"
#include "interpreter/TInterpreter.h"

#include <string>

namespace kelrin::test {

// A logged-in session with its interpreter, a channel #a and the alias file the profile
// names by default. Commands registered with recordCommand write "NAME params" to ran.
class InterpreterTest : public SessionTest {
protected:
    void SetUp() override;

    TInterpreter& interpreter() { return static_cast<TInterpreter&>(session->Interpreter()); }
    void recordCommand(const std::string& name);
    // Aliases.kaf in the data folder; it counts from the next lookup.
    void writeAliases(const std::string& text);
    void writeDataFile(const std::string& name, const std::string& text);
    // The members of #a as a NAMES reply lists them, the one named selected (if any)
    // selected in its nick list.
    void setNicks(const std::string& names, const std::string& selected = "");
    // Flushes the send queue and returns what was sent.
    Lines sentAfterQueue();

    Lines ran;
};

} // namespace kelrin::test
