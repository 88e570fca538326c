/*
 * Sets up the shared CommandTest session. SetUp joins #c, records bob's address, opens his query
 * window and lists the session in the main window. It then drains every recording, so a test sees
 * only its own effects.
 */
#include "CommandFixture.h"

#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin::test {

void CommandTest::SetUp() {
    InterpreterTest::SetUp();
    join("#c", "@me @carl @dave bob");
    session->NoteAddress("bob", "u@p.q.r");
    session->ChildWindow("bob", "u@p.q.r", true);
    main.serverWindows = {session.get()};
    main.calls.clear();
    sent();
    shownAll();
}

void CommandTest::type(const std::string& window, const std::string& line) {
    interpreter().Execute(window, line, false);
}

Lines CommandTest::shownAll() {
    Lines all;
    for (const std::string& line : shown())
        all.push_back("* " + line);
    // Window names repeat in windows.created, so each is visited once in first-made order; take()
    // empties its frame, so the next call shows only newer lines.
    std::vector<std::string> names;
    for (const std::string& name : windows.created) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    for (const std::string& name : names) {
        if (RecordingWindows::Frame* frame = windows.find(name))
            for (const std::string& line : frame->lines.take())
                all.push_back(name + " " + line);
    }
    return all;
}

} // namespace kelrin::test
