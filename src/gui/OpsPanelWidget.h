#pragma once

#include "ui/OpsButtonEditor.h"
#include "ui/OpsPanelView.h"

#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;

namespace kelrin {

class TChildForm;

// The operator panel under a channel's nick list: flat buttons stacked from the top as the
// window's TOpsPanel lists them, and the menu that edits them.
class OpsPanelWidget : public QWidget, private OpsPanelView {
    Q_OBJECT

public:
    static constexpr int kButtonHeight = 21;

    explicit OpsPanelWidget(QWidget* parent = nullptr);
    ~OpsPanelWidget() override;

    void attach(TChildForm& form);
    void detach();

    // The buttons in panel order, hidden ones included.
    const std::vector<QToolButton*>& buttons() const { return m_buttons; }
    QMenu& menu() { return m_menu; }

    // Opens the button editor; the dialog's own modal loop unless a test takes it.
    std::function<void(OpsButtonEditor& editor)> OnEdit;

private:
    void opsPanelChanged() override;
    void edit(OpsButtonEditor::Mode mode);

    TChildForm* m_form = nullptr;
    QVBoxLayout m_layout;
    QMenu m_menu;
    std::vector<QToolButton*> m_buttons;
};

} // namespace kelrin
