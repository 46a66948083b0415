// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "display_mode_printer.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "ui/settings/about_section.h"
#include "ui/settings/image_link.h"
#include "ui/settings/mode_entry.h"
#include "ui/settings/settings_screen.h"
#include "warning_guard.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace zelvar;

// Stands in for the system's browser: records what would have been opened.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // Keeps the order and any repeats, so a test can count attempts as well as compare addresses.
    // init() empties it before each test.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name given in init(), so it must remain a slot called
    // "open" that takes one QUrl. Renaming it would still compile.
    void open(const QUrl& url) { opened.append(url); }
};

// The display mode and the URL handlers belong to the whole process, not to a screen. init() and
// cleanup() therefore run around each test and put both back, which lets the tests run in any
// order and count on the standard mode at the start.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void init();
    void cleanup();

    void modesInOrderWithTheCurrentOneSelected();
    void choosingWritesTheSetting();
    void sameEntryChangesNothing();
    void markFollowsTheSetting();
    void backControl();
    void aboutItemsInOrder();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void captionsOpenNothing();
    void imagesAreEmbedded();
    void imagesDrawTheirPictures_data();
    void imagesDrawTheirPictures();
    void noWayToOpenAPageIsQuiet();

private:
    // QDesktopServices is given a pointer to this object, so it is a member that lives through the
    // whole run and not a local of init().
    LinkCatcher m_catcher;
};

void TestSettingsScreen::init()
{
    // As the application object has it: the about block reads the version from there.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVAR_VERSION));
    resetSettings();
    // Both schemes are caught, so a page asked for over either one ends up in the list and not in
    // a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
    m_catcher.opened.clear();
}

// Also called directly by noWayToOpenAPageIsQuiet(), after which QtTest calls it again, so it has
// to remain harmless when run twice.
void TestSettingsScreen::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    resetSettings();
}

void TestSettingsScreen::modesInOrderWithTheCurrentOneSelected()
{
    SettingsScreen screen;
    // The entries are checked by index, so the order in which the screen creates them is part of
    // what is tested.
    const QList<ModeEntry*> entries = screen.findChildren<ModeEntry*>();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->accessibleName(), QStringLiteral("Standardowy"));
    QCOMPARE(entries[1]->accessibleName(), QStringLiteral("Z kalkulatorami"));
    QCOMPARE(
        entries[1]->accessibleDescription(),
        QStringLiteral("Opcje do kliknięcia + pole liczbowe — wpisujesz wartość i opcja zaznaczy się sama."));
    QCOMPARE(entries[2]->accessibleName(), QStringLiteral("Klasyczny"));
    // Holds because init() has reset the settings: the standard mode is the one in force when
    // nothing has been chosen.
    QVERIFY(entries[0]->isSelected());
    QVERIFY(!entries[1]->isSelected() && !entries[2]->isSelected());
    QVERIFY(screen.findChildren<QLabel*>().constFirst()->text() == QStringLiteral("Ustawienia"));
}

void TestSettingsScreen::choosingWritesTheSetting()
{
    {
        // The inner scope destroys this screen before the second one is built, so the second can
        // know the choice only from the settings.
        SettingsScreen screen;
        screen.show();
        auto* classic = screen.findChild<ModeEntry*>(QStringLiteral("modeEntry_klasyczny"));
        QTest::mouseClick(classic, Qt::LeftButton, {}, QPoint(200, 20)); // on the text, not the mark
        QCOMPARE(AppSettings::instance().displayMode(), DisplayMode::klasyczny);
        QVERIFY(classic->isSelected());
    }
    // Each opening shows the mode in force.
    SettingsScreen again;
    QVERIFY(again.findChild<ModeEntry*>(QStringLiteral("modeEntry_klasyczny"))->isSelected());

    auto* calculators = again.findChild<ModeEntry*>(QStringLiteral("modeEntry_zKalkulatorami"));
    calculators->setFocus();
    // The space key must choose an entry just as a click does, so the mode can be changed from the
    // keyboard.
    QTest::keyClick(calculators, Qt::Key_Space);
    QCOMPARE(AppSettings::instance().displayMode(), DisplayMode::zKalkulatorami);
}

