#pragma once

namespace kelrin {

// The ident server (RFC 1413) the main window runs while the program does, when the profile
// asks for it outside connections; the services folder brings it.
class IdentServer {
public:
    virtual ~IdentServer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace kelrin
