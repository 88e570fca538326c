/*
 * Registers TObject under "System" as a root class, and Exception under "SysUtils" with TObject as
 * its parent. Exception's Create wraps its string argument in a new ExceptionObject, and Message
 * reads or replaces that text.
 */
#include "scripting/engine/ExceptionObject.h"

namespace kelrin::script {

void registerCoreClasses(Library& library) {
    ClassInfo& root = library.addClass("System", "TObject", nullptr);
    root.method("Free", {}, Type::Variant, [](HostCall&, ScriptObject& self) {
        self.free();
        return Value();
    });
    root.property("ClassName", Type::String, [](HostCall&, ScriptObject& self) {
        return Value::fromString(self.scriptClass().name());
    });
    ClassInfo& type = library.addClass("SysUtils", "Exception", &root);
    // Captures the registered Exception entry by reference, so each object made here reports that
    // entry as its class.
    type.classMethod("Create", {{Type::String}}, Type::Object, [&type](HostCall& call) {
        return Value::fromObject(new ExceptionObject(type, call.str(0)));
    });
    type.property(
        "Message", Type::String,
        [](HostCall&, ScriptObject& self) {
            return Value::fromString(static_cast<ExceptionObject&>(self).message());
        },
        [](HostCall&, ScriptObject& self, const Value& value) {
            static_cast<ExceptionObject&>(self).setMessage(value.string());
        });
}

} // namespace kelrin::script
