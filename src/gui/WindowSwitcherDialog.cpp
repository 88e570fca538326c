/*
 * Shows the window switcher as a frameless tool window that does not take focus, and rebuilds its
 * row of thumbnail labels on every showThumbnails call.
 */
#include "gui/WindowSwitcherDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kelrin {

WindowSwitcherDialog::WindowSwitcherDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("WindowSwitcher"));
    setWindowTitle(tr("Window List"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_caption.setObjectName(QStringLiteral("Caption"));
    m_caption.setAlignment(Qt::AlignCenter);
    // The layout is parented to the row, which owns it.
    new QHBoxLayout(&m_row);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(&m_row, 1);
    layout->addWidget(&m_caption);
}

void WindowSwitcherDialog::showThumbnails(const std::vector<Thumbnail>& thumbnails,
                                          std::size_t selected, QSize size) {
    for (QLabel* picture : m_pictures)
        delete picture;
    m_pictures.clear();
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        auto* picture = new QLabel(&m_row);
        picture->setPixmap(thumbnails[i].Picture);
        picture->setToolTip(thumbnails[i].Caption);
        // A selected index past the end frames no picture and leaves the caption empty.
        picture->setFrameStyle(i == selected ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        picture->setLineWidth(2);
        m_row.layout()->addWidget(picture);
        m_pictures.push_back(picture);
    }
    m_caption.setText(selected < thumbnails.size() ? thumbnails[selected].Caption : QString());
    resize(size);
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->geometry();
        // Example: an owner at 100,100 sized 800 by 600 and a 200 by 100 dialog give centres
        // 499,399 and 99,49, so the dialog moves to 400,350.
        move(area.center() - rect().center());
    }
    show();
    raise();
}

} // namespace kelrin
