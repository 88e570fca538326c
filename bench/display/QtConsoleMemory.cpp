// The console flood measured with real fonts.
#include "ConsoleFlood.h"
#include "gui/QtTextMeasurer.h"

#include <QGuiApplication>

namespace {

// Font files and shaping caches load on first use; they are the application's, not the
// buffer's, so they are in place before the first reading.
void warmUp(kelrin::QtTextMeasurer& measurer) {
    for (int kind = 0; kind < kelrin::kFontKindCount; ++kind) {
        for (kelrin::TFontStyles style = 0; style < 8; ++style)
            measurer.textWidth("warm up", static_cast<kelrin::TFontKind>(kind), style);
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace kelrin;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QtTextMeasurer measurer;
    warmUp(measurer);
    bench::runConsoleFlood(measurer);
}
