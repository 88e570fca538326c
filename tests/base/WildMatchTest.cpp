/*
 * Pins down WildMatch, an ASCII case-insensitive matcher. In it, * takes any run, ? one character,
 * % a run without spaces or a single space, a backslash makes the next byte literal, and the byte
 * 172 ends the match early. Fixed tables cover each feature, and long texts check that matching
 * stays fast. The function reference, a slow backtracking reading of the same rules, is compared
 * with WildMatch over random pairs made by forRandomPairs. escapeWild and wildRequiredText are
 * checked the same way, the latter by testing that its run appears in every text a pattern
 * matches.
 */
#include "base/WildMatch.h"

#include "base/AsciiCase.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace kelrin {
namespace {

struct MatchCase {
    const char* pattern;
    const char* text;
    bool matches;
};

// Lets gtest print a case as its pattern and text in failure messages.
void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << '"' << c.pattern << "\" against \"" << c.text << '"';
}

class WildMatchCases : public testing::TestWithParam<MatchCase> {};

TEST_P(WildMatchCases, Matches) {
    EXPECT_EQ(WildMatch(GetParam().pattern, GetParam().text), GetParam().matches);
}

// An empty pattern matches nothing, not even empty text, while letters compare without regard to
// ASCII case.
INSTANTIATE_TEST_SUITE_P(Plain, WildMatchCases,
                         testing::Values(MatchCase{"", "", false}, MatchCase{"", "a", false},
                                         MatchCase{"abc", "ABC", true},
                                         MatchCase{"ON TEXT", "on text", true},
                                         MatchCase{"abc", "abcd", false},
                                         MatchCase{"abcd", "abc", false}));

// * may match nothing, as "*" against empty text and "a**c" show. ? needs exactly one character,
// so "*?" cannot match empty text.
INSTANTIATE_TEST_SUITE_P(
    StarAndQuestion, WildMatchCases,
    testing::Values(MatchCase{"*", "", true}, MatchCase{"*", "any text", true},
                    MatchCase{"a*c", "abbbc", true}, MatchCase{"a*c", "abbbd", false},
                    MatchCase{"a*b*c", "aXbYbZc", true}, MatchCase{"*!*@*", "bob!u@h", true},
                    MatchCase{"*!*@*", "bob", false}, MatchCase{"*ON TEXT", "@=ON TEXT", true},
                    MatchCase{"*ON TEXT", "ON TEXTS", false}, MatchCase{"a?c", "abc", true},
                    MatchCase{"a?c", "a c", true}, MatchCase{"a?c", "ac", false},
                    MatchCase{"*?", "", false}, MatchCase{"**", "abc", true},
                    MatchCase{"a**c", "abc", true}));

// A backslash before any byte makes that byte literal, and an escaped letter still compares
// without regard to case. A trailing backslash has nothing to escape and matches a backslash
// itself.
INSTANTIATE_TEST_SUITE_P(
    Escapes, WildMatchCases,
    testing::Values(MatchCase{"\\*", "*", true}, MatchCase{"\\*", "a", false},
                    MatchCase{"\\?", "x", false}, MatchCase{"a\\%b", "a%b", true},
                    MatchCase{"a\\%b", "axb", false}, MatchCase{"*\\*", "ab*", true},
                    MatchCase{"*\\*", "ab", false}, MatchCase{"\\\\", "\\", true},
                    MatchCase{"a\\", "a\\", true}, MatchCase{"a\\", "a", false},
                    MatchCase{"\\A", "a", true}));

// % matches a space-free run, possibly empty, or one single space, so "a%b" matches "ab" and "a b"
// but not "a  b". A final % needs the whole rest to be free of spaces, as "hi%" against "hi "
// shows.
INSTANTIATE_TEST_SUITE_P(
    Percent, WildMatchCases,
    testing::Values(MatchCase{"%", "word", true}, MatchCase{"%", "", true},
                    MatchCase{"%", "two words", false}, MatchCase{"hi%", "hi ", false},
                    MatchCase{"hi%", "hithere", true}, MatchCase{"a%b", "a b", true},
                    MatchCase{"a%b", "axyzb", true}, MatchCase{"a%b", "ab", true},
                    MatchCase{"a%b", "a  b", false}, MatchCase{"a%b", "ax b", false},
                    MatchCase{"% %", "two words", true}, MatchCase{"%%", "one two", false},
                    MatchCase{"*%", "hello world", true}, MatchCase{"%*", "a b c", true},
                    MatchCase{"!% *", "!op bob", true}, MatchCase{"!%", "!op bob", false}));

