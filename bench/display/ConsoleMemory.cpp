// The console flood with a fixed-width measurer: the model's own cost, without fonts.
#include "ConsoleFlood.h"
#include "MixedIrcText.h"

int main() {
    kelrin::bench::FixedWidthMeasurer measurer;
    kelrin::bench::runConsoleFlood(measurer);
}
