#pragma once

#include "ui/ConnectionDialog.h"

#include <QDialog>
#include <QLineEdit>

#include <optional>

namespace kelrin {

// The "New server connection" dialog: server, port, nickname and alternate nickname. Connect
// stays in the dialog, with the reason, while the check refuses the choice.
class ConnectionDialogWindow : public QDialog {
    Q_OBJECT

public:
    ConnectionDialogWindow(const ConnectionChoice& proposed, ConnectionCheck check,
                           QWidget* parent = nullptr);

    ConnectionChoice choice() const;
    QLineEdit& field(const QString& objectName) const;

    // Shows the dialog and waits; nothing when cancelled.
    static std::optional<ConnectionChoice> ask(const ConnectionChoice& proposed,
                                               const ConnectionCheck& check, QWidget* parent);

    void accept() override;

private:
    QLineEdit m_host;
    QLineEdit m_port;
    QLineEdit m_nick;
    QLineEdit m_alternate;
    ConnectionCheck m_check;
};

} // namespace kelrin