// Code 172 is the byte 0xAC in Windows-1252 text and U+00AC (C2 AC) in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    NotSign, WildMatchCases,
    testing::Values(MatchCase{"abc\xAC", "abcdef", true}, MatchCase{"abc\xAC", "abc", true},
                    MatchCase{"abc\xAC", "abd", false}, MatchCase{"ab\xAC zz", "abqq", true},
                    MatchCase{"ab\xACx", "abx", false}, MatchCase{"*\xAC", "", true},
                    MatchCase{"%\xAC", "one two", true}, MatchCase{"ab\xC2\xAC", "abzz", true},
                    MatchCase{"ab\xC2\xACx", "abx", false},
                    MatchCase{"\xE2\x82\xAC", "\xE2\x82\xAC", true},
                    MatchCase{"\xE2\x82\xAC", "\xE2\x82\xAC!", false},
                    MatchCase{"a\\\xAC", "a\xAC", true}, MatchCase{"a\\\xAC", "ab", false}));

// Patterns that take exponential time in a naive backtracking matcher; a test timeout would
// catch a regression.
TEST(WildMatch, PathologicalPatternsFinishAtOnce) {
    // With the final b absent from a text of 100000 identical bytes, a backtracking matcher would
    // retry the split points of every earlier wildcard before it failed.
    const std::string as(100000, 'a');
    EXPECT_FALSE(WildMatch("*a*a*a*a*a*a*a*a*a*a*b", as));
    EXPECT_TRUE(WildMatch("*a*a*a*a*a*a*a*a*a*a*a", as));
    EXPECT_FALSE(WildMatch("%a%a%a%a%a%a%a%a%a%a%b", as));
    EXPECT_FALSE(WildMatch("*a%a*a%a*a%a*a%a*b", as));
    EXPECT_TRUE(WildMatch("*a%a*a%a*a%a*a%a*", as));
}

// The matcher as the left-to-right description reads, with full backtracking: slow, but plainly
// right for short inputs. Code 172 is the single byte here.
bool reference(std::string_view p, std::string_view t) {
    // Compares bytes after ASCII upper-casing, the same case rule the tables expect of WildMatch.
    auto same = [](char a, char b) { return toUpperAscii(a) == toUpperAscii(b); };
    // An exhausted pattern matches only exhausted text. WildMatch rejects an empty pattern
    // outright, which is why forRandomPairs never passes one here.
    if (p.empty())
        return t.empty();
    char c = p[0];
    if (c == '*') {
        // Tries every split point, from the empty run to the whole rest; a final * needs no
        // further check.
        for (std::size_t k = 0; k <= t.size(); ++k)
            if (p.size() == 1 || reference(p.substr(1), t.substr(k)))
                return true;
        return false;
    }
    // The byte 172 ends matching with success, whatever text is left, when it is last or followed
    // by a space; before any other byte it fails. Only the single byte counts here, so the random
    // pattern alphabet in the agreement test leaves out 0xC2.
    if (c == '\xAC')
        return p.size() == 1 || p[1] == ' ';
    if (c == '%') {
        // A final % succeeds only if no space remains in the text.
        if (p.size() == 1)
            return t.find(' ') == std::string_view::npos;
        // % may take exactly one space when the text starts with one, as in "a%b" against "a b".
        if (!t.empty() && t[0] == ' ' && reference(p.substr(1), t.substr(1)))
            return true;
        // Otherwise % takes k non-space bytes for growing k. It stops at the end of the text or at
        // the first space, which % cannot cross.
        for (std::size_t k = 0;; ++k) {
            if (reference(p.substr(1), t.substr(k)))
                return true;
            if (k == t.size() || t[k] == ' ')
                return false;
        }
    }
    // Each remaining kind of pattern byte consumes one text byte.
    if (t.empty())
        return false;
    if (c == '?')
        return reference(p.substr(1), t.substr(1));
    // A backslash with nothing after it falls through and is compared as an ordinary byte.
    if (c == '\\' && p.size() > 1)
        return same(p[1], t[0]) && reference(p.substr(2), t.substr(1));
    return same(c, t[0]) && reference(p.substr(1), t.substr(1));
}

