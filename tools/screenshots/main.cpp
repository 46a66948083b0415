// Fills the questionnaire like a visitor would and saves what the window shows, in the
// arrangements and modes the README presents.
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "settings/app_settings.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/result_card.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/tip_bubble.h"

#include <iostream>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

using namespace zelvar;

namespace {

// Handling one event can post others, such as a layout request followed by a repaint, hence
// several rounds. It does not wait for timers that are not yet due.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool save(QWidget& window, const QString& path)
{
    // A resize or a change of content has to reach the layout before the picture is taken.
    settle();
    const bool saved = window.grab().save(path);
    std::cout << (saved ? "saved " : "could not save ") << path.toStdString() << std::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first. It
    // replaces any value from the environment and lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    ZelvarApp::configure(app);
    // The first argument is taken as the folder whatever it says, so --states has to come after
    // one.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    bool ok = true;
    // Declared after the application and therefore destroyed before it, as widgets need a living
    // QApplication.
    ZelvarApp window;
    window.resize(1200, 800);
    window.show();
    fill(*window.homeScreen()->state(), anna());
    // The &= operator does not short-circuit: after a failed save the other pictures are still
    // taken, and the failure is remembered for the exit code.
    ok &= save(window, folder + QStringLiteral("/questionnaire-two-columns.png"));

    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    window.resize(560, 1400);
    ok &= save(window, folder + QStringLiteral("/questionnaire-narrow-classic.png"));

    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    window.resize(650, 1400);
    ok &= save(window, folder + QStringLiteral("/questionnaire-calculators.png"));

    // The mode belongs to the shared settings and stays until it is set again, so the standard one
    // is restored for the pictures that follow.
    AppSettings::instance().setDisplayMode(DisplayMode::standardowy);
    window.resize(1000, 800);

    // With --states, also the panel's other views, for a look at each of them.
    if (QApplication::arguments().contains(QStringLiteral("--states"))) {
        // A panel of its own, so that the window's panel keeps the visitor's result for the
        // pictures further down.
        ResultPanel panel;
        panel.resize(400, 300);
        panel.show();
        const std::vector<ValidationIssue> issues{{InputField::age, "Wpisz wiek pomiędzy 5 a 120 lat."},
                                                  {InputField::weight, "Wpisz wagę pomiędzy 20 a 300 kg."}};
        // What is filled in decides the view: the issues here, the error text next, then the
        // fourth value set to true for busy, and nothing at all for the hint.
        panel.setContent({std::nullopt, {}, {}, false, std::nullopt, issues});
        ok &= save(panel, folder + QStringLiteral("/panel-findings.png"));
        panel.setContent({std::nullopt,
                          {},
                          {},
                          false,
                          QStringLiteral("Błąd połączenia: serwer odmówił połączenia"),
                          {},
                          false});
        ok &= save(panel, folder + QStringLiteral("/panel-error.png"));
        panel.setContent({std::nullopt, {}, {}, true, std::nullopt, {}});
        ok &= save(panel, folder + QStringLiteral("/panel-busy.png"));
        panel.setContent({});
        ok &= save(panel, folder + QStringLiteral("/panel-hint.png"));
        // Found by object name, so this text must stay equal to the name the tile is given;
        // findChild returns null when nothing matches.
        auto* tile = window.homeScreen()->findChild<ResultCell*>(QStringLiteral("zelvarTile"));
        tile->tip()->showNow(TipBubble::shownAfterTapMs);
        ok &= save(*tile->tip()->window(), folder + QStringLiteral("/tooltip.png"));
        // Hidden again before the later pictures are taken.
        tile->tip()->hide();
    }

    // The result panel alone, with what shapes the result, and the card a visitor takes home.
    ResultPanel* panel = window.homeScreen()->resultPanel();
    ok &= save(*panel, folder + QStringLiteral("/result-panel.png"));
    {
        const HomeScreenState& state = *window.homeScreen()->state();
        // The result is dereferenced, so the visitor filled in above must have produced one by
        // now. The fixed date keeps the card the same on whatever day the tool runs.
        const ResultCard card(*state.result(), state.text(FormField::name), state.text(FormField::age),
                              QDate(2026, 12, 17));
        constexpr double scale = 1.5;
        // The image grows by the same factor as the painter below, so the card still paints in its
        // own page units: a page 400 wide would become 600 pixels.
        QImage page(QSize(qRound(ResultCard::pageWidth * scale), qRound(ResultCard::pageHeight * scale)),
                    QImage::Format_RGB32);
        QPainter painter(&page);
        painter.scale(scale, scale);
        card.paint(painter);
        // Painting has to be finished before the image is written to disk.
        painter.end();
        const QString path = folder + QStringLiteral("/result-card.png");
        const bool saved = page.save(path);
        std::cout << (saved ? "saved " : "could not save ") << path.toStdString() << std::endl;
        ok &= saved;
    }

    // The arrangements a visitor meets, from a phone-sized window to a wide screen.
    for (const int width : {360, 700, 800, 960, 1200, 1920}) {
        // Of these widths only 360 is below 700 and gets the tall window; 700 itself already gets
        // 900.
        window.resize(width, width < 700 ? 1600 : 900);
        ok &= save(window, folder + QStringLiteral("/width-%1.png").arg(width));
    }

    // Emitting the screen's own signal does what a visitor's request for the settings would do. It
    // comes last because the window is not switched back afterwards.
    emit window.homeScreen()->settingsRequested();
    ok &= save(window, folder + QStringLiteral("/settings.png"));
    return ok ? 0 : 1;
}
