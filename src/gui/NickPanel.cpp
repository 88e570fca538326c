/*
 * Builds the side panel's layout: the member count on top, the nick list area taking the spare
 * height, and the ops panel area below, 2 px apart with no margins. Each area gets its own
 * margin-free vertical layout, so a widget added to it fills the area.
 */
#include "gui/NickPanel.h"

namespace kelrin {

NickPanel::NickPanel(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("NickPanel"));
    m_memberCount.setObjectName(QStringLiteral("MCount"));
    m_nickListArea.setObjectName(QStringLiteral("NickList"));
    m_opsPanelArea.setObjectName(QStringLiteral("OpsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(&m_memberCount);
    layout->addWidget(&m_nickListArea, 1);
    layout->addWidget(&m_opsPanelArea);
    for (QWidget* area : {&m_nickListArea, &m_opsPanelArea}) {
        auto* inner = new QVBoxLayout(area);
        inner->setContentsMargins(0, 0, 0, 0);
    }
}

} // namespace kelrin
