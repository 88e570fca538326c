#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace kelrin {

// The side panel of a channel window: the member count over the nick list, with the
// operator buttons below. The list and the buttons are placed into their areas by whoever
// builds them.
class NickPanel : public QWidget {
    Q_OBJECT

public:
    explicit NickPanel(QWidget* parent = nullptr);

    QLabel& memberCount() { return m_memberCount; }
    QWidget& nickListArea() { return m_nickListArea; }
    QWidget& opsPanelArea() { return m_opsPanelArea; }

private:
    QLabel m_memberCount;
    QWidget m_nickListArea;
    QWidget m_opsPanelArea;
};

} // namespace kelrin
