#include "reports/special/deregistration_report.h"

#include <QtTest>

// The report as the scenario sees it: balances by key, figures read back
// from the document text.
class DeregistrationReportTest : public QObject
{
    Q_OBJECT
private slots:
    void SectionsShown_data();
    void SectionsShown();
    void Figures_data();
    void Figures();
    void TemplateHasNoLoneBraces();
    void ChipColoursAreDefined();
};

namespace {

using Balances = QMap<QString, double>;

QString Build(Balances balances, int taxpayer = 1, int enterprise = 2, int region = 0)
{
    if (!balances.contains(QStringLiteral("totalAssets")))
        balances.insert(QStringLiteral("totalAssets"), 1000000);
    if (!balances.contains(QStringLiteral("totalLiabilities")))
        balances.insert(QStringLiteral("totalLiabilities"), 500000);
    QVector<double> values;
    for (const QString &key : DeregistrationBalanceKeys())
        values << balances.value(key);
    QString script = QStringLiteral("unchanged");
    QString document;
    QString error;
    if (!BuildDeregistrationReportHtml(values, taxpayer, enterprise, region, &script, &document, &error))
        return QString();
    return script.isEmpty() ? document : QStringLiteral("chart script not empty");
}

const char *const kTitles[] = {
    "应收账款处置",   "存货处置",     "固定资产处置", "无形资产处置",           "其他应收款处置",
    "短期借款处置",   "长期借款处置", "应付账款处置", "应付职工薪酬处置",       "应交税费处置",
    "其他应付款处置", "实收资本处置", "资本公积处置", "盈余公积+未分配利润处置"};

}   // namespace

void DeregistrationReportTest::SectionsShown_data()
{
    QTest::addColumn<Balances>("balances");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("marker");

    QTest::newRow("totals only") << Balances {} << QStringList() << QString::fromUtf8("md:grid-cols-0 gap-6");
    QTest::newRow("fixed assets of ten") << Balances {{"fixedAssets", 10}} << QStringList()
                                         << QString::fromUtf8("（0 元）");
    QTest::newRow("fixed assets above ten")
        << Balances {{"fixedAssets", 10.5}} << QStringList {QString::fromUtf8("固定资产处置")}
        << QString::fromUtf8("（10.50 元）");
    QTest::newRow("negative inventory and intangibles")
        << Balances {{"inventory", -5}, {"intangibles", -5}} << QStringList() << QString::fromUtf8("存货");
    QTest::newRow("negative receivables take the credit variant")
        << Balances {{"receivables", -5000}} << QStringList {QString::fromUtf8("应收账款处置")}
        << QString::fromUtf8("应收账款出现负数（-5,000.00元）");
    QTest::newRow("profit equity summing to zero") << Balances {{"surplusReserve", 500}, {"retainedProfit", -500}}
                                                   << QStringList() << QString::fromUtf8("md:grid-cols-1 gap-6");
    QTest::newRow("every item") << Balances {{"cash", 1},          {"receivables", 1},    {"inventory", 1},
                                             {"fixedAssets", 11},  {"intangibles", 1},    {"otherReceivables", 1},
                                             {"shortLoans", 1},    {"longLoans", 1},      {"payables", 1},
                                             {"payroll", 1},       {"taxPayable", 1},     {"otherPayables", 1},
                                             {"capital", 1},       {"capitalReserve", 1}, {"surplusReserve", 1},
                                             {"retainedProfit", 1}}
                                <<
        [] {
            QStringList all;
            for (const char *title : kTitles)
                all << QString::fromUtf8(title);
            return all;
        }() << QString::fromUtf8("md:grid-cols-3 gap-6");
}

