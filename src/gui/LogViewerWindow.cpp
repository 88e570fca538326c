/*
 * Lays out the Log Viewer window and forwards its filter choice, double-clicked file rows and
 * folder button to LogViewer. LogViewer answers through the LogViewerView methods below:
 * refreshing the list, showing errors and asking for a folder.
 */
#include "gui/LogViewerWindow.h"

#include "base/TextCodec.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>

namespace kelrin {

namespace {

// Bytes are decoded through decodeLine before they become a QString.
QString fromBytes(std::string_view bytes) {
    return QString::fromStdString(decodeLine(bytes));
}

} // namespace

LogViewerWindow::LogViewerWindow(Reactor& reactor, const TNamedColors& colors,
                                 const std::filesystem::path& logFolder, QWidget* parent)
    : QWidget(parent)
    , m_openFolder(QStringLiteral("Open folder..."))
    , m_scroller(reactor)
    , m_viewer(m_scroller.console(), colors, logFolder, *this) {
    setWindowTitle(fromBytes(LogViewer::kCaption));
    // The combo index is cast straight back to LogFilter, so the items go in that order. They are
    // also added before the connect below, so filling the box tells the viewer nothing.
    for (LogFilter filter : {LogFilter::DCCLogs, LogFilter::Logs})
        m_filter.addItem(fromBytes(LogFilterName(filter)));

    auto* side = new QVBoxLayout;
    side->addWidget(&m_filter);
    side->addWidget(&m_files, 1);
    side->addWidget(&m_openFolder);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(&m_scroller, 1);

    connect(&m_filter, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_viewer.SetFilter(static_cast<LogFilter>(index)); });
    connect(&m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // List rows follow the order of Entries(), so a row number is that entry's index.
        m_viewer.Activate(static_cast<std::size_t>(m_files.row(item)));
    });
    connect(&m_openFolder, &QPushButton::clicked, this, [this] { m_viewer.OpenFolder(); });
    // Fills the list once at construction.
    entriesChanged();
}

void LogViewerWindow::entriesChanged() {
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    // The list is rebuilt whole each time, in the viewer's order, with a folder or file icon per
    // entry.
    m_files.clear();
    for (const LogViewerEntry& entry : m_viewer.Entries())
        m_files.addItem(
            new QListWidgetItem(entry.folder ? folderIcon : fileIcon, fromBytes(entry.name)));
}

void LogViewerWindow::showError(const std::string& text) {
    QMessageBox::warning(this, windowTitle(), fromBytes(text));
}

std::optional<std::filesystem::path>
LogViewerWindow::askFolder(const std::string& title, const std::filesystem::path& start) {
    const QString folder = QFileDialog::getExistingDirectory(
        this, fromBytes(title), QFile::decodeName(QByteArray::fromStdString(start.string())));
    // The dialog returns an empty string when cancelled, which becomes no folder.
    if (folder.isEmpty())
        return std::nullopt;
    // The path goes through Qt's local file-name encoding in both directions.
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

} // namespace kelrin
