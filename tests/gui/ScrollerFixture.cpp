/*
 * Builds the scroller fixture: a 420 by 160 TTextScroller shown at construction, with helpers that
 * grab its viewport as an RGB32 image, find painted segments by their text in the console's paint
 * lines, and send made-up mouse events to the viewport. coverage and inkIn judge antialiased text
 * pixels as a blend of an ink colour over a ground colour, and return -1 as soon as any other
 * colour shows.
 */
#include "ScrollerFixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace kelrin::test {

ScrollerTest::ScrollerTest() {
    scroller.resize(420, 160);
    scroller.show();
    // Processes pending events, so the widget is laid out and painted before a test inspects it.
    QApplication::processEvents();
}

QImage ScrollerTest::grab() {
    // Converting to RGB32 gives every grab the same pixel format, so pixel() values can be
    // compared.
    return scroller.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<ScrollerTest::Found> ScrollerTest::segments(const std::string& text) {
    std::vector<Found> found;
    const std::vector<TPaintLine> lines = console().PaintLines();
    // Walks the paint lines from the last to the first, keeps each line's segments in order, and
    // collects every segment whose text matches exactly.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        for (const TPaintSegment& s : line->Segments) {
            if (s.Text == text)
                found.push_back({*line, s});
        }
    }
    return found;
}

ScrollerTest::Found ScrollerTest::segment(const std::string& text) {
    const std::vector<Found> found = segments(text);
    if (found.empty()) {
        ADD_FAILURE() << "no segment \"" << text << "\" on the page";
        // Records the failure and returns an empty Found, so the test goes on running.
        return {};
    }
    return found.front();
}

namespace {

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    // The global position is mapped from the same widget point, so handlers that read either one
    // get matching values.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

void ScrollerTest::press(QPoint at, Qt::MouseButton button) {
    // A press also lists its button as held, a move carries no button of its own, and a release
    // leaves no button held.
    send(scroller.viewport(), QEvent::MouseButtonPress, at, button, button);
}

void ScrollerTest::move(QPoint at, Qt::MouseButtons buttons) {
    send(scroller.viewport(), QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void ScrollerTest::release(QPoint at, Qt::MouseButton button) {
    send(scroller.viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

double coverage(QRgb pixel, QRgb ink, QRgb ground) {
    const int channels[3][3] = {{qRed(pixel), qRed(ink), qRed(ground)},
                                {qGreen(pixel), qGreen(ink), qGreen(ground)},
                                {qBlue(pixel), qBlue(ink), qBlue(ground)}};
    // The channel where ink and ground differ most gives the mix; the others must agree.
    int widest = 0;
    for (int c = 1; c < 3; ++c) {
        if (std::abs(channels[c][1] - channels[c][2]) >
            std::abs(channels[widest][1] - channels[widest][2]))
            widest = c;
    }
    const int span = channels[widest][1] - channels[widest][2];
    // When ink and ground are the same there is no blend to measure: only an exact ink pixel
    // counts as full ink, and anything else counts as foreign.
    if (span == 0)
        return pixel == ink ? 1.0 : -1.0;
    const double mix = double(channels[widest][0] - channels[widest][2]) / span;
    // A margin of 0.02 past either end allows for rounding before the pixel is called foreign.
    if (mix < -0.02 || mix > 1.02)
        return -1;
    for (const auto& channel : channels) {
        const double expected = channel[2] + mix * (channel[1] - channel[2]);
        // Each channel may stray at most 24 levels from the blend the mix predicts.
        if (std::abs(channel[0] - expected) > 24)
            return -1;
    }
    return std::clamp(mix, 0.0, 1.0);
}

// Stops at the first foreign pixel; otherwise returns the strongest ink found, which is 0 when the
// rectangle shows only ground or holds no pixels.
double inkIn(const QImage& image, const QRect& rect, QRgb ink, QRgb ground) {
    double most = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double c = coverage(image.pixel(x, y), ink, ground);
            if (c < 0)
                return -1;
            most = std::max(most, c);
        }
    }
    return most;
}

} // namespace kelrin::test
