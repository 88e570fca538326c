// The unit PILScript's window functions: controls of script windows read and changed by
// number of attribute, list functions counting from 1, event commands, files.
#include "base/AtomicFile.h"
#include "scripting/ScriptContext.h"
#include "scripting/Toolkit.h"
#include "scripting/engine/StringsObject.h"
#include "session/TServerForm.h"

#include <filesystem>

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::Type;
using script::Value;

// Every function registered below is put under this unit name.
constexpr std::string_view kUnit = "PILScript";
constexpr script::Param kObject{Type::Object};
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};

// Returns nullptr when the argument is nil or is not a control; each function below checks for
// that and returns its own neutral result rather than failing.
ScriptControl* controlArg(HostCall& call, std::size_t index = 0) {
    return call.objectAs<ScriptControl>(index);
}

bool isList(const ScriptControl& control) {
    return control.Kind() == GadgetKind::ListBox || control.Kind() == GadgetKind::ComboBox;
}

// True only for a control whose gadget holds a list of lines; a null control is false, so callers
// can pass controlArg's result straight in.
bool holdsLines(const ScriptControl* control) {
    return control && control->Gadget().lines;
}

// A list position from 1; one outside the list is an error of the script.
std::size_t position(const ScriptControl& control, std::int64_t index, bool allowEnd) {
    // count is taken as signed so that the comparison with index, which may be zero or negative,
    // stays correct.
    const auto count = static_cast<std::int64_t>(control.Lines().size());
    // allowEnd lets the position one past the last line through, for inserting at the end; for
    // example, with three lines, index 4 gives 3 when allowEnd is set and throws when it is not,
    // and index 0 always throws.
    if (index < 1 || index > count + (allowEnd ? 1 : 0))
        throw script::RuntimeError("List index " + std::to_string(index) + " out of range 1.." +
                                   std::to_string(count));
    return static_cast<std::size_t>(index - 1);
}

// Attributes are numbered 1 to 14; any other number reads as 0. Readings of the toggles give 1 or
// 0.
int attribute(const ScriptControl& c, int which) {
    switch (which) {
    case 1:
    case 2:
        return controlColor(c, which);
    case 3:
        return c.Align();
    case 4:
        return c.Alignment();
    case 5:
        // For a form, attribute 5 reads its border, the same value as attribute 12; for other
        // controls it reads the border style.
        return c.Kind() == GadgetKind::Form ? c.FormBorder() : c.BorderStyle();
    case 6:
        return c.Enabled();
    case 7:
        return c.Visible();
    case 8:
        return c.Checked();
    case 9:
        return c.IsDefault();
    case 10:
        return c.IsCancel();
    case 11:
        return c.FormStyle();
    case 12:
        return c.FormBorder();
    case 13:
        return c.Center();
    case 14:
        return c.AutoSize();
    default:
        return 0;
    }
}

// Sets an attribute the control's kind has; 1 when it was set, 0 when ignored.
int setAttribute(ScriptControl& c, int which, std::int32_t value) {
    // The kind decides which attributes can be set: 1 to 7 apply to every control, the rest only
    // to forms, check boxes and radio buttons, buttons or images.
    const bool form = c.Kind() == GadgetKind::Form;
    const bool checkable = c.Kind() == GadgetKind::CheckBox || c.Kind() == GadgetKind::RadioButton;
    const bool button = c.Kind() == GadgetKind::Button;
    const bool image = c.Kind() == GadgetKind::Image;
    switch (which) {
    case 1:
        c.SetColor(value);
        return 1;
    case 2:
        c.SetFontColor(value);
        return 1;
    case 3:
        // SetLayout and SetStyle take several values at once, so each case passes the current
        // values of the others back to keep them unchanged.
        c.SetLayout(value, c.Alignment(), c.BorderStyle());
        return 1;
    case 4:
        c.SetLayout(c.Align(), value, c.BorderStyle());
        return 1;
    case 5:
        if (form)
            c.SetStyle(c.FormStyle(), value);
        else
            c.SetLayout(c.Align(), c.Alignment(), value);
        return 1;
    case 6:
        c.SetEnabled(value != 0);
        return 1;
    case 7:
        c.SetVisible(value != 0);
        return 1;
    case 8:
        // A value of any nonzero number counts as true for the toggles.
        return checkable ? (c.SetChecked(value != 0), 1) : 0;
    case 9:
        return button ? (c.SetButtons(value != 0, c.IsCancel()), 1) : 0;
    case 10:
        return button ? (c.SetButtons(c.IsDefault(), value != 0), 1) : 0;
    case 11:
        return form ? (c.SetStyle(value, c.FormBorder()), 1) : 0;
    case 12:
        return form ? (c.SetStyle(c.FormStyle(), value), 1) : 0;
    case 13:
        // SetPicture also takes the picture and the other flags, which are read back so that only
        // the centring or sizing flag changes.
        return image ? (c.SetPicture(c.Picture(), value != 0, c.AutoSize(), c.Stretch()), 1) : 0;
    case 14:
        return image ? (c.SetPicture(c.Picture(), c.Center(), value != 0, c.Stretch()), 1) : 0;
    default:
        return 0;
    }
}

