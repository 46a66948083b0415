/*
 * Shows a result as a QR code in an overlay that covers its parent. showFor() picks the longest
 * text that still fits a readable code, sizes the picture to the room there is, then opens the
 * overlay; dismiss() hides it and wipes what was shown. The card and the encoded text stay in
 * m_shownCard and m_text between the two. A change of language rewrites only the fixed words here,
 * as the code itself is drawn only in showFor().
 */
#include "phone_code.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/qr_code.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace zelvar {

PhoneCode::PhoneCode(QWidget* parent) : Overlay(parent), m_code(new QLabel(box()))
{
    setObjectName(QStringLiteral("phoneCode"));
    // Nothing under it can be reached while it is up; Escape and "Zamknij" take it away.
    setFocusPolicy(Qt::StrongFocus);

    QWidget* card = box();
    card->setObjectName(QStringLiteral("phoneCodeCard"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(px(24), px(24), px(24), px(24));
    layout->setSpacing(px(12));
    QLabel* title = plainLabel(QString(), textStyles::title, card);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    QLabel* how = plainLabel(QString(), textStyles::body, card);
    how->setWordWrap(true);
    how->setAlignment(Qt::AlignHCenter);
    layout->addWidget(how);
    m_code->setObjectName(QStringLiteral("phoneCodeImage"));
    m_code->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_code, 0, Qt::AlignHCenter);
    m_problem = plainLabel(QString(), textStyles::body, card);
    // Stays hidden until showFor() finds that no text fits.
    m_problem->hide();
    layout->addWidget(m_problem, 0, Qt::AlignHCenter);
    auto* close = new QPushButton(card);
    close->setObjectName(QStringLiteral("phoneCodeClose"));
    connect(close, &QPushButton::clicked, this, &PhoneCode::dismiss);
    m_closeButton = close;
    layout->addWidget(close, 0, Qt::AlignHCenter);

    onLanguageChange(this, [this, title, how, close] {
        setAccessibleName(buttonText());
        title->setText(buttonText());
        how->setText(tr("Zeskanuj kod aparatem telefonu. Wynik trafia tylko do Twojego telefonu: nie jest "
                        "nigdzie wysyłany ani zapisywany."));
        m_code->setAccessibleName(tr("Kod QR z wynikiem"));
        m_problem->setText(tr("Wynik nie mieści się w kodzie."));
        close->setText(tr("Zamknij"));
    });
}

QString PhoneCode::buttonText()
{
    return tr("Zabierz wynik na telefon");
}

// Needs a parent widget, whose area it takes over.
void PhoneCode::showFor(const ResultCard& card)
{
    m_shownCard = card;
    // As many of the practices to improve as keep the code one a phone reads from a step away.
    std::optional<QImage> code;
    // Tries 3, 2, 1 and then 0 improvements, and stops at the first text that fits. m_text keeps
    // the last one tried, which is the encoded one whenever there is a code.
    for (qsizetype improvements = 3; improvements >= 0 && !code; --improvements) {
        m_text = card.phoneText(improvements);
        code = qrCodeImage(m_text, readableQrVersion);
    }
    // Must come before the room is worked out, which reads this widget's width and height.
    setGeometry(parentWidget()->rect());
    m_code->clear();
    if (code) {
        // Whole pixels a module, so that every module stays sharp for the camera: as many as the
        // room under the words leaves, and at least the desktop's smallest side.
        m_code->hide();
        // The code is hidden at this point, so the box's size hint leaves it out and gives the
        // height taken up around it.
        const int chrome = box()->sizeHint().height();
        const int room = qMin(width() - 2 * px(48), height() - chrome - px(32));
        const int modules = code->width();
        // With room for 500 pixels and 45 modules, each module gets 11 and the code is 495 wide.
        // The inner qMax keeps at least one pixel when the room is smaller than the code, or
        // negative.
        const int moduleSize = qMax(qMax(1, room / modules), px(minimumSide) / modules);
        m_code->setPixmap(QPixmap::fromImage(
            code->scaled(code->size() * moduleSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        m_code->setAccessibleDescription(m_text);
    }
    m_code->setVisible(code.has_value());
    m_problem->setVisible(!code.has_value());
    open();
    // With the focus inside the overlay, an Escape that the button does not use rises to
    // keyPressEvent().
    m_closeButton->setFocus(Qt::OtherFocusReason);
}

int PhoneCode::moduleSize() const
{
    const QPixmap shown = m_code->pixmap();
    if (shown.isNull())
        return 0;
    // The picture is encoded again from m_text to learn its modules: 495 pixels over 45 give 11.
    const std::optional<QImage> code = qrCodeImage(m_text, readableQrVersion);
    return code ? shown.width() / code->width() : 0;
}

// Nothing of the visitor stays in the hidden widget.
void PhoneCode::dismiss()
{
    // Read before hide(), which itself moves the focus away. The parent gets the focus only if it
    // was in here, so closing does not pull it from elsewhere.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget()) || hasFocus();
    hide();
    m_shownCard.reset();
    m_text.clear();
    m_code->clear();
    m_code->setAccessibleDescription(QString());
    if (hadFocus && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void PhoneCode::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zelvar
