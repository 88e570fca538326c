// What the module host answers itself: the module's parameters, plug-in libraries, event
// levels, HTTP, windows and gadgets made at run time, and printing in the active window.
#include "events/EventCommands.h"
#include "events/EventEngine.h"
#include "scripting/ClientLibrary.h"
#include "scripting/HttpFetch.h"
#include "scripting/ScriptContext.h"
#include "scripting/TScriptMod.h"
#include "scripting/Toolkit.h"
#include "scripting/engine/StringsObject.h"
#include "session/TServerForm.h"

namespace kelrin {

namespace {

using script::HostCall;
using script::Library;
using script::Type;
using script::Value;

// Every function below is registered under this unit name.
constexpr std::string_view kUnit = "Host";
// Parameter descriptors shared by the signatures below; a descriptor's position in a list is the
// index that call.str, call.integer or call.boolean reads.
constexpr script::Param kString{Type::String};
constexpr script::Param kInteger{Type::Integer};
constexpr script::Param kBoolean{Type::Boolean};
constexpr script::Param kObject{Type::Object};

void registerParams(Library& library) {
    // Registers zzzParam1..zzzParam9 and zzzAllParam1..zzzAllParam9. Each lambda captures its own
    // n by value, so zzzParam3 reads slot 3 of Params, and slot 0 is never read here.
    for (std::size_t n = 1; n <= 9; ++n) {
        library.function(kUnit, "zzzParam" + std::to_string(n), {}, Type::String,
                         [n](HostCall& call) { return text(moduleOf(call).Params().Params[n]); });
        library.function(
            kUnit, "zzzAllParam" + std::to_string(n), {}, Type::String,
            [n](HostCall& call) { return text(moduleOf(call).Params().AllParams[n]); });
    }
}

// Enable or Disable a level of the session's events file, with its line unless quiet.
Value switchLevel(HostCall& call, bool on) {
    // Levels exist only on an EventEngine; with any other event source both Enable and Disable do
    // nothing and give an empty value.
    TServerForm& session = sessionOf(call);
    auto* engine = dynamic_cast<EventEngine*>(&session.Events());
    if (!engine)
        return Value();
    EventsFile& file = engine->File();
    // Argument 0 names the level and argument 1 chooses quiet mode; the file's answer goes to
    // ShowLevelReport either way.
    const bool quiet = call.boolean(1);
    ShowLevelReport(session, on ? file.EnableLevel(call.str(0), quiet)
                                : file.DisableLevel(call.str(0), quiet));
    return Value();
}

// A null formBody makes a GET, otherwise a POST with that body. The call waits for httpFetch and
// turns any failure into a script run-time error carrying the user-facing text.
Value fetch(HostCall& call, const std::string* formBody) {
    TServerForm& session = sessionOf(call);
    const HttpReply reply =
        httpFetch(session.Services().Loop, session.Services().Net, call.str(0), formBody);
    if (!reply.ok)
        throw script::RuntimeError(reply.error);
    return text(reply.body);
}

void registerServices(Library& library) {
    library.function(kUnit, "Dll", {kString, kString, kString}, Type::String, [](HostCall& call) {
        // With plug-ins disabled, Dll quietly gives an empty string; with them enabled it raises
        // an error, so no library is loaded.
        if (!sessionOf(call).Settings().Main.PluginEnable)
            return text({});
        throw script::RuntimeError("Dll: plug-in libraries cannot be loaded on this system yet");
    });
    library.function(kUnit, "Enable", {kString, kBoolean}, Type::Variant,
                     [](HostCall& call) { return switchLevel(call, true); });
    library.function(kUnit, "Disable", {kString, kBoolean}, Type::Variant,
                     [](HostCall& call) { return switchLevel(call, false); });
    library.function(kUnit, "HTTPGet", {kString}, Type::String,
                     [](HostCall& call) { return fetch(call, nullptr); });
    library.function(kUnit, "HTTPPost", {kString, kObject}, Type::String, [](HostCall& call) {
        // When argument 1 is not a string list, the POST goes out with an empty body.
        const auto* fields = call.objectAs<script::StringsObject>(1);
        const std::string body = formEncoded(fields ? fields->lines() : std::vector<std::string>());
        return fetch(call, &body);
    });
    library.function(kUnit, "PrintA", {kString}, Type::Variant, [](HostCall& call) {
        TServerForm& session = sessionOf(call);
        // Each line of the text is printed by its own ShowUnder call in the output colour.
        for (const std::string& line : script::splitLines(call.str(0)))
            session.ShowUnder(true, 12, NamedColor::clOutputFg, line);
        return Value();
    });
}

void registerWindows(Library& library) {
    library.function(kUnit, "CreateWindow", {kString, kInteger, kInteger, kInteger, kInteger},
                     Type::Object, [](HostCall& call) {
                         // The window has no parent; the cast relies on newControl giving a
                         // ScriptControl for GadgetKind::Form.
                         const Value value = newControl(call, GadgetKind::Form, nullptr);
                         auto* form = static_cast<ScriptControl*>(value.object());
                         form->SetText(call.str(0));
                         form->SetBounds(call.integer(1), call.integer(2), call.integer(3),
                                         call.integer(4));
                         form->SetStyle(3, 4);
                         // The window frees itself when the user closes it.
                         form->SetFreeOnClose(true);
                         form->Show();
                         return value;
                     });
    library.function(
        kUnit, "CreateGadget", {kObject, kInteger, kInteger, kInteger, kInteger, kInteger},
        Type::Object, [](HostCall& call) {
            // An unknown or non-creatable kind number gives an empty value rather than an error;
            // argument 0, read as a ScriptControl, becomes the parent.
            const GadgetType* gadget = creatableGadget(call.integer(1));
            auto* parent = call.objectAs<ScriptControl>(0);
            if (!gadget)
                return Value();
            const Value value = newControl(call, gadget->kind, parent);
            auto* control = static_cast<ScriptControl*>(value.object());
            control->SetBounds(call.integer(2), call.integer(3), call.integer(4), call.integer(5));
            return value;
        });
}

} // namespace

// Registers the parameter functions, then the services, then the window functions, all into the
// one library.
void registerHostIdentifiers(Library& library) {
    registerParams(library);
    registerServices(library);
    registerWindows(library);
}

} // namespace kelrin
