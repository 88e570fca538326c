#pragma once

#include "scripting/engine/ScriptLibrary.h"

namespace kelrin::script {

// The language's own run-time library: TObject, Exception, TStrings and TStringList, and the
// usual string, number and date routines (units System, SysUtils, Classes). A host adds its
// own names to the same library after these.
void registerRuntimeLibrary(Library& library);

void registerStringRoutines(Library& library);
void registerNumberRoutines(Library& library);
void registerDateRoutines(Library& library);
void registerFormat(Library& library);

// Format's reading of a pattern and its arguments, for host routines that format too.
std::string formatText(std::string_view pattern, const std::vector<Value>& args);

} // namespace kelrin::script
