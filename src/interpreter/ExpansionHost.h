#pragma once

#include "base/TextError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A failure that aborts the command line it happened in (a file that cannot be read); the
// text is shown as an error line.
class CommandError : public TextError {
public:
    using TextError::TextError;
};

// A file named in a command line. A name that holds literal text came from outside the
// line as written, so it may only name a file inside the data folder.
struct NamedFile {
    std::string name;
    bool fromLiteral = false;
};

// What identifier expansion asks of the program: values, the user and files. Values are
// inserted as literal text.
class ExpansionHost {
public:
    virtual ~ExpansionHost() = default;

    // The word "#".
    virtual std::string Audience() = 0;
    // An identifier of the table, else a variable, by its lower-case name without "$";
    // empty when neither knows it.
    virtual std::string Value(std::string_view name) = 0;
    // The file dialog of $file: the default and title as written (either may be empty);
    // the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(std::string_view defaultPath,
                                                  std::string_view title) = 0;
    // A key of an INI file, or fallback when it is absent. Throws CommandError when the file
    // exists but cannot be read.
    virtual std::string ReadIni(const NamedFile& file, std::string_view section,
                                std::string_view key, std::string_view fallback) = 0;
    // The reply of another program to a request; empty when there is none.
    virtual std::string Dde(std::string_view service, std::string_view topic,
                            std::string_view item) = 0;
    // The lines of a text file. Throws CommandError when it cannot be read.
    virtual std::vector<std::string> ReadLines(const NamedFile& file) = 0;
    // A number from 0 to count - 1, count > 0.
    virtual std::size_t RandomIndex(std::size_t count) = 0;
    // The answer to the "Input" prompt, or nothing when cancelled.
    virtual std::optional<std::string> Prompt(std::string_view text) = 0;
};

} // namespace kelrin
