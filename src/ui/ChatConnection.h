#pragma once

#include <string_view>

namespace kelrin {

// The connection of a DCC chat window. The window owns it; destroying it closes its sockets.
class ChatConnection {
public:
    virtual ~ChatConnection() = default;
    // This side offered the chat and listens for the peer.
    virtual bool IsListener() const = 0;
    // A peer is connected that text can be written to.
    virtual bool Established() const = 0;
    // Writes the bytes as they are; nothing without an established peer.
    virtual void Send(std::string_view bytes) = 0;
};

} // namespace kelrin
