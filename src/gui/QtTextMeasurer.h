#pragma once

#include "display/ConsoleTypes.h"
#include "display/TextMeasurer.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelrin {

// Measures console text with the fonts a console paints with. A font kind whose family is not
// installed falls back: the main font to the application font, the fixed font to the system's
// monospace font, the symbol, wingding and webding fonts to the main font.
class QtTextMeasurer : public TextMeasurer {
public:
    QtTextMeasurer();
    ~QtTextMeasurer() override;

    void setFonts(const std::array<TFontSpec, kFontKindCount>& fonts);

    const QFont& font(TFontKind kind, TFontStyles style) const { return face(kind, style).font; }
    const QFontMetrics& metrics(TFontKind kind, TFontStyles style) const {
        return face(kind, style).metrics;
    }

    int textWidth(std::string_view utf8, TFontKind kind, TFontStyles style) const override;
    int textHeight(TFontKind kind, TFontStyles style) const override;
    void characterEdges(std::string_view utf8, TFontKind kind, TFontStyles style,
                        std::vector<int>& edges) const override;
    // The same in fractional pixels, where painting places glyphs.
    void exactEdges(std::string_view utf8, TFontKind kind, TFontStyles style,
                    std::vector<qreal>& edges) const;

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Face {
        explicit Face(const QFont& f)
            : font(f)
            , metrics(f)
            , exactMetrics(f) {}
        QFont font;
        QFontMetrics metrics;
        QFontMetricsF exactMetrics;
        // Words recur all the time in chat; shaping them again is the costly part.
        std::unordered_map<std::string, int, StringHash, std::equal_to<>> widths;
        // Advances of the characters that are drawn without shaping, by code point; < 0 while
        // not measured.
        std::vector<qreal> advances;
    };

    Face& face(TFontKind kind, TFontStyles style) const;
    static void simpleEdges(Face& face, const QString& text, std::vector<qreal>& edges);
    static void shapedEdges(const Face& face, const QString& text, std::vector<qreal>& edges);
    QFont baseFont(TFontKind kind) const;

    std::array<TFontSpec, kFontKindCount> m_specs;
    mutable std::array<std::unique_ptr<Face>, kFontKindCount * 8> m_faces;
};

} // namespace kelrin
