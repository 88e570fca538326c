#pragma once

#include "display/Color.h"

#include <array>

namespace kelrin {

// The two 16-colour tables that colour codes index.
enum class T4bitColor { mIRCColor, PIRCHColor };

using TPalette = std::array<TColor, 16>;

const TPalette& paletteOf(T4bitColor theme);

} // namespace kelrin
