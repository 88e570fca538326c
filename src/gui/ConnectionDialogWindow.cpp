/*
 * A modal dialog that fills four line edits from a proposed connection and, on Connect, runs the
 * check over the trimmed values. A non-empty reason from the check shows as a warning and keeps
 * the dialog open; an empty one, or no check at all, accepts. ask() makes the dialog on the stack,
 * runs it and returns the choice only when it was accepted.
 */
#include "gui/ConnectionDialogWindow.h"

#include "gui/ByteText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelrin {

ConnectionDialogWindow::ConnectionDialogWindow(const ConnectionChoice& proposed,
                                               ConnectionCheck check, QWidget* parent)
    : QDialog(parent)
    , m_check(std::move(check)) {
    setObjectName(QStringLiteral("ConnectionDialog"));
    setWindowTitle(fromBytes(ConnectionDialog::kCaption));
    // The object names let field() find each edit by name.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {&m_host, "Server"}, {&m_port, "Port"}, {&m_nick, "Nick"}, {&m_alternate, "AltNick"}};
    for (const auto& [edit, name] : fields)
        edit->setObjectName(QString::fromLatin1(name));
    m_host.setText(fromBytes(proposed.Host));
    m_port.setText(fromBytes(proposed.Port));
    m_nick.setText(fromBytes(proposed.Nick));
    m_alternate.setText(fromBytes(proposed.AlternateNick));
    m_port.setToolTip(tr("A + in front connects with TLS"));

    auto* form = new QFormLayout;
    form->addRow(tr("Server:"), &m_host);
    form->addRow(tr("Port:"), &m_port);
    form->addRow(tr("Nickname:"), &m_nick);
    form->addRow(tr("Alternate nickname:"), &m_alternate);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // This local named connect hides QObject::connect inside the constructor, which is why the two
    // calls below are qualified.
    QPushButton* connect = buttons->addButton(tr("Connect"), QDialogButtonBox::AcceptRole);
    connect->setObjectName(QStringLiteral("Connect"));
    connect->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ConnectionChoice ConnectionDialogWindow::choice() const {
    // Each value is trimmed before conversion. The order is host, port, nick and alternate nick,
    // as the braces build ConnectionChoice.
    return {toBytes(m_host.text().trimmed()), toBytes(m_port.text().trimmed()),
            toBytes(m_nick.text().trimmed()), toBytes(m_alternate.text().trimmed())};
}

QLineEdit& ConnectionDialogWindow::field(const QString& objectName) const {
    // objectName must be one of the four set in the constructor; the result is dereferenced as
    // found.
    return *findChild<QLineEdit*>(objectName);
}

void ConnectionDialogWindow::accept() {
    // With no check set, problem stays empty and the dialog accepts.
    const std::string problem = m_check ? m_check(choice()) : std::string();
    if (!problem.empty()) {
        QMessageBox::warning(this, windowTitle(), fromBytes(problem));
        return;
    }
    QDialog::accept();
}

std::optional<ConnectionChoice> ConnectionDialogWindow::ask(const ConnectionChoice& proposed,
                                                            const ConnectionCheck& check,
                                                            QWidget* parent) {
    ConnectionDialogWindow dialog(proposed, check, parent);
    // Anything but Accepted, such as Cancel or closing the window, gives no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace kelrin
