// The unit Menus: main and pop-up menus and their items, the shortcut functions and
// EMenuError; and the Menu of a form and the PopupMenu of a control.
#include "scripting/ScriptContext.h"
#include "scripting/ShortCuts.h"
#include "scripting/Toolkit.h"
#include "scripting/engine/ExceptionObject.h"

#include <type_traits>

namespace kelrin {

namespace {

using script::ClassInfo;
using script::HostCall;
using script::Library;
using script::ScriptObject;
using script::Type;
using script::Value;

constexpr script::Param kInteger{Type::Integer};
constexpr script::Param kObject{Type::Object};

// Every callback here gets its receiver as a ScriptObject. This cast does not check the type, so
// it holds only for objects that really are ScriptControls: the menu classes registered below, and
// the form and control classes edited in registerOwners.
ScriptControl& menuOf(ScriptObject& self) {
    return static_cast<ScriptControl&>(self);
}

// Throws a script runtime error with an EMenuError instance carrying the same message attached as
// its exception value, so scripts can catch it by class. The class is looked up by name at call
// time, so registerToolkitMenus can add EMenuError last.
[[noreturn]] void menuError(HostCall& call, const std::string& message) {
    script::RuntimeError error(message);
    error.setException(Value::fromObject(
        new script::ExceptionObject(*call.engine().library().findClass("EMenuError"), message)));
    throw error;
}

// Reads argument index as a ScriptControl. It rejects a missing object or any control whose kind
// is not MenuItem with EMenuError, so Add, Insert and Remove only ever attach or detach real menu
// items.
ScriptControl& itemArg(HostCall& call, std::size_t index) {
    auto* item = call.objectAs<ScriptControl>(index);
    if (!item || item->Kind() != GadgetKind::MenuItem)
        menuError(call, "A menu item expected");
    return *item;
}

// Accepts argument arg only in [0, count). Callers choose count, so Insert can allow the append
// position. With 3 children, Delete passes 3 and accepts 0..2, while Insert passes 4 and accepts
// 0..3.
std::size_t indexArg(HostCall& call, std::size_t arg, std::size_t count) {
    const std::int32_t index = call.integer(arg);
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        menuError(call, "Menu index " + std::to_string(index) + " out of range");
    return static_cast<std::size_t>(index);
}

void insertItem(HostCall& call, ScriptControl& menu, std::size_t index, ScriptControl& item) {
    // An item with any parent is refused, even the same menu, so an item sits in at most one menu
    // at a time.
    if (item.Parent())
        menuError(call, "Menu inserted twice");
    // Walks from menu up through its ancestors. If item is one of them, attaching would make a
    // cycle: adding A into its own sub-item B (B's parent is A) finds A on the way up and fails.
    for (const ScriptControl* above = &menu; above; above = above->Parent()) {
        if (above == &item)
            menuError(call, "A menu item cannot hold itself");
    }
    // The parent is set first, and MoveChild then places the item among menu's children. Add
    // passes the old child count, which is the end position.
    item.SetParent(&menu);
    menu.MoveChild(item, index);
}

// Compares pointers over direct children only, so a nested item or a null pointer yields -1, never
// an error.
int indexOf(const ScriptControl& menu, const ScriptControl* item) {
    const std::vector<ScriptControl*>& items = menu.Children();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item)
            return static_cast<int>(i);
    }
    return -1;
}

// A property of a menu's settings.
template <class Field>
void setting(ClassInfo& type, std::string name, Type valueType, Field field) {
    // The getter reads one MenuState field through the member pointer and picks the script
    // conversion at compile time from its type: bool becomes boolean, int becomes integer, and any
    // other field type goes through text.
    type.property(
        std::move(name), valueType,
        [field](HostCall&, ScriptObject& self) {
            const auto& value = menuOf(self).MenuSettings().*field;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
                return boolean(value);
            else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
                return integer(value);
            else
                return text(value);
        },
        [field](HostCall&, ScriptObject& self, const Value& value) {
            // Read-modify-write: the settings are copied, one field is changed and the whole state
            // is handed back through SetMenuSettings, so every change passes through the control's
            // setter. Integer values are narrowed from the 64-bit whole() to int.
            ScriptControl::MenuState state = menuOf(self).MenuSettings();
            auto& target = state.*field;
            if constexpr (std::is_same_v<std::decay_t<decltype(target)>, bool>)
                target = value.boolean();
            else if constexpr (std::is_same_v<std::decay_t<decltype(target)>, int>)
                target = static_cast<int>(value.whole());
            else
                target = value.string();
            menuOf(self).SetMenuSettings(std::move(state));
        });
}

