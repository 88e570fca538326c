#pragma once

#include <string_view>

namespace kelrin {

struct ChannelModeTypes;
struct TPrefixChars;

// Reads a feature line (005) for what membership tracking needs: PREFIX's letters set the
// status symbols of q, a, o, h and v (others keep theirs) and which letters are statuses;
// CHANMODES says which letters take a parameter. Other tokens are left alone.
void ReadServerFeatures(std::string_view content, TPrefixChars& prefixes, ChannelModeTypes& modes);

} // namespace kelrin
