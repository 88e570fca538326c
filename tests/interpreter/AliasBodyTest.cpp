/*
 * Checks how a stored alias body splits into lines at the separator byte, and how editor text
 * converts to and from a body.
 */
#include "interpreter/AliasBody.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

using Lines = std::vector<std::string_view>;

// Text after the last separator is dropped, so "not run" vanishes. An empty body or a lone
// separator gives one empty line. substituteParams is set only when the body holds a separator, so
// "/echo $1" stays one unsubstituted line.
TEST(AliasBody, SplitsAtEachSeparatorAndDropsTextAfterTheLast) {
    struct Case {
        const char* body;
        bool substitute;
        Lines lines;
    };
    for (const Case& c : {
             Case{"/msg $1 hello $2\xFF/notice $1 hi\xFF",
                  true,
                  {"/msg $1 hello $2", "/notice $1 hi"}},
             Case{"/echo $1", false, {"/echo $1"}},
             Case{"", false, {""}},
             Case{"/a\xFF   /b\xFF  ", true, {"/a", "/b"}},
             Case{"  /a\xFF/b\xFF"
                  "not run",
                  true,
                  {"  /a", "/b"}},
             Case{"/a\xFF\xFF/b\xFF", true, {"/a", "", "/b"}},
             Case{"\xFF", true, {""}},
         }) {
        AliasBodyLines body = aliasBodyLines(c.body);
        EXPECT_EQ(body.substituteParams, c.substitute) << c.body;
        EXPECT_EQ(body.lines, c.lines) << c.body;
    }
}

// A CR LF pair, a lone LF or a lone CR each ends a line, and a final line without a break still
// gets a separator. An empty editor text stays empty. Converting back writes CR LF after every
// line, so the round trip returns the same body.
TEST(AliasBody, EditorTextTerminatesEveryLine) {
    struct Case {
        const char* editor;
        const char* body;
    };
    for (const Case& c : {
             Case{"", ""},
             Case{"/a\r\n/b\r\n", "/a\xFF/b\xFF"},
             Case{"/a\r\n/b", "/a\xFF/b\xFF"},
             Case{"/a\n/b\r/c", "/a\xFF/b\xFF/c\xFF"},
             Case{"/a\r\n\r\n", "/a\xFF\xFF"},
             Case{"msg $1 hi", "msg $1 hi\xFF"},
         })
        EXPECT_EQ(editorTextToBody(c.editor), c.body) << c.editor;
    EXPECT_EQ(bodyToEditorText("/a\xFF/b\xFF"), "/a\r\n/b\r\n");
    EXPECT_EQ(editorTextToBody(bodyToEditorText("/a\xFF/b\xFF")), "/a\xFF/b\xFF");
}

} // namespace
} // namespace kelrin
