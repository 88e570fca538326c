/*
 * Runs checkExpansionInput on random inputs built from pieces of command syntax and on every file
 * of a saved corpus. A failure prints the input escaped so that it can be reproduced.
 */
#include "ExpandFuzzCheck.h"
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kelrin::test {
namespace {

// Mostly the pieces that give command lines their shape, so inputs reach every pass.
std::string randomInput(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "$",     "$$",    "$+",    "$#",     "#",     " ",   " |",  "|",        "/",    "$?=",
        "\"",    ",\"",   "$file", "$-file", "$read", "-l",  "2",   "$readini", "$dde", "$me",
        "\\065", "\\-65", "*1",    "*2",     "$1",    "$$2", "bad", "x",        "\x01", "\xff"};
    std::uniform_int_distribution<std::size_t> count(0, 60);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    // The first byte is random because checkExpansionInput reads it as the parameter count.
    std::string input(1, static_cast<char>(byte(random)));
    for (std::size_t i = count(random); i > 0; --i)
        input += pieces[pick(random)];
    return input;
}

std::string escaped(std::string_view input) {
    std::string text;
    for (unsigned char c : input) {
        // A backslash is escaped too, so every \xNN in a message stands for exactly one byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            text += code;
        }
    }
    return text;
}

TEST(ExpandFuzz, RandomInputsStayBoundedAndLiteral) {
    // A fixed seed makes every run try the same 20000 inputs.
    std::mt19937 random(20240917);
    for (int i = 0; i < 20000; ++i) {
        const std::string input = randomInput(random);
        ASSERT_EQ(checkExpansionInput(input), "") << "input: \"" << escaped(input) << "\"";
    }
}

TEST(ExpandFuzz, Corpus) {
    const std::filesystem::path corpus = KELRIN_EXPAND_CORPUS;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const FileContents input = readWholeFile(entry.path());
        ASSERT_EQ(input.status, FileContents::Status::Ok) << entry.path();
        EXPECT_EQ(checkExpansionInput(input.bytes), "") << entry.path();
        ++files;
    }
    // An empty or wrong corpus folder fails here instead of passing with nothing checked.
    EXPECT_GT(files, 0u);
}

} // namespace
} // namespace kelrin::test
