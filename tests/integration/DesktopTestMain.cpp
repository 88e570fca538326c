// The main of the windowed client's tests: a virtual X display when Xvfb is installed. The
// tests say why they skip when it is not, and fail when it is there but does not start.
#include "DesktopDisplay.h"
#include "XvfbDisplay.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace kelrin::test {

namespace {

std::unique_ptr<XvfbDisplay> display;
std::string displayProblem;

} // namespace

std::string desktopDisplayProblem() {
    if (!XvfbDisplay::available())
        return "skip: Xvfb is not installed (scripts/install-deps installs it)";
    return displayProblem;
}

} // namespace kelrin::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("FONTCONFIG_FILE", KELRIN_TEST_FONTS_CONF);
    using namespace kelrin::test;
    if (!GTEST_FLAG_GET(list_tests) && XvfbDisplay::available()) {
        try {
            display = std::make_unique<XvfbDisplay>();
            qputenv("DISPLAY", QByteArray::fromStdString(display->name()));
            qputenv("QT_QPA_PLATFORM", "xcb");
        } catch (const std::exception& error) {
            displayProblem = error.what();
        }
    }
    if (!display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    display.reset();
    return result;
}