// What menus and items share: the items inside them. Items alone is the object itself, as
// a menu's Items is its list of items; Items[i] is the item at i.
void registerItems(ClassInfo& type) {
    // The parameter list declares one integer, but required is lowered below to 0. With no
    // argument the menu object itself is returned, so Items and the menu are the same object. With
    // an argument the index is checked against the direct children.
    script::Member& items = type.indexedProperty(
        "Items", {kInteger}, Type::Object, [](HostCall& call, ScriptObject& self) {
            ScriptControl& menu = menuOf(self);
            if (call.count() == 0)
                return Value::fromObject(&menu);
            return Value::fromObject(menu.Children()[indexArg(call, 0, menu.Children().size())]);
        });
    items.required = 0;
    // Making Items the default property lets a script index the menu or item object directly, as
    // the existing comment above describes.
    type.setDefaultProperty("Items");
    type.property("Count", Type::Integer, [](HostCall&, ScriptObject& self) {
        // Counts direct children only; sub-items of children are not included.
        return integer(static_cast<long long>(menuOf(self).Children().size()));
    });
    type.method("Add", {kObject}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        // Add skips indexArg and passes the current size, which is always a valid end position for
        // insertItem.
        insertItem(call, menuOf(self), menuOf(self).Children().size(), itemArg(call, 0));
        return Value();
    });
    type.method(
        "Insert", {kInteger, kObject}, Type::Variant, [](HostCall& call, ScriptObject& self) {
            ScriptControl& menu = menuOf(self);
            // The count passed is size plus one, so Insert(size, x) appends. For example, with 2
            // items, Insert(2, x) puts x last. The two argument checks are in one call's
            // arguments, so either error may be reported first when both are bad.
            insertItem(call, menu, indexArg(call, 0, menu.Children().size() + 1), itemArg(call, 1));
            return Value();
        });
    type.method("Delete", {kInteger}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        ScriptControl& menu = menuOf(self);
        // Removal relies on SetParent(nullptr) taking the item out of Children(). The item object
        // itself is only detached here, not destroyed.
        menu.Children()[indexArg(call, 0, menu.Children().size())]->SetParent(nullptr);
        return Value();
    });
    type.method("Remove", {kObject}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        ScriptControl& item = itemArg(call, 0);
        // Only the direct parent is checked, so an item nested under a sub-item of this menu is
        // reported as not found.
        if (item.Parent() != &menuOf(self))
            menuError(call, "Menu item not found");
        item.SetParent(nullptr);
        return Value();
    });
    type.method("IndexOf", {kObject}, Type::Integer, [](HostCall& call, ScriptObject& self) {
        // Unlike Remove, the argument is not checked for kind; anything that is not a direct child
        // gives -1.
        return integer(indexOf(menuOf(self), call.objectAs<ScriptControl>(0)));
    });
}

Value newItem(HostCall& call) {
    // Creates a detached MenuItem control with no parent. It is shared by TMenuItem.Create,
    // NewItem and NewLine.
    return newControl(call, GadgetKind::MenuItem, nullptr);
}

