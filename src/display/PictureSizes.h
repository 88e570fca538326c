#pragma once

namespace kelrin {

// The sizes of the pictures a console draws, in pixels. Layout reserves exactly what painting
// draws, so both read them from here.
inline constexpr int kGlyphPictureWidth = 34; // the line-type pictures
inline constexpr int kGlyphPictureHeight = 12;
inline constexpr int kSmileyPictureSize = 15; // smileys are square

} // namespace kelrin
