/*
 * Implements the dialog and desktop-shell interfaces with Qt's modal dialogs and QDesktopServices,
 * all opened over m_parent. Each modal call keeps a NestedLoop alive until the dialog returns.
 * Byte strings pass through fromBytes and toBytes. Paths go through QFile's name encoding in both
 * directions. Where the user cancels, the asking methods return an empty optional rather than an
 * empty value.
 */
#include "gui/QtDialogs.h"

#include "base/NestedLoop.h"
#include "gui/ByteText.h"
#include "gui/QtColors.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace kelrin {

namespace {

// Decodes the path's narrow string with QFile's file-name encoding, and pathOf encodes it back the
// same way, so a path survives the round trip through the dialog.
QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::filesystem::path pathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

// Takes the parts in description/pattern pairs. An odd trailing part is dropped, and an empty
// filter gives an empty string. For example, "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
QString qtFileFilter(const std::string& filter) {
    const QStringList parts = fromBytes(filter).split(QChar('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // A description that already holds a '(' is taken to list its own patterns and is kept as
        // it is.
        if (description.contains(QChar('(')))
            filters << description;
        else
            filters << description + " (" + QString(parts[i + 1]).replace(QChar(';'), QChar(' ')) +
                           ")";
    }
    return filters.join(QStringLiteral(";;"));
}

TModalResult QtDialogs::AskYesNoCancel(const std::string& title, const std::string& text) {
    const NestedLoop nested;
    const auto answer = QMessageBox::warning(
        m_parent, fromBytes(title), fromBytes(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // Cancel, or any other answer that is neither Yes nor No, maps to mrCancel.
    if (answer == QMessageBox::Yes)
        return TModalResult::mrYes;
    return answer == QMessageBox::No ? TModalResult::mrNo : TModalResult::mrCancel;
}

bool QtDialogs::AskYesNo(const std::string& title, const std::string& text, bool yesIsDefault) {
    const NestedLoop nested;
    return QMessageBox::question(
               m_parent, fromBytes(title), fromBytes(text), QMessageBox::Yes | QMessageBox::No,
               yesIsDefault ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(const std::string& title, const std::string& prompt,
                                              const std::string& proposed) {
    const NestedLoop nested;
    // Stays false when the dialog is cancelled. This is how a cancel is told apart from accepted
    // empty text, which still returns an empty string.
    bool accepted = false;
    const QString text = QInputDialog::getText(m_parent, fromBytes(title), fromBytes(prompt),
                                               QLineEdit::Normal, fromBytes(proposed), &accepted);
    if (!accepted)
        return std::nullopt;
    return toBytes(text);
}

void QtDialogs::ShowError(const std::string& text) {
    const NestedLoop nested;
    // The error box has no title, only the text.
    QMessageBox::critical(m_parent, QString(), fromBytes(text));
}

void QtDialogs::ShowMessage(const std::string& title, const std::string& text) {
    const NestedLoop nested;
    QMessageBox::information(m_parent, fromBytes(title), fromBytes(text));
}

std::optional<std::filesystem::path> QtDialogs::AskFolder(const std::filesystem::path& start) {
    const NestedLoop nested;
    const QString folder = QFileDialog::getExistingDirectory(m_parent, QString(), qtPath(start));
    // An empty result from getExistingDirectory is how Qt reports a cancel.
    if (folder.isEmpty())
        return std::nullopt;
    return std::filesystem::path(folder.toStdString());
}

std::optional<std::filesystem::path> QtDialogs::askFile(const FileDialogOptions& options,
                                                        bool save) {
    const NestedLoop nested;
    // Built as an object rather than through the static helpers, so its accept mode, file mode,
    // overwrite option and default suffix can all be set first.
    QFileDialog dialog(m_parent, fromBytes(options.title), qtPath(options.folder),
                       qtFileFilter(options.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The option is the inverse of confirmOverwrite, so setting it to true switches Qt's overwrite
    // prompt off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.defaultExtension.empty())
        dialog.setDefaultSuffix(fromBytes(options.defaultExtension));
    if (!options.fileName.empty())
        dialog.selectFile(fromBytes(options.fileName));
    // An accepted dialog with no selected file counts as a cancel. Otherwise only the first
    // selected file is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return pathOf(dialog.selectedFiles().front());
}

// Save mode: any file name may be typed, and the overwrite prompt follows the options.
std::optional<std::filesystem::path> QtDialogs::SaveFileName(const FileDialogOptions& options) {
    return askFile(options, true);
}

// Open mode: only an existing file can be chosen.
std::optional<std::filesystem::path> QtDialogs::OpenFileName(const FileDialogOptions& options) {
    return askFile(options, false);
}

std::optional<TColor> QtDialogs::PickColor() {
    const NestedLoop nested;
    // Starts at white. getColor returns an invalid QColor when the user cancels.
    const QColor color = QColorDialog::getColor(Qt::white, m_parent);
    if (!color.isValid())
        return std::nullopt;
    // Packs the colour into the console's 0x00BBGGRR order, so a pure red choice becomes
    // 0x000000FF.
    return static_cast<TColor>(bgrOf(color.rgb()));
}

void QtDialogs::OpenDocument(const std::filesystem::path& file) {
    // Opens the file with the desktop's default handler. Whether that succeeded is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(qtPath(file)));
}

// A bare "www.example.org" becomes an http link, as a browser's address bar would take it.
void QtDialogs::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl::fromUserInput(fromBytes(url)));
}

} // namespace kelrin
