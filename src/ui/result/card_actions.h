#pragma once

#include "result_card.h"

#include <memory>
#include <optional>
#include <QObject>

class QWidget;

namespace zelvar {

class CardPrinter;
class HomeScreenState;
class PhoneCode;

// How a card reaches paper: through the system's dialogs (and may be saved as a PDF), or
// straight to one printer, without a dialog or a file.
enum class CardRoute
{
    dialogs,
    printerOnly,
};

// What a visitor can do with the result card, for whichever screen shows the result: print it
// (through the system's dialog, or straight to the printer, once per result, with a notice),
// save it as a PDF, or take it home as a QR code. The card is always drawn from the state's
// result as it is at that moment.
class CardActions : public QObject
{
    Q_OBJECT

public:
    // `host` is where dialogs and the QR code open.
    CardActions(const HomeScreenState& state, CardRoute route, QWidget* host);
    ~CardActions() override;

    [[nodiscard]] std::optional<ResultCard> currentCard() const;
    // The words of the button that saves the card, as its dialog is titled too.
    [[nodiscard]] static QString saveText();

    void print();
    void save();
    void showPhoneCode();
    [[nodiscard]] PhoneCode* phoneCode() const { return m_phoneCode; }

    // Where the card goes without a dialog; the system's default printer unless set.
    void setCardPrinter(std::unique_ptr<CardPrinter> printer);
    [[nodiscard]] bool hasPrinter() const;
    // Whether printing and saving are offered at all: without a dialog, printing only where the
    // printer was there when it was set (a visitor is never offered a button that cannot work).
    [[nodiscard]] bool offersPrinting() const;
    [[nodiscard]] bool offersSaving() const { return m_route == CardRoute::dialogs; }
    [[nodiscard]] bool hasCard() const;

    // The state changed: a QR code or print notice that speaks of another card goes.
    void follow();
    // The new language: an open QR code speaks it.
    void reword();
    // Nothing of the visitor left: the code closed, a print under way dropped.
    void forget();

signals:
    // A line on how printing goes; empty when there is nothing to say.
    void printNotice(const QString& notice);
    // What is offered changed: a printer was set.
    void offerChanged();
    // The visitor took their result: its code was shown, or its card printed.
    void phoneCodeShown();
    void printed();

private:
    void printStraight();

    const HomeScreenState& m_state;
    QWidget* m_host;
    std::unique_ptr<CardPrinter> m_printer;
    PhoneCode* m_phoneCode = nullptr;
    CardRoute m_route;
    bool m_printerThere = false;
    bool m_printing = false;
    quint64 m_visitor = 0;                       // bumped when a visitor is forgotten
    std::optional<ResultCard> m_printNoticeCard; // the card the print notice speaks of
    std::optional<ResultCard> m_printedCard;     // printed already: not again
};

} // namespace zelvar
