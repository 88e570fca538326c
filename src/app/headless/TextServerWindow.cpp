/*
 * Runs a server window in text: a TServerForm whose console lines print under "*" and the host,
 * with records for its opening, caption and closing. The constructor records "open" and registers
 * before the form exists. The destructor unregisters, frees the form, and records "close" last.
 */
#include "app/headless/TextServerWindow.h"

#include "app/headless/TextOutput.h"

namespace kelrin {

TextServerWindow::TextServerWindow(const SessionServices& services, HeadlessMainWindow& main,
                                   TextOutput& output, const TServerFormParams& params)
    : m_main(main)
    , m_output(output)
    , m_host(params.Host)
    , m_console(services.Loop, output, [this] { return Name(); }) {
    // With no form yet, the name comes from params.Host.
    m_output.Record(Name(), "open", {"server"});
    m_main.Register(*this);
    ServerWindowView& view = *this;
    m_form = std::make_unique<TServerForm>(services, m_console.console(), view, m_input, params);
}

// The window leaves the list before the session goes, so nothing finds it half gone.
TextServerWindow::~TextServerWindow() {
    const std::string name = Name();
    m_main.Unregister(*this);
    m_form.reset();
    m_output.Record(name, "close");
}

// Once the form exists, the name follows the socket's host, so host h prints as "*h".
std::string TextServerWindow::Name() const {
    return "*" + (m_form ? m_form->FSock().Host : m_host);
}

// Fills the input line and sends Enter, as typing would.
void TextServerWindow::Type(const std::string& line) {
    m_input.setText(line);
    m_form->Input().KeyDown(InputKey::Enter, false);
}

// Setting the same caption again prints no record.
void TextServerWindow::setCaption(const std::string& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_output.Record(Name(), "caption", {caption});
}

} // namespace kelrin