void DeregistrationReportTest::SectionsShown()
{
    QFETCH(Balances, balances);
    QFETCH(QStringList, present);
    QFETCH(QString, marker);
    const QString doc = Build(balances);
    QVERIFY(!doc.isEmpty());
    QVERIFY(doc.contains(QString::fromUtf8("货币资金处置")));
    QVERIFY(doc.contains(QString::fromUtf8("关键科目一览")));
    for (const char *title : kTitles) {
        const QString heading = QString::fromUtf8(title) + QStringLiteral("<span");
        QCOMPARE(doc.contains(heading), present.contains(QString::fromUtf8(title)));
    }
    if (QTest::currentDataTag() == QByteArray("negative inventory and intangibles"))
        QVERIFY(!doc.contains(QString::fromUtf8("存货处置")));
    else
        QVERIFY2(doc.contains(marker), qPrintable(marker));
    // Sections follow the document order.
    int last = -1;
    for (const QString &title : present) {
        const int at = doc.indexOf(title + QStringLiteral("<span"));
        QVERIFY(at > last);
        last = at;
    }
}

void DeregistrationReportTest::Figures_data()
{
    QTest::addColumn<Balances>("balances");
    QTest::addColumn<int>("taxpayer");
    QTest::addColumn<int>("enterprise");
    QTest::addColumn<int>("region");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    auto u = [](std::initializer_list<const char *> texts) {
        QStringList list;
        for (const char *t : texts)
            list << QString::fromUtf8(t);
        return list;
    };
    QTest::newRow("cash nil, nothing else")
        << Balances {} << 1 << 2 << 0 << u({"grid md:grid-cols-3 gap-6 mt-5 mb-10", "偿还其他债务，留存清偿凭证"})
        << u({"处置剩余资产", "结清应交税费及滞纳金"});
    QTest::newRow("cash nil, other receivables only")
        << Balances {{"otherReceivables", -3}} << 1 << 2 << 0
        << u({"grid md:grid-cols-2 gap-6 mt-5 mb-10", "其他应收款：核实款项性质"}) << u({"应收账款：催收"});
    QTest::newRow("cash of a fraction") << Balances {{"cash", 0.004}} << 1 << 2 << 0
                                        << u({"（0.00 元）", "分配剩余财产"}) << u({"（0 元）"});
    QTest::newRow("receivables, high-tech")
        << Balances {{"receivables", 1000}} << 1 << 1 << 0
        << u({"税率 15%", "100 万 × 15% = 15 万元", "（100 万 - 50 万）× 15% = 7.5 万元", "直接节税 7.5 万元"})
        << u({});
    QTest::newRow("receivables, unknown status")
        << Balances {{"receivables", 1000}} << 1 << 7 << 0 << u({"100 万 × 0% = 0 万元"}) << u({});
    QTest::newRow("negative receivables, general")
        << Balances {{"receivables", -113000}} << 1 << 2 << 0 << u({"100,000.00", "13,000.00"}) << u({});
    QTest::newRow("negative receivables under the threshold")
        << Balances {{"receivables", -303000}} << 0 << 2 << 0 << u({"贷：主营业务收入 303,000.00"})
        << u({"销项税额）"});
    QTest::newRow("negative receivables above the threshold")
        << Balances {{"receivables", -404000}} << 0 << 2 << 0 << u({"400,000.00", "4,000.00"}) << u({});
    QTest::newRow("inventory, general") << Balances {{"inventory", 500000}} << 1 << 2 << 0
                                        << u({"400,000.00", "52,000.00", "452,000.00", "65,000.00", "565,000.00"})
                                        << u({"小规模纳税人特殊处理"});
    QTest::newRow("inventory, small-scale exempt")
        << Balances {{"inventory", 378750}} << 0 << 2 << 0
        << u({"303,000.00", "可享受增值税免征", "小规模纳税人特殊处理"}) << u({"贷：应交税费-应交增值税 "});
    QTest::newRow("inventory, small-scale with tax")
        << Balances {{"inventory", 505000}} << 0 << 2 << 0 << u({"404,000.00", "400,000.00", "4,000.00"}) << u({});
    QTest::newRow("fixed assets, general") << Balances {{"fixedAssets", 123456}} << 1 << 2 << 0
                                           << u({"累计折旧¥100,000.00", "23,456.00", "20,000.00", "17,699.12",
                                                 "2,300.88", "5,756.88", "884.96", "115.04", "22,571.04"})
                                           << u({"当前企业可享受减半征收，"});
    QTest::newRow("fixed assets price equal to net value")
        << Balances {{"fixedAssets", 120000}} << 1 << 0 << 0 << u({"18,000.00", "当前企业可享受减半征收，"}) << u({});
    QTest::newRow("fixed assets of fifteen")
        << Balances {{"fixedAssets", 15}} << 1 << 2 << 0 << u({"变卖含税价¥4.50"}) << u({});
    QTest::newRow("intangibles, general") << Balances {{"intangibles", 100000}} << 1 << 2 << 0
                                          << u({"110,000.00", "20,000.00", "80,000.00", "6,226.42", "23,773.58",
                                                "55.00", "（110,000.00×0.5‰）", "借：应付账款120,000.00", "10,000.00"})
                                          << u({"÷2）"});
    QTest::newRow("intangibles, small-scale") << Balances {{"intangibles", 100000}} << 0 << 2 << 0
                                              << u({"30,000.00", "27.50", "×0.5‰÷2）"}) << u({"÷1.01×1%"});
    QTest::newRow("intangibles, small-scale with tax")
        << Balances {{"intangibles", 400000}} << 0 << 2 << 0 << u({"4,356.44", "÷1.01×1%"}) << u({});
    QTest::newRow("other receivables, high-tech") << Balances {{"otherReceivables", 50000}} << 1 << 1 << 0
                                                  << u({"6%增值税", "15%企业所得税", "55,000.00"}) << u({});
    QTest::newRow("negative other receivables")
        << Balances {{"otherReceivables", -8000}} << 1 << 0 << 0
        << u({"贷方余额-8,000.00元", "（8,000.00）", "按5%税率"}) << u({"（-8,000.00）"});
    QTest::newRow("short loans") << Balances {{"shortLoans", 1234567.89}} << 1 << 2 << 0
                                 << u({"40,000.00", "37,735.85", "2,264.15", "1,000,000.00", "234,567.89", "274,567.89",
                                       "25%企业所得税税率"})
                                 << u({});
    QTest::newRow("long loans, small-scale")
        << Balances {{"longLoans", 5000000}} << 0 << 2 << 0
        << u({"200,000.00", "50,000.00", "4,000,000.00", "1,200,000.00", "125.00", "×0.05‰÷2）"})
        << u({"② 一般纳税人"});
    QTest::newRow("long loans, high-tech general")
        << Balances {{"longLoans", 5000000}} << 1 << 1 << 0
        << u({"250.00", "×0.05‰）", "15%企业所得税税率", "② 一般纳税人"}) << u({"÷2）"});
    QTest::newRow("payables, credit") << Balances {{"payables", 123456.78}} << 1 << 2 << 0
                                      << u({"10,000.00", "70,000.00", "53,456.78", "110,000.00", "13,456.78",
                                            "90,000.00", "110,000.00 + 债务豁免收入13,456.78 = 123,456.78"})
                                      << u({"且当前企业可享受减半征收"});
    QTest::newRow("payables, small-scale halving")
        << Balances {{"payables", 1000}} << 0 << 2 << 0 << u({"且当前企业可享受减半征收"}) << u({});
    QTest::newRow("payables, debit") << Balances {{"payables", -5000}} << 1 << 2 << 0
                                     << u({"核实-5,000.00元借方余额", "分场景处置-5,000.00元借方余额",
                                           "如应付3,000.00元却付8,000.00元，形成-5,000.00元", "4,424.78", "575.22"})
                                     << u({});
    QTest::newRow("payroll") << Balances {{"payroll", 123456}} << 1 << 2 << 0
                             << u({"70,000.00", "53,456.00", "10,000.00", "1,000,000.00", "200,000.00", "-676,544.00",
                                   "20,000.00", "24,000.00", "4,000.00"})
                             << u({});
    QTest::newRow("payroll whose depreciation reaches the original value")
        << Balances {{"payroll", 987654}} << 1 << 2 << 0
        << u({"原值1,000,000.00元，已提折旧1,000,000.00元，变现987,654.00元", "500,000.00", "487,654.00",
              "90,000.00"})
        << u({});
    QTest::newRow("payroll of half a billion") << Balances {{"payroll", 500000000}} << 1 << 2 << 0
                                               << u({"1,000,000,000.00", "600,000,000.00", "100,000,000.00"}) << u({});
    QTest::newRow("payroll of half a yuan")
        << Balances {{"payroll", 0.5}} << 1 << 2 << 0 << u({"原值1.00元", "-0.50"}) << u({});
    QTest::newRow("taxes owed, urban general")
        << Balances {{"taxPayable", 100000}} << 1 << 2 << 0
        << u({"12%确认是否足额计提", "60,000.00", "4,200.00", "1,800.00", "1,200.00", "7,200.00", "30,000.00",
              "5,833.33", "2,500.00", "1,666.67", "80,000.00", "120,000.00", "50,000.00", "70,000.00", "48,000.00",
              "5,760.00", "26,240.00", "剩余20,000.00元"})
        << u({"当前企业可享受减半征收"});
    QTest::newRow("taxes owed, small-scale")
        << Balances {{"taxPayable", 100000}} << 0 << 2 << 0
        << u({"12%（当前企业可享受减半征收）", "2,100.00", "900.00", "600.00", "5,833.33", "2,880.00", "29,120.00"})
        << u({});
    QTest::newRow("taxes owed, county") << Balances {{"taxPayable", 100000}} << 1 << 2 << 1
                                        << u({"按注册地税率10%", "3,000.00"}) << u({});
    QTest::newRow("taxes overpaid, high-tech")
        << Balances {{"taxPayable", -5000}} << 1 << 1 << 0
        << u({"3,000.00", "剩2,000.00元", "5,000.00元抵3,000.00元", "按15%税率计算，可少缴750.00元"}) << u({});
    QTest::newRow("other payables with profit to offset")
        << Balances {{"otherPayables", 100000}, {"retainedProfit", 300000}} << 1 << 1 << 0
        << u({"场景4", "200,000.00", "160,000.00", "40,000.00", "20,000.00", "应纳税额15,000.00元"}) << u({});
    QTest::newRow("other payables without profit to offset")
        << Balances {{"otherPayables", 100000}, {"retainedProfit", 100000}} << 1 << 2 << 0 << u({"场景3"})
        << u({"场景4"});
    QTest::newRow("other payables, debit")
        << Balances {{"otherPayables", -8000}} << 1 << 0 << 0
        << u({"4,000.00", "12,000.00", "可少缴400.00元", "核查-8,000.00元借方余额", "分场景处置-8,000.00元借方余额"})
        << u({});
    QTest::newRow("paid-in capital") << Balances {{"capital", 123456}} << 1 << 2 << 0
                                     << u({"190,000.00", "66,544.00", "13,308.80", "176,691.20", "114,000.00",
                                           "76,000.00", "240,000.00", "49,000.00"})
                                     << u({});
    QTest::newRow("capital reserve with capital")
        << Balances {{"capitalReserve", 500000}, {"capital", 1000000}} << 1 << 2 << 0
        << u({"注册资本1,000,000.00元，股东实缴1,500,000.00元", "300,000.00", "125,000.00", "375,000.00"}) << u({});
    QTest::newRow("capital reserve without capital")
        << Balances {{"capitalReserve", 500000}} << 1 << 1 << 0
        << u({"注册资本500,000.00元，股东实缴1,000,000.00元", "×15%=75,000.00"}) << u({});
    QTest::newRow("profit equity") << Balances {{"totalAssets", 5000000},   {"totalLiabilities", 2000000},
                                                {"capital", 1000000},       {"capitalReserve", 500000},
                                                {"surplusReserve", 300000}, {"retainedProfit", 1200000}}
                                   << 1 << 2 << 0
                                   << u({"2,700,000.00", "700,000.00", "2,300,000.00", "1,610,000.00", "1,050,000.00",
                                         "560,000.00", "（原1,050,000.00-490,000.00）", "690,000.00", "450,000.00",
                                         "240,000.00", "210,000.00", "112,000.00", "2,188,000.00", "剩余800,000.00元"})
                                   << u({});
    QTest::newRow("profit equity needing three digits")
        << Balances {{"totalLiabilities", 5000000}, {"surplusReserve", 60000}} << 1 << 2 << 0
        << u({"5,030,000.00", "较报表中增加30,000.00元"}) << u({});
    QTest::newRow("profit equity too small to change the debts")
        << Balances {{"totalLiabilities", 1000000}, {"surplusReserve", 4}} << 1 << 2 << 0 << u({"较报表中增加0.00元"})
        << u({});
    QTest::newRow("profit deficit") << Balances {{"surplusReserve", 100000}, {"retainedProfit", -150000}} << 1 << 2 << 0
                                    << u({"（盈余公积 100,000.00 元 + 未分配利润 -150,000.00 元）", "关键判定"})
                                    << u({"利润类权益合计"});
}

