// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/zelvar_result.h"
#include "wire/reply_body.h"

#include <QTest>

using namespace zelvar;

class TestResultJson : public QObject
{
    Q_OBJECT

private slots:
    void toJsonKeepsKeyOrderAndValues();
    void toJsonOfAllPractices();
};

void TestResultJson::toJsonKeepsKeyOrderAndValues()
{
    const ZelvarResult result(2, 49.1, 45.3, -1.3, 7.3, {"weight", "sleep"});
    QCOMPARE(QString::fromStdString(toJson(result).dump()),
             QStringLiteral(R"({"practices":2,"zelvar":49.1,"potential":45.3,"add_years":-1.3,)"
                            R"("pot_add_years":7.3,"recommendations":["weight","sleep"]})"));
}

void TestResultJson::toJsonOfAllPractices()
{
    const ZelvarResult result(7, 32.0, 31.9, 6.0, 6.7, {});
    QCOMPARE(QString::fromStdString(toJson(result).dump()),
             QStringLiteral(R"({"practices":7,"zelvar":32.0,"potential":31.9,"add_years":6.0,)"
                            R"("pot_add_years":6.7,"recommendations":[]})"));
}

QTEST_APPLESS_MAIN(TestResultJson)
#include "tst_result_json.moc"
#include "wire/reply_body.h"
