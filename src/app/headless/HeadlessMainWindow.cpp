/*
 * Acts as the text front end's main window. It keeps the list of registered text windows, finds
 * one by printed name or as the main form's active window, asks the connection dialog as one typed
 * answer that is checked in a loop, and prints the links tree as indented lines under the links
 * caption. Register and Unregister keep the list that Find, Active and Windows read. Active finds
 * nothing until SetForm has given it the main form.
 */
#include "app/headless/HeadlessMainWindow.h"

#include "app/headless/AnsweredDialogs.h"
#include "app/headless/TextOutput.h"
#include "base/AsciiCase.h"
#include "base/WordSplitter.h"
#include "shell/TMainForm.h"

#include <algorithm>

namespace kelrin {

namespace {

// Joins the four fields with single spaces, so host h, port 6667, nick a and alternate b give "h
// 6667 a b"; an empty field leaves two spaces in a row.
std::string proposalText(const ConnectionChoice& choice) {
    return choice.Host + " " + choice.Port + " " + choice.Nick + " " + choice.AlternateNick;
}

// The words typed replace the proposed host, port, nick and alternate nick in that order;
// an empty answer takes the proposal as it is.
ConnectionChoice choiceFrom(const std::string& answer, ConnectionChoice choice) {
    // Pointers into the local copy let the loop fill the fields in order. Fewer words keep the
    // later fields as proposed, and words past the fourth are dropped. For example, answer "h2
    // 7000" on proposal "h 6667 a b" gives "h2 7000 a b".
    std::string* fields[] = {&choice.Host, &choice.Port, &choice.Nick, &choice.AlternateNick};
    WordSplitter words;
    std::string_view word = words.FirstWord(answer);
    for (std::string* field : fields) {
        if (word.empty())
            break;
        *field = word;
        word = words.NextWord();
    }
    return choice;
}

// Depth first: each node prints before its children, which are indented two more spaces. Hops and
// info are added only when either is non-empty, so name "a", hops "1" and info "x" print "a (1)
// x".
void printNodes(TextOutput& output, const std::vector<LinkNode>& nodes, const std::string& indent) {
    for (const LinkNode& node : nodes) {
        std::string line = indent + node.Name;
        if (!node.Hops.empty() || !node.Info.empty())
            line += " (" + node.Hops + ") " + node.Info;
        output.Line(LinksWindow::kCaption, 0, 0, line);
        printNodes(output, node.Children, indent + "  ");
    }
}

} // namespace

HeadlessMainWindow::HeadlessMainWindow(Reactor& reactor, TextOutput& output,
                                       AnsweredDialogs& dialogs)
    : m_output(output)
    , m_dialogs(dialogs)
    , m_monitor(reactor, output, [] { return std::string("*monitor"); }) {}

void HeadlessMainWindow::Register(TextWindow& window) {
    m_windows.push_back(&window);
}

void HeadlessMainWindow::Unregister(TextWindow& window) {
    std::erase(m_windows, &window);
}

// Returns the first match in registration order, or nullptr when no window has the name.
TextWindow* HeadlessMainWindow::Find(std::string_view name) const {
    for (TextWindow* window : m_windows) {
        if (equalsIgnoreCase(window->Name(), name))
            return window;
    }
    return nullptr;
}

// Finds the text window whose form is the main form's active form by comparing addresses. It
// returns null when there is no main form, no active form, or no registered window that owns that
// form.
TextWindow* HeadlessMainWindow::Active() const {
    const TKelrinForm* active = m_form ? m_form->ActiveWindow() : nullptr;
    if (!active)
        return nullptr;
    for (TextWindow* window : m_windows) {
        if (&window->Form() == active)
            return window;
    }
    return nullptr;
}

std::string HeadlessMainWindow::ActiveName() const {
    const TextWindow* active = Active();
    return active ? active->Name() : std::string();
}

// Without an OnClose handler, closing the main window does nothing.
void HeadlessMainWindow::closeMainWindow() {
    if (OnClose)
        OnClose();
}

// Each round offers the original proposal, not the rejected choice. A missing answer cancels with
// nullopt. An empty problem from the check accepts the choice; any other problem is shown as an
// error and the prompt is asked again.
std::optional<ConnectionChoice> HeadlessMainWindow::askConnection(const ConnectionChoice& proposed,
                                                                  const ConnectionCheck& check) {
    for (;;) {
        const std::optional<std::string> answer = m_dialogs.AskText(
            std::string(ConnectionDialog::kCaption), kConnectionPrompt, proposalText(proposed));
        if (!answer)
            return std::nullopt;
        const ConnectionChoice choice = choiceFrom(*answer, proposed);
        const std::string problem = check(choice);
        if (problem.empty())
            return choice;
        m_dialogs.ShowError(problem);
    }
}

// Prints the tree last stored by showTree; storing a tree prints nothing on its own.
void HeadlessMainWindow::showWindow() {
    printNodes(m_output, m_links, "");
}

} // namespace kelrin
