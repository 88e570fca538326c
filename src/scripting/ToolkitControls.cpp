// The control classes of the units StdCtrls and ExtCtrls (and the designer's TCard,
// TTextScroller, TRichEdit and TWebBrowser): what generated form code and scripts set on them.
#include "scripting/ControlParts.h"
#include "scripting/ScriptContext.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptServices.h"
#include "scripting/TScriptMod.h"
#include "scripting/Toolkit.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"

namespace kelrin {

namespace {

using script::ClassInfo;
using script::HostCall;
using script::Library;
using script::ScriptObject;
using script::Type;
using script::Value;

// Casts without any check, so it relies on every member registered through these helpers being
// called only on objects built as ScriptControl, as newControl builds them.
ScriptControl& controlOf(ScriptObject& self) {
    return static_cast<ScriptControl&>(self);
}

// Adapts a getter and setter that take a control to the engine's HostCall form. When set is empty
// the setter stays default-constructed, which is how the read-only properties below are
// registered.
void property(ClassInfo& type, std::string name, Type valueType,
              std::function<Value(ScriptControl&)> get,
              std::function<void(ScriptControl&, const Value&)> set = {}) {
    script::Member::Setter setter;
    if (set)
        setter = [set](HostCall&, ScriptObject& self, const Value& value) {
            set(controlOf(self), value);
        };
    type.property(
        std::move(name), valueType,
        [get](HostCall&, ScriptObject& self) { return get(controlOf(self)); }, std::move(setter));
}

// Registers a method with no parameters that returns an empty Variant once the action has run on
// the control.
void method(ClassInfo& type, std::string name, std::function<void(ScriptControl&)> run) {
    type.method(std::move(name), {}, Type::Variant, [run](HostCall&, ScriptObject& self) {
        run(controlOf(self));
        return Value();
    });
}

// An event is a Routine-typed property whose value is kept in the control's handler slot for the
// given event, so reading it returns whatever routine was last assigned.
void event(ClassInfo& type, std::string name, ScriptControl::Event which) {
    property(
        type, std::move(name), Type::Routine,
        [which](ScriptControl& control) { return control.Handler(which); },
        [which](ScriptControl& control, const Value& value) { control.SetHandler(which, value); });
}

// Narrows whatever whole() yields to 32 bits, so integer property setters take values in the int32
// range.
std::int32_t number(const Value& value) {
    return static_cast<std::int32_t>(value.whole());
}

// Each bounds setter reads back the three bounds it does not change and passes all four to
// SetBounds. For example, setting Left to 10 on a control at (5, 6, 100, 50) calls SetBounds(10,
// 6, 100, 50).
void registerPlacement(ClassInfo& type) {
    property(
        type, "Parent", Type::Object,
        [](ScriptControl& control) { return Value::fromObject(control.Parent()); },
        [](ScriptControl& control, const Value& value) {
            // A nil value or an object that is not a control both become a null parent here.
            control.SetParent(dynamic_cast<ScriptControl*>(value.object()));
        });
    property(
        type, "Left", Type::Integer, [](ScriptControl& c) { return integer(c.Left()); },
        [](ScriptControl& c, const Value& v) {
            c.SetBounds(number(v), c.Top(), c.Width(), c.Height());
        });
    property(
        type, "Top", Type::Integer, [](ScriptControl& c) { return integer(c.Top()); },
        [](ScriptControl& c, const Value& v) {
            c.SetBounds(c.Left(), number(v), c.Width(), c.Height());
        });
    property(
        type, "Width", Type::Integer, [](ScriptControl& c) { return integer(c.Width()); },
        [](ScriptControl& c, const Value& v) {
            c.SetBounds(c.Left(), c.Top(), number(v), c.Height());
        });
    property(
        type, "Height", Type::Integer, [](ScriptControl& c) { return integer(c.Height()); },
        [](ScriptControl& c, const Value& v) {
            c.SetBounds(c.Left(), c.Top(), c.Width(), number(v));
        });
    // ClientWidth and ClientHeight read and write the same values as Width and Height, with
    // nothing subtracted for borders.
    property(
        type, "ClientWidth", Type::Integer, [](ScriptControl& c) { return integer(c.Width()); },
        [](ScriptControl& c, const Value& v) {
            c.SetBounds(c.Left(), c.Top(), number(v), c.Height());
        });
    property(
        type, "ClientHeight", Type::Integer, [](ScriptControl& c) { return integer(c.Height()); },
        [](ScriptControl& c, const Value& v) {
            c.SetBounds(c.Left(), c.Top(), c.Width(), number(v));
        });
    // Align, Alignment and the non-form BorderStyle all share SetLayout. Each setter passes the
    // current values of the other two so they are kept.
    property(
        type, "Align", Type::Integer, [](ScriptControl& c) { return integer(c.Align()); },
        [](ScriptControl& c, const Value& v) {
            c.SetLayout(number(v), c.Alignment(), c.BorderStyle());
        });
    property(
        type, "Alignment", Type::Integer, [](ScriptControl& c) { return integer(c.Alignment()); },
        [](ScriptControl& c, const Value& v) {
            c.SetLayout(c.Align(), number(v), c.BorderStyle());
        });
}

void registerLook(Library& library, ClassInfo& type) {
    // Caption and Text below share controlText and setControlText, so on any control both names
    // read and write the same thing.
    property(
        type, "Name", Type::String, [](ScriptControl& c) { return text(c.Name()); },
        [](ScriptControl& c, const Value& v) { c.SetName(v.string()); });
    property(
        type, "Caption", Type::String, [](ScriptControl& c) { return text(controlText(c)); },
        [](ScriptControl& c, const Value& v) { setControlText(c, v.string()); });
    property(
        type, "Text", Type::String, [](ScriptControl& c) { return text(controlText(c)); },
        [](ScriptControl& c, const Value& v) { setControlText(c, v.string()); });
    property(
        type, "Color", Type::Integer, [](ScriptControl& c) { return integer(controlColor(c, 1)); },
        [](ScriptControl& c, const Value& v) { c.SetColor(number(v)); });
    // Dereferenced without a check: TFont must already be in the library, which
    // registerToolkitControls ensures by calling registerParts before registerControl.
    const ClassInfo& font = *library.findClass("TFont");
    // Every read makes a new ControlPart bound to this control. Font.Color therefore reads and
    // writes the control's own font colour, not a separate font object.
    property(type, "Font", Type::Object,
             [&font](ScriptControl& c) { return Value::fromObject(new ControlPart(font, c)); });
    property(
        type, "BorderStyle", Type::Integer,
        [](ScriptControl& c) {
            // A form keeps its border in FormBorder, changed through SetStyle together with its
            // FormStyle. Every other kind keeps it in the layout triple.
            return integer(c.Kind() == GadgetKind::Form ? c.FormBorder() : c.BorderStyle());
        },
        [](ScriptControl& c, const Value& v) {
            if (c.Kind() == GadgetKind::Form)
                c.SetStyle(c.FormStyle(), number(v));
            else
                c.SetLayout(c.Align(), c.Alignment(), number(v));
        });
    property(
        type, "Enabled", Type::Boolean, [](ScriptControl& c) { return boolean(c.Enabled()); },
        [](ScriptControl& c, const Value& v) { c.SetEnabled(v.boolean()); });
    property(
        type, "Visible", Type::Boolean, [](ScriptControl& c) { return boolean(c.Visible()); },
        [](ScriptControl& c, const Value& v) { c.SetVisible(v.boolean()); });
}

void registerControl(Library& library, ClassInfo& type) {
    registerPlacement(type);
    registerLook(library, type);
    method(type, "Show", [](ScriptControl& c) { c.Show(); });
    method(type, "Hide", [](ScriptControl& c) { c.Hide(); });
    // Does nothing when the control has no view yet.
    method(type, "SetFocus", [](ScriptControl& c) {
        if (c.View())
            c.View()->activate();
    });
    // Registered directly rather than through method() because clickNow needs the HostCall to
    // reach the engine.
    type.method("Click", {}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        clickNow(call, controlOf(self));
        return Value();
    });
    property(type, "ControlCount", Type::Integer,
             [](ScriptControl& c) { return integer(static_cast<long long>(c.Children().size())); });
    // The index is checked against the current children. For example, with 3 children, Controls[3]
    // or Controls[-1] raises "Control index 3 out of range" (or -1) instead of reading past the
    // vector.
    type.indexedProperty(
        "Controls", {{Type::Integer}}, Type::Object, [](HostCall& call, ScriptObject& self) {
            const std::vector<ScriptControl*>& children = controlOf(self).Children();
            const std::int32_t index = call.integer(0);
            if (index < 0 || index >= static_cast<std::int32_t>(children.size()))
                throw script::RuntimeError("Control index " + std::to_string(index) +
                                           " out of range");
            return Value::fromObject(children[static_cast<std::size_t>(index)]);
        });
    type.method("FindComponent", {{Type::String}}, Type::Object,
                [](HostCall& call, ScriptObject& self) {
                    // Looks the name up through the control's own component search and wraps
                    // whatever it returns.
                    return Value::fromObject(controlOf(self).component(call.str(0)));
                });
    // Hint and ShowHint share SetHint, and each setter passes the other's current value.
    property(
        type, "Hint", Type::String, [](ScriptControl& c) { return text(c.Hint()); },
        [](ScriptControl& c, const Value& v) { c.SetHint(v.string(), c.ShowHint()); });
    property(
        type, "ShowHint", Type::Boolean, [](ScriptControl& c) { return boolean(c.ShowHint()); },
        [](ScriptControl& c, const Value& v) { c.SetHint(c.Hint(), v.boolean()); });
    event(type, "OnClick", ScriptControl::Event::Click);
    event(type, "OnDblClick", ScriptControl::Event::DoubleClick);
    event(type, "OnChange", ScriptControl::Event::Change);
}

// TFont, TPicture and TBitmap objects are all ControlPart instances wrapping a control. Their
// members act on that control rather than holding state of their own.
void registerParts(Library& library, const ClassInfo& root) {
    ClassInfo& font = library.addClass("Graphics", "TFont", &root);
    font.property(
        "Color", Type::Integer,
        [](HostCall&, ScriptObject& self) {
            // Colour slot 2 is the font colour; controlColor gives the kind's system colour until
            // one is set.
            return integer(controlColor(static_cast<ControlPart&>(self).control(), 2));
        },
        [](HostCall&, ScriptObject& self, const Value& value) {
            static_cast<ControlPart&>(self).control().SetFontColor(number(value));
        });
    ClassInfo& picture = library.addClass("Graphics", "TPicture", &root);
    ClassInfo& bitmap = library.addClass("Graphics", "TBitmap", &root);
    // Picture and Bitmap share one LoadFromFile. It resolves the file name against the session's
    // configured folders, then sets the picture while keeping the control's current Center,
    // AutoSize and Stretch.
    for (ClassInfo* type : {&picture, &bitmap}) {
        type->method("LoadFromFile", {{Type::String}}, Type::Variant,
                     [](HostCall& call, ScriptObject& self) {
                         ScriptControl& control = static_cast<ControlPart&>(self).control();
                         control.SetPicture(
                             sessionOf(call).Settings().folders().resolve(call.str(0)).string(),
                             control.Center(), control.AutoSize(), control.Stretch());
                         return Value();
                     });
    }
    // Returns a TBitmap part over the same control, so Picture.Bitmap.LoadFromFile and
    // Picture.LoadFromFile load into the same image.
    picture.property("Bitmap", Type::Object, [&bitmap](HostCall&, ScriptObject& self) {
        return Value::fromObject(
            new ControlPart(bitmap, static_cast<ControlPart&>(self).control()));
    });
}

void linesProperty(Library& library, ClassInfo& type, std::string name) {
    // TStrings must already be registered, or this dereference fails. Each read of the property
    // returns a new ControlStrings bound to the control's lines.
    const ClassInfo& strings = *library.findClass("TStrings");
    property(type, std::move(name), Type::Object, [&strings](ScriptControl& c) {
        return Value::fromObject(new ControlStrings(strings, c));
    });
}

// What an edit, memo or rich edit offers of its selection and the clipboard.
void registerEditing(ClassInfo& type) {
    // SelStart and SelLength each pass the other's current value to SetSelection, so changing one
    // keeps the other.
    property(
        type, "SelStart", Type::Integer, [](ScriptControl& c) { return integer(c.SelStart()); },
        [](ScriptControl& c, const Value& v) { c.SetSelection(number(v), c.SelLength()); });
    property(
        type, "SelLength", Type::Integer, [](ScriptControl& c) { return integer(c.SelLength()); },
        [](ScriptControl& c, const Value& v) { c.SetSelection(c.SelStart(), number(v)); });
    property(
        type, "SelText", Type::String, [](ScriptControl& c) { return text(c.SelText()); },
        [](ScriptControl& c, const Value& v) { c.SetSelText(v.string()); });
    property(
        type, "Modified", Type::Boolean, [](ScriptControl& c) { return boolean(c.Modified()); },
        [](ScriptControl& c, const Value& v) { c.SetModified(v.boolean()); });
    // The length is the byte size of controlText. For a memo with lines "ab" and "c" the text is
    // "ab\r\nc", so SetSelection(0, 5), counting the CR LF.
    method(type, "SelectAll",
           [](ScriptControl& c) { c.SetSelection(0, static_cast<int>(controlText(c).size())); });
    // Replaces the selection with nothing, which removes the selected text.
    method(type, "ClearSelection", [](ScriptControl& c) { c.SetSelText({}); });
    method(type, "CopyToClipboard", [](ScriptControl& c) { c.Clipboard(ClipboardAction::Copy); });
    method(type, "CutToClipboard", [](ScriptControl& c) { c.Clipboard(ClipboardAction::Cut); });
    method(type, "PasteFromClipboard",
           [](ScriptControl& c) { c.Clipboard(ClipboardAction::Paste); });
    // The selected text, at most BufSize - 1 bytes of it, as the toolkit's C buffer holds.
    type.method("GetSelTextBuf", {script::byRef(Type::String), {Type::Integer}}, Type::Integer,
                [](HostCall& call, ScriptObject& self) {
                    const std::string selected = controlOf(self).SelText();
                    // BufSize 0 or less gives room 0. For example, with "hello" selected and
                    // BufSize 4, room is 3, the buffer gets "hel" and the call returns 3.
                    const auto room = static_cast<std::size_t>(std::max(call.integer(1) - 1, 0));
                    const std::string copied = selected.substr(0, room);
                    call.set(0, Value::fromString(copied));
                    return integer(static_cast<long long>(copied.size()));
                });
    type.method("SetSelTextBuf", {{Type::String}}, Type::Variant,
                [](HostCall& call, ScriptObject& self) {
                    // Does the same as assigning SelText.
                    controlOf(self).SetSelText(call.str(0));
                    return Value();
                });
}

void registerListSelection(ClassInfo& type) {
    property(
        type, "MultiSelect", Type::Boolean,
        [](ScriptControl& c) { return boolean(c.MultiSelect()); },
        [](ScriptControl& c, const Value& v) { c.SetMultiSelect(v.boolean()); });
    // Shared by Selected's getter and setter. It checks the index against the number of lines and
    // raises "List index n out of range" outside 0 to count - 1.
    const auto index = [](HostCall& call, ScriptControl& c) {
        const std::int32_t at = call.integer(0);
        if (at < 0 || at >= static_cast<std::int32_t>(c.Lines().size()))
            throw script::RuntimeError("List index " + std::to_string(at) + " out of range");
        return static_cast<std::size_t>(at);
    };
    type.indexedProperty(
        "Selected", {{Type::Integer}}, Type::Boolean,
        [index](HostCall& call, ScriptObject& self) {
            return boolean(controlOf(self).Selected(index(call, controlOf(self))));
        },
        [index](HostCall& call, ScriptObject& self, const Value& value) {
            controlOf(self).SetSelected(index(call, controlOf(self)), value.boolean());
        });
    // Read-only: the count comes from the control.
    property(type, "SelCount", Type::Integer,
             [](ScriptControl& c) { return integer(c.SelCount()); });
    property(
        type, "TopIndex", Type::Integer, [](ScriptControl& c) { return integer(c.TopIndex()); },
        [](ScriptControl& c, const Value& v) { c.SetTopIndex(number(v)); });
}

// Lists, combo boxes and radio groups all get ItemIndex and a Clear that empties their lines.
void itemIndex(ClassInfo& type) {
    property(
        type, "ItemIndex", Type::Integer, [](ScriptControl& c) { return integer(c.ItemIndex()); },
        [](ScriptControl& c, const Value& v) { c.SetItemIndex(number(v)); });
    method(type, "Clear", [](ScriptControl& c) { c.SetLines({}); });
}

void registerChecks(ClassInfo& type) {
    property(
        type, "Checked", Type::Boolean, [](ScriptControl& c) { return boolean(c.Checked()); },
        [](ScriptControl& c, const Value& v) { c.SetChecked(v.boolean()); });
}

void registerButton(ClassInfo& type) {
    // Default and Cancel share SetButtons, so each setter passes the other's current flag.
    property(
        type, "Default", Type::Boolean, [](ScriptControl& c) { return boolean(c.IsDefault()); },
        [](ScriptControl& c, const Value& v) { c.SetButtons(v.boolean(), c.IsCancel()); });
    property(
        type, "Cancel", Type::Boolean, [](ScriptControl& c) { return boolean(c.IsCancel()); },
        [](ScriptControl& c, const Value& v) { c.SetButtons(c.IsDefault(), v.boolean()); });
    property(
        type, "ModalResult", Type::Integer,
        [](ScriptControl& c) { return integer(c.ModalResult()); },
        [](ScriptControl& c, const Value& v) { c.SetModalResult(number(v)); });
}

void registerImage(Library& library, ClassInfo& type) {
    const ClassInfo& picture = *library.findClass("TPicture");
    // Each read makes a new TPicture part over the control, so Picture.LoadFromFile loads into
    // this image.
    property(type, "Picture", Type::Object, [&picture](ScriptControl& c) {
        return Value::fromObject(new ControlPart(picture, c));
    });
    // Center, AutoSize and Stretch each re-set the current picture with one option changed and the
    // others kept.
    property(
        type, "Center", Type::Boolean, [](ScriptControl& c) { return boolean(c.Center()); },
        [](ScriptControl& c, const Value& v) {
            c.SetPicture(c.Picture(), v.boolean(), c.AutoSize(), c.Stretch());
        });
    property(
        type, "AutoSize", Type::Boolean, [](ScriptControl& c) { return boolean(c.AutoSize()); },
        [](ScriptControl& c, const Value& v) {
            c.SetPicture(c.Picture(), c.Center(), v.boolean(), c.Stretch());
        });
    property(
        type, "Stretch", Type::Boolean, [](ScriptControl& c) { return boolean(c.Stretch()); },
        [](ScriptControl& c, const Value& v) {
            c.SetPicture(c.Picture(), c.Center(), c.AutoSize(), v.boolean());
        });
    property(
        type, "Transparent", Type::Boolean,
        [](ScriptControl& c) { return boolean(c.Transparent()); },
        [](ScriptControl& c, const Value& v) { c.SetTransparent(v.boolean()); });
}

// A card is one number, suit * 13 + face - 1. For example, 27 is suit 2 with FaceValue 2. Card and
// CardValue are the same property under two names.
void registerCard(ClassInfo& type) {
    property(
        type, "Card", Type::Integer, [](ScriptControl& c) { return integer(c.CardValue()); },
        [](ScriptControl& c, const Value& v) {
            c.SetCard(number(v), c.CardShown(), c.CardSelected());
        });
    property(
        type, "CardValue", Type::Integer, [](ScriptControl& c) { return integer(c.CardValue()); },
        [](ScriptControl& c, const Value& v) {
            c.SetCard(number(v), c.CardShown(), c.CardSelected());
        });
    // The setter keeps the suit and clamps the face to 1..13. With value 27, setting FaceValue to
    // 20 clamps it to 13 and stores 2 * 13 + 12 = 38.
    property(
        type, "FaceValue", Type::Integer,
        [](ScriptControl& c) { return integer(c.CardValue() % 13 + 1); },
        [](ScriptControl& c, const Value& v) {
            c.SetCard(c.CardValue() / 13 * 13 + std::clamp(number(v), 1, 13) - 1, c.CardShown(),
                      c.CardSelected());
        });
    // The setter clamps the suit to 0..3 and keeps the face. With value 27, setting Suit to 5
    // stores 3 * 13 + 1 = 40.
    property(
        type, "Suit", Type::Integer, [](ScriptControl& c) { return integer(c.CardValue() / 13); },
        [](ScriptControl& c, const Value& v) {
            c.SetCard(std::clamp(number(v), 0, 3) * 13 + c.CardValue() % 13, c.CardShown(),
                      c.CardSelected());
        });
    // ShowCard and SelectedCard go through the same SetCard, which keeps the value and the other
    // flag.
    property(
        type, "ShowCard", Type::Boolean, [](ScriptControl& c) { return boolean(c.CardShown()); },
        [](ScriptControl& c, const Value& v) {
            c.SetCard(c.CardValue(), v.boolean(), c.CardSelected());
        });
    property(
        type, "SelectedCard", Type::Boolean,
        [](ScriptControl& c) { return boolean(c.CardSelected()); },
        [](ScriptControl& c, const Value& v) {
            c.SetCard(c.CardValue(), c.CardShown(), v.boolean());
        });
}

void registerBevel(ClassInfo& type) {
    // Shape and Style share SetBevel, and each setter passes the other's current value.
    property(
        type, "Shape", Type::Integer, [](ScriptControl& c) { return integer(c.Shape()); },
        [](ScriptControl& c, const Value& v) { c.SetBevel(number(v), c.BevelStyle()); });
    property(
        type, "Style", Type::Integer, [](ScriptControl& c) { return integer(c.BevelStyle()); },
        [](ScriptControl& c, const Value& v) { c.SetBevel(c.Shape(), number(v)); });
}

void registerSplitter(ClassInfo& type) {
    // Beveled and MinSize share SetSplitter in the same way.
    property(
        type, "Beveled", Type::Boolean, [](ScriptControl& c) { return boolean(c.Beveled()); },
        [](ScriptControl& c, const Value& v) { c.SetSplitter(v.boolean(), c.MinSize()); });
    property(
        type, "MinSize", Type::Integer, [](ScriptControl& c) { return integer(c.MinSize()); },
        [](ScriptControl& c, const Value& v) { c.SetSplitter(c.Beveled(), number(v)); });
}

void registerBrowser(ClassInfo& type) {
    // Navigate only stores the address on the control. LocationURL reads that stored address back
    // and has no setter.
    type.method("Navigate", {{Type::String}}, Type::Variant,
                [](HostCall& call, ScriptObject& self) {
                    controlOf(self).SetAddress(call.str(0));
                    return Value();
                });
    property(type, "LocationURL", Type::String, [](ScriptControl& c) { return text(c.Address()); });
}

// A class of the table with its Create(Owner); the owner decides nothing here: a control
// goes into a window when its Parent is set, and lives as long as its module.
ClassInfo& controlClass(Library& library, std::string_view unit, GadgetKind kind,
                        const ClassInfo& parent) {
    const GadgetType& gadget = gadgetType(kind);
    // The script-visible class name comes from the gadget table for the kind, not from a literal
    // here.
    ClassInfo& type = library.addClass(unit, std::string(gadget.className), &parent);
    // Create takes an Owner argument but never reads it, and always makes the control with no
    // parent.
    type.classMethod("Create", {{Type::Object}}, Type::Object,
                     [kind](HostCall& call) { return newControl(call, kind, nullptr); });
    // Returned so callers can add members that only this kind has.
    return type;
}

} // namespace

