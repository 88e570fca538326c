/*
 * Supplies a fixed list of raw protocol lines for parser benchmarks, plus a helper that gives the
 * engine's events a do-nothing handler. The lines live in a function-local static that is built on
 * the first call and shared with later callers by const reference. assignNoOpHandlers passes
 * forEachEvent a lambda that overwrites each slot it is handed, so a handler set earlier on those
 * slots is replaced.
 */
#include "BusyChannelTraffic.h"

namespace kelrin::bench {

const std::vector<std::string>& busyChannelLines() {
    // As a function-local static, the list is initialised once, even with concurrent first calls
    // under C++11, and lives until program exit. Callers may therefore keep the returned
    // reference.
    static const std::vector<std::string> lines = {
        ":alice!~alice@host-81-2-69-142.example.net PRIVMSG #linux :anyone know how to fix grub "
        "after the update?",
        ":bob!bob@user/bob PRIVMSG #linux :boot a live usb, chroot and run grub-install again",
        ":carol!~c@2001:db8::42 PRIVMSG #linux :or use the rescue entry in the firmware menu",
        ":dave!dave@gateway/web/irccloud.com/x-abcdef PRIVMSG #linux :thanks!",
        ":erin!~erin@erin.users.example.org JOIN #linux",
        ":alice!~alice@host-81-2-69-142.example.net PRIVMSG #linux :\x01"
        "ACTION tries that\x01",
        ":frank!frank@203.0.113.9 PRIVMSG me :hi, got a minute?",
        ":bob!bob@user/bob NOTICE me :your build finished",
        ":carol!~c@2001:db8::42 PRIVMSG #linux :kernel 6.8 changed the default scheduler",
        ":gina!~gina@198.51.100.23 PART #linux :see you",
        ":ChanServ!ChanServ@services. MODE #linux +o erin",
        ":dave!dave@gateway/web/irccloud.com/x-abcdef PRIVMSG #linux :is wayland still broken "
        "with that driver?",
        ":irc.example.net 353 me = #linux :@ChanServ +alice bob carol dave erin frank gina hank",
        ":irc.example.net 366 me #linux :End of /NAMES list.",
        ":irc.example.net 332 me #linux :Linux help | be patient | no pastes, use a paste site",
        ":irc.example.net 333 me #linux alice!~alice@host 1700000000",
        ":hank!hank@hank.example.com QUIT :Ping timeout: 240 seconds",
        ":alice!~alice@host-81-2-69-142.example.net PRIVMSG #linux :works now, thanks bob",
        ":frank!frank@203.0.113.9 PRIVMSG me :\x01VERSION\x01",
        ":irc.example.net 372 me :- Welcome to the example network, please read the rules",
        ":erin!~erin@erin.users.example.org NICK :erin_away",
        ":irc.example.net 311 me bob bob user/bob * :Bob Example",
        ":irc.example.net 312 me bob irc.example.net :Example server",
        ":irc.example.net 317 me bob 42 1700000000 :seconds idle, signon time",
        ":irc.example.net 318 me bob :End of /WHOIS list.",
        ":irc.example.net 322 me #linux 1234 :Linux help",
        ":carol!~c@2001:db8::42 PRIVMSG #linux :try journalctl -b -1 to see the last boot",
        ":bob!bob@user/bob PRIVMSG #linux :and dmesg for the kernel messages",
        ":irc.example.net 005 me CHANTYPES=# PREFIX=(ov)@+ NETWORK=Example :are supported",
        "PING :irc.example.net",
    };
    return lines;
}

void assignNoOpHandlers(TZeZI& engine) {
    // The generic lambda accepts any arguments, so one body fits every slot whatever its handler's
    // signature. Each slot still holds a callable, so raising an event makes a real call.
    forEachEvent(engine, [](std::string_view, auto& slot) { slot = [](auto&&...) {}; });
}

} // namespace kelrin::bench