void registerWindows(Library& library) {
    library.function(kUnit, "DestroyWindow", {kObject}, Type::Variant, [](HostCall& call) {
        // A nil or non-control argument is ignored rather than raising an error.
        if (ScriptControl* control = controlArg(call))
            control->Destroy();
        return Value();
    });
    library.function(kUnit, "GetWindowAttr", {kObject, kInteger}, Type::Integer,
                     [](HostCall& call) {
                         const ScriptControl* control = controlArg(call);
                         // A missing control reads as 0 for every attribute, just as an unknown
                         // attribute number does.
                         return integer(control ? attribute(*control, call.integer(1)) : 0);
                     });
    library.function(
        kUnit, "setwindowattr", {kObject, kInteger, kInteger}, Type::Integer, [](HostCall& call) {
            ScriptControl* control = controlArg(call);
            // Returns setAttribute's 1 or 0, and 0 when there is no control, so a script can tell
            // whether the attribute applied.
            return integer(control ? setAttribute(*control, call.integer(1), call.integer(2)) : 0);
        });
    library.function(kUnit, "getwindowtext", {kObject}, Type::String, [](HostCall& call) {
        const ScriptControl* control = controlArg(call);
        return text(control ? controlText(*control) : std::string());
    });
    library.function(kUnit, "setwindowtext", {kObject, kString}, Type::Integer, [](HostCall& call) {
        ScriptControl* control = controlArg(call);
        if (!control)
            return integer(0);
        setControlText(*control, call.str(1));
        return integer(1);
    });
    library.function(kUnit, "setevent", {kObject, kInteger, kString}, Type::Integer,
                     [](HostCall& call) {
                         ScriptControl* control = controlArg(call);
                         const int which = call.integer(1);
                         // Only event numbers 1 and 2 are accepted; anything else returns 0 and
                         // sets nothing.
                         if (!control || (which != 1 && which != 2))
                             return integer(0);
                         control->SetEventCommand(which, call.str(2));
                         return integer(1);
                     });
    library.function(kUnit, "navigateweb", {kObject, kString}, Type::Variant, [](HostCall& call) {
        ScriptControl* control = controlArg(call);
        // Controls of any other kind ignore the address.
        if (control && control->Kind() == GadgetKind::WebBrowser)
            control->SetAddress(call.str(1));
        return Value();
    });
}

