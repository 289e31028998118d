#include "vavorari/vavorari_parameter_choices.h"
#include "vavorari/vavorari_result_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

// The three theme combo boxes in a grid, as the statement workspace holds them.
QWidget *ThemeSettings()
{
    auto *settings = new QWidget;
    auto *grid = new QGridLayout(settings);
    const struct {
        const char *name;
        ChoiceList (*choices)();
        const char *current;
    } combos[] = {{"financialHtmlThemeCombo", HtmlReportThemeChoices, "dark"},
                  {"taxHtmlThemeCombo", HtmlReportThemeChoices, "retro"},
                  {"pptThemeCombo", PptThemeChoices, "green"}};
    int row = 0;
    for (const auto &spec : combos) {
        auto *label = new QLabel(QLatin1String(spec.name), settings);
        auto *combo = new QComboBox(settings);
        combo->setObjectName(QLatin1String(spec.name));
        for (const auto &choice : spec.choices())
            combo->addItem(choice.second, choice.first);
        combo->setCurrentIndex(combo->findData(QLatin1String(spec.current)));
        label->setBuddy(combo);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row++, 1);
    }
    return settings;
}

VavorariSummary Summary(const QString &company)
{
    VavorariSummary summary;
    summary.vavorariId = QStringLiteral("{a}");
    summary.companyName = company;
    summary.periodLabel = QStringLiteral("2024年度");
    summary.strengthTitles << QStringLiteral("毛利 <高> & 稳");
    summary.strengthDescriptions << QStringLiteral("%1的毛利率第一行\n第二行").arg(company);
    summary.weaknessTitles << QStringLiteral("应收偏高");
    summary.conclusion = QStringLiteral("整体稳健。");
    summary.taxScore = 86;
    summary.taxVerdict = QStringLiteral("税务健康状况良好");
    summary.taxGoodTitles << QStringLiteral("发票管理");
    summary.taxGoodDetails << QStringLiteral("进销匹配");
    return summary;
}

}   // namespace

class VavorariResultWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void WithoutThemeSettingsThePageStaysEmpty();
    void Masking_data();
    void Masking();
    void BodyOrderAndEscaping();
    void HideToggleRendersAgain();
    void ExportButtonsChooseTheType();
    void PresentationMode();
    void TilesFollowTheType();
    void SixthTileChoosesRandomForBoth();
    void GeneratingState();
    void TileMarkShowsTheCheckedTheme();
    void ScrollPositionComesBackOnce();

private:
    struct Page {
        QWidget *settings = ThemeSettings();
        VavorariResultWidget page {settings};
        Page()
        {
            page.resize(1000, 700);
            page.show();
        }
        template<typename T> T *Find(const QString &name) const { return page.findChild<T *>(name); }
        QList<QToolButton *> Tiles() const
        {
            return page.findChildren<QToolButton *>(QStringLiteral("reportThemeTile"));
        }
        QString Combo(const char *name) const { return Find<QComboBox>(QLatin1String(name))->currentData().toString(); }
        int CheckedTile() const
        {
            const QList<QToolButton *> tiles = Tiles();
            for (int i = 0; i < tiles.size(); ++i)
                if (tiles[i]->isChecked())
                    return i;
            return -1;
        }
        QString Body() const { return Find<QTextBrowser>(QStringLiteral("vavorariSummaryBrowser"))->toPlainText(); }
    };
};

void VavorariResultWidgetTest::WithoutThemeSettingsThePageStaysEmpty()
{
    VavorariResultWidget page(nullptr);
    QCOMPARE(page.objectName(), QStringLiteral("vavorariResultPage"));
    QVERIFY(page.findChildren<QWidget *>().isEmpty());
    page.SetSummary(Summary(QStringLiteral("甲乙")));
    page.SetGenerating(true);
    page.RefreshThemeTiles();
    QCOMPARE(page.ReportType(), QStringLiteral("financial"));
    QCOMPARE(page.ReportFormat(), QStringLiteral("html"));
}

void VavorariResultWidgetTest::Masking_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two") << "甲乙"
                         << "**";
    QTest::newRow("five") << "甲乙丙丁戊"
                          << "甲******戊";
    QTest::newRow("seven") << "甲乙丙丁戊己庚"
                           << "甲乙******丁戊己庚";
    QTest::newRow("outside the basic plane") << "𠀀乙丙"
                                             << "𠀀******丙";
    QTest::newRow("empty") << ""
                           << "";
}

