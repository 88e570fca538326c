#pragma once

#include "gui/TTextScroller.h"
#include "ui/LogViewer.h"
#include "ui/LogViewerView.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <filesystem>

namespace kelrin {

class Reactor;
class TNamedColors;

// The "Log Viewer" window: a file list with its filter box and "Open folder..." button beside
// the console that shows the chosen log. Every decision is LogViewer's. Any number may be open;
// the opener gives each Qt::WA_DeleteOnClose so that closing frees it.
class LogViewerWindow : public QWidget, private LogViewerView {
    Q_OBJECT

public:
    LogViewerWindow(Reactor& reactor, const TNamedColors& colors,
                    const std::filesystem::path& logFolder, QWidget* parent = nullptr);

    LogViewer& viewer() { return m_viewer; }
    TTextScroller& scroller() { return m_scroller; }
    QListWidget& fileList() { return m_files; }
    QComboBox& filterBox() { return m_filter; }
    QPushButton& openFolderButton() { return m_openFolder; }

private:
    void entriesChanged() override;
    void showError(const std::string& text) override;
    std::optional<std::filesystem::path> askFolder(const std::string& title,
                                                   const std::filesystem::path& start) override;

    QComboBox m_filter;
    QListWidget m_files;
    QPushButton m_openFolder;
    TTextScroller m_scroller;
    LogViewer m_viewer;
};

} // namespace kelrin