void DeregistrationReportTest::Figures()
{
    QFETCH(Balances, balances);
    QFETCH(int, taxpayer);
    QFETCH(int, enterprise);
    QFETCH(int, region);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    const QString doc = Build(balances, taxpayer, enterprise, region);
    QVERIFY(!doc.isEmpty());
    for (const QString &text : expected)
        QVERIFY2(doc.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!doc.contains(text), qPrintable(text));
}

void DeregistrationReportTest::TemplateHasNoLoneBraces()
{
    Balances all;
    for (const QString &key : DeregistrationBalanceKeys())
        all.insert(key, 123456.78);
    for (double sign : {1.0, -1.0}) {
        Balances b = all;
        for (const char *key :
             {"receivables", "otherReceivables", "payables", "taxPayable", "otherPayables", "retainedProfit"})
            b[QLatin1String(key)] = sign * 98765.43;
        const QString doc = Build(b, sign > 0 ? 1 : 0, sign > 0 ? 2 : 0, 1);
        QVERIFY(!doc.isEmpty());
        QString stripped = doc;
        stripped.remove(QStringLiteral("{{")).remove(QStringLiteral("}}"));
        QVERIFY(!stripped.contains(QLatin1Char('{')));
        QVERIFY(!stripped.contains(QLatin1Char('}')));
        // Only the style block may hold backslashes.
        const int headEnd = doc.indexOf(QStringLiteral("</head>"));
        QVERIFY(!doc.mid(headEnd).contains(QLatin1Char('\\')));
        QCOMPARE(doc.count(QStringLiteral("<div")), doc.count(QStringLiteral("</div>")));
    }
}

