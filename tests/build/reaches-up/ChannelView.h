#pragma once

#include "base/AsciiCase.h"
#include "session/TServerForm.h"
