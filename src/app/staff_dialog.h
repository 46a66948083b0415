#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvar {

class StaffGate;

// The staff's way out of a stand, opened by their chord: it asks to confirm, and, when a PIN is
// set, for the PIN, on keys of its own as large as the stand's. A visitor who opens it by chance
// learns no more than that a code is asked for.
class StaffDialog : public QDialog
{
    Q_OBJECT

public:
    StaffDialog(StaffGate& gate, QWidget* parent);

private:
    void leave();
    void showPause();
    void type(const QString& digit);

    StaffGate& m_gate;
    QLabel* m_message;
    QLineEdit* m_pin = nullptr;
    QWidget* m_keys = nullptr;
    QPushButton* m_leave;
};

} // namespace zelvar
