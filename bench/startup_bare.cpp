// The baseline: a bare Qt Widgets window with a handful of line edits and radio buttons.
#include "first_frame_probe.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1200, 800); // the size the application opens at: the same frame to paint
    auto* form = new QFormLayout(&window);
    for (const char* label : {"Imię", "Wiek", "Waga", "Wzrost", "Tłuszcz"})
        form->addRow(QString::fromUtf8(label), new QLineEdit(&window));
    for (const char* option : {"Kobieta", "Mężczyzna", "Sen 6", "Sen 7-8"})
        form->addRow(new QRadioButton(QString::fromUtf8(option), &window));
    // Measured from outside, it stays up like the application; from inside, it quits at its
    // first frame.
    if (!QCoreApplication::arguments().contains(QStringLiteral("--stay")))
        new FirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}