void registerMenuItem(ClassInfo& item) {
    item.classMethod("Create", {kObject}, Type::Object, newItem);
    // Items are given the same list members as menus, so any item can hold sub-items and be passed
    // to Add or Insert of another item.
    registerItems(item);
    item.property(
        "Caption", Type::String,
        [](HostCall&, ScriptObject& self) { return text(menuOf(self).Text()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetText(value.string());
        });
    item.property(
        "Checked", Type::Boolean,
        [](HostCall&, ScriptObject& self) { return boolean(menuOf(self).Checked()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetChecked(value.boolean());
        });
    item.property(
        "Enabled", Type::Boolean,
        [](HostCall&, ScriptObject& self) { return boolean(menuOf(self).Enabled()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetEnabled(value.boolean());
        });
    item.property(
        "Visible", Type::Boolean,
        [](HostCall&, ScriptObject& self) { return boolean(menuOf(self).Visible()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetVisible(value.boolean());
        });
    item.property(
        "Default", Type::Boolean,
        [](HostCall&, ScriptObject& self) { return boolean(menuOf(self).IsDefault()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            // Reading goes through IsDefault, while writing passes the value to SetButtons with a
            // fixed false as the second argument.
            menuOf(self).SetButtons(value.boolean(), false);
        });
    setting(item, "ShortCut", Type::Integer, &ScriptControl::MenuState::shortCut);
    setting(item, "GroupIndex", Type::Integer, &ScriptControl::MenuState::groupIndex);
    setting(item, "HelpContext", Type::Integer, &ScriptControl::MenuState::helpContext);
    setting(item, "RadioItem", Type::Boolean, &ScriptControl::MenuState::radioItem);
    setting(item, "Break", Type::Boolean, &ScriptControl::MenuState::breaks);
    setting(item, "Hint", Type::String, &ScriptControl::MenuState::hint);
    // Command and Handle are read-only and both return Command(), which matches FindItem treating
    // kinds 0 and 1 alike.
    item.property("Command", Type::Integer,
                  [](HostCall&, ScriptObject& self) { return integer(menuOf(self).Command()); });
    item.property("Handle", Type::Integer,
                  [](HostCall&, ScriptObject& self) { return integer(menuOf(self).Command()); });
    item.property("Parent", Type::Object, [](HostCall&, ScriptObject& self) {
        return Value::fromObject(menuOf(self).Parent());
    });
    item.property(
        "MenuIndex", Type::Integer,
        [](HostCall&, ScriptObject& self) {
            const ScriptControl* parent = menuOf(self).Parent();
            // A detached item reports -1, the same value IndexOf gives for a non-child.
            return integer(parent ? indexOf(*parent, &menuOf(self)) : -1);
        },
        [](HostCall& call, ScriptObject& self, const Value& value) {
            ScriptControl* parent = menuOf(self).Parent();
            if (!parent)
                menuError(call, "The item is in no menu");
            // The valid range is [0, size), unlike Insert: the item is already counted among its
            // parent's children. In a parent of 3, MenuIndex := 2 moves it last, while 3 raises
            // EMenuError.
            const std::int64_t index = value.whole();
            if (index < 0 || static_cast<std::size_t>(index) >= parent->Children().size())
                menuError(call, "Menu index " + std::to_string(index) + " out of range");
            parent->MoveChild(menuOf(self), static_cast<std::size_t>(index));
        });
    item.method("Click", {}, Type::Variant, [](HostCall& call, ScriptObject& self) {
        // Passes the item to clickNow and returns nothing.
        clickNow(call, menuOf(self));
        return Value();
    });
    item.property(
        "OnClick", Type::Routine,
        [](HostCall&, ScriptObject& self) {
            // The handler is stored and returned as the raw Value. NewItem writes the same Click
            // slot.
            return menuOf(self).Handler(ScriptControl::Event::Click);
        },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetHandler(ScriptControl::Event::Click, value);
        });
    item.property(
        "Name", Type::String,
        [](HostCall&, ScriptObject& self) { return text(menuOf(self).Name()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetName(value.string());
        });
}

// Depth-first, parent before its sub-items, and the first match wins. Kind 2 compares ShortCut and
// every other kind compares Command. If item A and its child B both have shortcut 5, A is
// returned.
ScriptControl* findItem(ScriptControl& menu, int value, int kind) {
    for (ScriptControl* item : menu.Children()) {
        const int key = kind == 2 ? item->MenuSettings().shortCut : item->Command();
        if (key == value)
            return item;
        if (ScriptControl* inside = findItem(*item, value, kind))
            return inside;
    }
    return nullptr;
}

void registerMenus(Library& library, const ClassInfo& root) {
    ClassInfo& menu = library.addClass("Menus", "TMenu", &root);
    registerItems(menu);
    menu.method(
        "FindItem", {kInteger, kInteger}, Type::Object, [](HostCall& call, ScriptObject& self) {
            // A value of 0 returns nil before any search, so items whose key is 0 are never found.
            if (call.integer(0) == 0)
                return Value();
            return Value::fromObject(findItem(menuOf(self), call.integer(0), call.integer(1)));
        });
    menu.property(
        "Name", Type::String,
        [](HostCall&, ScriptObject& self) { return text(menuOf(self).Name()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            menuOf(self).SetName(value.string());
        });
    // TMainMenu and TPopupMenu derive from TMenu, so both get the Items members and FindItem, and
    // only their kinds differ.
    ClassInfo& mainMenu = library.addClass("Menus", "TMainMenu", &menu);
    mainMenu.classMethod("Create", {kObject}, Type::Object, [](HostCall& call) {
        return newControl(call, GadgetKind::MainMenu, nullptr);
    });
    // A single check is shared by Merge and Unmerge, copied into each lambda. The argument must be
    // a control of kind MainMenu.
    const auto mainMenuArg = [](HostCall& call) -> ScriptControl& {
        auto* other = call.objectAs<ScriptControl>(0);
        if (!other || other->Kind() != GadgetKind::MainMenu)
            menuError(call, "A main menu expected");
        return *other;
    };
    mainMenu.method("Merge", {kObject}, Type::Variant,
                    [mainMenuArg](HostCall& call, ScriptObject& self) {
                        // Merging itself is done by ScriptControl::Merge; this only validates the
                        // argument.
                        menuOf(self).Merge(mainMenuArg(call));
                        return Value();
                    });
    mainMenu.method("Unmerge", {kObject}, Type::Variant,
                    [mainMenuArg](HostCall& call, ScriptObject& self) {
                        menuOf(self).Unmerge(mainMenuArg(call));
                        return Value();
                    });
    setting(mainMenu, "AutoMerge", Type::Boolean, &ScriptControl::MenuState::autoMerge);
    ClassInfo& popup = library.addClass("Menus", "TPopupMenu", &menu);
    popup.classMethod("Create", {kObject}, Type::Object, [](HostCall& call) {
        return newControl(call, GadgetKind::PopupMenu, nullptr);
    });
    popup.method("Popup", {kInteger, kInteger}, Type::Variant,
                 [](HostCall& call, ScriptObject& self) {
                     ScriptControl& menu = menuOf(self);
                     // The coordinates are stored as bounds with zero width and height. The view
                     // is activated only if one exists; otherwise only the position is recorded.
                     menu.SetBounds(call.integer(0), call.integer(1), 0, 0);
                     if (menu.View())
                         menu.View()->activate();
                     return Value();
                 });
    popup.property(
        "Alignment", Type::Integer,
        [](HostCall&, ScriptObject& self) { return integer(menuOf(self).Alignment()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            ScriptControl& menu = menuOf(self);
            // Only the middle layout argument changes: the first is fixed at 0 and the current
            // BorderStyle is passed back unchanged.
            menu.SetLayout(0, static_cast<int>(value.whole()), menu.BorderStyle());
        });
    setting(popup, "AutoPopup", Type::Boolean, &ScriptControl::MenuState::autoPopup);
}

// Menu of a form and PopupMenu of a control: a menu of the right kind, or nil.
void registerOwners(Library& library) {
    // A nil value is accepted and yields a null pointer, which clears the menu. A non-control or a
    // menu of the wrong kind throws a plain RuntimeError rather than EMenuError.
    const auto menuOfKind = [](const Value& value, GadgetKind kind) -> ScriptControl* {
        auto* menu = dynamic_cast<ScriptControl*>(value.object());
        if (value.object() && (!menu || menu->Kind() != kind))
            throw script::RuntimeError(std::string("A ") +
                                       (kind == GadgetKind::MainMenu ? "main" : "pop-up") +
                                       " menu expected");
        return menu;
    };
    // editClass adds properties to existing classes, so TCustomForm and TControl must already be
    // registered. menuOf casts forms and controls to ScriptControl here as well.
    library.editClass("TCustomForm")
        .property(
            "Menu", Type::Object,
            [](HostCall&, ScriptObject& self) { return Value::fromObject(menuOf(self).Menu()); },
            [menuOfKind](HostCall&, ScriptObject& self, const Value& value) {
                menuOf(self).SetMenu(menuOfKind(value, GadgetKind::MainMenu));
            });
    library.editClass("TControl")
        .property(
            "PopupMenu", Type::Object,
            [](HostCall&, ScriptObject& self) {
                return Value::fromObject(menuOf(self).PopupMenu());
            },
            [menuOfKind](HostCall&, ScriptObject& self, const Value& value) {
                menuOf(self).SetPopupMenu(menuOfKind(value, GadgetKind::PopupMenu));
            });
}

void registerFunctions(Library& library) {
    library.function("Menus", "ShortCutToText", {kInteger}, Type::String,
                     [](HostCall& call) { return text(shortCutToText(call.integer(0))); });
    library.function("Menus", "TextToShortCut", {{Type::String}}, Type::Integer,
                     [](HostCall& call) { return integer(textToShortCut(call.str(0))); });
    library.function("Menus", "ShortCutToKey",
                     {kInteger, script::byRef(Type::Integer), script::byRef(Type::Integer)},
                     Type::Variant, [](HostCall& call) {
                         const int shortCut = call.integer(0);
                         // The key is the low byte, and the modifier bits are mapped onto the
                         // ssShift, ssAlt and ssCtrl values registered below. For kShortCutCtrl |
                         // 65, the key is 65 and the shift state is 4.
                         call.set(1, Value::fromInt(shortCut & 0xFF));
                         call.set(2, Value::fromInt(((shortCut & kShortCutShift) ? 1 : 0) |
                                                    ((shortCut & kShortCutAlt) ? 2 : 0) |
                                                    ((shortCut & kShortCutCtrl) ? 4 : 0)));
                         return Value();
                     });
    library.function("Menus", "NewItem",
                     {{Type::String},
                      kInteger,
                      {Type::Boolean},
                      {Type::Boolean},
                      {Type::Routine},
                      kInteger,
                      {Type::String}},
                     Type::Object, [](HostCall& call) {
                         // Builds a detached item. A fresh MenuState is used, so every setting
                         // other than ShortCut and HelpContext takes its default value. Argument 5
                         // is the help context and argument 6 the name.
                         const Value made = newItem(call);
                         ScriptControl& item = menuOf(*made.object());
                         item.SetText(call.str(0));
                         ScriptControl::MenuState state;
                         state.shortCut = call.integer(1);
                         state.helpContext = call.integer(5);
                         item.SetMenuSettings(std::move(state));
                         item.SetChecked(call.boolean(2));
                         item.SetEnabled(call.boolean(3));
                         item.SetHandler(ScriptControl::Event::Click, call.arg(4));
                         item.SetName(call.str(6));
                         return made;
                     });
    library.function("Menus", "NewLine", {}, Type::Object, [](HostCall& call) {
        const Value made = newItem(call);
        // Only the caption is set, to "-"; all other properties keep the values newControl gave
        // them.
        menuOf(*made.object()).SetText("-");
        return made;
    });
    // The fk values are the kind argument of FindItem (2 selects the shortcut comparison), the pa
    // values are for Alignment, and the sc values are the shortcut modifier bits.
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, int>>{{"fkCommand", 0},
                                                            {"fkHandle", 1},
                                                            {"fkShortCut", 2},
                                                            {"paLeft", 0},
                                                            {"paRight", 1},
                                                            {"paCenter", 2},
                                                            {"scNone", 0},
                                                            {"scShift", kShortCutShift},
                                                            {"scCtrl", kShortCutCtrl},
                                                            {"scAlt", kShortCutAlt}})
        library.constant("Menus", name, Value::fromInt(value));
    // These are registered under Classes and equal the bits ShortCutToKey writes into its third
    // argument.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>>{
             {"ssShift", 1}, {"ssAlt", 2}, {"ssCtrl", 4}})
        library.constant("Classes", name, Value::fromInt(value));
}

} // namespace

void registerToolkitMenus(Library& library) {
    // TObject must already exist, and menus come before TMenuItem. registerOwners also needs
    // TCustomForm and TControl to be present.
    const ClassInfo& root = *library.findClass("TObject");
    registerMenus(library, root);
    registerMenuItem(library.addClass("Menus", "TMenuItem", &root));
    registerOwners(library);
    registerFunctions(library);
    ClassInfo& error = library.addClass("Menus", "EMenuError", library.findClass("Exception"));
    // Builds the same kind of exception object that menuError attaches, so script-created and
    // host-raised menu errors share one class.
    error.classMethod("Create", {{Type::String}}, Type::Object, [&error](HostCall& call) {
        return Value::fromObject(new script::ExceptionObject(error, call.str(0)));
    });
}

} // namespace kelrin
