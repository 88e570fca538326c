// The units Forms and ExtCtrls' TTimer: forms, the application and screen objects, the
// module (Scripter) and main window (MainForm) as owners, timers, and the toolkit's constants.
#include "platform/Reactor.h"
#include "scripting/ScriptContext.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptServices.h"
#include "scripting/TScriptMod.h"
#include "scripting/Toolkit.h"
#include "session/TServerForm.h"
#include "ui/Dialogs.h"

#include <limits>
#include <tuple>

namespace kelrin {

namespace {

using script::ClassInfo;
using script::HostCall;
using script::Library;
using script::ScriptObject;
using script::Type;
using script::Value;

// Parameter descriptors shared by MessageBox's text, caption and flags.
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};

// Unchecked cast: form members are registered only on TCustomForm and TForm, whose Create builds a
// ScriptControl.
ScriptControl& formOf(ScriptObject& self) {
    return static_cast<ScriptControl&>(self);
}

// An object scripts only hold and pass on: the application, the screen, the main window.
class PlainObject : public ScriptObject {
public:
    explicit PlainObject(const ClassInfo& type)
        : m_type(type) {}
    const ClassInfo& scriptClass() const override { return m_type; }

private:
    const ClassInfo& m_type;
};

// TTimer: calls its OnTimer procedure every Interval milliseconds while Enabled, through its
// module, which it does not keep alive.
class TimerObject : public ScriptObject {
public:
    // The constructor does not start the timer. Setting Enabled, Interval or OnTimer is what first
    // starts it through restart. TimerMade tells the module about the new timer.
    TimerObject(const ClassInfo& type, TScriptMod& module, Reactor& loop)
        : m_type(type)
        , m_module(module.weak_from_this())
        , m_timer(loop.createTimer([this] { tick(); })) {
        m_timer->setInterval(m_interval);
        module.TimerMade();
    }
    // free and the destructor each report the timer gone only while m_freed is false, which keeps
    // the module's TimerMade and TimerGone calls paired.
    ~TimerObject() override {
        if (!m_freed)
            gone();
    }

    const ClassInfo& scriptClass() const override { return m_type; }
    void free() override {
        if (!m_freed)
            gone();
        // The timer is stopped before the base free, so no tick reaches a freed object.
        m_timer->stop();
        ScriptObject::free();
    }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) {
        m_enabled = enabled;
        restart();
    }
    int interval() const { return m_interval; }
    void setInterval(int interval) {
        // A negative interval becomes 0, which leaves the timer stopped. For example, Interval :=
        // -5 stores 0 and restart does not start it.
        m_interval = std::max(interval, 0);
        restart();
    }
    const Value& handler() const { return m_handler; }
    // Assigning a handler also restarts the countdown from zero.
    void setHandler(Value handler) {
        m_handler = std::move(handler);
        restart();
    }

private:
    void gone() {
        // If the module is already gone there is nobody left to tell.
        if (const std::shared_ptr<TScriptMod> module = m_module.lock())
            module->TimerGone();
    }
    void restart() {
        // Always stops first, so any change restarts the full period. The timer is started again
        // only when it is enabled, its interval is positive and it has not been freed.
        m_timer->stop();
        if (m_enabled && m_interval > 0 && !m_freed) {
            m_timer->setInterval(m_interval);
            m_timer->start();
        }
    }
    void tick() {
        // When the module is gone or no longer has a host, the timer stops itself instead of
        // calling the handler.
        const std::shared_ptr<TScriptMod> module = m_module.lock();
        if (!module || !module->Host()) {
            m_timer->stop();
            return;
        }
        // The module runs the handler with this timer as the object it was raised on.
        module->RunHandler(*this, m_handler);
    }

    const ClassInfo& m_type;
    std::weak_ptr<TScriptMod> m_module;
    std::unique_ptr<Timer> m_timer;
    // New timers start enabled at 1000 ms but stay idle until a property is set.
    bool m_enabled = true;
    int m_interval = 1000;
    Value m_handler;
};

