#pragma once

#include <memory>

namespace kelrin {

class TServerForm;
struct SessionServices;
struct TServerFormParams;

// A server window as a front end makes it: the session with its picture. Destroying the frame
// destroys the window.
class ServerWindowFrame {
public:
    virtual ~ServerWindowFrame() = default;
    virtual TServerForm& Session() = 0;
};

// Makes server windows: widgets in the windowed client, text in the headless one, recording
// fakes in tests.
class ServerWindowFactory {
public:
    virtual ~ServerWindowFactory() = default;
    virtual std::unique_ptr<ServerWindowFrame>
    CreateServerWindow(const SessionServices& services, const TServerFormParams& params) = 0;
};

} // namespace kelrin
