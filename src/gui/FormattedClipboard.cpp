/*
 * Builds clipboard data that holds both IRC text with its codes and the same text without them,
 * and reads a paste back. A paste prefers the formatted bytes, stops them at the first NUL, and
 * turns every line break into LF.
 */
#include "gui/FormattedClipboard.h"

#include "gui/ByteText.h"

#include <QMimeData>

#include <string_view>

namespace kelrin {

namespace {

QString withLineFeeds(QString text) {
    // CR LF is replaced first so it becomes one LF rather than two: "a\r\nb" gives "a\nb", and a
    // lone CR then becomes LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

} // namespace

QMimeData* formattedMimeData(const std::string& text, const std::string& plainText) {
    // The data is returned as a raw pointer that the caller owns.
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(plainText.data(), static_cast<qsizetype>(plainText.size())));
    data->setData(kFormattedMimeType, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return data;
}

std::optional<QString> pastedText(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    if (data->hasFormat(kFormattedMimeType)) {
        const QByteArray bytes = data->data(kFormattedMimeType);
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // Without a NUL, find returns npos and substr keeps every byte.
        return withLineFeeds(fromBytes(view.substr(0, view.find('\0'))));
    }
    if (data->hasText())
        return withLineFeeds(data->text());
    return std::nullopt;
}

} // namespace kelrin
