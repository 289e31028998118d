#include "vavorari/vavorari_parameter_choices.h"

#include <QtTest>

namespace {

VavorariParameters Parameters(const char *industry, const char *taxpayer, const char *size,
                              const char *region)
{
    VavorariParameters parameters;
    parameters.industry = QString::fromUtf8(industry);
    parameters.taxpayerType = QString::fromUtf8(taxpayer);
    parameters.enterpriseSize = QString::fromUtf8(size);
    parameters.region = QString::fromUtf8(region);
    return parameters;
}

} // namespace


class VavorariParameterChoicesTest : public QObject
{
    Q_OBJECT
private slots:
    void Lists();
    void Labels_data();
    void Labels();
    void Validity_data();
    void Validity();
    void ThemesTakePartInEquality();
};

void VavorariParameterChoicesTest::Lists()
{
    QCOMPARE(IndustryChoices().size(), 10);
    QCOMPARE(IndustryChoices().at(9).first, QStringLiteral("other"));
    QCOMPARE(IndustryChoices().at(4).second, QStringLiteral("软件与互联网"));
    QCOMPARE(HtmlReportThemeChoices().size(), 6);
    QCOMPARE(PptThemeChoices().last().second, QStringLiteral("多彩绚丽（五套混排）"));
}

void VavorariParameterChoicesTest::Labels_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("known");
    QTest::newRow("general") << QStringLiteral("general") << QStringLiteral("一般纳税人") << true;
    QTest::newRow("case-sensitive") << QStringLiteral("General") << QString() << false;
    QTest::newRow("empty") << QString() << QString() << false;
}

void VavorariParameterChoicesTest::Labels()
{
    QFETCH(QString, id);
    QFETCH(QString, label);
    QFETCH(bool, known);
    QCOMPARE(ChoiceLabel(TaxpayerTypeChoices(), id), label);
    QCOMPARE(IsKnownChoice(TaxpayerTypeChoices(), id), known);
}

void VavorariParameterChoicesTest::Validity_data()
{
    QTest::addColumn<VavorariParameters>("parameters");
    QTest::addColumn<QString>("summary");
    QTest::newRow("valid") << Parameters("manufacturing", "general", "small-micro", "urban")
                           << QStringLiteral("制造业 / 一般纳税人 / 小微企业 / 城区");
    QTest::newRow("unknown industry") << Parameters("mining", "general", "small-micro", "town") << QString();
    QTest::newRow("id from another list") << Parameters("other", "general", "other", "town") << QString();
}

void VavorariParameterChoicesTest::Validity()
{
    QFETCH(VavorariParameters, parameters);
    QFETCH(QString, summary);
    QCOMPARE(VavorariParametersValid(parameters), !summary.isEmpty());
    QCOMPARE(VavorariParametersSummary(parameters, QStringLiteral(" / ")), summary);
}

void VavorariParameterChoicesTest::ThemesTakePartInEquality()
{
    VavorariParameters a = Parameters("manufacturing", "general", "small-micro", "urban");
    VavorariParameters b = a;
    QVERIFY(VavorariParametersEqual(a, b));
    b.taxHtmlTheme = QStringLiteral("dark");
    QVERIFY(VavorariParametersDiffer(a, b));
    QVERIFY(VavorariParametersValid(b));
}

QTEST_GUILESS_MAIN(VavorariParameterChoicesTest)
#include "vavorari_parameter_choices_test.moc"