// The low four bits of flags choose the buttons. The results are the mr constants registered
// below: mrOk 1, mrCancel 2, mrYes 6, mrNo 7.
int messageBox(Dialogs& dialogs, const std::string& text, const std::string& caption, int flags) {
    constexpr int kOk = 1, kCancel = 2, kYes = 6, kNo = 7;
    switch (flags & 0xF) {
    // OK/Cancel is asked as a yes/no question, where yes gives 1 and no gives 2.
    case 1:
        return dialogs.AskYesNo(caption, text, true) ? kOk : kCancel;
    // Yes/No/Cancel: any result other than yes or no, including closing the dialog, counts as
    // Cancel.
    case 3:
        switch (dialogs.AskYesNoCancel(caption, text)) {
        case TModalResult::mrYes:
            return kYes;
        case TModalResult::mrNo:
            return kNo;
        default:
            return kCancel;
        }
    // Yes/No gives 6 or 7. For example, flags 0x24 has low bits 4 and takes this case.
    case 4:
        return dialogs.AskYesNo(caption, text, true) ? kYes : kNo;
    // Every other button choice just shows the text and returns 1.
    default:
        dialogs.ShowMessage(caption, text);
        return kOk;
    }
}

int showModal(HostCall& call, ScriptControl& form) {
    // Keeps the form alive during the wait, even if the script releases it from a handler.
    const script::Ref<ScriptControl> keep(&form);
    TScriptMod& module = moduleOf(call);
    Reactor& loop = sessionOf(call).Services().Loop;
    // Resets the result first, so a value left from an earlier close does not end the wait at
    // once.
    form.SetModalResult(0);
    form.Show();
    // The module is opened for events only while the modal loop waits, so the form's handlers can
    // run.
    module.OpenForEvents(true);
    // Waits with no practical timeout until the form is freed, hidden, given a ModalResult, or the
    // engine is cancelled.
    loop.waitUntil(
        [&] {
            return form.freed() || !form.Visible() || form.ModalResult() != 0 ||
                   call.engine().cancelled();
        },
        std::numeric_limits<int>::max());
    module.OpenForEvents(false);
    // A freed form reports 2, which is mrCancel.
    if (form.freed())
        return 2;
    // The form is hidden only when a result ended the wait. When it was hidden or the script was
    // cancelled, the result returned is 0.
    if (form.ModalResult() != 0)
        form.Hide();
    return form.ModalResult();
}

