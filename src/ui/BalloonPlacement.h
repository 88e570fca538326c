#pragma once

namespace kelrin {

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Where a balloon hint points for Misc/BalloonPos: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right (each 20 pixels in from the side edges, and from the bottom), 4 the custom
// point. Another number is taken as the default, bottom right.
ScreenPoint BalloonPoint(int position, int customX, int customY, int screenWidth, int screenHeight);

} // namespace kelrin
