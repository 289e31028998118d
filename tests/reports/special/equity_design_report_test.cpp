#include "reports/special/equity_design_report.h"
#include "reports/special/equity_sections.h"

#include "common/report_asset_inliner.h"

#include <QtTest>

Q_DECLARE_METATYPE(equity::StructureType)

class EquityDesignReportTest : public QObject
{
    Q_OBJECT
private slots:
    void Classification_data();
    void Classification();
    void Texts_data();
    void Texts();
    void AdviceCardOrder_data();
    void AdviceCardOrder();
    void RecommendationRowsSumToHundred();
    void CurrentPieScriptLines();
    void ScriptCompilesAndTemplateFills_data();
    void ScriptCompilesAndTemplateFills();
    void EveryClassHasItsStyle();
};

namespace {

using equity::StructureType;

QList<EquityShareholder> Holders(const QList<double> &ratios, const QList<int> &kinds = {})
{
    QList<EquityShareholder> list;
    for (int i = 0; i < ratios.size(); ++i) {
        EquityShareholder h;
        h.row = i;
        h.ratio = ratios.at(i);
        h.kind = kinds.value(i, 0);
        list << h;
    }
    return list;
}

QList<int> InOrder(int n)
{
    QList<int> seats;
    for (int i = 0; i < n; ++i)
        seats << i;
    return seats;
}

struct Report {
    QString script;
    QString html;
};

Report Build(const QList<double> &ratios, bool companyMode = true, QList<int> seats = {}, const QList<int> &kinds = {})
{
    if (seats.isEmpty())
        seats = InOrder(ratios.size());
    Report r;
    if (!BuildEquityDesignReportHtml(Holders(ratios, kinds), seats, companyMode, &r.script, &r.html))
        r.html = QStringLiteral("build failed");
    return r;
}

QStringList Utf8(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts)
        list << QString::fromUtf8(t);
    return list;
}

}   // namespace

void EquityDesignReportTest::Classification_data()
{
    QTest::addColumn<QList<double>>("ratios");
    QTest::addColumn<StructureType>("type");
    QTest::newRow("50 50") << QList<double> {50, 50} << StructureType::EqualSplit;
    QTest::newRow("gap of exactly one") << QList<double> {34, 33, 33} << StructureType::EqualSplit;
    QTest::newRow("gap just above one") << QList<double> {34, 32.99, 33.01} << StructureType::SwingHostage;
    QTest::newRow("four quarters") << QList<double> {25, 25, 25, 25} << StructureType::EqualSplit;
    QTest::newRow("96 4") << QList<double> {96, 4} << StructureType::Hoarding;
    QTest::newRow("94.99 5.01") << QList<double> {94.99, 5.01} << StructureType::Dictatorship;
    QTest::newRow("67 33") << QList<double> {67, 33} << StructureType::Dictatorship;
    QTest::newRow("60 40") << QList<double> {60, 40} << StructureType::VetoStandoff;
    QTest::newRow("51 49") << QList<double> {51, 49} << StructureType::VetoStandoff;
    QTest::newRow("40 30 30") << QList<double> {40, 30, 30} << StructureType::SwingHostage;
    QTest::newRow("35 35 30") << QList<double> {35, 35, 30} << StructureType::SwingHostage;
    QTest::newRow("34 16 16 17 17") << QList<double> {34, 16, 16, 17, 17} << StructureType::SwingHostage;
    QTest::newRow("30 30 20 20") << QList<double> {30, 30, 20, 20} << StructureType::Scattered;
    QTest::newRow("50.9 49.1") << QList<double> {50.9, 49.1} << StructureType::Disputed;
    QTest::newRow("50 49.5 0.5") << QList<double> {50, 49.5, 0.5} << StructureType::Disputed;
    QTest::newRow("50 49 1") << QList<double> {50, 49, 1} << StructureType::SwingHostage;
    QTest::newRow("66.5 33.5") << QList<double> {66.5, 33.5} << StructureType::Reasonable;
    QTest::newRow("55 25 20") << QList<double> {55, 25, 20} << StructureType::Reasonable;
    QTest::newRow("51 25 24") << QList<double> {51, 25, 24} << StructureType::Reasonable;
}

