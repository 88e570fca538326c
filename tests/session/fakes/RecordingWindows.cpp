/*
 * Builds each child window from a frame of recording fakes and keeps a name index of the frames
 * that are alive. Each frame removes itself from that index when it is destroyed.
 */
#include "RecordingWindows.h"

namespace kelrin::test {

RecordingWindows::Frame::Frame(RecordingWindows& windows, Reactor& reactor, TextMeasurer& measurer,
                               const TNamedColors& colors)
    : console(reactor, measurer)
    , lines(console, colors)
    , owner(windows) {}

RecordingWindows::Frame::~Frame() {
    // Removes by pointer, not by name. If a later window of the same name overwrote this frame's
    // entry, that later entry stays.
    std::erase_if(owner.m_frames, [this](const auto& entry) { return entry.second == this; });
    form.reset();
}

std::unique_ptr<ChildWindowFrame>
RecordingWindows::CreateChildWindow(ChildWindowHost& server, const ChildWindowServices& services,
                                    const std::string& name, TWindowKind kind) {
    auto frame = std::make_unique<Frame>(*this, m_reactor, m_measurer, m_colors);
    frame->form = std::make_unique<TChildForm>(server, services, frame->console, frame->view,
                                               frame->input, name, kind);
    // Keyed by the name the form itself reports, not by the name argument.
    const std::string& windowName = frame->form->WindowName();
    created.push_back(windowName);
    m_frames[windowName] = frame.get();
    return frame;
}

RecordingWindows::Frame* RecordingWindows::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

} // namespace kelrin::test
