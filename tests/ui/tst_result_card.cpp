// The card a visitor takes home, rendered to a real PDF and read back with poppler's tools.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/algorithm.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "settle.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/card_printer.h"
#include "ui/result/result_card.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/app_texts.h"
#include "warning_guard.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zelvar;

namespace {

ZelvarResult manOfFiftyResult()
{
    return zelvarStrict(scoringInput(manOfFifty()));
}

// Poppler's tools read the PDFs. They are Linux programs: the Windows build leaves its PDF and
// what it must hold in ZELVAR_CARD_OUT, and a test on the Linux side reads them there
// (tests/ui/check_card_pdf.py).
QString handedToLinux()
{
    return qEnvironmentVariable("ZELVAR_CARD_OUT");
}

void handToLinux(const QString& pdf, const QString& name, const QStringList& expected = {})
{
    QDir().mkpath(handedToLinux());
    const QString target = QDir(handedToLinux()).filePath(name);
    QFile::remove(target + QStringLiteral(".pdf"));
    QVERIFY(QFile::copy(pdf, target + QStringLiteral(".pdf")));
    QFile list(target + QStringLiteral(".expected"));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write(expected.join(u'\n').toUtf8());
}

// The text of a PDF, with the layout's runs of spaces made one.
QString textOf(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class TestResultCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void cleanup() { resetSettings(); }
    void pdfHoldsTheWholeResult();
    void aPictureOfThePage();
    void printAndSaveFromThePanel();
    void figureIsSharpOnPaper();
};

void TestResultCard::pdfHoldsTheWholeResult()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(ResultCard::defaultFileName());
    const ResultCard card(manOfFiftyResult(), QStringLiteral(" Jan Kowalski "), QStringLiteral("50"),
                          QDate(2026, 12, 17));
    QVERIFY(card.saveAsPdf(pdf));
    const QStringList expected{
        u"Zelvar"_qs, u"Jan Kowalski"_qs, ResultCard::cardDate(QDate(2026, 12, 17)),
        // The six values and their captions.
        u"2 / 7"_qs, u"Ilość Twoich dobrych nawyków"_qs, u"Twój wiek"_qs, u"49.1"_qs,
        u"Wiek Twojego zdrowia"_qs, u"45.3"_qs, u"Potencjalny wiek Twojego zdrowia"_qs, u"+1.3"_qs,
        u"Dodatkowe lata życia"_qs, u"+7.3"_qs, u"Potencjalnie dodatkowe lata życia"_qs,
        // What shapes the result.
        u"Co wpływa na wynik"_qs, u"Najlepszy możliwy wynik"_qs, u"+9.2"_qs, u"Waga"_qs, u"-0.3"_qs,
        u"Sen"_qs, u"-3.1"_qs, u"Palenie"_qs, u"-1.9"_qs, u"Twój wynik"_qs,
        // Both lists, and the notice.
        u"Już robisz dobrze:"_qs, u"Niepalenie tytoniu"_qs, u"Pożywne śniadanie codziennie"_qs,
        u"Do poprawy:"_qs, u"Zadbaj o prawidłową wagę ciała"_qs, u"Ogranicz przekąski między posiłkami"_qs,
        usageNotice()};
    if (!handedToLinux().isEmpty()) {
        handToLinux(pdf, QStringLiteral("whole-result"), expected);
        return;
    }
    const QString text = textOf(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    // pdftotext joins a run like "2 / 7" into "2/7": compare without spaces.
    QString joined = text;
    joined.remove(u' ');
    for (QString part : expected) {
        part.remove(u' ');
        QVERIFY2(joined.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
    }
}

// The first page as an image, for a person to look at: ZELVAR_CARD_PNG names where it goes.
void TestResultCard::aPictureOfThePage()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
    QVERIFY(ResultCard(manOfFiftyResult(), QStringLiteral("Jan"), QStringLiteral("50"), QDate(2026, 12, 17))
                .saveAsPdf(pdf));
    if (!handedToLinux().isEmpty()) {
        handToLinux(pdf, QStringLiteral("page"));
        return;
    }
    const QString png = qEnvironmentVariable("ZELVAR_CARD_PNG", folder.filePath(QStringLiteral("card")));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                QStringLiteral("-singlefile"), pdf, png}),
             0);
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // A4 at 60 dots an inch, portrait, with a good part of it drawn on.
    QCOMPARE(page.size(), QSize(496, 702));
    qsizetype inked = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            inked += page.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    QVERIFY2(inked > 2000, qPrintable(QString::number(inked)));
}

void TestResultCard::printAndSaveFromThePanel()
{
    HomeScreen screen;
    screen.resize(1000, 900);
    screen.show();
    fill(*screen.state(), manOfFifty());
    settle();
    auto* print = screen.findChild<QPushButton*>(QStringLiteral("printButton"));
    auto* save = screen.findChild<QPushButton*>(QStringLiteral("saveButton"));
    QVERIFY(print->isVisible() && save->isVisible());

    // Each opens its dialog; one cancelled prints and writes nothing. Windows' print dialog is
    // the system's own, outside Qt's widgets: a test cannot answer it there.
    QList<QPushButton*> buttons{print, save};
#ifdef Q_OS_WIN
    buttons.removeOne(print);
#endif
    for (QPushButton* button : std::as_const(buttons)) {
        QString opened;
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->objectName();
                dialog->reject();
            }
        });
        button->click();
        QCOMPARE(opened, button == print ? QStringLiteral("printDialog") : QStringLiteral("saveDialog"));
    }
}

// The figure is a picture drawn when the program is built: 64 points high on the card must
// still be sharp at a printer's 1200 dpi.
void TestResultCard::figureIsSharpOnPaper()
{
    const QImage figure(QString::fromUtf16(figureResource));
    QVERIFY(!figure.isNull());
    QVERIFY2(figure.height() >= 64 * 1200 / 72, qPrintable(QString::number(figure.height())));
    // Transparent around the figure, so it sits on the white page without a box.
    QCOMPARE(qAlpha(figure.pixel(0, 0)), 0);
}

QTEST_MAIN(TestResultCard)
#include "tst_result_card.moc"
