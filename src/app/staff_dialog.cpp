/*
 * Builds the dialog that lets staff leave the stand or open its counts, and runs each such choice
 * through the gate. The leave button, the stats button and Enter in the PIN field all end in
 * passes(), which hands the typed code to StaffGate and either lets the dialog close or shows why
 * not. Wrong tries and the pause are kept in the gate, not here, so closing and reopening the
 * dialog gives no new tries. The dialog holds the gate by reference, so the gate must outlive it.
 */
#include "staff_dialog.h"

#include "staff_pin.h"
#include "stats_dialog.h"
#include "ui/entry/text_filter.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/plain_label.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace zelvar {

namespace {

int keySide()
{
    // Never below 64: where px(48) comes to 60 the side is 64, where it comes to 96 it is 96.
    return qMax(64, px(48));
}

} // namespace

StaffDialog::StaffDialog(StaffGate& gate, QWidget* parent, bool offersStats, const QList<ServiceLink*>& links)
    : QDialog(parent), m_gate(gate), m_message(plainLabel(QString(), textStyles::body, this)),
      m_leave(new QPushButton(tr("Zakończ"), this))
{
    setObjectName(QStringLiteral("leaveStandDialog"));
    setWindowTitle(QStringLiteral("Zelvar"));
    setModal(true);
    // The first arg() fills both %1 markers, height and width, so the smallest button is a square;
    // the second fills %2.
    setStyleSheet(
        QStringLiteral("QPushButton, QToolButton { min-height: %1px; min-width: %1px; font-size: %2px; }")
            .arg(keySide())
            .arg(px(18)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(24), px(24), px(24), px(24));
    layout->setSpacing(px(16));
    QLabel* question = plainLabel(gate.asksForPin() ? tr("Kod obsługi") : tr("Zakończyć tryb stoiska?"),
                                  {.pixelSize = 20, .weight = QFont::Bold}, this);
    question->setObjectName(QStringLiteral("staffQuestion"));
    layout->addWidget(question);

    // Without a PIN, m_pin and m_keys stay null, and the methods below test for that before using
    // them.
    if (gate.asksForPin()) {
        m_pin = new QLineEdit(this);
        m_pin->setObjectName(QStringLiteral("staffPin"));
        m_pin->setEchoMode(QLineEdit::Password);
        m_pin->setAccessibleName(question->text());
        m_pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        // The length limit is the one StaffPin::isAcceptable() sets, so the longest PIN allowed
        // still fits.
        applyInputFilter(m_pin, {QStringLiteral("[0-9]"), StaffPin::maxDigits});
        m_pin->setMinimumHeight(keySide());
        question->setBuddy(m_pin);
        layout->addWidget(m_pin);
        // Digits of its own: the stand's keys stay with the stand's window.
        m_keys = new QWidget(this);
        auto* grid = new QGridLayout(m_keys);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(px(8));
        const QStringList faces{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                QString(),           QStringLiteral("0"), QStringLiteral("⌫")};
        // Three faces to a row: "0" has index 10 and lands in row 3, column 1. The empty face at
        // index 9 makes no key but keeps its cell, which centres "0" under "8".
        for (qsizetype i = 0; i < faces.size(); ++i) {
            if (faces[i].isEmpty())
                continue;
            auto* key = new QToolButton(m_keys);
            key->setObjectName(QStringLiteral("staffKey"));
            key->setText(faces[i]);
            key->setAccessibleName(faces[i] == u"⌫" ? tr("Usuń ostatnią cyfrę") : faces[i]);
            // A tapped key takes no focus, so the cursor stays in the PIN field and a keyboard can
            // be used in between.
            key->setFocusPolicy(Qt::NoFocus);
            key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            connect(key, &QToolButton::clicked, this, [this, face = faces[i]] { type(face); });
            grid->addWidget(key, static_cast<int>(i / 3), static_cast<int>(i % 3));
        }
        layout->addWidget(m_keys);
        connect(m_pin, &QLineEdit::returnPressed, this, &StaffDialog::leave);
    }
    if (!gate.asksForPin())
        addServiceLines(layout, links, this);
    m_message->setObjectName(QStringLiteral("staffMessage"));
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(12));
    auto* cancel = new QPushButton(tr("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    m_leave->setObjectName(QStringLiteral("leaveButton"));
    // With auto-default off, a button that gains focus does not become the dialog's default, so
    // that role stays with the cancel button.
    m_leave->setAutoDefault(false);
    cancel->setAutoDefault(false);
    cancel->setDefault(true);
    buttons->addWidget(m_leave);
    if (offersStats) {
        m_stats = new QPushButton(tr("Statystyki"), this);
        m_stats->setObjectName(QStringLiteral("statsButton"));
        m_stats->setAutoDefault(false);
        buttons->addWidget(m_stats);
        // A wrong code given here counts towards the same pause as one given to the leave button.
        // The result 2 differs from QDialog's Rejected (0) and Accepted (1), so the opener can
        // tell the three apart.
        connect(m_stats, &QPushButton::clicked, this, [this] {
            if (passes())
                done(statsChosen);
        });
    }
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_leave, &QPushButton::clicked, this, &StaffDialog::leave);
    // The leave button was created first and so leads the focus chain; the field has to be given
    // the focus explicitly.
    if (m_pin)
        m_pin->setFocus();
    // A pause begun in an earlier dialog may still be running.
    if (m_gate.isPaused())
        showPause();
}

void StaffDialog::type(const QString& digit)
{
    if (!m_pin)
        return;
    if (digit == u"⌫")
        m_pin->backspace();
    else
        m_pin->insert(digit);
}

void StaffDialog::leave()
{
    if (passes())
        accept();
}

bool StaffDialog::passes()
{
    if (!m_pin)
        return true;
    const QString pin = m_pin->text();
    // Emptied before the check, so the code does not stay in the field whatever the result, and
    // the next try starts from nothing.
    m_pin->clear();
    if (m_gate.tryPin(pin))
        return true;
    // True for the third wrong code in a row, which starts the pause inside tryPin(), and for any
    // code tried while a pause runs.
    if (m_gate.isPaused()) {
        showPause();
        return false;
    }
    m_message->setText(tr("Nieprawidłowy kod."));
    m_message->show();
    return false;
}

// After three wrong codes nothing is tried for a while; the dialog opens again once it is over.
void StaffDialog::showPause()
{
    m_message->setText(tr("Zbyt wiele prób. Spróbuj ponownie później."));
    m_message->show();
    // The cancel button is not in the list, so the dialog can still be closed during a pause.
    // m_stats, and without a PIN the field and keys, may be null.
    for (QWidget* part : {static_cast<QWidget*>(m_pin), m_keys, static_cast<QWidget*>(m_leave),
                          static_cast<QWidget*>(m_stats)}) {
        if (part)
            part->setEnabled(false);
    }
    // With this as context, the call is dropped if the dialog is destroyed before the pause ends.
    QTimer::singleShot(m_gate.pauseLeft(), this, [this] {
        for (QWidget* part : {static_cast<QWidget*>(m_pin), m_keys, static_cast<QWidget*>(m_leave),
                              static_cast<QWidget*>(m_stats)}) {
            if (part)
                part->setEnabled(true);
        }
        m_message->hide();
        // Disabling the field took the focus from it, so it is given back here.
        if (m_pin)
            m_pin->setFocus();
    });
}

} // namespace zelvar
