#include "BusyChannelTraffic.h"

namespace kelrin::bench {

const std::vector<std::string>& busyChannelLines() {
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

void assignNoOpHandlers(TZeZI& e) {
    using S = const std::string&;
    e.OnServerError = [](S) {};
    e.OnSend = [](S) {};
    e.OnRaw = [](S) {};
    e.OnCallBack = [](S, bool&) {};
    e.OnPing = [](S) {};
    e.OnCommand = [](S, S, S, S) {};
    e.OnServerMsg = [](S) {};
    e.OnPrivMsg = [](S, S, S, S) {};
    e.OnNotice = [](S, S, S) {};
    e.OnAction = [](S, S, S, S) {};
    e.OnSound = [](S, S, S, S) {};
    e.OnDCC = [](S, S, S) {};
    e.OnCTCPRequest = [](S, S, S, S) {};
    e.OnCTCPReply = [](S, S, S, S) {};
    e.OnJoin = [](S, S, S) {};
    e.OnPart = [](S, S, S, S) {};
    e.OnKick = [](S, S, S, S, S) {};
    e.OnQuit = [](S, S, S) {};
    e.OnNick = [](S, S, S) {};
    e.OnChannelMode = [](S, S, S, S) {};
    e.OnUserMode = [](S) {};
    e.OnInvite = [](S, S, S) {};
    e.OnKill = [](S, S, S) {};
    e.OnTopicChange = [](S, S, S) {};
    e.OnLoggedIn = [](S, S) {};
    e.OnNumeric = [](int, S, S, S) {};
    e.OnError = [](int, S) {};
    e.OnInfo = [](S) {};
    e.OnWhoIS = [](S) {};
    e.OnWho = [](S) {};
    e.OnNames = [](S, S) {};
    e.OnNamesEnd = [](S, S) {};
    e.OnTopic = [](S, S) {};
    e.OnTopicInfo = [](S, S, const DateTime&) {};
    e.OnChanModeIs = [](S, S) {};
    e.OnMOTD = [](S) {};
    e.OnMOTDEnd = [](S) {};
    e.OnListBegin = [] {};
    e.OnList = [](S) {};
    e.OnListEnd = [] {};
    e.OnIRCX = [](S, S) {};
    e.OnIRCXError = [](S, S) {};
}

} // namespace kelrin::bench
