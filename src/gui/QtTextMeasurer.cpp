#include "gui/QtTextMeasurer.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kelrin {

namespace {

constexpr std::size_t kMaxCachedWidths = 1 << 13;

bool installed(const std::string& family) {
    return !family.empty() && QFontDatabase::hasFamily(QString::fromStdString(family));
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
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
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
    const auto found = f.widths.find(utf8);
    if (found != f.widths.end())
        return found->second;
    const int width = f.metrics.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (f.widths.size() >= kMaxCachedWidths)
        f.widths.clear();
    f.widths.emplace(std::string(utf8), width);
    return width;
}

int QtTextMeasurer::textHeight(TFontKind kind, TFontStyles style) const {
    return face(kind, style).metrics.height();
}

} // namespace kelrin
