#pragma once

#include "scripting/engine/ScriptValue.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string>

namespace kelrin::script {

// Where a piece of source starts: line and column from 1, and which loaded unit it is in.
struct Position {
    std::uint32_t line = 0;
    std::uint16_t column = 0;
    std::uint16_t unit = 0;
};

// An error as it leaves the engine: the unit's name, the position and the message.
struct ScriptError {
    std::string unit;
    int line = 0;
    int column = 0;
    std::string message;

    // "unit(line:column): message", or the message alone without a position.
    std::string text() const;
    bool operator==(const ScriptError&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScriptError& error);

// An error raised while a script runs, by the engine, a host routine or the script's own
// raise. A script's try..except catches it; the exception object it carries (when the
// script raised one) is what "on E: Exception" hands over.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(std::string message)
        : m_message(std::move(message)) {}
    RuntimeError(std::string message, Position at)
        : m_message(std::move(message))
        , m_at(at) {}

    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& message() const { return m_message; }
    const std::optional<Position>& at() const { return m_at; }
    void placeAt(Position at) {
        if (!m_at)
            m_at = at;
    }
    const Value& exception() const { return m_exception; }
    void setException(Value exception) { m_exception = std::move(exception); }

private:
    std::string m_message;
    std::optional<Position> m_at;
    Value m_exception;
};

// Ends a run past every try..except and finally: the statement budget ran out, or the host
// cancelled the engine (its owner went away).
struct ScriptAbort {
    enum class Reason { Budget, Cancelled };
    Reason reason;
    Position at;
};

// A compile error: the parser stops at the first.
class CompileError : public std::exception {
public:
    CompileError(std::string message, Position at)
        : m_message(std::move(message))
        , m_at(at) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& message() const { return m_message; }
    Position at() const { return m_at; }

private:
    std::string m_message;
    Position m_at;
};

} // namespace kelrin::script
