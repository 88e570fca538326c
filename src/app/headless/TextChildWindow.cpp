/*
 * Runs one child window in text: a TChildForm whose console lines print under Name() and whose
 * opening, caption, names and closing become records. The constructor records "open" and registers
 * with the main window before the form exists. The destructor unregisters first, frees the form,
 * and records "close" last. Nick list changes are merged into one posted "names" record per turn
 * of the reactor.
 */
#include "app/headless/TextChildWindow.h"

#include "app/headless/TextOutput.h"
#include "platform/Reactor.h"

namespace kelrin {

// wtNew and any kind not listed here print as "output".
std::string_view TextChildWindow::KindName(TWindowKind kind) {
    switch (kind) {
    case TWindowKind::wtChannel:
        return "channel";
    case TWindowKind::wtQuery:
        return "query";
    case TWindowKind::wtDCCChat:
        return "dccchat";
    case TWindowKind::wtMessage:
        return "message";
    case TWindowKind::wtNew:
        break;
    }
    return "output";
}

// m_name keeps only the part before the first '!', so "bob!u@h" gives "bob", while the form still
// gets the full name. The console asks Name() for every line, so lines follow renames.
TextChildWindow::TextChildWindow(Reactor& reactor, HeadlessMainWindow& main, TextOutput& output,
                                 ChildWindowHost& server, const ChildWindowServices& services,
                                 const std::string& name, TWindowKind kind)
    : m_reactor(reactor)
    , m_main(main)
    , m_output(output)
    , m_kind(kind)
    , m_name(name.substr(0, name.find('!')))
    , m_console(reactor, output, [this] { return Name(); }) {
    // m_form is still null here, so the name comes from m_name.
    m_output.Record(Name(), "open", {KindName(kind)});
    m_main.Register(*this);
    ChildWindowView& view = *this;
    m_form = std::make_unique<TChildForm>(server, services, m_console.console(), view, m_input,
                                          name, kind);
    m_form->Nicks().SetView(this);
}

// The name is taken before the reset because afterwards Name() falls back to m_name, which can
// differ from the form's name.
TextChildWindow::~TextChildWindow() {
    const std::string name = Name();
    m_main.Unregister(*this);
    m_form.reset();
    m_output.Record(name, "close");
}

// A chat with "bob" prints as "=bob"; a wtNew window prints its caption once it has one.
std::string TextChildWindow::Name() const {
    const std::string& name = m_form ? m_form->WindowName() : m_name;
    switch (m_kind) {
    case TWindowKind::wtDCCChat:
        return "=" + name;
    case TWindowKind::wtNew:
        return m_caption.empty() ? name : m_caption;
    default:
        return name;
    }
}

// Fills the input line and then sends Enter, so the form handles the line as if it had been typed.
void TextChildWindow::Type(const std::string& line) {
    m_input.setText(line);
    m_form->Input().KeyDown(InputKey::Enter, false);
}

// Setting the same caption again prints no record.
void TextChildWindow::setCaption(const std::string& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_output.Record(Name(), "caption", {caption});
}

// Only Normal and Maximized activate the form; other modes leave the active window as it is.
void TextChildWindow::showWindow(TShowMode mode) {
    if (mode == TShowMode::Normal || mode == TShowMode::Maximized)
        m_form->Activate();
}

// One record for all the changes of a turn of the loop, and none while a NAMES listing
// fills the list: a large channel would print its whole list for every member.
void TextChildWindow::nickListChanged(const NickListChange&) {
    if (!m_form->Nicks().Listing())
        namesChanged();
}

void TextChildWindow::nickListingEnded() {
    namesChanged();
}

// The pending flag allows one post per turn. The guard's token makes the posted task skip printing
// if the window was destroyed before the task runs.
void TextChildWindow::namesChanged() {
    if (m_namesPending)
        return;
    m_namesPending = true;
    m_reactor.post([this, token = m_guard.token()] {
        if (token.alive())
            printNames();
    });
}

// The flag is cleared first, so a change after this print schedules another one. Entries are
// joined by single spaces, so entries a and b give "a b".
void TextChildWindow::printNames() {
    m_namesPending = false;
    std::string names;
    m_form->Nicks().ForEach([&](const NickListEntry& entry) {
        if (!names.empty())
            names += ' ';
        names += entry.DisplayText();
    });
    m_output.Record(Name(), "names", {names});
}

// The session frees the window once it has left the table.
void TextChildWindow::closeWindow() {
    // If the form refuses to close, nothing happens.
    if (m_form->CanClose())
        m_form->Closing();
}

} // namespace kelrin
