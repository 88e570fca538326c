/*
 * Converts between raw bytes and QString, decoding one line at a time.
 */
#include "gui/ByteText.h"

#include "base/TextCodec.h"

namespace kelrin {

QString fromBytes(std::string_view bytes) {
    std::string text;
    while (true) {
        // Each "\n" separator is kept and each line between them decoded on its own.
        const std::size_t end = bytes.find('\n');
        text += decodeLine(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text += '\n';
        bytes.remove_prefix(end + 1);
    }
    return QString::fromStdString(text);
}

std::string toBytes(const QString& text) {
    return text.toStdString();
}

} // namespace kelrin
