#pragma once

#include "base/HashIgnoreCase.h"
#include "scripting/engine/Runtime.h"
#include "scripting/engine/ScriptEngine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelrin::script {

// What a name declared in a script stands for.
struct Symbol {
    enum class Kind { Local, Global, Routine, Constant };
    Kind kind = Kind::Local;
    Type type = Type::Variant;
    std::uint32_t slot = 0;
    bool byRef = false;
    Routine* routine = nullptr;
    Value constant;

    static Symbol local(Type type, std::uint32_t slot, bool byRef = false) {
        Symbol symbol;
        symbol.type = type;
        symbol.slot = slot;
        symbol.byRef = byRef;
        return symbol;
    }
    static Symbol global(Type type, std::uint32_t slot) {
        Symbol symbol = local(type, slot);
        symbol.kind = Kind::Global;
        return symbol;
    }
    static Symbol ofRoutine(Routine* routine) {
        Symbol symbol;
        symbol.kind = Kind::Routine;
        symbol.routine = routine;
        return symbol;
    }
    static Symbol ofConstant(Value value) {
        Symbol symbol;
        symbol.kind = Kind::Constant;
        symbol.constant = std::move(value);
        return symbol;
    }
};

using SymbolTable = std::unordered_map<std::string, Symbol, HashIgnoreCase, EqualIgnoreCase>;

// A form of the unit and the global slots its objects fill.
struct UnitFormSlots {
    std::unique_ptr<UnitForm> form;
    std::vector<std::uint32_t> slots;
    Position at;
    // The hidden variable Self of the methods of the form's class, when the unit declares it.
    std::optional<std::uint32_t> selfSlot;
};

// A parsed unit or program: its names, the units it uses, its forms and its statement parts.
struct Unit {
    std::string name;
    std::uint16_t index = 0;
    SymbolTable symbols;
    std::vector<const Unit*> uses;
    std::vector<UnitFormSlots> forms;
    std::unique_ptr<Routine> initialization;
    std::unique_ptr<Routine> finalization;
    std::unique_ptr<Routine> program;
};

} // namespace kelrin::script
