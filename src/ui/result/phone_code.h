#pragma once

#include "result_card.h"
#include "ui/widgets/overlay.h"

#include <optional>

class QLabel;

namespace zelvar {

// The result as a QR code over the questionnaire, for the visitor to take home with a phone's
// camera: plain text, no address, nothing sent or kept anywhere. It covers the screen until
// "Zamknij", and goes whenever the result it shows is no longer the one on screen.
class PhoneCode : public Overlay
{
    Q_OBJECT

public:
    // The smallest side of the code with its quiet zone, in pixels at the desktop's size.
    static constexpr int minimumSide = 300;

    explicit PhoneCode(QWidget* parent);

    // Its title, which is also the words of the button that opens it.
    [[nodiscard]] static QString buttonText();

    void showFor(const ResultCard& card);
    void dismiss();
    [[nodiscard]] const std::optional<ResultCard>& card() const { return m_shownCard; }
    // What the code holds; empty when none is shown.
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QLabel* codeLabel() const { return m_code; }
    // Pixels a module of the code shown; 0 when none is.
    [[nodiscard]] int moduleSize() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_code;
    QLabel* m_problem;
    QWidget* m_closeButton;
    std::optional<ResultCard> m_shownCard;
    QString m_text;
};

} // namespace zelvar
