#pragma once

#include "scripting/FormText.h"
#include "scripting/engine/ScriptEngine.h"

#include <optional>
#include <string>
#include <vector>

namespace kelrin {

class TScriptMod;

// A unit's form from its form text. It is made through the classes and properties scripts
// use, so a form text and a script that builds the same window agree; the objects go to the
// module as the windows a script makes do. What cannot be made is left out with an error line
// "file(line): ...": an object of an unknown class with everything inside it, a property
// value that is not of the property's type, an event naming no procedure of the unit. A
// property its class does not have is passed over: form texts carry many that only matter
// to the toolkit they were drawn with.
class LoadedForm : public script::UnitForm {
public:
    LoadedForm(TScriptMod& module, std::string file, FormText text);

    const std::vector<std::string>& names() const override { return m_names; }
    const std::string& formClass() const override { return m_text.form->className; }
    std::vector<script::Value> make(script::Engine& engine,
                                    const FindProcedure& procedure) override;
    script::Value form() const override { return m_form; }
    void made(script::Engine& engine) override;

private:
    struct Made {
        std::string name;
        script::Value value;
    };
    // A property set once every object is there: one naming another object, or a selection
    // that needs the items after it.
    struct Deferred {
        script::Ref<script::ScriptObject> target;
        const script::Member* member;
        const FormProperty* property;
        std::string owner;
    };
    class Making;

    void collectNames(const FormObject& object);
    void error(int line, const std::string& message) const;

    TScriptMod& m_module;
    std::string m_file;
    FormText m_text;
    std::vector<std::string> m_names;
    std::vector<Made> m_made;
    script::Value m_form;
    script::Value m_onCreate;
};

} // namespace kelrin
