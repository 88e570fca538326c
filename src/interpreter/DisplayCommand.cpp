// DISPLAY: text printed in a window, in a colour of its own, without sending anything.
#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "display/Links.h"
#include "interpreter/CommandWords.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <array>
#include <optional>

namespace kelrin::commands {

namespace {

constexpr std::array<TColor, 16> kDisplayColors = {
    rgb(0xFF, 0xFF, 0xFF), rgb(0x00, 0x00, 0x00), rgb(0x00, 0x00, 0x80), rgb(0x00, 0x80, 0x00),
    rgb(0xFF, 0x00, 0x00), rgb(0x80, 0x00, 0x00), rgb(0x80, 0x00, 0x80), rgb(0x80, 0x80, 0x00),
    rgb(0xFF, 0xFF, 0x00), rgb(0x00, 0xFF, 0x00), rgb(0x00, 0x80, 0x80), rgb(0x00, 0xFF, 0xFF),
    rgb(0x00, 0x00, 0xFF), rgb(0xFF, 0x00, 0xFF), rgb(0x80, 0x80, 0x80), rgb(0xC0, 0xC0, 0xC0),
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "\d" is colour d; "\xd" is 10 + d whatever x is, and beyond 15 the window text colour. The
// code and one space after it leave the text.
std::optional<TColor> takeColor(std::string& text) {
    if (text.size() < 2 || text[0] != '\\' || !isDigit(text[1]))
        return std::nullopt;
    const bool two = text.size() > 2 && isDigit(text[2]);
    const int number = two ? 10 + (text[2] - '0') : text[1] - '0';
    std::size_t length = two ? 3 : 2;
    if (length < text.size() && text[length] == ' ')
        ++length;
    text.erase(0, length);
    return number < 16 ? kDisplayColors[static_cast<std::size_t>(number)] : clWindowText;
}

TCustomConsole* consoleOf(TKelrinForm* window) {
    if (auto* child = dynamic_cast<TChildForm*>(window))
        return &child->Console();
    if (auto* server = dynamic_cast<TServerForm*>(window))
        return &server->Console();
    return nullptr;
}

// "> name" picks the window; a name no window has goes back into the text.
TCustomConsole& targetOf(const TVarInfo& info, std::string& text) {
    TServerForm& session = info.Session;
    CommandWords words(text);
    if (words.Next() != ">") {
        TCustomConsole* active = consoleOf(session.Services().Main.ActiveWindow());
        return active ? *active : session.Console();
    }
    const std::string name = words.Next();
    const std::string rest(words.Rest());
    TCustomConsole* named = nullptr;
    if (equalsIgnoreCase(name, session.Data().Network))
        named = &session.Console();
    else if (TChildForm* window = session.FindWindow(name))
        named = &window->Console();
    if (named) {
        text = rest;
        return *named;
    }
    text = "> " + name + " " + rest;
    return info.Window ? info.Window->Console() : session.Console();
}

} // namespace

void display(TInterpreter&, TVarInfo& info, const CommandText& params) {
    std::string text = params.text();
    TCustomConsole& console = targetOf(info, text);
    const std::optional<TColor> color = takeColor(text);
    if (text.empty())
        return;
    const std::string marked = MarkLinks(text, info.Session.Settings().Hyperlinks.Handler);
    if (color)
        console.AddBmp(99, *color, marked);
    else
        console.AddFg(info.Session.Color(NamedColor::clOutputFg), marked);
}

} // namespace kelrin::commands
