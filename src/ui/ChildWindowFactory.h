#pragma once

#include "ui/WindowKind.h"

#include <memory>
#include <string>

namespace kelrin {

class ChildWindowHost;
class TChildForm;
struct ChildWindowServices;

// A child window as a front end makes it: the window logic with its picture (console, view,
// input line, nick list). Destroying the frame destroys the window.
class ChildWindowFrame {
public:
    virtual ~ChildWindowFrame() = default;
    virtual TChildForm& Form() = 0;
};

// Makes child windows for a server session: widgets in the windowed client, text in the
// headless one, recording fakes in tests.
class ChildWindowFactory {
public:
    virtual ~ChildWindowFactory() = default;
    virtual std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                                const ChildWindowServices& services,
                                                                const std::string& name,
                                                                TWindowKind kind) = 0;
};

} // namespace kelrin