// Order matters. TObject must exist before this runs, registerParts must come before anything that
// looks up TFont or TPicture, and TStrings must already be registered for linesProperty.
void registerToolkitControls(Library& library) {
    const ClassInfo& root = *library.findClass("TObject");
    registerParts(library, root);
    ClassInfo& control = library.addClass("Controls", "TControl", &root);
    registerControl(library, control);

    using enum GadgetKind;
    ClassInfo& customLabel = library.addClass("StdCtrls", "TCustomLabel", &control);
    controlClass(library, "StdCtrls", Label, customLabel);
    ClassInfo& customEdit = library.addClass("StdCtrls", "TCustomEdit", &control);
    // Memos and rich edits inherit this Clear and the editing members, because TCustomMemo derives
    // from TCustomEdit.
    method(customEdit, "Clear", [](ScriptControl& c) { setControlText(c, {}); });
    registerEditing(customEdit);
    controlClass(library, "StdCtrls", Edit, customEdit);
    ClassInfo& customMemo = library.addClass("StdCtrls", "TCustomMemo", &customEdit);
    linesProperty(library, customMemo, "Lines");
    controlClass(library, "StdCtrls", Memo, customMemo);
    // A rich edit uses the memo class layout, with Lines and the editing members.
    controlClass(library, "ComCtrls", RichEdit, customMemo);
    registerButton(controlClass(library, "StdCtrls", Button, control));
    ClassInfo& customCheck = library.addClass("StdCtrls", "TCustomCheckBox", &control);
    registerChecks(customCheck);
    controlClass(library, "StdCtrls", CheckBox, customCheck);
    // A radio button gets Checked directly, without the TCustomCheckBox class.
    registerChecks(controlClass(library, "StdCtrls", RadioButton, control));
    ClassInfo& customList = library.addClass("StdCtrls", "TCustomListBox", &control);
    linesProperty(library, customList, "Items");
    itemIndex(customList);
    registerListSelection(customList);
    controlClass(library, "StdCtrls", ListBox, customList);
    ClassInfo& customCombo = library.addClass("StdCtrls", "TCustomComboBox", &control);
    linesProperty(library, customCombo, "Items");
    itemIndex(customCombo);
    property(
        customCombo, "DroppedDown", Type::Boolean,
        [](ScriptControl& c) { return boolean(c.DroppedDown()); },
        [](ScriptControl& c, const Value& v) { c.SetDroppedDown(v.boolean()); });
    controlClass(library, "StdCtrls", ComboBox, customCombo);
    // A group box has only the members every control has.
    controlClass(library, "StdCtrls", GroupBox, control);
    ClassInfo& customPanel = library.addClass("ExtCtrls", "TCustomPanel", &control);
    controlClass(library, "ExtCtrls", Panel, customPanel);
    // Pages share TCustomPanel with panels.
    controlClass(library, "ExtCtrls", Page, customPanel);
    registerImage(library, controlClass(library, "ExtCtrls", Image, control));
    registerBevel(controlClass(library, "ExtCtrls", Bevel, control));
    registerSplitter(controlClass(library, "ExtCtrls", Splitter, control));
    ClassInfo& customRadioGroup = library.addClass("ExtCtrls", "TCustomRadioGroup", &control);
    linesProperty(library, customRadioGroup, "Items");
    itemIndex(customRadioGroup);
    property(
        customRadioGroup, "Columns", Type::Integer,
        [](ScriptControl& c) { return integer(c.Columns()); },
        [](ScriptControl& c, const Value& v) { c.SetColumns(number(v)); });
    controlClass(library, "ExtCtrls", RadioGroup, customRadioGroup);
    registerCard(controlClass(library, "PILScript", Card, control));
    // TGrid gets no Create here, so scripts can name the type but cannot make one through this
    // code.
    library.addClass("Grids", "TGrid", &control);
    ClassInfo& scroller = controlClass(library, "Console", TextScroller, control);
    linesProperty(library, scroller, "Lines");
    // The scroller's Clear empties its lines.
    method(scroller, "Clear", [](ScriptControl& c) { c.SetLines({}); });
    registerBrowser(controlClass(library, "SHDocVw", WebBrowser, control));
}

