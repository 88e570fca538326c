/*
 * Fills a library with the language's run-time library by calling each part's registration in
 * turn, core classes first.
 */
#include "scripting/engine/RuntimeLibrary.h"

#include "scripting/engine/ExceptionObject.h"
#include "scripting/engine/StringsObject.h"

namespace kelrin::script {

void registerRuntimeLibrary(Library& library) {
    registerCoreClasses(library);
    registerStringLists(library);
    registerStringRoutines(library);
    registerNumberRoutines(library);
    registerDateRoutines(library);
    registerFormat(library);
}

} // namespace kelrin::script
