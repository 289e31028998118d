/*
 * Pins down the calculator catalogue as data, then checks that its entries can be reached for
 * calculation. The first slots compare ids, texts, flags, limits and defaults with literal values,
 * so a deliberate change in the catalogue has to be repeated here.
 * EveryIdCalculatesThroughTheDispatcher and RunnerChecks go through Run, which fills a request
 * with the catalogue defaults, lays the given values over them and passes it to the dispatcher.
 * The slots share no state and depend on no order, since each fetches what it needs.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/calculator_runner.h"

#include <QDate>
#include <QSet>
#include <QtTest>

using namespace smarttax;
using namespace smarttax::testing;

// Qt Test calls the private slots in the order declared here and takes a slot ending in _data as
// the source of rows for the slot named before that ending, so RunnerChecks_data and RunnerChecks
// must be renamed together.
class CalculatorCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void EntriesInOrder();
    void FieldFlags();
    void ChoicesAndDefaults();
    void EveryIdCalculatesThroughTheDispatcher();
    void RunnerChecks_data();
    void RunnerChecks();
    void AmountFormat();
};

void CalculatorCatalogueTest::EntriesInOrder()
{
    // The string pieces are joined as they stand, so each but the last ends in a space; without it
    // two ids would fuse, as in "retirement-agepension", and the list would be one short.
    const QStringList expected = QString::fromLatin1(
        "equity-income capital-assessment invoice-uplift labor-net personal-business internet-labor retirement-age "
        "pension property-sale salary-raise severance personal-business-net business-entity procurement "
        "individual-company intermediary boss-income capital-reduction bonus-planning multi-source-income "
        "annual-planning people-planning batch-planning income-forms").split(QLatin1Char(' '));
    const QList<SmartTaxScenario> catalogue = BuildCalculatorCatalogue();
    // A wrong count ends the slot here, so the loop cannot index past the 24 expected ids. The
    // order matters too: the fixed positions further down rely on it, 7 being pension and 15
    // intermediary.
    QCOMPARE(catalogue.size(), 24);
    for (int i = 0; i < catalogue.size(); ++i)
        QCOMPARE(catalogue.at(i).id, expected.at(i));
    QCOMPARE(catalogue.at(0).category, QString::fromUtf8("股权分红转让算税"));
    QCOMPARE(catalogue.at(0).description, QString::fromUtf8("选择实际业务条件，查看计算过程和说明。"));
    QCOMPARE(catalogue.at(7).basis,
             QString::fromUtf8("按本次填写的地区上年计发基数推算。假设计发基数每年增长 3%，个人账户估算值乘以 0.87。结果为预测值。"));
    QCOMPARE(catalogue.at(15).source,
             QString::fromUtf8("qjjfdlg::CalcGZ / CalcLWBC / CalcHDGTH / CalcCZGTH / CalcGDHH / qjjfthread"));
}

void CalculatorCatalogueTest::FieldFlags()
{
    // Fields that must not be optional, written as scenario id, slash and field key, because a key
    // such as gross is also used by other scenarios.
    const QSet<QString> zeroRefused{QStringLiteral("pension/localBase"), QStringLiteral("severance/localAverage"),
                                    QStringLiteral("intermediary/gross")};
    for (const SmartTaxScenario &scenario : BuildCalculatorCatalogue()) {
        QSet<QString> keys;
        for (const ScenarioField &field : scenario.fields + scenario.extraFields) {
            const QString name = scenario.id + QLatin1Char('/') + field.key;
            // Holds in both directions: a listed field has to be required, and an unlisted one
            // optional, among main and record fields alike.
            QCOMPARE(field.optional, !zeroRefused.contains(name));
            // The text and the value of a choice are paired by index, so both lists need the same
            // length.
            if (field.kind == FieldKind::Choice)
                QCOMPARE(field.options.size(), field.optionValues.size());
        }
        for (const ScenarioField &field : scenario.fields) {
            // Run stores values in a map by key, so a second field with the same key would
            // overwrite the default of the first. The set starts empty for each scenario, which
            // lets different scenarios reuse a key. Record fields are not counted, as they fill
            // maps of their own.
            QVERIFY2(!keys.contains(field.key), qPrintable(scenario.id + field.key));
            keys.insert(field.key);
        }
        // These three scenarios take a list of records besides their main fields. The comparison
        // below demands record fields from them and forbids them everywhere else.
        const bool records = scenario.id == QLatin1String("people-planning")
                             || scenario.id == QLatin1String("batch-planning")
                             || scenario.id == QLatin1String("capital-reduction");
        QCOMPARE(!scenario.extraFields.isEmpty(), records);
    }
    QCOMPARE(FindScenario(QStringLiteral("capital-reduction")).extraFields.size(), 5);
    QCOMPARE(FindScenario(QStringLiteral("capital-reduction")).extraFields.at(1).minimum, 0.01);
}

void CalculatorCatalogueTest::ChoicesAndDefaults()
{
    const SmartTaxScenario procurement = FindScenario(QStringLiteral("procurement"));
    QStringList quotes;
    for (const ScenarioField &field : procurement.fields) {
        if (field.key.startsWith(QLatin1String("quote")))
            quotes << field.key;
    }
    // Joined in catalogue order, so one comparison covers the names, the number and the sequence
    // of the quotes, which begin at 2.
    QCOMPARE(quotes.join(QLatin1Char(' ')), QStringLiteral("quote2 quote3 quote4 quote5 quote6 quote7 quote8"));
    QCOMPARE(procurement.fields.last().label, QString::fromUtf8("无发票供应商报价（0 表示无此报价）"));

    const ScenarioField industry = FindScenario(QStringLiteral("business-entity")).fields.at(0);
    QCOMPARE(industry.options.size(), 47);
    // With 47 options, a last value of 46 fits values that count up from 0 and equal the index in
    // the list.
    QCOMPARE(industry.optionValues.last(), 46.0);
    QCOMPARE(industry.options.at(16), QString::fromUtf8("木/竹/藤/棕/草制品业"));
    QCOMPARE(industry.options.last(), QString::fromUtf8("医疗及医疗器械制造"));
    for (const QString &option : industry.options)
        QVERIFY(!option.isEmpty());
    QCOMPARE(IndustryListText(), industry.options);

    const QDate today = QDate::currentDate();
    // Dates travel as whole numbers of the form yyyymmdd, because field values are doubles: 1
    // January 2020 becomes 2020 * 10000 + 1 * 100 + 1 = 20200101.
    const double todayNumber = today.year() * 10000 + today.month() * 100 + today.day();
    const SmartTaxScenario sale = FindScenario(QStringLiteral("property-sale"));
    QCOMPARE(sale.fields.at(1).defaultValue, 20200101.0);
    QCOMPARE(sale.fields.at(2).defaultValue, todayNumber);
    QCOMPARE(sale.fields.at(2).kind, int(FieldKind::Date));
    QVERIFY(sale.fields.at(2).wholeNumber);

    const SmartTaxScenario internet = FindScenario(QStringLiteral("internet-labor"));
    QCOMPARE(internet.fields.at(3).defaultValue, 0.0);   // social defaults to 0 here
    // Index 6 is month 1 and index 17 is month12, which leaves exactly one place for each month:
    // month n sits at n + 5.
    QCOMPARE(internet.fields.at(6).label, QString::fromUtf8("1 月平台含税收入"));
    QCOMPARE(internet.fields.at(6).defaultValue, 10000.0);
    QCOMPARE(internet.fields.at(17).key, QStringLiteral("month12"));

    const SmartTaxScenario intermediary = FindScenario(QStringLiteral("intermediary"));
    for (const ScenarioField &field : intermediary.fields) {
        // The help text gives 0 a meaning of its own, so zero is a valid entry here; FieldFlags
        // accordingly expects bossSalary to be optional.
        if (field.key == QLatin1String("bossSalary"))
            QCOMPARE(field.help, QString::fromUtf8("给老板一整年发放的工资和年终奖总金额；填 0 时自动测算最优发放方案。"));
        if (field.key == QLatin1String("months")) {
            QCOMPARE(field.kind, int(FieldKind::Number));
            QCOMPARE(field.maximum, 12.0);
            QVERIFY(field.wholeNumber);
        }
    }
    const ScenarioField founders = FindScenario(QStringLiteral("business-entity")).fields.at(1);
    // The extra parentheses keep the comma inside the braces from being read by the macro as an
    // argument separator.
    QCOMPARE(founders.optionValues, (QList<double>{1, 2}));
    const ScenarioField batchMonths = FindScenario(QStringLiteral("batch-planning")).fields.at(0);
    // Equal limits leave 12 as the one value in range.
    QCOMPARE(batchMonths.minimum, 12.0);
    QCOMPARE(batchMonths.maximum, 12.0);
}

// Every calculator id answers through the dispatcher with its defaults:
// either a finished result or one of its own messages, never "not connected".
void CalculatorCatalogueTest::EveryIdCalculatesThroughTheDispatcher()
{
    for (const SmartTaxScenario &scenario : BuildCalculatorCatalogue()) {
        QList<QMap<QString, double>> records;
        // Scenarios with record fields get two identical rows of defaults; the others get an empty
        // list.
        if (!scenario.extraFields.isEmpty()) {
            QMap<QString, double> row;
            for (const ScenarioField &field : scenario.extraFields)
                row.insert(field.key, field.defaultValue);
            records << row << row;
        }
        const SmartTaxResult result = Run(scenario.id, {}, records);
        QVERIFY2(result.message != QString::fromUtf8("此场景尚未接入计算。"), qPrintable(scenario.id));
        // A refusal with a message of its own is an accepted answer to the defaults, and there is
        // then no explanation to look at.
        if (!result.ok)
            continue;
        // The explanation panel opens every finished result but those that build their HTML themselves.
        static const QStringList own{QStringLiteral("internet-labor"), QStringLiteral("batch-planning"),
                                     QStringLiteral("business-entity"), QStringLiteral("procurement"),
                                     QStringLiteral("capital-reduction")};
        // Also checked both ways: the five ids in the list must not open with the shared heading,
        // and other finished results must.
        QCOMPARE(result.html.startsWith(QString::fromUtf8("<h3>计算过程与说明</h3>")), !own.contains(scenario.id));
    }
}

void CalculatorCatalogueTest::RunnerChecks_data()
{
    QTest::addColumn<QString>("id");
    // Values is a QMap of QString to double, a type Qt's meta type system handles without a
    // declaration, so it can serve as a column.
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");   // empty: calculates
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    // This row and the next differ in the investor alone, which shows that the combination is
    // refused and not the target by itself.
    QTest::newRow("sole proprietorship target, company investor")
        << "equity-income" << Values{{"target", 2}, {"investor", 1}}
        << text("被投资主体选择个人独资企业时，请将投资人改为自然人。");
    QTest::newRow("sole proprietorship target, natural person") << "equity-income"
                                                                << Values{{"target", 2}, {"investor", 0}} << QString();
    QTest::newRow("general taxpayer, small-scale invoice")
        << "invoice-uplift" << Values{{"general", 1}, {"invoiceType", 3}}
        << text("一般纳税人请选择前三项 13%、9% 或 6% 发票。");
    // The limit itself is excluded: 100 is refused for either percentage, while 99.99 still
    // calculates.
    QTest::newRow("burden 100") << "invoice-uplift" << Values{{"burden", 100}}
                                << text("本模型的税负率、毛利率及采购加点须低于 100%。");
    QTest::newRow("supplier uplift 100") << "invoice-uplift" << Values{{"supplierUplift", 100}}
                                         << text("本模型的税负率、毛利率及采购加点须低于 100%。");
    QTest::newRow("burden 99.99") << "invoice-uplift" << Values{{"burden", 99.99}} << QString();
    QTest::newRow("no price") << "invoice-uplift" << Values{{"gross", 0}} << text("请输入产品销售价格");
    // The burden field serves two purposes: the same 0 brings a request for the tax burden here
    // and for the gross margin once general is 0.
    QTest::newRow("no burden, general") << "invoice-uplift" << Values{{"burden", 0}}
                                        << text("请输入本企业或本行业的增值税税负率");
    QTest::newRow("no margin, small") << "invoice-uplift" << Values{{"burden", 0}, {"general", 0}}
                                      << text("请输入本企业或本行业的毛利率");
    QTest::newRow("no dividend") << "equity-income" << Values{{"gross", 0}} << text("请输入股份分红收入");
    // Mode 1 turns the same missing gross into a question about the transfer gain instead of the
    // dividend.
    QTest::newRow("no transfer") << "equity-income" << Values{{"gross", 0}, {"mode", 1}}
                                 << text("请输入股权转让溢价所得");
    QTest::newRow("net 0") << "personal-business-net" << Values{{"net", 0}} << text("请填写大于 0 的到手金额。");
    QTest::newRow("labour net 0") << "labor-net" << Values{{"net", 0}} << text("请输入要求单次到手金额");
}

void CalculatorCatalogueTest::RunnerChecks()
{
    QFETCH(QString, id);
    QFETCH(Values, values);
    QFETCH(QString, message);
    const SmartTaxResult result = Run(id, values);
    QCOMPARE(result.message, message);
    // A message and a finished result exclude each other. On refusal both the explanation and the
    // rows must be empty, so no partial figures reach the caller.
    QCOMPARE(result.ok, message.isEmpty());
    if (message.isEmpty())
        QVERIFY(result.html.startsWith(QString::fromUtf8("<h3>计算过程与说明</h3>")));
    else
        QVERIFY(result.html.isEmpty() && result.rows.isEmpty());
}

void CalculatorCatalogueTest::AmountFormat()
{
    // Thousands are grouped by commas and two decimals are kept, so .891 becomes .89; negative and
    // zero amounts keep both decimals as well.
    QCOMPARE(FormatCalculatorAmount(1234567.891), QStringLiteral("1,234,567.89"));
    QCOMPARE(FormatCalculatorAmount(-5), QStringLiteral("-5.00"));
    QCOMPARE(FormatCalculatorAmount(0), QStringLiteral("0.00"));
}

// No application object is created, so the code reached from these slots has to work without one.
QTEST_APPLESS_MAIN(CalculatorCatalogueTest)
#include "calculator_catalogue_test.moc"
