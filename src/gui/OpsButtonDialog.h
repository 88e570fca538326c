#pragma once

#include "ui/OpsButtonEditor.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>

namespace kelrin {

// The operator panel's button editor: the button to edit or delete, picked by its caption
// as written, and its caption and command. OK applies the change to the panel.
class OpsButtonDialog : public QDialog {
    Q_OBJECT

public:
    OpsButtonDialog(OpsButtonEditor& editor, QWidget* parent = nullptr);

    QComboBox& choice() { return m_choice; }
    QLineEdit& caption() { return m_caption; }
    QLineEdit& command() { return m_command; }
    QDialogButtonBox& buttons() { return m_buttons; }

    void accept() override;

private:
    void choose(int index);
    void fieldsChanged();

    OpsButtonEditor& m_editor;
    QComboBox m_choice;
    QLineEdit m_caption;
    QLineEdit m_command;
    QDialogButtonBox m_buttons;
};

} // namespace kelrin
