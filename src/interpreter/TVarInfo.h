#pragma once

#include <string>

namespace kelrin {

class TChildForm;
class TServerForm;
class TZeZI;

// The context of one command line, built afresh for each: what its identifiers read and
// its commands act on.
struct TVarInfo {
    std::string MyNick;   // $me
    std::string Nick;     // $nick: for a channel, the nick selected in its list, else " "
    std::string Network;  // $server
    std::string Audience; // $audience and the word "#"
    TServerForm& Session;
    TChildForm* Window = nullptr; // the channel, query or chat window of Audience, if any
    TZeZI& Connection;
};

} // namespace kelrin