void EquityDesignReportTest::Classification()
{
    QFETCH(QList<double>, ratios);
    QFETCH(StructureType, type);
    const equity::StructureFindings f = equity::ClassifyEquityStructure(Holders(ratios));
    QCOMPARE(int(f.type), int(type));
    if (QTest::currentDataTag() == QByteArray("35 35 30"))
        QCOMPARE(f.swing, 0);
    if (QTest::currentDataTag() == QByteArray("34 16 16 17 17"))
        QCOMPARE(f.swingPartners, (QList<int> {3, 4}));
    if (QTest::currentDataTag() == QByteArray("60 40")) {
        QCOMPARE(f.majority, 0);
        QCOMPARE(f.veto, 1);
    }
}

void EquityDesignReportTest::Texts_data()
{
    QTest::addColumn<QList<double>>("ratios");
    QTest::addColumn<bool>("companyMode");
    QTest::addColumn<QList<int>>("seats");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("partnership with a GP")
        << QList<double> {60, 40} << false << QList<int> {}
        << Utf8({"一、现有股权结构概况", "合伙企业中GP与LP的角色定位及核心特征", "自然人（2人）作为股东的优劣势分析"})
        << Utf8({"二、", "{pie_des_html}"});
    QTest::newRow("reasonable 55 25 20") << QList<double> {55, 25, 20} << true << QList<int> {}
                                         << Utf8({"二、股权结构合理性分析", "三、配套优化建议（非结构性调整）",
                                                  "核心创始人持有55%绝对控股权", "合计持股45%", "25%+20%的分配方式",
                                                  "单方小股东持股最大仅25%"})
                                         << Utf8({"{pie_des_html}", "四、", "tip-card\""});
    QTest::newRow("equal split 50 50") << QList<double> {50, 50} << true << QList<int> {}
                                       << Utf8({"二、现有架构(均分型)核心问题", "2方股东持股接近", "3. 长期发展受限",
                                                "{pie_des_html}", "五、股权结构调整实施方法建议"})
                                       << Utf8({"结构核心特征", "股东联合对抗隐患"});
    QTest::newRow("equal split of four") << QList<double> {25, 25, 25, 25} << true << QList<int> {}
                                         << Utf8({"任意2名股东联合（接近50%及以上）可制衡另外2名股东",
                                                  "4. 长期发展受限"})
                                         << Utf8({});
    QTest::newRow("dictatorship 70 20 10")
        << QList<double> {70, 20, 10} << true << QList<int> {}
        << Utf8({"控股股东持股70%（达到67%绝对控股权线以上），可独立决定所有重大事项；其他股东合计持股30%"
                 "，无法形成有效制衡",
                 "其他股东（20%+10%=30%）即使联合也无法否决控股股东提案", "控股股东（A）：55%（保留相对控股权）"})
        << Utf8({"小股东维权成本高"});
    QTest::newRow("dictatorship 70 21 9") << QList<double> {70, 21, 9} << true << QList<int> {}
                                          << Utf8({"小股东维权成本高（持股未达10%难以提起股东代表诉讼）"}) << Utf8({});
    QTest::newRow("dictatorship 80 20") << QList<double> {80, 20} << true << QList<int> {}
                                        << Utf8({"其他股东仅持股20%", "其他股东（20%）无法否决控股股东提案",
                                                 "控股股东（A）：60%（保留相对控股权）",
                                                 "核心成员B：30%（重要参与方，具备话语权）",
                                                 "期权池：10%（用于人才激励）", "控股股东60%保持相对控股权",
                                                 "优化后2方股东股权结构（含10%期权池）"})
                                        << Utf8({});
    QTest::newRow("hoarding 96 4") << QList<double> {96, 4} << true << QList<int> {}
                                   << Utf8({"小股东持股比例极低（仅4%）", "控股股东A：67%（保持绝对控股权）",
                                            "其他成员持股23%"})
                                   << Utf8({});
    QTest::newRow("hoarding 95 3 2") << QList<double> {95, 3, 2} << true << QList<int> {}
                                     << Utf8({"（合计仅5%）", "根据贡献度将核心成员股权提升至10%及以上，形成有效参与",
                                              "其他成员合计持股23%", "股东C：8%"})
                                     << Utf8({});
    QTest::newRow("veto standoff 60 40") << QList<double> {60, 40} << true << QList<int> {}
                                         << Utf8({"第【1】大股东的60%无法对抗40%的否决权",
                                                  "第【2】号股东持股40%（达到重大事项否决权线及以上）"})
                                         << Utf8({"4. 关键少数股东绑架风险", "摇摆票"});
    QTest::newRow("swing hostage 45 30 25")
        << QList<double> {45, 30, 25} << true << QList<int> {}
        << Utf8({"与第【2】号股东联合（45%+30%=75%）、或第【3】号股东联合（45%+25%=70%"
                 "）形成超三分之二的绝对表决权，单独绑架剩余股东",
                 "解散公司等重大事项</li>", "使其与任何一方联合均不超过67%，消除绝对控股权"})
        << Utf8({"形成超50%的相对控股比例"});
    QTest::newRow("swing hostage 34 16 16 17 17")
        << QList<double> {34, 16, 16, 17, 17} << true << QList<int> {}
        << Utf8({"但可通过与第【4】号股东联合（34%+17%=51%）、或第【5】号股东联合（34%+17%=51%）形成超50%"
                 "的相对控股比例，",
                 "使其与任何一方联合均不超过51%，消除相对控股权"})
        << Utf8({"超三分之二"});
    QTest::newRow("scattered 30 30 20 20") << QList<double> {30, 30, 20, 20} << true << QList<int> {}
                                           << Utf8({"4名股东持股比例分散（最高30%", "核心创始人A：51%"}) << Utf8({});
    QTest::newRow("disputed 50 49.5 0.5") << QList<double> {50, 49.5, 0.5} << true << QList<int> {}
                                          << Utf8({"第【1】号股东持股50%（未超51%相对控股权）"}) << Utf8({});
    QTest::newRow("seats follow the board")
        << QList<double> {50.5, 49.5} << true << QList<int> {4, 7}
        << Utf8({"第【5】号股东：50.50%", "第【8】号股东：49.50%"}) << Utf8({"第【1】号股东"});
}

