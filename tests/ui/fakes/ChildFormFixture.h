#pragma once

#include "FakeChildHost.h"
#include "FakeDialogs.h"
#include "FakeInputLine.h"
#include "FakeMainWindow.h"
#include "FakeReactor.h"
#include "RecordingChildView.h"
#include "TemporaryFolder.h"
#include "config/Folders.h"
#include "display/CustomConsole.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "display/TextMeasurer.h"
#include "ui/ChildWindowServices.h"
#include "ui/TChildForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelrin::test {

// Six pixels a character, twelve a line.
class CharCountMeasurer : public TextMeasurer {
public:
    int textWidth(std::string_view utf8, TFontKind, TFontStyles) const override {
        return static_cast<int>(utf8.size()) * 6;
    }
    int textHeight(TFontKind, TFontStyles) const override { return 12; }
};

// A child window with fakes all round, in a data folder of its own holding the profile
// "default.kpf" (empty unless a test writes it before open()).
class ChildFormTest : public testing::Test {
protected:
    ChildFormTest();

    // Loads the profile into the host's settings and creates the window.
    TChildForm& open(const std::string& name, TWindowKind kind);
    void writeProfile(const std::string& text);
    // Every line the console holds, as added.
    std::vector<std::string> consoleLines() const;
    // Lists the members as one NAMES reply would, with the host's status symbols.
    void listNicks(const std::vector<std::string>& words);

    TemporaryFolder temp;
    Folders folders{temp.path(), temp.path()};
    std::filesystem::path profile = temp / "default.kpf";
    FakeReactor reactor;
    CharCountMeasurer measurer;
    TCustomConsole console{reactor, measurer};
    FakeMainWindow main;
    FakeDialogs dialogs;
    TNamedColors colors;
    TMessageFormats formats;
    LogFileTable logs{reactor};
    FakeChildHost host{folders};
    RecordingChildView view;
    FakeInputLine input;
    ChildWindowServices services{main, dialogs, dialogs, colors, formats, logs};
    std::unique_ptr<TChildForm> window;
};

} // namespace kelrin::test
