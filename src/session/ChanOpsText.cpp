/*
 * Recognises operator notes of the form "-CHANOPS- #c:text" and splits out the channel and the
 * message.
 */
#include "session/ChanOpsText.h"

#include "base/WordSplitter.h"
#include "ui/WindowKind.h"

namespace kelrin {

namespace {

constexpr std::string_view kChanOps = "-CHANOPS-";

std::string_view trimmed(std::string_view text) {
    text = WordSplitter::trimLeft(text);
    while (!text.empty() && WordSplitter::isSeparator(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<ChanOpsText> ParseChanOps(std::string_view text) {
    if (!text.starts_with(kChanOps))
        return std::nullopt;
    WordSplitter words;
    words.FirstWord(text);
    // The channel is everything after the first word up to the first ':', or to the end when there
    // is no ':'. The message keeps any spaces after the ':' as sent.
    const std::string_view rest = words.RestText();
    const std::size_t colon = rest.find(':');
    const std::string_view channel = trimmed(rest.substr(0, colon));
    // Trimming removes only the ends, so an inner space, as in "#a b", still rejects the text.
    if (!isChannelName(channel) || channel.find(' ') != std::string_view::npos)
        return std::nullopt;
    const std::string_view message =
        colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    return ChanOpsText{std::string(channel), std::string(message)};
}

} // namespace kelrin
