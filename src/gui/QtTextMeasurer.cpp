#include "gui/QtTextMeasurer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kelrin {

namespace {

constexpr std::size_t kMaxCachedWidths = 1 << 13;
// Only words are worth keeping: a long text measured once would fill the cache with copies.
constexpr std::size_t kMaxCachedLength = 64;
// Shaped text is measured this many characters at a time.
constexpr int kShapedBlock = 32;
constexpr char16_t kSimpleLimit = 0x300;

// Below U+0300, printable characters are drawn one glyph each without shaping or kerning, so
// the advances of the characters add up to the width of the text. Tabs and other control
// characters and the soft hyphen are laid out specially.
bool isSimple(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= kSimpleLimit || (u >= 0x7F && u < 0xA0) || u == 0xAD)
            return false;
    }
    return true;
}

qsizetype nextCharacter(const QString& text, qsizetype i) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return i + (pair ? 2 : 1);
}

bool installed(const std::string& family) {
    return !family.empty() && QFontDatabase::hasFamily(QString::fromStdString(family));
}

// Some platforms (offscreen, minimal) name a proportional face as their fixed font.
QFont fixedFallback() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Point sizes become pixel sizes once, at the screen's resolution, so that measuring and
// painting agree on any paint device (a widget, an image).
int pixelSizeOf(int points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return std::max(1, static_cast<int>(std::lround(points * dpi / 72.0)));
}

} // namespace

QtTextMeasurer::QtTextMeasurer()
    : m_specs{TFontSpec{"Arial"}, TFontSpec{"Courier New"}, TFontSpec{"Symbol"},
              TFontSpec{"Wingdings"}, TFontSpec{"Webdings"}} {}

QtTextMeasurer::~QtTextMeasurer() = default;

void QtTextMeasurer::setFonts(const std::array<TFontSpec, kFontKindCount>& fonts) {
    m_specs = fonts;
    for (auto& face : m_faces)
        face.reset();
}

QFont QtTextMeasurer::baseFont(TFontKind kind) const {
    const TFontSpec& spec = m_specs[static_cast<int>(kind)];
    QFont font;
    if (installed(spec.Name)) {
        font.setFamily(QString::fromStdString(spec.Name));
    } else if (kind == TFontKind::Fixed) {
        font = fixedFallback();
    } else if (kind != TFontKind::Main) {
        font = baseFont(TFontKind::Main);
    } else {
        font = QGuiApplication::font();
    }
    font.setPixelSize(pixelSizeOf(spec.Size));
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QtTextMeasurer::Face& QtTextMeasurer::face(TFontKind kind, TFontStyles style) const {
    std::unique_ptr<Face>& slot = m_faces[static_cast<int>(kind) * 8 + (style & 7)];
    if (!slot) {
        QFont font = baseFont(kind);
        font.setBold(style & fsBold);
        font.setItalic(style & fsItalic);
        font.setUnderline(style & fsUnderline);
        slot = std::make_unique<Face>(font);
    }
    return *slot;
}

int QtTextMeasurer::textWidth(std::string_view utf8, TFontKind kind, TFontStyles style) const {
    if (utf8.empty())
        return 0;
    Face& f = face(kind, style);
    const bool cached = utf8.size() <= kMaxCachedLength;
    if (cached) {
        const auto found = f.widths.find(utf8);
        if (found != f.widths.end())
            return found->second;
    }
    const int width = f.metrics.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (cached) {
        if (f.widths.size() >= kMaxCachedWidths)
            f.widths.clear();
        f.widths.emplace(std::string(utf8), width);
    }
    return width;
}

int QtTextMeasurer::textHeight(TFontKind kind, TFontStyles style) const {
    return face(kind, style).metrics.height();
}

void QtTextMeasurer::characterEdges(std::string_view utf8, TFontKind kind, TFontStyles style,
                                    std::vector<int>& edges) const {
    std::vector<qreal> exact;
    exactEdges(utf8, kind, style, exact);
    edges.clear();
    edges.reserve(exact.size());
    for (const qreal x : exact)
        edges.push_back(qRound(x));
}

void QtTextMeasurer::exactEdges(std::string_view utf8, TFontKind kind, TFontStyles style,
                                std::vector<qreal>& edges) const {
    edges.clear();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    edges.reserve(static_cast<std::size_t>(text.size()));
    Face& f = face(kind, style);
    if (isSimple(text))
        simpleEdges(f, text, edges);
    else
        shapedEdges(f, text, edges);
}

// The font's fractional advances add up exactly as Qt adds them when it lays the text out.
void QtTextMeasurer::simpleEdges(Face& face, const QString& text, std::vector<qreal>& edges) {
    if (face.advances.empty())
        face.advances.assign(kSimpleLimit, -1);
    qreal x = 0;
    for (const QChar c : text) {
        qreal& advance = face.advances[c.unicode()];
        if (advance < 0)
            advance = face.exactMetrics.horizontalAdvance(c);
        x += advance;
        edges.push_back(x);
    }
}

// A block at a time: the text up to each character of the block is measured from the block's
// start, so shaping sees whole clusters and the cost stays in proportion to the length.
void QtTextMeasurer::shapedEdges(const Face& face, const QString& text, std::vector<qreal>& edges) {
    qreal blockX = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype begin = i;
        for (int n = 0; n < kShapedBlock && i < text.size(); ++n) {
            i = nextCharacter(text, i);
            const QString prefix = QString::fromRawData(text.constData() + begin, i - begin);
            edges.push_back(blockX + face.exactMetrics.horizontalAdvance(prefix));
        }
        blockX = edges.back();
    }
}

} // namespace kelrin
