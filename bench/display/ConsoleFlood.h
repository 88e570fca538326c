#pragma once

#include "display/TextMeasurer.h"

namespace kelrin::bench {

// Adds a million mixed lines to a console that keeps 5000 and wraps them at 480 pixels, then
// prints the rate lines were added at and the resident memory per kept line (the much longer
// history Lines keeps included), the figure last.
void runConsoleFlood(TextMeasurer& measurer);

} // namespace kelrin::bench
