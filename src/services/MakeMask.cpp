/*
 * Builds address masks from a nick!user@host string. split cuts the address once into nick, user
 * and host, and cuts the host into its first label and the rest. MakeMask then glues those pieces
 * to fixed wildcard text according to the type. The parts are views into the caller's address, so
 * they must not outlive it; join and stem build the owned result.
 */
#include "services/MakeMask.h"

#include <initializer_list>
#include <utility>

namespace kelrin {

namespace {

struct AddressParts {
    std::string_view nick;
    std::string_view user;
    std::string_view host;
    std::string_view first;  // host up to its first "."
    std::string_view domain; // host after its first "."
};

// Splits at the first separator. Without one, the whole text is the second half, so a bare "host"
// gives an empty nick and an empty user.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
    std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {{}, text};
    return {text.substr(0, at), text.substr(at + 1)};
}

AddressParts split(std::string_view address) {
    AddressParts parts;
    auto [nick, rest] = splitAt(address, '!');
    auto [user, host] = splitAt(rest, '@');
    parts.nick = nick;
    parts.user = user;
    parts.host = host;
    // With no "." in the host, substr(0, npos) keeps the whole host as first and domain stays
    // empty, so type 1 of "bob!u@localhost" gives "*!u@localhost.".
    std::size_t dot = parts.host.find('.');
    parts.first = parts.host.substr(0, dot);
    if (dot != std::string_view::npos)
        parts.domain = parts.host.substr(dot + 1);
    return parts;
}

std::string stem(std::string_view host) {
    // Keeps the host through its last dot: "a.b.example.org" gives "a.b.example.*". A dotless host
    // gives just "*".
    std::size_t dot = host.rfind('.');
    if (dot == std::string_view::npos)
        return "*";
    return std::string(host.substr(0, dot + 1)) + "*";
}

std::string join(std::initializer_list<std::string_view> pieces) {
    std::string result;
    for (std::string_view piece : pieces)
        result += piece;
    return result;
}

} // namespace

std::string MakeMask(std::string_view address, int type) {
    AddressParts a = split(address);
    switch (type) {
    case 1:
        return join({"*!", a.user, "@", a.first, ".", a.domain});
    case 2:
        return join({"*!", a.user, "@*.", a.domain});
    case 3:
        return join({"*!*@", a.first, ".", a.domain});
    case 4:
        return join({a.nick, "!*@*.*"});
    case 5:
        return join({"*!*@*.", a.domain});
    case 6:
        return "*!*@" + stem(a.host);
    case 7:
        return join({"*!", a.user, "@*"});
    default:
        return std::string(address);
    }
}

} // namespace kelrin
