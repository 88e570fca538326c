#pragma once

#include "display/Color.h"

#include <array>
#include <optional>
#include <string_view>

namespace kelrin {

class IniFile;

// The named colour settings, in the order of the profile's Colors section.
enum class NamedColor {
    clOutputBg,
    clOutputFg,
    clNickListFG,
    clNickListBG,
    clInputFG,
    clInputBG,
    clHyperLink,
    clMyText,
    clAction,
    clJoin,
    clPart,
    clQuit,
    clPrivMsg,
    clNotice,
    clTopic,
    clMode,
    clKick,
    clCtcp,
    clDCC,
    clNick,
    clError,
    clStatus,
    clIRCX,
    clMedia,
    clNotify,
    clOpnotice,
    clBoldText,
    clItalicText,
    clNickListOps,
    clNickListHalfOps,
    clNickListVoice,
    clNickListOwner,
    clNickListNotify,
    clNickListIgnored,
    clNickListProtected,
    clTimestamp,
};
inline constexpr int kNamedColorCount = 36;

// The client's one set of named colours: loaded from a profile's Colors section, changed by
// the options, saved back. Names match without regard to case.
class TNamedColors {
public:
    TNamedColors();

    TColor Get(NamedColor which) const { return m_colors[static_cast<int>(which)]; }
    void Set(NamedColor which, TColor color) { m_colors[static_cast<int>(which)] = color; }
    // False, and nothing set, for a name that is not one of the 36.
    bool SetColorByName(std::string_view name, TColor color);
    std::optional<TColor> ColorByName(std::string_view name) const;

    // Keys missing from the file keep the value held.
    void Load(const IniFile& file);
    void Save(IniFile& file) const;

    static std::string_view NameOf(NamedColor which);
    static TColor DefaultOf(NamedColor which);

private:
    std::array<TColor, kNamedColorCount> m_colors;
};

} // namespace kelrin
