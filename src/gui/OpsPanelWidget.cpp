/*
 * Shows a TOpsPanel as a column of tool buttons, with a context menu that adds, edits or deletes
 * them. attach registers the widget as the panel's view, and each opsPanelChanged rebuilds every
 * button from the panel. Clicks go back to the form by button index. Menu entries build an
 * OpsButtonEditor for their mode and pass it to OnEdit.
 */
#include "gui/OpsPanelWidget.h"

#include "base/NestedLoop.h"
#include "gui/ByteText.h"
#include "gui/OpsButtonDialog.h"
#include "ui/TChildForm.h"

#include <QToolButton>

namespace kelrin {

OpsPanelWidget::OpsPanelWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(this) {
    setObjectName(QStringLiteral("OpsPanel"));
    m_layout.setContentsMargins(0, 0, 0, 0);
    m_layout.setSpacing(0);
    m_menu.setObjectName(QStringLiteral("OpsPanelPop"));
    const std::pair<const char*, OpsButtonEditor::Mode> items[] = {
        {"Add command...", OpsButtonEditor::Mode::Add},
        {"Edit command...", OpsButtonEditor::Mode::Edit},
        {"Delete command...", OpsButtonEditor::Mode::Delete}};
    for (const auto& [text, mode] : items) {
        // The init-capture copies the mode from the structured binding into each action's lambda.
        connect(m_menu.addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [this, mode = mode] { edit(mode); });
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const NestedLoop nested;
        m_menu.exec(mapToGlobal(at));
    });
    // By default the editor runs as a modal dialog on this widget; replacing OnEdit changes that.
    OnEdit = [this](OpsButtonEditor& editor) {
        const NestedLoop nested;
        OpsButtonDialog(editor, this).exec();
    };
}

OpsPanelWidget::~OpsPanelWidget() {
    detach();
}

void OpsPanelWidget::attach(TChildForm& form) {
    detach();
    m_form = &form;
    form.OpsPanel().SetView(this);
    // The buttons are built at once from the panel's current state.
    opsPanelChanged();
}

void OpsPanelWidget::detach() {
    if (m_form)
        m_form->OpsPanel().SetView(nullptr);
    m_form = nullptr;
}

// A button may be what was clicked, so the old ones go once the click is over.
void OpsPanelWidget::opsPanelChanged() {
    for (QToolButton* button : m_buttons) {
        // Hiding takes each old button off screen at once, while deleteLater frees it later.
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    if (!m_form)
        return;
    const TOpsPanel& panel = m_form->OpsPanel();
    for (std::size_t i = 0; i < panel.Buttons().size(); ++i) {
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setText(fromBytes(panel.Caption(i)));
        button->setFixedHeight(kButtonHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Operator-only buttons are still created and kept, only hidden, so index i always matches
        // the panel's order.
        button->setVisible(!panel.Buttons()[i].OperatorOnly || panel.OperatorButtonsVisible());
        // The lambda captures the index, not the button, and does nothing once the widget is
        // detached.
        connect(button, &QToolButton::clicked, this, [this, i] {
            if (m_form)
                m_form->OpsButtonClick(i);
        });
        m_layout.addWidget(button);
        m_buttons.push_back(button);
    }
    // The whole widget is hidden while the panel is not visible.
    setVisible(panel.Visible());
}

void OpsPanelWidget::edit(OpsButtonEditor::Mode mode) {
    if (!m_form)
        return;
    // The editor lives only for this call, so OnEdit must finish with it before returning.
    OpsButtonEditor editor(m_form->OpsPanel(), mode);
    OnEdit(editor);
}

} // namespace kelrin
