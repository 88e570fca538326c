#include "base/AsciiCase.h"

#include <QColor>
