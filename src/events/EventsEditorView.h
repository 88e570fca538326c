#pragma once

namespace kelrin {

// The "Automated Events & Controls" window as its logic sees it.
class EventsEditorView {
public:
    // Levels were added, removed or renamed: rebuild the level list.
    virtual void levelsChanged() = 0;
    // Another level is selected or its masks changed: show its masks and entries.
    virtual void selectionChanged() = 0;
    virtual void close() = 0;
};

} // namespace kelrin