void EquityDesignReportTest::Texts()
{
    QFETCH(QList<double>, ratios);
    QFETCH(bool, companyMode);
    QFETCH(QList<int>, seats);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const Report r = Build(ratios, companyMode, seats);
    // Chart titles live in the script, everything else in the template.
    for (const QString &text : present)
        QVERIFY2(r.html.contains(text) || r.script.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!r.html.contains(text), qPrintable(text));
    QCOMPARE(r.script.contains(QLatin1String("pie_des_html = ")), r.html.contains(QLatin1String("{pie_des_html}")));
    QCOMPARE(r.html.count(QStringLiteral("股权设计分析报告")), 2);
    QCOMPARE(r.html.count(QStringLiteral("<div")), r.html.count(QStringLiteral("</div>")));
}

void EquityDesignReportTest::AdviceCardOrder_data()
{
    QTest::addColumn<QList<double>>("ratios");
    QTest::addColumn<QString>("order");
    QTest::newRow("hoarding of three") << QList<double> {95, 3, 2} << "AD";
    QTest::newRow("dictatorship of six") << QList<double> {70, 6, 6, 6, 6, 6} << "ACD";
    QTest::newRow("scattered of four") << QList<double> {30, 30, 20, 20} << "ADBC";
    QTest::newRow("scattered of six") << QList<double> {20, 20, 15, 15, 15, 15} << "ACDB";
    QTest::newRow("equal split of four") << QList<double> {25, 25, 25, 25} << "ADBC";
    QTest::newRow("equal split of two") << QList<double> {50, 50} << "AD";
    QTest::newRow("reasonable") << QList<double> {55, 25, 20} << "";
}