void registerForm(Library& library) {
    // TControl must already be registered, or findClass gives a null parent;
    // registerToolkitControls has to run before registerToolkitForms.
    ClassInfo& custom = library.addClass("Forms", "TCustomForm", library.findClass("TControl"));
    custom.property(
        "FormStyle", Type::Integer,
        [](HostCall&, ScriptObject& self) { return integer(formOf(self).FormStyle()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            // FormStyle shares SetStyle with the form border, and keeps the current border.
            formOf(self).SetStyle(static_cast<int>(value.whole()), formOf(self).FormBorder());
        });
    custom.property(
        "ModalResult", Type::Integer,
        [](HostCall&, ScriptObject& self) { return integer(formOf(self).ModalResult()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            formOf(self).SetModalResult(static_cast<int>(value.whole()));
        });
    // Read-only, and simply mirrors Visible.
    custom.property("Active", Type::Boolean,
                    [](HostCall&, ScriptObject& self) { return boolean(formOf(self).Visible()); });
    // property() returns the registered member, so handlerParams can be set in the same statement.
    // Both close events declare 2 here.
    custom
        .property(
            "OnClose", Type::Routine,
            [](HostCall&, ScriptObject& self) { return formOf(self).CloseHandler(); },
            [](HostCall&, ScriptObject& self, const Value& value) {
                formOf(self).SetCloseHandler(value);
            })
        .handlerParams = 2;
    custom
        .property(
            "OnCloseQuery", Type::Routine,
            [](HostCall&, ScriptObject& self) { return formOf(self).CloseQueryHandler(); },
            [](HostCall&, ScriptObject& self, const Value& value) {
                formOf(self).SetCloseQueryHandler(value);
            })
        .handlerParams = 2;
    custom.method("Close", {}, Type::Variant, [](HostCall&, ScriptObject& self) {
        formOf(self).Close();
        return Value();
    });
    custom.method("CloseQuery", {}, Type::Boolean,
                  [](HostCall&, ScriptObject& self) { return boolean(formOf(self).CloseQuery()); });
    custom.property(
        "WindowState", Type::Integer,
        [](HostCall&, ScriptObject& self) { return integer(formOf(self).WindowState()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            formOf(self).SetWindowState(static_cast<int>(value.whole()));
        });
    custom.property(
        "HelpFile", Type::String,
        [](HostCall&, ScriptObject& self) { return text(formOf(self).HelpFile()); },
        [](HostCall&, ScriptObject& self, const Value& value) {
            formOf(self).SetHelpFile(value.string());
        });
    custom.property(
        "ActiveControl", Type::Object,
        [](HostCall&, ScriptObject& self) {
            return Value::fromObject(formOf(self).ActiveControl());
        },
        [](HostCall&, ScriptObject& self, const Value& value) {
            auto* control = dynamic_cast<ScriptControl*>(value.object());
            // Nil is accepted and clears the active control; any other object that is not a
            // control raises an error.
            if (value.object() && !control)
                throw script::RuntimeError("A control expected");
            formOf(self).SetActiveControl(control);
        });
    custom.method("Release", {}, Type::Variant, [](HostCall&, ScriptObject& self) {
        // Release destroys the form right away through Destroy.
        formOf(self).Destroy();
        return Value();
    });
    custom.method("ShowModal", {}, Type::Integer, [](HostCall& call, ScriptObject& self) {
        return integer(showModal(call, formOf(self)));
    });
    ClassInfo& form = library.addClass("Forms", "TForm", &custom);
    // The Owner argument is ignored, as for controls, and the form is made with no parent.
    form.classMethod("Create", {{Type::Object}}, Type::Object,
                     [](HostCall& call) { return newControl(call, GadgetKind::Form, nullptr); });
}

void registerOwners(Library& library, const ClassInfo& root) {
    library.addClass("Host", "TScriptMod", &root);
    const ClassInfo& mainForm = library.addClass("Host", "TMainForm", &root);
    // Scripter returns whatever value the calling module gives for it.
    library.function("Host", "Scripter", {}, Type::Object,
                     [](HostCall& call) { return moduleOf(call).Scripter(); });
    // Each call makes a new object that carries only the TMainForm class; Application.MainForm
    // below does the same.
    library.function("Host", "MainForm", {}, Type::Object, [&mainForm](HostCall&) {
        return Value::fromObject(new PlainObject(mainForm));
    });
    ClassInfo& application = library.addClass("Forms", "TApplication", &root);
    application.method("MessageBox", {kString, kString, kInteger}, Type::Integer,
                       [](HostCall& call, ScriptObject&) {
                           Dialogs& dialogs = sessionOf(call).Services().Prompts;
                           return integer(
                               messageBox(dialogs, call.str(0), call.str(1), call.integer(2)));
                       });
    // Yields the running module so that pending events can be handled before the script goes on.
    application.method("ProcessMessages", {}, Type::Variant, [](HostCall& call, ScriptObject&) {
        moduleOf(call).yield();
        return Value();
    });
    application.property(
        "Hint", Type::String,
        [](HostCall& call, ScriptObject&) {
            return text(hostOf(call).Services().Application.Hint);
        },
        [](HostCall& call, ScriptObject&, const Value& value) {
            hostOf(call).Services().Application.Hint = value.string();
        });
    application.property(
        "ShowHint", Type::Boolean,
        [](HostCall& call, ScriptObject&) {
            return boolean(hostOf(call).Services().Application.ShowHint);
        },
        [](HostCall& call, ScriptObject&, const Value& value) {
            // Stores the flag and also passes it to the gadgets, so the two stay the same.
            ScriptServices& services = hostOf(call).Services();
            services.Application.ShowHint = value.boolean();
            services.Gadgets.setShowHints(value.boolean());
        });
    application.property(
        "ShowMainForm", Type::Boolean,
        [](HostCall& call, ScriptObject&) {
            return boolean(hostOf(call).Services().Application.ShowMainForm);
        },
        [](HostCall& call, ScriptObject&, const Value& value) {
            hostOf(call).Services().Application.ShowMainForm = value.boolean();
        });
    application.property("ExeName", Type::String, [](HostCall& call, ScriptObject&) {
        // Built by joining the program directory and the fixed name "kelrin".
        return text((sessionOf(call).Services().Dirs.program() / "kelrin").string());
    });
    // Always 0.
    application.property("Handle", Type::Integer,
                         [](HostCall&, ScriptObject&) { return integer(0); });
    application.property("MainForm", Type::Object, [&mainForm](HostCall&, ScriptObject&) {
        return Value::fromObject(new PlainObject(mainForm));
    });
    library.function("Forms", "Application", {}, Type::Object, [&application](HostCall&) {
        return Value::fromObject(new PlainObject(application));
    });
    ClassInfo& screen = library.addClass("Forms", "TScreen", &root);
    screen.property("Width", Type::Integer, [](HostCall& call, ScriptObject&) {
        return integer(hostOf(call).Services().Gadgets.screenSize().width);
    });
    screen.property("Height", Type::Integer, [](HostCall& call, ScriptObject&) {
        return integer(hostOf(call).Services().Gadgets.screenSize().height);
    });
    screen.property(
        "Cursor", Type::Integer,
        [](HostCall& call, ScriptObject&) {
            return integer(hostOf(call).Services().Application.Cursor);
        },
        [](HostCall& call, ScriptObject&, const Value& value) {
            // The stored cursor is also passed to the gadgets; any integer is accepted, not only
            // the cr constants.
            ScriptServices& services = hostOf(call).Services();
            services.Application.Cursor = static_cast<int>(value.whole());
            services.Gadgets.setCursor(services.Application.Cursor);
        });
    // Always reports 96.
    screen.property("PixelsPerInch", Type::Integer,
                    [](HostCall&, ScriptObject&) { return integer(96); });
    library.function("Forms", "Screen", {}, Type::Object,
                     [&screen](HostCall&) { return Value::fromObject(new PlainObject(screen)); });
}

void registerTimer(Library& library, const ClassInfo& root) {
    ClassInfo& timer = library.addClass("ExtCtrls", "TTimer", &root);
    // The owner argument is ignored. The timer is tied to the calling module and runs on the
    // session's event loop.
    timer.classMethod("Create", {{Type::Object}}, Type::Object, [&timer](HostCall& call) {
        return Value::fromObject(
            new TimerObject(timer, moduleOf(call), sessionOf(call).Services().Loop));
    });
    // Unchecked cast, kept to TTimer members, whose objects only Create makes.
    const auto self = [](ScriptObject& object) -> TimerObject& {
        return static_cast<TimerObject&>(object);
    };
    timer.property(
        "Enabled", Type::Boolean,
        [self](HostCall&, ScriptObject& object) { return boolean(self(object).enabled()); },
        [self](HostCall&, ScriptObject& object, const Value& value) {
            self(object).setEnabled(value.boolean());
        });
    timer.property(
        "Interval", Type::Integer,
        [self](HostCall&, ScriptObject& object) { return integer(self(object).interval()); },
        [self](HostCall&, ScriptObject& object, const Value& value) {
            self(object).setInterval(static_cast<int>(value.whole()));
        });
    timer.property(
        "OnTimer", Type::Routine,
        [self](HostCall&, ScriptObject& object) { return self(object).handler(); },
        [self](HostCall&, ScriptObject& object, const Value& value) {
            self(object).setHandler(value);
        });
}

// Registers each pair as an integer constant of the unit.
void constants(Library& library, std::string_view unit,
               std::initializer_list<std::pair<const char*, std::int32_t>> values) {
    for (const auto& [name, value] : values)
        library.constant(unit, name, Value::fromInt(value));
}

// The same number recurs under different prefixes, for example alNone, taLeftJustify and mrNone
// are all 0, so the names matter only to the property they are meant for.
void registerConstants(Library& library) {
    constants(library, "Controls",
              {{"alNone", 0},
               {"alTop", 1},
               {"alBottom", 2},
               {"alLeft", 3},
               {"alRight", 4},
               {"alClient", 5},
               {"taLeftJustify", 0},
               {"taRightJustify", 1},
               {"taCenter", 2},
               {"mrNone", 0},
               {"mrOk", 1},
               {"mrCancel", 2},
               {"mrAbort", 3},
               {"mrRetry", 4},
               {"mrIgnore", 5},
               {"mrYes", 6},
               {"mrNo", 7}});
    constants(library, "Forms",
              {{"bsNone", 0},         {"bsSingle", 1},         {"bsSizeable", 2},
               {"bsDialog", 3},       {"bsToolWindow", 4},     {"bsSizeToolWin", 5},
               {"wsNormal", 0},       {"wsMinimized", 1},      {"wsMaximized", 2},
               {"fsNormal", 0},       {"fsMDIChild", 1},       {"fsMDIForm", 2},
               {"fsStayOnTop", 3},    {"biSystemMenu", 1},     {"biMinimize", 2},
               {"biMaximize", 4},     {"biHelp", 8},           {"poDesigned", 0},
               {"poDefault", 1},      {"poDefaultPosOnly", 2}, {"poDefaultSizeOnly", 3},
               {"poScreenCenter", 4}, {"poNone", 0},           {"poProportional", 1},
               {"poPrintToFit", 2},   {"tbHorizontal", 0},     {"tbVertical", 1},
               {"caNone", 0},         {"caHide", 1},           {"caFree", 2},
               {"caMinimize", 3},     {"tmShow", 0},           {"tmHide", 1}});
    // Cursor values are 0 or negative, and Screen.Cursor passes them on unchanged.
    constants(library, "Controls",
              {{"crDefault", 0},     {"crNone", -1},     {"crArrow", -2},      {"crCross", -3},
               {"crIBeam", -4},      {"crSizeNESW", -6}, {"crSizeNS", -7},     {"crSizeNWSE", -8},
               {"crSizeWE", -9},     {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12},
               {"crNoDrop", -13},    {"crHSplit", -14},  {"crVSplit", -15},    {"crMultiDrag", -16},
               {"crSQLWait", -17},   {"crNo", -18},      {"crAppStart", -19},  {"crHelp", -20},
               {"crHandPoint", -21}, {"crSizeAll", -22}});
    // These names are registered as plain Routine or Integer types, so declarations that use them
    // get one of those two types.
    for (const auto& [unit, name, type] :
         std::initializer_list<std::tuple<const char*, const char*, Type>>{
             {"Forms", "TCloseEvent", Type::Routine},
             {"Forms", "TCloseQueryEvent", Type::Routine},
             {"Forms", "TExceptionEvent", Type::Routine},
             {"Forms", "TIdleEvent", Type::Routine},
             {"Forms", "TShowHintEvent", Type::Routine},
             {"Forms", "TCloseAction", Type::Integer},
             {"Forms", "TWindowState", Type::Integer},
             {"Forms", "TFormStyle", Type::Integer},
             {"Forms", "TFormBorderStyle", Type::Integer},
             {"StdCtrls", "TDrawItemEvent", Type::Routine},
             {"StdCtrls", "TMeasureItemEvent", Type::Routine},
             {"Controls", "TAlign", Type::Integer},
             {"Controls", "TCursor", Type::Integer},
             {"Controls", "TModalResult", Type::Integer},
             {"Graphics", "TColor", Type::Integer},
             {"Classes", "TShiftState", Type::Integer},
             {"Menus", "TShortCut", Type::Integer}})
        library.typeName(unit, name, type);
    constants(library, "StdCtrls",
              {{"ssNone", 0},
               {"ssHorizontal", 1},
               {"ssVertical", 2},
               {"ssBoth", 3},
               {"csDropDown", 0},
               {"csSimple", 1},
               {"csDropDownList", 2},
               {"csOwnerDrawFixed", 3},
               {"csOwnerDrawVariable", 4},
               {"cbUnchecked", 0},
               {"cbChecked", 1},
               {"cbGrayed", 2},
               {"lbStandard", 0},
               {"lbOwnerDrawFixed", 1},
               {"lbOwnerDrawVariable", 2}});
    constants(library, "ExtCtrls",
              {{"bvNone", 0},
               {"bvLowered", 1},
               {"bvRaised", 2},
               {"bsLowered", 0},
               {"bsRaised", 1},
               {"bsBox", 0},
               {"bsFrame", 1},
               {"bsTopLine", 2},
               {"bsBottomLine", 3},
               {"bsLeftLine", 4},
               {"bsRightLine", 5}});
    // Colours are stored with red in the low byte and blue in the high byte, as clRed 0x0000FF and
    // clBlue 0xFF0000 show.
    constants(library, "Graphics",
              {{"clBlack", 0x000000},
               {"clMaroon", 0x000080},
               {"clGreen", 0x008000},
               {"clOlive", 0x008080},
               {"clNavy", 0x800000},
               {"clPurple", 0x800080},
               {"clTeal", 0x808000},
               {"clGray", 0x808080},
               {"clSilver", 0xC0C0C0},
               {"clRed", 0x0000FF},
               {"clLime", 0x00FF00},
               {"clYellow", 0x00FFFF},
               {"clBlue", 0xFF0000},
               {"clFuchsia", 0xFF00FF},
               {"clAqua", 0xFFFF00},
               {"clWhite", 0xFFFFFF}});
    // The system's colours: the top byte marks them, the low byte names which.
    constexpr std::pair<const char*, std::uint32_t> kSystemColors[] = {
        {"clScrollBar", 0x80000000},     {"clBackground", 0x80000001},
        {"clActiveCaption", 0x80000002}, {"clInactiveCaption", 0x80000003},
        {"clMenu", 0x80000004},          {"clWindow", 0x80000005},
        {"clWindowFrame", 0x80000006},   {"clMenuText", 0x80000007},
        {"clWindowText", 0x80000008},    {"clCaptionText", 0x80000009},
        {"clActiveBorder", 0x8000000A},  {"clInactiveBorder", 0x8000000B},
        {"clAppWorkSpace", 0x8000000C},  {"clHighlight", 0x8000000D},
        {"clHighlightText", 0x8000000E}, {"clBtnFace", 0x8000000F},
        {"clBtnShadow", 0x80000010},     {"clGrayText", 0x80000011},
        {"clBtnText", 0x80000012},       {"clInactiveCaptionText", 0x80000013},
        {"clBtnHighlight", 0x80000014},  {"cl3DDkShadow", 0x80000015},
        {"cl3DLight", 0x80000016},       {"clInfoText", 0x80000017},
        {"clInfoBk", 0x80000018},        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000}};
    // The cast turns the high-bit values negative. For example, clBtnFace 0x8000000F is stored as
    // -2147483633, while clNone and clDefault stay positive.
    for (const auto& [name, value] : kSystemColors)
        library.constant("Graphics", name, Value::fromInt(static_cast<std::int32_t>(value)));
}

} // namespace

// TObject and TControl must already be registered. registerForm runs first here because it looks
// up TControl.
void registerToolkitForms(Library& library) {
    const ClassInfo& root = *library.findClass("TObject");
    registerForm(library);
    registerOwners(library, root);
    registerTimer(library, root);
    registerConstants(library);
}

} // namespace kelrin
