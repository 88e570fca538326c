/*
 * Converts between positions in a Qt edit's UTF-16 text and byte offsets in the control's UTF-8
 * text, where each line break counts as CR LF when lines is set, and splits text into lines and
 * joins it back.
 */
#include "gui/GadgetText.h"

#include "gui/ByteText.h"
#include "scripting/engine/StringsObject.h"

#include <QStringList>

namespace kelrin {

int byteOffset(const QString& text, int position, bool lines) {
    const QString before = text.left(position);
    // Each '\n' before the position adds one byte for the CR of CR LF. For example, "a\nb" at
    // position 3 gives 3 UTF-8 bytes plus 1, which is 4.
    return static_cast<int>(toBytes(before).size()) +
           (lines ? static_cast<int>(before.count('\n')) : 0);
}

int textPosition(const QString& text, int offset, bool lines) {
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        // The result is the first index whose running byte count reaches offset, so an offset
        // inside a multi-byte character rounds up: in "éx", offset 1 gives index 1.
        if (bytes >= offset)
            return i;
        const QChar c = text[i];
        if (lines && c == '\n')
            bytes += 2;
        else if (c.isSurrogate())
            bytes += 2; // a pair is four bytes
        else
            bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
    }
    // An offset at or past the end of the text gives the text's length.
    return static_cast<int>(text.size());
}

std::vector<std::string> linesOf(const QString& text) {
    return script::splitLines(toBytes(text));
}

QString joined(const std::vector<std::string>& lines) {
    QStringList all;
    for (const std::string& line : lines)
        all << fromBytes(line);
    return all.join('\n');
}

} // namespace kelrin
