#include "InterpreterFixture.h"

#include "base/AtomicFile.h"

namespace kelrin::test {

void InterpreterTest::SetUp() {
    logIn();
    receive({":me!u@h JOIN :#a"});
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
    ASSERT_TRUE(writeFileAtomically(temp / name, text));
    reactor.advance(1);
}

void InterpreterTest::setNicks(const std::vector<std::string>& entries, int selected) {
    FakeNickList& nicks = windows.find("#a")->nicks;
    nicks.entries = entries;
    nicks.selected.clear();
    if (selected >= 0)
        nicks.selected.insert(static_cast<std::size_t>(selected));
}

Lines InterpreterTest::sentAfterQueue() {
    reactor.advance(5000);
    return sent();
}

} // namespace kelrin::test