void TestSettingsScreen::sameEntryChangesNothing()
{
    SettingsScreen screen;
    screen.show();
    // The spy starts after the screen is built and the mode is already the standard one, so a
    // single signal would mean that choosing the current entry writes the setting again.
    QSignalSpy changed(&AppSettings::instance(), &AppSettings::displayModeChanged);
    QTest::mouseClick(screen.findChild<ModeEntry*>(QStringLiteral("modeEntry_standardowy")), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
}

void TestSettingsScreen::markFollowsTheSetting()
{
    SettingsScreen screen;
    // The change comes from outside the screen, with no click on an entry. The open screen has to
    // move its mark by itself and clear the old one.
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    QVERIFY(screen.findChild<ModeEntry*>(QStringLiteral("modeEntry_zKalkulatorami"))->isSelected());
    QVERIFY(!screen.findChild<ModeEntry*>(QStringLiteral("modeEntry_standardowy"))->isSelected());
}

void TestSettingsScreen::backControl()
{
    SettingsScreen screen;
    screen.show();
    QSignalSpy back(&screen, &SettingsScreen::backRequested);
    QTest::mouseClick(screen.findChild<QToolButton*>(QStringLiteral("backButton")), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QVERIFY(screen.findChildren<QLineEdit*>().isEmpty()); // no place to type a service address
}

// Turns the layout into a list of short texts, so one comparison covers the items, their order and
// the gaps between them. A failure then names the first entry that differs.
void TestSettingsScreen::aboutItemsInOrder()
{
    AboutSection about;
    QStringList items;
    QLayout* layout = about.layout();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // A layout item is a spacer, a widget or a nested layout, and the branches tell these
        // apart. Labels are recorded by their text, other widgets by object name, since an image
        // link has no text to compare.
        if (item->spacerItem())
            items << QStringLiteral("gap %1").arg(item->spacerItem()->sizeHint().height());
        else if (auto* label = qobject_cast<QLabel*>(item->widget()))
            items << label->text();
        else if (item->widget())
            items << item->widget()->objectName();
        else if (item->layout())
            items << QStringLiteral("notice block");
    }
    // ZELVAR_VERSION is joined to the text before it by the compiler, so it has to be defined as a
    // string literal. init() gives the same value to the application.
    QCOMPARE(items, (QStringList{QStringLiteral("figureLink"), QStringLiteral("Zelvar " ZELVAR_VERSION),
                                 QStringLiteral("gap 32"), QStringLiteral("Wykonane przez"),
                                 QStringLiteral("gap 8"), QStringLiteral("makerLink"),
                                 QStringLiteral("gap 16"), QStringLiteral("na zlecenie"),
                                 QStringLiteral("gap 8"), QStringLiteral("organisationLink"),
                                 QStringLiteral("gap 24"), QStringLiteral("notice block")}));
    // The list above reports the nested layout as a single entry, so the notice and the licence
    // link are looked up by name and checked here.
    auto* notice = about.findChild<QLabel*>(QStringLiteral("aboutNotice"));
    QVERIFY(!notice->text().isEmpty());
    QVERIFY(notice->font().italic());
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("licenceLink"))->text(),
             QStringLiteral("Pełna treść licencji →"));
}

void TestSettingsScreen::linksOpenTheirPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::newRow("figure") << QStringLiteral("figureLink")
                            << QStringLiteral("https://wydarzenia.brimlow.pl/");
    QTest::newRow("maker") << QStringLiteral("makerLink") << QStringLiteral("https://brimlow.pl/");
    QTest::newRow("organisation") << QStringLiteral("organisationLink")
                                  << QStringLiteral("https://pelsk.pl/");
    QTest::newRow("licence") << QStringLiteral("licenceLink")
                             << QStringLiteral("https://wydarzenia.brimlow.pl/license.html");
}

void TestSettingsScreen::linksOpenTheirPages()
{
    QFETCH(QString, item);
    QFETCH(QString, page);
    SettingsScreen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // The links are of different classes, an ImageLink or a QPushButton, and are found through
    // their common button base.
    auto* link = screen.findChild<QAbstractButton*>(item);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton); // every click is a new attempt
    // Two clicks must give the same page twice: one entry would mean that a repeat was swallowed,
    // and a third that a click opened more than one page.
    QCOMPARE(m_catcher.opened, (QList<QUrl>{QUrl(page), QUrl(page)}));
    QVERIFY(screen.isVisible());
}

void TestSettingsScreen::captionsOpenNothing()
{
    SettingsScreen screen;
    screen.show();
    // Clicks every label in the about section, the notice included, so text that has turned into a
    // link would show up in the catcher.
    for (QLabel* label : screen.findChild<AboutSection*>()->findChildren<QLabel*>())
        QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(m_catcher.opened.isEmpty());
}

