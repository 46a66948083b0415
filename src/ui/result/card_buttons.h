#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace zelvar {

class Announcer;
class CardActions;

// The buttons that take a result home, bound to the card's actions: print, save as a PDF (where
// saving is offered), the phone's QR code, and a line on how printing went. Both screens show
// one: the desktop's under the result's lists, the stand's beside or under the result.
class CardButtons : public QWidget
{
    Q_OBJECT

public:
    enum class Shape
    {
        // Print, save and the notice on one line, the phone's code on its own under them: the
        // narrowest panel has room for two buttons a line.
        twoLines,
        // Largest first, one under the other or side by side: the phone's code, print, notice.
        column,
        row,
    };

    CardButtons(CardActions& actions, Shape shape, QWidget* parent = nullptr);

    void setShape(Shape shape);
    [[nodiscard]] QString printNotice() const;
    // Whether there is a card to take yet (a remote result may still be on its way).
    void follow();

private:
    void offer();
    void showNotice(const QString& notice);

    CardActions& m_actions;
    QPushButton* m_phone;
    QPushButton* m_print;
    QPushButton* m_save;
    QLabel* m_notice;
    Announcer* m_announcer;
    Shape m_shape;
};

} // namespace zelvar
