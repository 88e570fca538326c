#pragma once

#include <string>

namespace kelrin {

// What a console asks of the widget that shows it. Every call is a request; nothing the
// widget answers changes the console's decisions.
class ConsoleView {
public:
    virtual ~ConsoleView() = default;
    virtual void invalidate() = 0;        // repaint the client area
    virtual void scrollBarsChanged() = 0; // vertical or horizontal range or position changed
    virtual void setHandCursor(bool hand) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // A released selection, with its codes and without them; a view that offers both formats
    // takes this one.
    virtual void setClipboard(const std::string& text, const std::string& /*plainText*/) {
        setClipboardText(text);
    }
    // A font setting changed: update the fonts the measurer uses before the console measures.
    virtual void fontsChanged() = 0;
};

} // namespace kelrin