void TestSettingsScreen::imagesAreEmbedded()
{
    AboutSection about;
    const auto figure = about.findChild<ImageLink*>(QStringLiteral("figureLink"));
    const auto maker = about.findChild<ImageLink*>(QStringLiteral("makerLink"));
    const auto organisation = about.findChild<ImageLink*>(QStringLiteral("organisationLink"));
    for (const ImageLink* image : {figure, maker, organisation})
        QVERIFY2(image->hasImage(), qPrintable(image->objectName()));
    QCOMPARE(figure->sizeHint(), QSize(140, 140));
    // The picture is 36 high, with a margin of 8 above and below it. The same 36 and 8 appear in
    // the rows of imagesDrawTheirPictures_data().
    QCOMPARE(maker->sizeHint().height(), 36 + 16);
    QCOMPARE(organisation->sizeHint().height(), 36 + 16);
    QVERIFY(maker->sizeHint().width() > 36); // a wordmark, wider than high
    // Sharp on a screen of twice the density.
    QVERIFY(QImage(QStringLiteral(":/zelvar/logo/brimlow-logo.png")).height() >= 72);
}

// A box with both sides set means fitting the picture inside it; a width of 0 means scaling to the
// given height and letting the width follow.
void TestSettingsScreen::imagesDrawTheirPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("margin");

    const QString figure = QStringLiteral(":/zelvar/icon/figurka_tight.png");
    QTest::newRow("figure, fitted") << figure << QSize(140, 140) << 0;
    // The same image again at another size: what was drawn for the first must not be reused.
    QTest::newRow("figure, fitted smaller") << figure << QSize(70, 70) << 0;
    QTest::newRow("drawn from a vector, to a height") << u":/zelvar/logo/pelsk.png"_qs << QSize(0, 36) << 8;
    QTest::newRow("raster, to a height") << u":/zelvar/logo/brimlow-logo.png"_qs << QSize(0, 36) << 8;
}

// Whatever the images keep between screens, each shows its own picture at its own size.
void TestSettingsScreen::imagesDrawTheirPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, box);
    QFETCH(int, margin);

    // Kept in floating point so that the division below does not lose its fraction. For example, a
    // picture of 300 by 100 at a height of 36 becomes 108 wide, while one of 200 by 400 fitted
    // into 140 by 140 becomes 70 by 140.
    const QSizeF natural = QImage(resource).size();
    const QSize size = box.width() > 0
                           ? natural.scaled(box, Qt::KeepAspectRatio).toSize()
                           : QSize(qRound(natural.width() * box.height() / natural.height()), box.height());
    const QImage picture = QImage(resource).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The second round makes a new link with the same arguments, so a picture kept from the first
    // round has to come out the same as a newly made one.
    for (int drawing = 0; drawing < 2; ++drawing) {
        ImageLink link(resource, box, margin, 4);
        const QImage drawn = link.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        // The background is taken from the corner pixel, so the corner must show background and
        // not an opaque part of the picture.
        expected.fill(drawn.pixel(0, 0));
        {
            QPainter painter(&expected);
            // The picture is centred in what the margins leave. A picture 100 wide in a content
            // area of 140 starts 20 from its left edge.
            const QSize content = drawn.size() - QSize(2 * margin, 2 * margin);
            painter.drawImage(QPoint(margin + (content.width() - size.width()) / 2,
                                     margin + (content.height() - size.height()) / 2),
                              picture);
        }
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // Keeps the largest difference found in red, green or blue over the whole image.
                // Alpha is not compared.
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // A difference of up to 2 in 255 is accepted, since two ways of scaling and blending may
        // round differently. A wrong picture, size or position goes well beyond that.
        QVERIFY2(worst <= 2,
                 qPrintable(QStringLiteral("drawing %1: a channel off by %2").arg(drawing).arg(worst)));
    }
}

void TestSettingsScreen::noWayToOpenAPageIsQuiet()
{
    cleanup(); // no handler: on this platform the system opener reports failure
    SettingsScreen screen;
    screen.show();
    // Qt's own word on it, to the log: the user sees nothing.
    expectWarning(QStringLiteral("This plugin does not support QPlatformServices::openUrl()"));
    // The expected warning has to be announced before this click, because initTestCase() has set
    // the guard that makes warnings fail the run.
    QTest::mouseClick(screen.findChild<QAbstractButton*>(QStringLiteral("licenceLink")), Qt::LeftButton);
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.findChildren<QWidget*>().size() > 0, true);
}

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
