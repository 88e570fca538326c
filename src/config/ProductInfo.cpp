/*
 * Builds the profile's default reply texts from the product web address and the KELRIN_VERSION
 * macro; the product name is written literally in each text.
 */
#include "config/ProductInfo.h"

namespace kelrin {

std::string_view productVersion() {
    return KELRIN_VERSION;
}

std::string defaultQuitMessage() {
    return "I closed Kelrin IRC - " + std::string(productWebAddress);
}

std::string defaultVersionReply() {
    return "Kelrin IRC v" + std::string(productVersion());
}

std::string defaultFingerReply() {
    return "Kelrin IRC user";
}

std::string defaultUserInfoReply() {
    return "Chatting with Kelrin IRC - " + std::string(productWebAddress);
}

std::string defaultClientInfoReply() {
    return "Kelrin IRC - " + std::string(productWebAddress);
}

} // namespace kelrin
