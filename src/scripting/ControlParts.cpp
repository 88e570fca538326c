/*
 * Items, Lines and control parts reach the control they wrap through control(), which throws a
 * script RuntimeError naming the class once that control has been freed.
 */
#include "scripting/ControlParts.h"

namespace kelrin {

namespace {

ScriptControl& alive(const script::Ref<ScriptControl>& control) {
    if (control->freed())
        throw script::RuntimeError("Object of class " + control->scriptClass().name() +
                                   " used after it was freed");
    return *control;
}

} // namespace

ScriptControl& ControlStrings::control() const {
    return alive(m_control);
}

ScriptControl& ControlPart::control() const {
    return alive(m_control);
}

} // namespace kelrin
