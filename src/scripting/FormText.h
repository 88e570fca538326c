#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A value of a form text property as written: a number, text, a name (a constant, a
// procedure, another object, True or False), a set of names, a list of values, binary data
// or a collection of items (read and not kept).
struct FormValue {
    enum class Kind { Integer, Real, String, Name, Set, List, Binary, Items };

    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;             // a string, a name, binary data as hex digits
    std::vector<FormValue> items; // a list's values, a set's names
};

struct FormProperty {
    std::string name; // "Font.Color": the parts joined by dots
    FormValue value;
    int line = 0;
};

// One object of a form text: the form, or a control or component inside it.
struct FormObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

struct FormTextLimits {
    std::size_t maxObjects = 1000; // objects past it are read and left out
    int maxDepth = 32;             // deeper nesting is an error
    std::size_t maxItems = 10000;  // values of one list, names of one set
};

// What reading a form text gave: the form, or the first error with its line.
struct FormText {
    std::optional<FormObject> form;
    std::size_t objects = 0; // kept, the form included
    std::size_t leftOut = 0; // read past FormTextLimits::maxObjects
    std::string error;
    int errorLine = 0;
};

// Reads the textual form format: "object Name: TClass", its properties "Name = value", the
// objects inside it, "end". Strings are quoted with '' for a quote, #codes between the parts
// and "+" joining parts across lines; codes above 127 become UTF-8.
FormText readFormText(std::string_view text, const FormTextLimits& limits = {});

} // namespace kelrin
