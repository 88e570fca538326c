/*
 * Turns a position number into the screen point a balloon hint aims at: the corner points come
 * from the screen size, and case 4 passes the custom coordinates through as given.
 */
#include "ui/BalloonPlacement.h"

namespace kelrin {

ScreenPoint BalloonPoint(int position, int customX, int customY, int screenWidth,
                         int screenHeight) {
    constexpr int kInset = 20;
    switch (position) {
    case 0:
        return {kInset, 0};
    case 1:
        return {screenWidth - kInset, 0};
    case 2:
        return {kInset, screenHeight - kInset};
    case 4:
        return {customX, customY};
    default:
        return {screenWidth - kInset, screenHeight - kInset};
    }
}

} // namespace kelrin
