/*
 * Checks that qtFileFilter turns pipe-separated description and pattern pairs into Qt's
 * double-semicolon filter string, and gives empty text back empty.
 */
#include "gui/QtDialogs.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

TEST(QtDialogsTest, FileFiltersBecomeQtsFilters) {
    EXPECT_EQ(qtFileFilter("Log Files (*.log)|*.log|All Files (*.*)|*.*"),
              "Log Files (*.log);;All Files (*.*)");
    // A description given without patterns gets them added in parentheses, with the semicolons
    // between patterns turned into spaces.
    EXPECT_EQ(qtFileFilter("Bitmap images|*.bmp;*.dib"), "Bitmap images (*.bmp *.dib)");
    EXPECT_EQ(qtFileFilter(""), "");
}

} // namespace
} // namespace kelrin::test
