#pragma once

namespace kelrin {

// The service through which other programs on the desktop talk to the running client; it
// comes with its own part of the program.
class LocalIpcService {
public:
    virtual ~LocalIpcService() = default;
    virtual void Register() = 0;
    virtual void Release() = 0;
};

} // namespace kelrin