// Runs a control's click procedure now, as Click does in the middle of a script.
void clickNow(HostCall& call, ScriptControl& control) {
    // With no routine assigned, the control's built-in click behaviour runs instead.
    const Value handler = control.Handler(ScriptControl::Event::Click);
    if (handler.kind() != script::ValueKind::Routine)
        return control.Clicked();
    std::vector<Value> args;
    // The control is passed as Sender only when the routine takes exactly one parameter; a routine
    // with no parameters is called with none.
    if (call.engine().paramCount(*handler.routine()) == 1)
        args.push_back(Value::fromObject(&control));
    const script::CallResult result = call.engine().call(*handler.routine(), std::move(args));
    // A script error inside the handler is raised again in the calling script, so the failure
    // surfaces at the Click call. Any other outcome returns normally.
    if (result.outcome == script::CallResult::Outcome::Error)
        throw script::RuntimeError(result.error.text());
}

// Builds a control for the calling module and optionally puts it inside parent.
Value newControl(HostCall& call, GadgetKind kind, ScriptControl* parent) {
    ScriptHost& host = hostOf(call);
    const GadgetType& gadget = gadgetType(kind);
    // A kind whose class name is not registered falls back to TControl, so it still gets the
    // common control members.
    const ClassInfo* type = call.engine().library().findClass(gadget.className);
    if (!type)
        type = call.engine().library().findClass("TControl");
    // The control belongs to the module that made the call and draws its gadgets from the host's
    // services.
    auto* control = new ScriptControl(*type, gadget, moduleOf(call), host.Services().Gadgets);
    const Value value = Value::fromObject(control);
    if (parent)
        control->SetParent(parent);
    return value;
}

} // namespace kelrin