void VavorariResultWidgetTest::Masking()
{
    QFETCH(QString, company);
    QFETCH(QString, shown);
    Page page;
    page.page.SetSummary(Summary(company));
    QCOMPARE(page.Find<QLabel>(QStringLiteral("summaryCompany"))->text(), QStringLiteral("企业名称：") + shown);
    QCOMPARE(page.Find<QLabel>(QStringLiteral("summaryPeriod"))->text(), QStringLiteral("报表所属期：2024年度"));
    if (!company.isEmpty()) {
        QVERIFY(page.Body().contains(shown + QStringLiteral("的毛利率")));
        QVERIFY(!page.Body().contains(company));
    }
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialExportStatus"))->text(),
             QStringLiteral("选择风格及模式，再生成财务或税务报告。"));
}

void VavorariResultWidgetTest::BodyOrderAndEscaping()
{
    Page page;
    page.Find<QCheckBox>(QStringLiteral("resultHideCompany"))->setChecked(false);
    page.page.SetSummary(Summary(QStringLiteral("甲乙科技")));
    const QString body = page.Body();
    const QStringList order {"财务状况分析结论如下：",
                             "经营优势",
                             "1）毛利 <高> & 稳",
                             "甲乙科技的毛利率第一行\n第二行",
                             "风险与挑战",
                             "1）应收偏高",
                             "财务状况综合分析",
                             "整体稳健。",
                             "接下来分析税务风险状态：",
                             "税务风险总体得分：86 分（满分100分）",
                             "税务健康状况良好",
                             "表现优秀的维度",
                             "1）发票管理",
                             "进销匹配",
                             "本分析属于核验提示，不构成违法、补税或处罚结论。"};
    int at = 0;
    for (const QString &piece : order) {
        const int found = body.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(piece));
        at = found + piece.size();
    }
    // Empty lists give no section at all.
    QVERIFY(!body.contains(QStringLiteral("建议方向")));
    QVERIFY(!body.contains(QStringLiteral("需要关注的维度")));
    QVERIFY(!body.contains(QStringLiteral("报表自身的数字不一致")));

    // Statements that do not add up say so above the conclusions.
    VavorariSummary unbalanced = Summary(QStringLiteral("甲乙科技"));
    unbalanced.statementNotes << QStringLiteral("资产负债表“资产总计”（期末余额）为 1,001.00，而“负债和所有者权益总计”为 1,000.00");
    page.page.SetSummary(unbalanced);
    const QString shown = page.Body();
    const int note = shown.indexOf(QStringLiteral("报表自身的数字不一致，请核对原表"));
    QVERIFY(note > shown.indexOf(QStringLiteral("财务状况分析结论如下：")));
    QVERIFY(note < shown.indexOf(QStringLiteral("经营优势")));
    QVERIFY(shown.contains(QStringLiteral("而“负债和所有者权益总计”为 1,000.00。")));

    // Cells read as 0 in statements that add up: said as they are, not as figures that disagree.
    VavorariSummary words = Summary(QStringLiteral("甲乙科技"));
    words.statementReadNotes << QStringLiteral("资产负债表“应收账款”一行的期末余额为“见附注五”，已按0读取");
    page.page.SetSummary(words);
    const QString read = page.Body();
    QVERIFY(read.contains(QStringLiteral("资产负债表“应收账款”一行的期末余额为“见附注五”，已按0读取。")));
    QVERIFY(!read.contains(QStringLiteral("报表自身的数字不一致")));

    // Of a file's several sets, the one taken is named above the conclusions too.
    VavorariSummary group = Summary(QStringLiteral("甲乙科技"));
    group.choiceNote = QStringLiteral("文件含合并报表与母公司报表，已采用合并报表");
    page.page.SetSummary(group);
    const QString chosen = page.Body();
    const int choice = chosen.indexOf(QStringLiteral("文件含合并报表与母公司报表，已采用合并报表。"));
    QVERIFY(choice > chosen.indexOf(QStringLiteral("财务状况分析结论如下：")));
    QVERIFY(choice < chosen.indexOf(QStringLiteral("经营优势")));
}