void EquityDesignReportTest::AdviceCardOrder()
{
    QFETCH(QList<double>, ratios);
    QFETCH(QString, order);
    const Report r = Build(ratios);
    const QList<QPair<QChar, QString>> cards = {{QLatin1Char('A'), QString::fromUtf8("表决权与收益权分离")},
                                                {QLatin1Char('B'), QString::fromUtf8("股东联盟机制")},
                                                {QLatin1Char('C'), QString::fromUtf8("股权架构整合")},
                                                {QLatin1Char('D'), QString::fromUtf8("动态股权调整")}};
    QMap<int, QChar> found;
    for (const auto &card : cards) {
        const int at = r.html.indexOf(card.second);
        if (at >= 0) {
            QCOMPARE(r.html.count(card.second), 1);
            found.insert(at, card.first);
        }
    }
    QString actual;
    for (QChar c : found)
        actual += c;
    QCOMPARE(actual, order);
}

void EquityDesignReportTest::RecommendationRowsSumToHundred()
{
    const QList<QList<double>> families = {{70, 30}, {96, 4}, {50, 50}};   // majority, absolute, founder
    for (const QList<double> &base : families) {
        for (int n = 2; n <= 10; ++n) {
            QList<double> ratios;
            if (base.at(0) == 50) {
                for (int i = 0; i < n; ++i)
                    ratios << 100.0 / n;
            } else {
                ratios << base.at(0);
                for (int i = 1; i < n; ++i)
                    ratios << base.at(1) / (n - 1);
            }
            const Report r = Build(ratios);
            const int start = r.script.indexOf(QStringLiteral("data_des_pie = ["));
            QVERIFY2(start >= 0, qPrintable(QString::number(n)));
            const QString line = r.script.mid(start, r.script.indexOf(QLatin1Char('\n'), start) - start);
            QRegularExpression value(QStringLiteral("\", (\\d+)\\)"));
            int sum = 0;
            int slices = 0;
            auto it = value.globalMatch(line);
            while (it.hasNext()) {
                sum += it.next().captured(1).toInt();
                ++slices;
            }
            QCOMPARE(sum, 100);
            QCOMPARE(slices, n + 1);
        }
    }
}

