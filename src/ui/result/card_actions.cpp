#include "card_actions.h"

#include "card_printer.h"
#include "phone_code.h"
#include "printing.h"
#include "ui/visitor/home_screen_state.h"

#include <QDate>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace zelvar {

CardActions::CardActions(const HomeScreenState& state, CardRoute route, QWidget* host)
    : QObject(host), m_state(state), m_host(host), m_printer(std::make_unique<CardPrinter>()), m_route(route)
{}

CardActions::~CardActions() = default;

// Drawn from the result as it is now, whatever happens while a dialog is open.
std::optional<ResultCard> CardActions::currentCard() const
{
    if (!m_state.result())
        return std::nullopt;
    return ResultCard(*m_state.result(), m_state.text(FormField::name), m_state.text(FormField::age),
                      QDate::currentDate());
}

bool CardActions::hasCard() const
{
    return m_state.result().has_value();
}

// Asked once, here: a system's printer list can take a while to read.
void CardActions::setCardPrinter(std::unique_ptr<CardPrinter> printer)
{
    m_printer = std::move(printer);
    m_printerThere = m_printer->hasPrinter();
    emit offerChanged();
}

bool CardActions::offersPrinting() const
{
    return m_route == CardRoute::dialogs || m_printerThere;
}

QString CardActions::saveText()
{
    return tr("Zapisz PDF");
}

bool CardActions::hasPrinter() const
{
    return m_printer->hasPrinter();
}

void CardActions::print()
{
    if (m_route == CardRoute::printerOnly) {
        printStraight();
        return;
    }
    const auto card = currentCard();
    const Printing* const system = printing();
    if (!card || !system)
        return;
    system->printWithDialog(m_host, ResultCard::documentName(),
                            [&card](QPagedPaintDevice& page) { return card->paintOn(page); });
}

// No dialog for a visitor to wander off into: the card goes to the printer, once per result
// however often it is tapped, and a line says how it went. The notice is painted before the
// printer is asked, which may take a moment.
void CardActions::printStraight()
{
    auto card = currentCard();
    if (!card || m_printing || card == m_printedCard)
        return;
    m_printing = true;
    m_printNoticeCard = card;
    emit printNotice(tr("Drukuję kartę…"));
    QTimer::singleShot(0, this, [this, card = std::move(*card), visitor = m_visitor] {
        m_printing = false;
        if (visitor != m_visitor)
            return; // forgotten meanwhile: nothing of theirs goes to paper
        const QString error = m_printer->print(card);
        if (error.isEmpty()) {
            m_printedCard = card;
            emit printed();
        }
        if (m_printNoticeCard == card)
            emit printNotice(error.isEmpty() ? tr("Karta wydrukowana") : error);
    });
}

void CardActions::save()
{
    const auto card = offersSaving() ? currentCard() : std::nullopt;
    if (!card)
        return;
    // Qt's own dialog, so that it can be closed from here when the window forgets its visitor.
    QFileDialog dialog(m_host, saveText());
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(ResultCard::defaultFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!card->saveAsPdf(path)) {
        QMessageBox::warning(m_host, saveText(), tr("Nie udało się zapisać pliku „%1”.").arg(path));
    }
}

void CardActions::showPhoneCode()
{
    const auto card = currentCard();
    if (!card)
        return;
    if (!m_phoneCode)
        m_phoneCode = new PhoneCode(m_host);
    m_phoneCode->showFor(*card);
    emit phoneCodeShown();
}

// The QR code and the print notice each speak of one card: a change of the result or the name
// ends them. The card is drawn only while one of them is there.
void CardActions::follow()
{
    const bool phoneCodeShown = m_phoneCode && m_phoneCode->card();
    if (!phoneCodeShown && !m_printNoticeCard)
        return;
    const std::optional<ResultCard> card = currentCard();
    if (phoneCodeShown && card != m_phoneCode->card())
        m_phoneCode->dismiss();
    if (m_printNoticeCard && card != m_printNoticeCard) {
        m_printNoticeCard.reset();
        emit printNotice(QString());
    }
}

void CardActions::reword()
{
    if (m_phoneCode && m_phoneCode->isVisible())
        showPhoneCode();
}

void CardActions::forget()
{
    ++m_visitor;
    m_printing = false;
    m_printNoticeCard.reset();
    m_printedCard.reset();
    emit printNotice(QString());
    if (m_phoneCode)
        m_phoneCode->dismiss();
}

} // namespace zelvar
