#pragma once

#include "ChildFormFixture.h"
#include "ConsoleRecorder.h"
#include "ui/ChildWindowFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelrin::test {

// Child windows made of recording fakes, each console's lines recorded as they are added.
class RecordingWindows : public ChildWindowFactory {
public:
    struct Frame : ChildWindowFrame {
        Frame(RecordingWindows& owner, Reactor& reactor, TextMeasurer& measurer,
              const TNamedColors& colors);
        ~Frame() override;
        TChildForm& Form() override { return *form; }

        TCustomConsole console;
        ConsoleRecorder lines;
        RecordingChildView view;
        FakeInputLine input;
        RecordingWindows& owner;
        std::unique_ptr<TChildForm> form;
    };

    RecordingWindows(Reactor& reactor, const TNamedColors& colors)
        : m_reactor(reactor)
        , m_colors(colors) {}

    std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                        const ChildWindowServices& services,
                                                        const std::string& name,
                                                        TWindowKind kind) override;

    // The frame of a window still there, by its name as created.
    Frame* find(const std::string& name) const;
    // Names of the windows made, in order.
    std::vector<std::string> created;

private:
    Reactor& m_reactor;
    const TNamedColors& m_colors;
    CharCountMeasurer m_measurer;
    std::map<std::string, Frame*> m_frames;
};

} // namespace kelrin::test
