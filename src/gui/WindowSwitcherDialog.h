#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>

#include <vector>

namespace kelrin {

// The Ctrl+Tab window switcher ("Window List"): a borderless row of thumbnails with the
// selected one framed and its caption below.
class WindowSwitcherDialog : public QDialog {
    Q_OBJECT

public:
    struct Thumbnail {
        QPixmap Picture;
        QString Caption;
    };

    explicit WindowSwitcherDialog(QWidget* parent = nullptr);

    void showThumbnails(const std::vector<Thumbnail>& thumbnails, std::size_t selected, QSize size);
    const QLabel& caption() const { return m_caption; }
    std::size_t thumbnailCount() const { return m_pictures.size(); }

private:
    std::vector<QLabel*> m_pictures;
    QWidget m_row;
    QLabel m_caption;
};

} // namespace kelrin