void registerLists(Library& library) {
    library.function(kUnit, "listappend", {kObject, kString}, Type::Integer, [](HostCall& call) {
        ScriptControl* control = controlArg(call);
        // -1 means the control holds no lines.
        if (!holdsLines(control))
            return integer(-1);
        // The line's index counts from 0, and that same number is returned: the first line
        // appended to an empty list gives 0.
        const std::size_t at = control->Lines().size();
        control->InsertLine(at, call.str(1));
        return integer(static_cast<long long>(at));
    });
    library.function(kUnit, "listclear", {kObject}, Type::Boolean, [](HostCall& call) {
        ScriptControl* control = controlArg(call);
        if (!holdsLines(control))
            return boolean(false);
        control->SetLines({});
        return boolean(true);
    });
    library.function(kUnit, "listcount", {kObject}, Type::Integer, [](HostCall& call) {
        const ScriptControl* control = controlArg(call);
        // Controls without lines count as 0.
        return integer(holdsLines(control) ? static_cast<long long>(control->Lines().size()) : 0);
    });
    library.function(kUnit, "listdelete", {kObject, kInteger}, Type::Variant, [](HostCall& call) {
        if (ScriptControl* control = controlArg(call); holdsLines(control))
            control->RemoveLine(position(*control, call.whole(1), false));
        return Value();
    });
    library.function(kUnit, "listget", {kObject, kInteger}, Type::String, [](HostCall& call) {
        const ScriptControl* control = controlArg(call);
        if (!holdsLines(control))
            return text({});
        // The index counts from 1 and must name an existing line; a control without lines gives an
        // empty string instead.
        return text(control->Lines()[position(*control, call.whole(1), false)]);
    });
    library.function(kUnit, "listinsert", {kObject, kInteger, kString}, Type::Boolean,
                     [](HostCall& call) {
                         ScriptControl* control = controlArg(call);
                         if (!holdsLines(control))
                             return boolean(false);
                         // The index may be one past the last line, which appends; for example,
                         // with two lines, index 3 adds a third.
                         control->InsertLine(position(*control, call.whole(1), true), call.str(2));
                         return boolean(true);
                     });
    library.function(kUnit, "listsearch", {kObject, kString}, Type::Integer, [](HostCall& call) {
        const ScriptControl* control = controlArg(call);
        if (!holdsLines(control))
            return integer(0);
        const std::vector<std::string>& lines = control->Lines();
        // Lines are compared whole and exactly; the first match gives its position from 1, and 0
        // means no match or no lines.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == call.str(1))
                return integer(static_cast<long long>(i) + 1);
        }
        return integer(0);
    });
    library.function(kUnit, "listselection", {kObject}, Type::Integer, [](HostCall& call) {
        const ScriptControl* control = controlArg(call);
        // Only list boxes and combo boxes have a selection; the index counts from 0, so one is
        // added to give a position from 1, and other controls read 0.
        return integer(control && isList(*control) ? control->ItemIndex() + 1 : 0);
    });
    library.function(
        kUnit, "listsetselection", {kObject, kInteger}, Type::Variant, [](HostCall& call) {
            if (ScriptControl* control = controlArg(call); control && isList(*control))
                control->SetItemIndex(static_cast<int>(position(*control, call.whole(1), false)));
            return Value();
        });
}

void registerFiles(Library& library) {
    library.function(kUnit, "loadfromfile", {kObject, kString}, Type::Boolean, [](HostCall& call) {
        ScriptControl* control = controlArg(call);
        // The name is resolved through the session's folder settings before any check.
        const std::filesystem::path file =
            sessionOf(call).Settings().folders().resolve(call.str(1));
        std::error_code error;
        // The error_code overload does not throw, so a path whose existence cannot be checked
        // counts as missing.
        const bool existed = std::filesystem::exists(file, error);
        // A missing control or file gives false without raising an error.
        if (!control || !existed)
            return boolean(existed && control);
        if (control->Kind() == GadgetKind::Image) {
            // An image takes the resolved path as its picture, keeping its centring, sizing and
            // stretch flags, and is not read here.
            control->SetPicture(file.string(), control->Center(), control->AutoSize(),
                                control->Stretch());
            return boolean(true);
        }
        if (!holdsLines(control))
            return boolean(false);
        const FileContents contents = readWholeFile(file);
        // Only a failed read raises an error; otherwise the contents are split into lines that
        // replace the control's current ones.
        if (contents.status == FileContents::Status::Failed)
            throw script::RuntimeError(contents.error);
        control->SetLines(script::splitLines(contents.bytes));
        return boolean(true);
    });
    library.function(kUnit, "savetofile", {kObject, kString}, Type::Boolean, [](HostCall& call) {
        const ScriptControl* control = controlArg(call);
        const std::filesystem::path file =
            sessionOf(call).Settings().folders().resolve(call.str(1));
        std::error_code error;
        // Existence is checked before writing, so the result tells whether a file that was already
        // there got replaced: a new file still gets written, but the result is false.
        const bool existed = std::filesystem::exists(file, error);
        if (!holdsLines(control))
            return boolean(false);
        std::string whole;
        // Every line gets CRLF after it, the last one too; for example, lines a and b give a CRLF
        // b CRLF, and an empty list writes an empty file.
        for (const std::string& line : control->Lines())
            whole += line + "\r\n";
        if (const FileResult written = writeFileAtomically(file, whole); !written)
            throw script::RuntimeError(written.error);
        return boolean(existed);
    });
}

} // namespace

void registerWindowFunctions(Library& library) {
    registerWindows(library);
    registerLists(library);
    registerFiles(library);
}

} // namespace kelrin