void VavorariResultWidgetTest::HideToggleRendersAgain()
{
    Page page;
    VavorariSummary summary = Summary(QStringLiteral("甲乙丙丁戊己庚"));
    for (int i = 0; i < 60; ++i)
        summary.conclusion += QStringLiteral("第%1段。\n").arg(i);
    page.page.SetSummary(summary);
    QScrollBar *bar = page.Find<QTextBrowser>(QStringLiteral("vavorariSummaryBrowser"))->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 50);
    bar->setValue(50);
    QStringList seen;
    connect(&page.page, &VavorariResultWidget::CompanyHiddenChanged, this, [&](bool hidden) {
        seen << QStringLiteral("%1 %2").arg(hidden).arg(page.Body().contains(QStringLiteral("甲乙丙丁戊己庚")));
    });
    page.Find<QCheckBox>(QStringLiteral("resultHideCompany"))->setChecked(false);
    QCOMPARE(seen, QStringList {"0 1"});   // rendered before the signal
    QCOMPARE(bar->value(), 50);
    page.page.SetCompanyHidden(true);
    QCOMPARE(seen, (QStringList {"0 1", "1 0"}));
    page.page.SetCompanyHidden(true);   // no change, no signal
    QCOMPARE(seen.size(), 2);
}

void VavorariResultWidgetTest::ExportButtonsChooseTheType()
{
    Page page;
    QStringList events;
    connect(&page.page, &VavorariResultWidget::SelectionChanged, this, [&] { events << page.page.ReportType(); });
    connect(&page.page, &VavorariResultWidget::ExportClicked, this, [&] { events << QStringLiteral("export"); });
    page.Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QCOMPARE(events, (QStringList {"tax", "export"}));
    page.Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QCOMPARE(events, (QStringList {"tax", "export", "export"}));
    page.Find<QPushButton>(QStringLiteral("exportReportButton"))->click();
    QCOMPARE(events.mid(3), (QStringList {"financial", "export"}));
}

void VavorariResultWidgetTest::PresentationMode()
{
    Page page;
    QCOMPARE(page.CheckedTile(), 1);   // financial HTML: dark
    QSignalSpy selections(&page.page, &VavorariResultWidget::SelectionChanged);
    page.Find<QRadioButton>(QStringLiteral("reportPptMode"))->click();
    QCOMPARE(selections.size(), 1);
    QCOMPARE(page.page.ReportFormat(), QStringLiteral("pptx"));
    QVERIFY(page.Find<QRadioButton>(QStringLiteral("reportPptMode"))->isChecked());
    QVERIFY(!page.Find<QRadioButton>(QStringLiteral("reportHtmlMode"))->isChecked());
    const QList<QToolButton *> tiles = page.Tiles();
    QCOMPARE(tiles.size(), 6);
    QStringList titles;
    for (QToolButton *tile : tiles) {
        titles << tile->text();
        const QSize size = tile->icon().actualSize(QSize(260, 300));
        QCOMPARE(size, QSize(260, 300));
    }
    QCOMPARE(
        titles,
        (QStringList {"蓝色商务风格", "暗黑科技风格", "红色热烈风格", "清凉薄爽风格", "纯白简约风格", "多彩绚丽风格"}));
    QCOMPARE(page.CheckedTile(), 3);   // green
    QCOMPARE(tiles[5]->toolTip(), QStringLiteral("按页面循环混用前五套模板，保留各页原有样式。"));
    // A presentation tile sets only the presentation theme.
    tiles[0]->click();
    QCOMPARE(page.Combo("pptThemeCombo"), QStringLiteral("commercial"));
    QCOMPARE(page.Combo("financialHtmlThemeCombo"), QStringLiteral("dark"));
    QCOMPARE(page.CheckedTile(), 0);
}

void VavorariResultWidgetTest::TilesFollowTheType()
{
    Page page;
    const QList<QToolButton *> tiles = page.Tiles();
    QCOMPARE(tiles[0]->text(), QStringLiteral("活泼风格"));
    QCOMPARE(tiles[4]->toolTip(), QStringLiteral("简约风格"));
    QCOMPARE(page.CheckedTile(), 1);
    page.Find<QComboBox>(QStringLiteral("reportTypeSelect"))->setCurrentIndex(1);
    page.page.RefreshThemeTiles();
    QCOMPARE(page.CheckedTile(), 3);   // tax HTML: retro
    for (QLabel *label : page.settings->findChildren<QLabel *>())
        QVERIFY(!label->isVisible());
}

