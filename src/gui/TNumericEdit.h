#pragma once

#include <QLineEdit>

namespace kelrin {

// A number field: typing gives digits and "-" only (editing keys and pasting are left as they
// are). Its alignment is QLineEdit's.
class TNumericEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumericEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kelrin
