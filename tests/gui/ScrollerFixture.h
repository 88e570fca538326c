#pragma once

#include "FakeReactor.h"
#include "gui/TTextScroller.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelrin::test {

// A shown console widget of a fixed size on virtual time, and ways to find what it drew.
class ScrollerTest : public testing::Test {
protected:
    ScrollerTest();

    TCustomConsole& console() { return scroller.console(); }
    QImage grab();
    struct Found {
        TPaintLine line;
        TPaintSegment segment;
    };
    // The segments of the current page whose text is `text`, in reading order.
    std::vector<Found> segments(const std::string& text);
    // The first of them; fails the test when there is none.
    Found segment(const std::string& text);

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void move(QPoint at, Qt::MouseButtons buttons);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);

    FakeReactor reactor;
    TTextScroller scroller{reactor};
};

// How much of `ink` a pixel on `ground` shows: 0 none, 1 all; -1 when the pixel is not a mix of
// the two (another colour bled in).
double coverage(QRgb pixel, QRgb ink, QRgb ground);

// Over the rectangle: the highest coverage of `ink`, or -1 when any pixel is no mix of the two.
double inkIn(const QImage& image, const QRect& rect, QRgb ink, QRgb ground);

} // namespace kelrin::test
