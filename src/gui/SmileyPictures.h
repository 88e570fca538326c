#pragma once

#include <QImage>

namespace kelrin {

// The 15 x 15 smiley picture n (1-9: smile, frown, broad grin, angry, sunglasses, crossed eyes,
// surprised, confused, wink) on a transparent ground. A null image for any other number.
QImage smileyPicture(int number);

} // namespace kelrin
