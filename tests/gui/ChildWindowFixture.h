/*
 * Base fixture for child-window tests. It owns a temporary data folder, a fake reactor, main
 * window, dialogs and host, plus colours, default message formats and a log table, and bundles
 * them into the services a ChildWindow needs. open() writes the profile text and loads it into the
 * host's settings, then builds, sizes and shows the window and processes pending events.
 */
#pragma once

#include "FakeChildHost.h"
#include "FakeDialogs.h"
#include "FakeMainWindow.h"
#include "FakeReactor.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "config/Folders.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "gui/ChildWindow.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace kelrin::test {

// A shown child window over the fakes of its session, main window and dialogs, in a data
// folder of its own.
class ChildWindowTest : public testing::Test {
protected:
    ChildWindowTest() { formats.SetDefaults(); }
    // window is a QPointer, so data() is null once the window has been deleted, for example after
    // deleteClosed(); deleting null does nothing.
    ~ChildWindowTest() override { delete window.data(); }

    ChildWindow& open(const std::string& name, TWindowKind kind,
                      const std::string& profileText = {}) {
        EXPECT_TRUE(writeFileAtomically(profile, profileText).ok);
        host.settings.Load(profile);
        window = new ChildWindow(reactor, host, services, name, kind);
        window->resize(640, 360);
        window->show();
        QApplication::processEvents();
        return *window;
    }
    // Runs the deletion a close asked for.
    static void deleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TemporaryFolder temp;
    // Members are built in declaration order, so folders, the fakes and logs exist before host and
    // services, which are given references to them.
    Folders folders{temp.path(), temp.path()};
    std::filesystem::path profile = temp / "default.kpf";
    FakeReactor reactor;
    FakeMainWindow main;
    FakeDialogs dialogs;
    TNamedColors colors;
    TMessageFormats formats;
    LogFileTable logs{reactor};
    FakeChildHost host{folders};
    ChildWindowServices services{main, dialogs, dialogs, colors, formats, logs};
    QPointer<ChildWindow> window;
};

} // namespace kelrin::test
