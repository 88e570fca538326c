#pragma once

#include "RecordingGadgets.h"
#include "SessionFixture.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptServices.h"

#include <memory>
#include <string>

namespace kelrin::test {

// A session whose script host is the program's, with the client's library, recording script
// windows and a small statement budget.
class ScriptTest : public SessionTest {
protected:
    ScriptTest();

    // A file of the Scripts folder.
    void writeScript(const std::string& name, const std::string& text);
    // The alias file with these "[NAME]:body" entries, bodies with line breaks.
    void writeStoredScripts(const std::vector<std::pair<std::string, std::string>>& scripts);
    // Types a command line into the server window; parameters are literal text, as an
    // event's values are.
    void command(const std::string& line, const std::string& literalParams = {});

    std::unique_ptr<script::Library> library = BuildClientLibrary();
    RecordingGadgets gadgets;
    ScriptServices scriptServices{*library, gadgets, script::EngineLimits{1'000'000, 200, 50}};
};

} // namespace kelrin::test