void EquityDesignReportTest::CurrentPieScriptLines()
{
    const Report r = Build({60, 40});
    const QStringList lines = r.script.split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0),
             QString::fromUtf8("    data_src_pie = [(\"第【1】号股东\", 60.00), (\"第【2】号股东\", 40.00), ]"));
    QCOMPARE(lines.at(1), QStringLiteral("    zfzbh_custom_formatter = \"{b}\\n({d}%)\""));
    QCOMPARE(lines.at(2), QStringLiteral("    pie_src = ("));
    QCOMPARE(lines.at(3), QStringLiteral("        Pie()"));
    const QRegularExpression add(QString::fromUtf8(
        "^        \\.add\\(\"现有2方股东股权结构\", data_src_pie, radius=\\[\"35%\", \"75%\"\\], "
        "center=\\[\"50%\", \"50%\"\\], color=\\[\"(#[0-9A-Fa-f]{6})\", \"(#[0-9A-Fa-f]{6})\", \\]\\)$"));
    const QRegularExpressionMatch colors = add.match(lines.at(4));
    QVERIFY2(colors.hasMatch(), qPrintable(lines.at(4)));
    QVERIFY(colors.captured(1) != colors.captured(2));
    QCOMPARE(
        lines.at(5),
        QString::fromUtf8("        .set_global_opts(title_opts=opts.TitleOpts(title=\"现有2方股东股权结构（总100%）\", "
                          "pos_left=\"35%\", pos_top=\"1%\",),"));
    QVERIFY(lines.at(8).contains(
        QStringLiteral("var colorList = ['%1', '%2', ];").arg(colors.captured(1), colors.captured(2))));
    QCOMPARE(lines.at(11), QStringLiteral("    pie_src_html = pie_src.render_embed()"));
    QCOMPARE(lines.at(12), QString());

    // Ten holders draw ten distinct colours.
    const Report ten = Build({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    const QString addLine = ten.script.split(QLatin1Char('\n')).at(4);
    QRegularExpression color(QStringLiteral("\"(#[0-9A-Fa-f]{6})\""));
    QSet<QString> seen;
    auto it = color.globalMatch(addLine);
    while (it.hasNext())
        seen.insert(it.next().captured(1));
    QCOMPARE(seen.size(), 10);
}

void EquityDesignReportTest::ScriptCompilesAndTemplateFills_data()
{
    QTest::addColumn<QList<double>>("ratios");
    QTest::addColumn<bool>("companyMode");
    QTest::newRow("partnership") << QList<double> {60, 40} << false;
    QTest::newRow("reasonable") << QList<double> {55, 25, 20} << true;
    QTest::newRow("ten holders scattered") << QList<double> {10, 10, 10, 10, 10, 10, 10, 10, 10, 10} << true;
    QTest::newRow("swing") << QList<double> {45, 30, 25} << true;
    QTest::newRow("single holder") << QList<double> {100} << true;
}

void EquityDesignReportTest::ScriptCompilesAndTemplateFills()
{
    QFETCH(QList<double>, ratios);
    QFETCH(bool, companyMode);
    const Report r = Build(ratios, companyMode, {}, {0, 1, 2, 3});
    QString document;
    QString error;
    QVERIFY2(InlineReportAssets(r.script, r.html, &document, &error), qPrintable(error));
    QVERIFY(!document.contains(QLatin1String("{pie_")));
    QVERIFY(!document.contains(QLatin1String("https://")));
}

void EquityDesignReportTest::EveryClassHasItsStyle()
{
    // Every shareholder identity and the partnership roles, so each box of
    // the report is written once.
    const Report r = Build({40, 30, 20, 10}, false, {}, {0, 1, 2, 3});
    QVERIFY(r.html != QLatin1String("build failed"));
    const int styleStart = r.html.indexOf(QLatin1String("<style"));
    const int styleEnd = r.html.indexOf(QLatin1String("</style>"));
    QVERIFY(styleStart >= 0 && styleEnd > styleStart);
    const QString style = r.html.mid(styleStart, styleEnd - styleStart);
    QSet<QString> styled;
    const QRegularExpression selector(QStringLiteral("\\.([A-Za-z][A-Za-z0-9_-]*)"));
    for (auto it = selector.globalMatch(style); it.hasNext();)
        styled.insert(it.next().captured(1));
    QStringList unstyled;
    const QRegularExpression used(QStringLiteral("class=\"([^\"]+)\""));
    for (auto it = used.globalMatch(r.html.mid(styleEnd)); it.hasNext();) {
        for (const QString &name : it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The report's own boxes; Bootstrap and the icon font bring their own sheets.
            const bool own = name.startsWith(QLatin1String("shareholder")) || name.startsWith(QLatin1String("pros"))
                || name.startsWith(QLatin1String("cons")) || name.startsWith(QLatin1String("vavorari"))
                || name.endsWith(QLatin1String("-card"));
            if (own && !styled.contains(name) && !unstyled.contains(name))
                unstyled << name;
        }
    }
    QVERIFY2(unstyled.isEmpty(), qPrintable(unstyled.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(EquityDesignReportTest)
#include "equity_design_report_test.moc"
