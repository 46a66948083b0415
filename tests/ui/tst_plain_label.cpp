// A wrapping label answers every height as a fresh QLabel would, after whatever changed.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "ui/widgets/plain_label.h"
#include "warning_guard.h"

#include <functional>
#include <QTest>

using namespace zelvar;

namespace {

// Compares PlainLabel with an ordinary QLabel. A label is measured at several widths, changed, and
// measured again; freshHeight supplies the expected height from a new QLabel with the same text,
// font and margins. A height remembered from before the change would differ from it.
const QString shortText = QStringLiteral("Śpij 7–8 godzin");
const QString longText = QStringLiteral("Uzupełnij pola oznaczone gwiazdką, żeby zobaczyć wynik; "
                                        "<b>ten tekst</b> przyszedł z zewnątrz i zawija się w kilka linii");

// The reference is built anew for each call, so it has no earlier measurement to repeat.
int freshHeight(const PlainLabel& measured, int width)
{
    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    reference.setWordWrap(true);
    reference.setText(measured.text());
    reference.setFont(measured.font());
    reference.setContentsMargins(measured.contentsMargins());
    return reference.heightForWidth(width);
}

} // namespace

using Change = std::function<void(PlainLabel&)>;

class TestPlainLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void heightFollowsChanges_data();
    void heightFollowsChanges();
    void textIsNeverMarkup();
};

void TestPlainLabel::heightFollowsChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("nothing") << Change([](PlainLabel&) {});
    QTest::newRow("longer text") << Change([](PlainLabel& label) { label.setText(longText); });
    QTest::newRow("larger font") << Change([](PlainLabel& label) {
        QFont font = label.font();
        font.setPixelSize(28);
        label.setFont(font);
    });
    // At a width of 80 the side margins, 40 and 40, use up all the room for text.
    QTest::newRow("wider margins") << Change(
        [](PlainLabel& label) { label.setContentsMargins(40, 10, 40, 10); });
}

void TestPlainLabel::heightFollowsChanges()
{
    QFETCH(Change, change);
    PlainLabel label(shortText);
    label.setWordWrap(true);
    // Measure at more widths than it remembers, so that some are forgotten on the way.
    const std::array widths{80, 120, 200, 320, 480, 80, 120};
    for (const int width : widths)
        QCOMPARE(label.heightForWidth(width), freshHeight(label, width));
    // Comes after a full round of measuring, so there are remembered heights that could be wrongly
    // reused.
    change(label);
    for (const int width : widths)
        QCOMPARE(label.heightForWidth(width), freshHeight(label, width));
}

void TestPlainLabel::textIsNeverMarkup()
{
    // The text holds a <b> tag, which a QLabel left to guess the format could take for markup.
    const PlainLabel label(longText);
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestPlainLabel)
#include "tst_plain_label.moc"
