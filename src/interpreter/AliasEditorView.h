#pragma once

namespace kelrin {

// The "Aliases" window as its logic sees it.
class AliasEditorView {
public:
    // Entries or files were added, removed, renamed or reordered: rebuild the tree.
    virtual void entriesChanged() = 0;
    // Another entry or file is selected, or its text was replaced: show editorText().
    virtual void selectionChanged() = 0;
    virtual void close() = 0;
};

} // namespace kelrin
