#pragma once

#include "scripting/engine/ScriptLibrary.h"
#include "scripting/engine/ScriptValue.h"

#include <string>

namespace kelrin::script {

// An object of the class Exception or one derived from it: what raise throws and what
// "on E: Exception do" names, with its Message.
class ExceptionObject : public ScriptObject {
public:
    ExceptionObject(const ClassInfo& type, std::string message)
        : m_type(type)
        , m_message(std::move(message)) {}

    const ClassInfo& scriptClass() const override { return m_type; }
    const std::string& message() const { return m_message; }
    void setMessage(std::string message) { m_message = std::move(message); }

private:
    const ClassInfo& m_type;
    std::string m_message;
};

// Registers TObject (Free, ClassName), the root of every host class, and Exception
// (Create(Msg), Message).
void registerCoreClasses(Library& library);

} // namespace kelrin::script
