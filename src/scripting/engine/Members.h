#pragma once

#include "scripting/engine/Ast.h"

namespace kelrin::script {

// The object a value refers to, alive; nil, a freed object or another kind is an error.
ScriptObject& liveObject(const Value& value);

// Reading and writing a host object's members with arguments from the script.
Value readProperty(Frame& frame, const Member& member, ScriptObject& object, const Exprs& args,
                   Position at);
void writeProperty(Frame& frame, const Member& member, ScriptObject& object, const Exprs& args,
                   const Value& value, Position at);
Value invokeMethod(Frame& frame, const Member& member, ScriptObject& object, const Exprs& args,
                   Position at);
// obj[i]: the class's default property, read (value null) or written.
Value defaultProperty(Frame& frame, ScriptObject& object, const Exprs& indices, const Value* value,
                      Position at);

} // namespace kelrin::script
