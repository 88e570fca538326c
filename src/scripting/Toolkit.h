#pragma once

#include "scripting/ScriptControl.h"
#include "scripting/engine/ScriptEngine.h"

#include <cstdint>
#include <string>

namespace kelrin {

// A new control of the module that runs the call, inside parent when one is given.
script::Value newControl(script::HostCall& call, GadgetKind kind, ScriptControl* parent);

// Runs a control's click procedure now, as Click does in the middle of a script.
void clickNow(script::HostCall& call, ScriptControl& control);

// What a control's text is: a caption, an edit's text, a list's or memo's lines joined with
// CR LF, a browser's address; and setting it.
std::string controlText(const ScriptControl& control);
void setControlText(ScriptControl& control, const std::string& text);
// Its background (1) or font (2) colour, the system colour its kind has until one is set.
std::int32_t controlColor(const ScriptControl& control, int which);

void registerToolkitControls(script::Library& library);
void registerToolkitForms(script::Library& library);
void registerToolkitMenus(script::Library& library);
void registerWindowFunctions(script::Library& library);

} // namespace kelrin
