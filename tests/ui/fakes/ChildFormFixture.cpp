/*
 * Implements the child window fixture's helpers. The tests call writeProfile first, then open,
 * which loads that profile and creates the window from the fakes. listNicks and consoleLines feed
 * and read the created window and its console.
 */
#include "ChildFormFixture.h"

#include "base/AtomicFile.h"

namespace kelrin::test {

// Message formats start from their defaults, so output does not depend on any profile.
ChildFormTest::ChildFormTest() {
    formats.SetDefaults();
}

// Writes the whole profile in one step and fails the test if the write does not succeed.
void ChildFormTest::writeProfile(const std::string& text) {
    EXPECT_TRUE(writeFileAtomically(profile, text).ok);
}

// The profile is loaded here, so writeProfile must come first. Each call replaces any earlier
// window.
TChildForm& ChildFormTest::open(const std::string& name, TWindowKind kind) {
    host.settings.Load(profile);
    window = std::make_unique<TChildForm>(host, services, console, view, input, name, kind);
    return *window;
}

// Joins the words with spaces, as in one NAMES reply, then ends the listing so that a later call
// starts a new one.
void ChildFormTest::listNicks(const std::vector<std::string>& words) {
    std::string names;
    for (const std::string& word : words)
        names += word + " ";
    window->Nicks().AddNames(names, host.prefixes);
    window->Nicks().EndNames();
}

// Copies each console line in order, from the first to the last.
std::vector<std::string> ChildFormTest::consoleLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < console.LineCount(); ++i)
        lines.emplace_back(console.Lines(i));
    return lines;
}

} // namespace kelrin::test
