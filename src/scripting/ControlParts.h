#pragma once

#include "scripting/ScriptControl.h"
#include "scripting/engine/StringsObject.h"

namespace kelrin {

// The items of a list or combo box, or the lines of a memo, rich edit or console, as the
// TStrings of its Items or Lines: changing them changes the control.
class ControlStrings : public script::StringsObject {
public:
    ControlStrings(const script::ClassInfo& type, ScriptControl& control)
        : StringsObject(type)
        , m_control(&control) {}

    std::size_t count() const override { return control().Lines().size(); }
    std::string get(std::size_t index) const override { return control().Lines()[index]; }
    void set(std::size_t index, const std::string& text) override {
        control().SetLine(index, text);
    }
    void insert(std::size_t index, const std::string& text) override {
        control().InsertLine(index, text);
    }
    void remove(std::size_t index) override { control().RemoveLine(index); }
    void clear() override { control().SetLines({}); }

private:
    ScriptControl& control() const;

    script::Ref<ScriptControl> m_control;
};

// Font and Picture (and a picture's Bitmap): parts of a control that scripts reach through a
// property, each changing the control it belongs to.
class ControlPart : public script::ScriptObject {
public:
    ControlPart(const script::ClassInfo& type, ScriptControl& control)
        : m_type(type)
        , m_control(&control) {}

    const script::ClassInfo& scriptClass() const override { return m_type; }
    ScriptControl& control() const;

private:
    const script::ClassInfo& m_type;
    script::Ref<ScriptControl> m_control;
};

} // namespace kelrin
