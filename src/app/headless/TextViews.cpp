/*
 * Builds a console on the reactor and forwards each added line to the output, under the name the
 * callback returns at that moment; m_printing holds the attachment.
 */
#include "app/headless/TextViews.h"

#include "app/headless/TextOutput.h"

namespace kelrin {

TextConsole::TextConsole(Reactor& reactor, TextOutput& output, std::function<std::string()> name)
    : m_console(reactor, m_measurer)
    , m_printing(m_console.OnLineAdded.attach(
          [&output, name = std::move(name)](int glyph, TColor color, std::string_view text) {
              output.Line(name(), glyph, color, text);
          })) {}

} // namespace kelrin
