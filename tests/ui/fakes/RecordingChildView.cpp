/*
 * Stores a background picture only while pictureReadable is true, and turns each popup request
 * into text.
 */
#include "RecordingChildView.h"

namespace kelrin::test {

bool RecordingChildView::setBackgroundPicture(const std::filesystem::path& file) {
    if (!pictureReadable)
        return false;
    picture = file;
    return true;
}

void RecordingChildView::popupMenu(TChildPopup menu, int px, int py) {
    // Any menu other than Console is named NickList.
    popups.push_back(std::string(menu == TChildPopup::Console ? "Console" : "NickList") + " at " +
                     std::to_string(px) + "," + std::to_string(py));
}

} // namespace kelrin::test