void VavorariResultWidgetTest::SixthTileChoosesRandomForBoth()
{
    Page page;
    QToolButton *random = page.Tiles().at(5);
    QCOMPARE(random->toolTip(), QStringLiteral("随机选择现有图文主题；缩略图为其中一种示例。"));
    random->click();
    QCOMPARE(page.Combo("financialHtmlThemeCombo"), QStringLiteral("random"));
    QCOMPARE(page.Combo("taxHtmlThemeCombo"), QStringLiteral("random"));
    QCOMPARE(page.Combo("pptThemeCombo"), QStringLiteral("green"));
    QCOMPARE(page.CheckedTile(), 5);
    page.page.SelectTheme(6);   // out of range: nothing
    QCOMPARE(page.CheckedTile(), 5);
}

void VavorariResultWidgetTest::GeneratingState()
{
    Page page;
    page.Find<QComboBox>(QStringLiteral("reportTypeSelect"))->setCurrentIndex(1);
    page.page.SetGenerating(true);
    QCOMPARE(page.Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->text(), QStringLiteral("正在生成…"));
    QCOMPARE(page.Find<QPushButton>(QStringLiteral("exportReportButton"))->text(),
             QStringLiteral("生成财务状况分析报告"));
    for (const char *name : {"exportTaxReportButton", "exportReportButton", "financialReportBack", "resultHideCompany",
                             "reportHtmlMode", "reportPptMode"})
        QVERIFY2(!page.Find<QWidget>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!page.settings->isEnabled());
    QVERIFY(!page.Tiles().first()->isEnabled());
    page.page.SetGenerating(false);
    QCOMPARE(page.Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->text(),
             QStringLiteral("生成税务风险评估报告"));
    QVERIFY(page.settings->isEnabled());
    QVERIFY(page.Find<QWidget>(QStringLiteral("financialReportBack"))->isEnabled());
}

void VavorariResultWidgetTest::ScrollPositionComesBackOnce()
{
    Page page;
    VavorariSummary summary = Summary(QStringLiteral("甲乙"));
    for (int i = 0; i < 80; ++i)
        summary.conclusion += QStringLiteral("第%1段。\n").arg(i);
    page.page.SetSummary(summary);
    QScrollBar *bar = page.Find<QTextBrowser>(QStringLiteral("vavorariSummaryBrowser"))->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 80);
    bar->setValue(80);
    QSignalSpy back(&page.page, &VavorariResultWidget::BackClicked);
    page.Find<QPushButton>(QStringLiteral("financialReportBack"))->click();
    QCOMPARE(back.size(), 1);
    page.page.hide();
    bar->setValue(0);
    page.page.show();
    QTRY_COMPARE(bar->value(), 80);
    // Only once: showing again keeps wherever the reader went.
    bar->setValue(10);
    page.page.hide();
    page.page.show();
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 10);
    // A new summary starts at the top, even after a back.
    page.Find<QPushButton>(QStringLiteral("financialReportBack"))->click();
    summary.vavorariId = QStringLiteral("{b}");
    page.page.SetSummary(summary);
    page.page.hide();
    page.page.show();
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
}

void VavorariResultWidgetTest::TileMarkShowsTheCheckedTheme()
{
    Page page;
    const QList<QToolButton *> tiles = page.Tiles();
    QCOMPARE(page.CheckedTile(), 1);
    // The middle of the radio mark in the top right corner.
    auto mark = [](QToolButton *tile) { return tile->grab().toImage().copy(QRect(tile->width() - 17, 9, 6, 6)); };
    const QImage on = mark(tiles[1]);
    const QImage off = mark(tiles[0]);
    QVERIFY(on != off);
    QCOMPARE(mark(tiles[2]), off);
    tiles[0]->setFocus();
    QCOMPARE(mark(tiles[0]), off);
    tiles[1]->setFocus();
    QCOMPARE(mark(tiles[1]), on);
}

QTEST_MAIN(VavorariResultWidgetTest)
#include "vavorari_result_widget_test.moc"