// A chip draws its number in white, so its fill must be a colour the head's
// Tailwind configuration knows, or the number vanishes on the white card.
void DeregistrationReportTest::ChipColoursAreDefined()
{
    Balances all;
    for (const QString &key : DeregistrationBalanceKeys())
        all.insert(key, 123456.78);
    all[QStringLiteral("totalAssets")] = 5000000;
    all[QStringLiteral("totalLiabilities")] = 2000000;
    const QRegularExpression chip(QStringLiteral("rounded-full text-white text-sm mr-3 bg-([a-z0-9-]+)\""));
    for (double sign : {1.0, -1.0}) {
        Balances b = all;
        for (const char *key : {"receivables", "otherReceivables", "payables", "taxPayable", "otherPayables"})
            b[QLatin1String(key)] = sign * 98765.43;
        const QString doc = Build(b);
        QVERIFY(!doc.isEmpty());
        const QString head = doc.left(doc.indexOf(QStringLiteral("</head>")));
        int chips = 0;
        for (auto it = chip.globalMatch(doc); it.hasNext(); ++chips) {
            const QString colour = it.next().captured(1);
            QVERIFY2(head.contains(QLatin1Char('\'') + colour + QStringLiteral("':")), qPrintable(colour));
        }
        QVERIFY(chips > 10);
    }
}

QTEST_APPLESS_MAIN(DeregistrationReportTest)
#include "deregistration_report_test.moc"
