/*
 * Runs an OpsButtonEditor as a modal dialog. Each edit writes both fields into the editor's
 * Caption and Command, the combo box picks which existing button the editor works on, and OK asks
 * the editor to accept. The constructor loads the fields from the combo box's current choice and
 * sets OK's state before the dialog is shown.
 */
#include "gui/OpsButtonDialog.h"

#include "gui/ByteText.h"

#include <QFormLayout>
#include <QPushButton>

namespace kelrin {

namespace {

// Delete, and any mode not listed, falls through to the delete title.
QString titleOf(OpsButtonEditor::Mode mode) {
    switch (mode) {
    case OpsButtonEditor::Mode::Add:
        return QStringLiteral("Add command");
    case OpsButtonEditor::Mode::Edit:
        return QStringLiteral("Edit command");
    case OpsButtonEditor::Mode::Delete:
        break;
    }
    return QStringLiteral("Delete command");
}

} // namespace

OpsButtonDialog::OpsButtonDialog(OpsButtonEditor& editor, QWidget* parent)
    : QDialog(parent)
    , m_editor(editor)
    , m_buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    const OpsButtonEditor::Mode mode = editor.EditMode();
    setWindowTitle(titleOf(mode));
    auto* form = new QFormLayout(this);
    // Add mode has no existing button to pick, so the combo box is hidden and kept off the form.
    if (mode != OpsButtonEditor::Mode::Add) {
        for (const std::string& choice : editor.Choices())
            m_choice.addItem(fromBytes(choice));
        form->addRow(QStringLiteral("Button:"), &m_choice);
        connect(&m_choice, &QComboBox::currentIndexChanged, this, &OpsButtonDialog::choose);
    } else {
        m_choice.hide();
    }
    form->addRow(QStringLiteral("Caption:"), &m_caption);
    form->addRow(QStringLiteral("Command:"), &m_command);
    form->addRow(&m_buttons);
    const bool deleting = mode == OpsButtonEditor::Mode::Delete;
    // When deleting, the chosen button is shown read-only, so only OK or Cancel do anything.
    m_caption.setReadOnly(deleting);
    m_command.setReadOnly(deleting);
    connect(&m_caption, &QLineEdit::textChanged, this, &OpsButtonDialog::fieldsChanged);
    connect(&m_command, &QLineEdit::textChanged, this, &OpsButtonDialog::fieldsChanged);
    connect(&m_buttons, &QDialogButtonBox::accepted, this, &OpsButtonDialog::accept);
    connect(&m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An index of -1, as in Add mode or with no choices, leaves both fields empty.
    choose(mode == OpsButtonEditor::Mode::Add ? -1 : m_choice.currentIndex());
    fieldsChanged();
}

void OpsButtonDialog::choose(int index) {
    if (index < 0)
        return;
    // Setting one field reads both back into the editor, so both are taken first.
    m_editor.Choose(static_cast<std::size_t>(index));
    const QString caption = fromBytes(m_editor.Caption);
    const QString command = fromBytes(m_editor.Command);
    m_caption.setText(caption);
    m_command.setText(command);
}

void OpsButtonDialog::fieldsChanged() {
    m_editor.Caption = toBytes(m_caption.text());
    m_editor.Command = toBytes(m_command.text());
    // OK stays enabled only while the editor can accept the current fields.
    m_buttons.button(QDialogButtonBox::Ok)->setEnabled(m_editor.CanAccept());
}

void OpsButtonDialog::accept() {
    // The dialog closes only if the editor applies the change; otherwise it stays open.
    if (m_editor.Accept())
        QDialog::accept();
}

} // namespace kelrin
