/*
 * Sets up and serves the interpreter tests on top of the session fixture. SetUp logs in, joins #a,
 * lets the reactor run, then drains what was sent, what #a shows and the events, so each test
 * starts with empty records. The helpers register commands that log to ran, write files into the
 * data folder, fill #a's nick list and advance time to empty the send queue.
 */
#include "InterpreterFixture.h"

#include "base/AtomicFile.h"
#include "ui/NickList.h"
#include "ui/TChildForm.h"

namespace kelrin::test {

void InterpreterTest::SetUp() {
    logIn();
    receive({":me!u@h JOIN :#a"});
    // Lets whatever the join scheduled run now, so it is drained below and never shows up in a
    // test's records.
    reactor.advance(1000);
    sent();
    shownIn("#a");
    events.take();
}

void InterpreterTest::recordCommand(const std::string& name) {
    interpreter().RegisterCommand(
        name, [this, name](TVarInfo&, const std::string&, const CommandText& params) {
            ran.push_back(name + " " + params.text());
        });
}

void InterpreterTest::writeAliases(const std::string& text) {
    writeDataFile("Aliases.kaf", text);
}

void InterpreterTest::writeDataFile(const std::string& name, const std::string& text) {
    // ASSERT_TRUE inside a void helper only returns from this helper, and the calling test goes
    // on.
    ASSERT_TRUE(writeFileAtomically(temp / name, text));
    reactor.advance(1);
}

void InterpreterTest::setNicks(const std::string& names, const std::string& selected) {
    NickList& nicks = session->FindWindow("#a")->Nicks();
    nicks.AddNames(names, session->PrefixChars());
    nicks.EndNames();
    // Nothing is selected when selected is empty or names no member.
    if (const NickListEntry* entry = nicks.Find(selected))
        nicks.Select(nicks.RowOf(*entry));
}

Lines InterpreterTest::sentAfterQueue() {
    reactor.advance(5000);
    return sent();
}

} // namespace kelrin::test