std::string randomText(std::mt19937& random, std::string_view alphabet, std::size_t maxLength) {
    // The length is drawn from 0 to maxLength inclusive, so empty strings occur too.
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

// Hands check random pattern and text pairs drawn from the two alphabets until it returns false.
template <class Check>
void forRandomPairs(unsigned seed, std::string_view patternAlphabet, std::string_view textAlphabet,
                    Check check) {
    // A fixed seed makes each run draw the same pairs, so a failure repeats.
    std::mt19937 random(seed);
    for (int i = 0; i < 50000; ++i) {
        std::string pattern = randomText(random, patternAlphabet, 7);
        std::string text = randomText(random, textAlphabet, 9);
        // Empty patterns are skipped. Stopping at the first failing pair keeps one broken rule
        // from flooding the output with thousands of failures.
        if (!pattern.empty() && !check(pattern, text))
            return;
    }
}

TEST(WildMatch, AgreesWithTheLeftToRightReadingOnRandomInputs) {
    // The alphabet strings are split after the 0xAC escape because the hex escape would otherwise
    // swallow the following A.
    forRandomPairs(172,
                   "ab *?%\\\xAC"
                   "A",
                   "abA *%\\", [](const std::string& pattern, const std::string& text) {
                       EXPECT_EQ(WildMatch(pattern, text), reference(pattern, text))
                           << "pattern \"" << pattern << "\" text \"" << text << '"';
                       return !testing::Test::HasFailure();
                   });
}

// An escaped text is matched by itself, whatever bytes it holds, and by nothing longer or
// shorter; a lone "*" or "%" no longer matches everything.
TEST(EscapeWild, MatchesExactlyTheText) {
    // Escaping makes wildcard bytes literal, so the escaped * no longer matches an arbitrary host
    // name and the escaped % no longer matches a word.
    EXPECT_FALSE(WildMatch(escapeWild("*"), "somewhere.example"));
    EXPECT_FALSE(WildMatch(escapeWild("%"), "x"));
    // Each of *, ?, %, backslash and 0xAC gets a backslash in front, and the other bytes are kept.
    EXPECT_EQ(escapeWild("a*b?c%d\\e\xAC"), "a\\*b\\?c\\%d\\\\e\\\xAC");
    // Here the drawn pattern serves as the text to escape, and the drawn text is ignored. 0xC2 is
    // in the alphabet so that 0xC2 0xAC pairs, which WildMatch also treats as 172, appear among
    // the texts.
    forRandomPairs(174, "aB *?%\\\xAC\xC2", "x", [](const std::string& text, const std::string&) {
        const std::string pattern = escapeWild(text);
        EXPECT_TRUE(WildMatch(pattern, text)) << "text \"" << text << '"';
        EXPECT_FALSE(WildMatch(pattern, text + "a")) << "text \"" << text << '"';
        EXPECT_FALSE(WildMatch(pattern, "a" + text)) << "text \"" << text << '"';
        // Upper-casing the text checks that escaped letters still compare without regard to ASCII
        // case.
        EXPECT_TRUE(WildMatch(pattern, toUpperAscii(text))) << "text \"" << text << '"';
        return !testing::Test::HasFailure();
    });
}

struct RequiredCase {
    const char* pattern;
    const char* required;
};

class WildRequiredTextCases : public testing::TestWithParam<RequiredCase> {};

TEST_P(WildRequiredTextCases, IsTheLongestPlainRun) {
    EXPECT_EQ(wildRequiredText(GetParam().pattern), GetParam().required)
        << "pattern \"" << GetParam().pattern << '"';
}

// The required text is the longest run of plain pattern bytes, lower-cased. Wildcards and escapes
// break runs, an escaped byte belongs to none, and nothing after an unescaped 172 in either form
// is required. So "a\xyz" gives "yz" and "ab?cde*f" gives "cde".
INSTANTIATE_TEST_SUITE_P(Runs, WildRequiredTextCases,
                         testing::Values(RequiredCase{"", ""}, RequiredCase{"*", ""},
                                         RequiredCase{"*Never Matches*", "never matches"},
                                         RequiredCase{"ab?cde*f", "cde"},
                                         RequiredCase{"%hello%x", "hello"},
                                         RequiredCase{"ab\\*c", "ab"}, RequiredCase{"a\\xyz", "yz"},
                                         RequiredCase{"ab\xACwxyz", "ab"},
                                         RequiredCase{"ab\xC2\xACwxyz", "ab"},
                                         RequiredCase{"a\\\xAC"
                                                      "bc",
                                                      "bc"}));

TEST(WildRequiredText, EveryMatchedTextHoldsIt) {
    forRandomPairs(
        173,
        "ab *?%\\\xAC\xC2"
        "A",
        "abA *%\\\xC2\xAC", [](const std::string& pattern, const std::string& text) {
            // Only matched texts are checked. The search runs in the lower-cased text because the
            // required run is lower-case while matching ignores case.
            if (WildMatch(pattern, text)) {
                EXPECT_NE(toLowerAscii(text).find(wildRequiredText(pattern)), std::string::npos)
                    << "pattern \"" << pattern << "\" text \"" << text << '"';
            }
            return !testing::Test::HasFailure();
        });
}

} // namespace
} // namespace kelrin
