#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvar {

class ServiceLink;
class StaffGate;

// The staff's way out of a stand, opened by their chord: it asks to confirm, and, when a PIN is
// set, for the PIN, on keys of its own as large as the stand's. A visitor who opens it by chance
// learns no more than that a code is asked for.
class StaffDialog : public QDialog
{
    Q_OBJECT

public:
    // What the staff chose, past the PIN: to leave the stand (Accepted) or to see its counts.
    static constexpr int statsChosen = 2;

    // `offersStats`: the stand counts its visitors, and "Statystyki" shows today's counts. Without a
    // PIN, the services' lines stand here too; with one, only past it, with the counts.
    StaffDialog(StaffGate& gate, QWidget* parent, bool offersStats = false,
                const QList<ServiceLink*>& links = {});

private:
    void leave();
    // Past the PIN, if one is set: true when it opens the way.
    bool passes();
    void showPause();
    void type(const QString& digit);

    StaffGate& m_gate;
    QLabel* m_message;
    QLineEdit* m_pin = nullptr;
    QWidget* m_keys = nullptr;
    QPushButton* m_leave;
    QPushButton* m_stats = nullptr;
};

} // namespace zelvar
