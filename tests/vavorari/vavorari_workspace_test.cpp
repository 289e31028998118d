#include "vavorari/vavorari_workspace.h"

#include "invoices/panels/invoice_processing_vavorari_panel.h"

#include "vavorari/file_slot_widget.h"
#include "vavorari/vavorari_result_widget.h"
#include "widgets/financial_metric_card.h"
#include "tests/support/desktop_opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

// The statement workspace driven by object names; the answers of the
// analysis worker are given to its result slots with the ids it sent.
namespace {

// A preview of the figures the overview shows, without notes.
FinancialPreviewData Preview(const QString &company, const QString &period, const QString &unit)
{
    FinancialPreviewData preview;
    preview.companyName = company;
    preview.periodLabel = period;
    preview.amountUnit = unit;
    return preview;
}

} // namespace

class VavorariWorkspaceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void NewWorkspace();
    void StoredThemes_data();
    void StoredThemes();
    void ThemeChangeIsSavedUnlessBusy();
    void StaleValidationIsDropped();
    void SameInputsAreNotSentAgain();
    void MissingStatementOffersTheSupplement();
    void RefusedChoicesKeepTheFiles_data();
    void RefusedChoicesKeepTheFiles();
    void FailedValidationShowsTheFallback();
    void ReviewShowsTheResultPageOnce();
    void ParameterChangeDropsTheRunningReview();
    void FileChangeDropsLateResults();
    void ExportAnswers_data();
    void ExportAnswers();
    void OverviewCards();
    void BackRestoresTheScrollPosition();
    void FocusFromTheReportCentre();
    void InvoiceButtonNamesTheSides_data();
    void InvoiceButtonNamesTheSides();
    void InvoiceIndustryMirrorsThePanel();
    void InvoiceImportFollowsTheSlots();
    void FailedInvoiceImportPromptsOnThePanel();
    void InvoiceReportFromAFolder_data();
    void InvoiceReportFromAFolder();

private:
    struct Page {
        QScrollArea area;
        VavorariWorkspace *workspace = nullptr;
        QSignalSpy *validations = nullptr;
        QSignalSpy *reviews = nullptr;
        QSignalSpy *exports = nullptr;
        Page();
        ~Page();
        template<typename T> T *Find(const QString &name) const { return workspace->findChild<T *>(name); }
        QString BannerTitle() const { return Find<QLabel>(QStringLiteral("statusTitle"))->text(); }
        QString BannerDetail() const { return Find<QLabel>(QStringLiteral("statusDetail"))->text(); }
        QString BannerState() const
        {
            return Find<QFrame>(QStringLiteral("statusBanner"))->property("state").toString();
        }
        qulonglong LastId(QSignalSpy *spy) const { return spy->isEmpty() ? 0 : spy->last().at(1).toULongLong(); }
        QWidget *CurrentPage() const { return Find<QStackedWidget>(QStringLiteral("vavorariPages"))->currentWidget(); }
        QPushButton *Generate() const { return Find<QPushButton>(QStringLiteral("primaryButton")); }
        // Chooses the files and passes their validation.
        void Validated(const QStringList &files);
        // ... then the review, with its summary.
        void Reviewed(const VavorariSummary &summary);
    };

    static ModuleDescriptor Statements();
    static ModuleDescriptor Invoices();
    static VavorariSummary Summary(const QString &id);
    QString File(const QString &name);
    static QDialog *OpenPrompt();

    QTemporaryDir m_dir;
    DesktopOpener m_desktop;
};

ModuleDescriptor VavorariWorkspaceTest::Statements()
{
    ModuleDescriptor descriptor;
    descriptor.id = QStringLiteral("financial-statements");
    descriptor.title = QStringLiteral("财税体检");
    const QStringList suffixes {QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("pdf")};
    descriptor.fileRequirements
        << FileRequirement {QStringLiteral("financial-statements"), QStringLiteral("财务报表文件"),
                            QStringLiteral("可选择一份同时包含资产负债表和利润表的 Excel 或文本型 PDF"), suffixes, true}
        << FileRequirement {QStringLiteral("supplemental-statements"), QStringLiteral("补充财务报表（可选）"),
                            QStringLiteral("两张报表分开导出时，再选择第二份同期间文件"), suffixes, false};
    return descriptor;
}

ModuleDescriptor VavorariWorkspaceTest::Invoices()
{
    ModuleDescriptor descriptor;
    descriptor.id = QStringLiteral("purchase-sales-invoices");
    const QStringList suffixes {QStringLiteral("xlsx"), QStringLiteral("xls")};
    descriptor.fileRequirements << FileRequirement {QStringLiteral("purchase-invoices"), QStringLiteral("进项发票"),
                                                    QString(), suffixes, true}
                                << FileRequirement {QStringLiteral("sales-invoices"), QStringLiteral("销项发票"),
                                                    QString(), suffixes, true};
    return descriptor;
}

VavorariSummary VavorariWorkspaceTest::Summary(const QString &id)
{
    VavorariSummary summary;
    summary.vavorariId = id;
    summary.companyName = QStringLiteral("甲乙丙丁戊己庚");
    summary.periodLabel = QStringLiteral("2024年度");
    summary.strengthTitles << QStringLiteral("现金充足");
    summary.strengthDescriptions << QStringLiteral("甲乙丙丁戊己庚的现金可覆盖短期负债");
    summary.amountUnit = QStringLiteral("万元");
    summary.metrics << VavorariSummaryMetric {QStringLiteral("收入金额"), 12.5, false};
    return summary;
}

VavorariWorkspaceTest::Page::Page()
{
    workspace = new VavorariWorkspace(Statements(), &area);
    area.setWidgetResizable(true);
    area.setWidget(workspace);
    area.resize(1100, 700);
    area.show();
    validations = new QSignalSpy(workspace, &VavorariWorkspace::ValidationRequested);
    reviews = new QSignalSpy(workspace, &VavorariWorkspace::ReviewRequested);
    exports = new QSignalSpy(workspace, &VavorariWorkspace::ExportRequested);
}

VavorariWorkspaceTest::Page::~Page()
{
    delete validations;
    delete reviews;
    delete exports;
}

void VavorariWorkspaceTest::Page::Validated(const QStringList &files)
{
    workspace->ApplyFinancialSelection(files, false);
    QVERIFY(!validations->isEmpty());
    workspace->SetValidationResult(LastId(validations), true, QStringLiteral("校验通过"));
    QCOMPARE(BannerTitle(), QStringLiteral("文件校验通过"));
}

void VavorariWorkspaceTest::Page::Reviewed(const VavorariSummary &summary)
{
    Generate()->click();
    QVERIFY(!reviews->isEmpty());
    workspace->SetVavorariReady(LastId(reviews), summary);
    QCOMPARE(CurrentPage()->objectName(), QStringLiteral("vavorariResultPage"));
}

QString VavorariWorkspaceTest::File(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("<html><body>报告</body></html>");
    return path;
}

QDialog *VavorariWorkspaceTest::OpenPrompt()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("inputFeedback") && widget->isVisible())
            return qobject_cast<QDialog *>(widget);
    }
    return nullptr;
}

void VavorariWorkspaceTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    QCoreApplication::setOrganizationName(QStringLiteral("qrx-test"));
    QCoreApplication::setApplicationName(QStringLiteral("vavorari-workspace"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    // Opening a report goes to the recorder instead of a browser.
    QVERIFY(m_desktop.Install(m_dir.filePath(QStringLiteral("desktop"))));
}

void VavorariWorkspaceTest::init()
{
    QSettings().clear();
    m_desktop.Clear();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("inputFeedback"))
            widget->close();
    }
}

void VavorariWorkspaceTest::NewWorkspace()
{
    Page page;
    VavorariWorkspace *workspace = page.workspace;
    QCOMPARE(workspace->objectName(), QStringLiteral("vavorariWorkspace"));
    QCOMPARE(page.Find<QStackedWidget>(QStringLiteral("vavorariPages"))->currentIndex(), 0);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("vavorariIndustrySelect"))->currentData().toString(),
             QStringLiteral("software-internet"));
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("vavorariTaxpayerTypeSelect"))->currentData().toString(),
             QStringLiteral("small-scale"));
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("vavorariEnterpriseSizeSelect"))->currentData().toString(),
             QStringLiteral("small-micro"));
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("vavorariRegionSelect"))->currentData().toString(),
             QStringLiteral("town"));
    QStringList labels;
    for (QLabel *label : workspace->findChildren<QLabel *>(QStringLiteral("financialOverviewLabel")))
        labels << label->text();
    QCOMPARE(labels,
             (QStringList {"收入金额", "成本金额", "税金金额", "费用金额（期间费用）", "利润金额（利润总额）",
                           "营业利润率", "毛利率", "净利率"}));
    for (QLabel *value : workspace->findChildren<QLabel *>(QStringLiteral("financialOverviewValue")))
        QCOMPARE(value->text(), QStringLiteral("—"));
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(), QStringLiteral("企业名称：待导入"));
    auto *hide = page.Find<QCheckBox>(QStringLiteral("financialHideCompany"));
    QCOMPARE(hide->text(), QStringLiteral("报告中隐藏公司名称中间的字号"));
    QVERIFY(hide->isChecked());
    QCOMPARE(page.Generate()->text(), QStringLiteral("出具财税分析报告"));
    QVERIFY(!page.Generate()->isEnabled());
    QCOMPARE(page.Generate()->accessibleDescription(), QStringLiteral("文件校验通过后可用"));
    QCOMPARE(page.BannerTitle(), QStringLiteral("请先上传分析文件"));
    QCOMPARE(page.BannerDetail(), QStringLiteral("需要：财务报表文件"));
    QVERIFY(!page.Find<QFrame>(QStringLiteral("statusBanner"))->isVisible());   // info is quiet
    QVERIFY(!page.Find<QPushButton>(QStringLiteral("financialSupplementButton"))->isVisible());
    QVERIFY(!page.Find<QWidget>(QStringLiteral("inlinePreview"))->isVisible());
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialImportedFiles"))->text(), QStringLiteral("尚未导入财务报表"));
    QCOMPARE(page.validations->size(), 0);
    QVERIFY(QSettings().allKeys().isEmpty());   // building writes no setting
}

void VavorariWorkspaceTest::StoredThemes_data()
{
    QTest::addColumn<QString>("financial");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("ppt");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing stored") << QString() << QString() << QString()
                                    << QStringList {"random", "random", "commercial"};
    QTest::newRow("stored ids") << "dark"
                                << "retro"
                                << "green" << QStringList {"dark", "retro", "green"};
    QTest::newRow("unknown ids") << "Dark"
                                 << "nope"
                                 << "lively" << QStringList {"random", "random", "commercial"};
}

void VavorariWorkspaceTest::StoredThemes()
{
    QFETCH(QString, financial);
    QFETCH(QString, tax);
    QFETCH(QString, ppt);
    QFETCH(QStringList, shown);
    {
        QSettings settings;
        if (!financial.isEmpty())
            settings.setValue(QStringLiteral("reports/financialHtmlTheme"), financial);
        if (!tax.isEmpty())
            settings.setValue(QStringLiteral("reports/taxHtmlTheme"), tax);
        if (!ppt.isEmpty())
            settings.setValue(QStringLiteral("reports/pptTheme"), ppt);
    }
    Page page;
    QStringList current;
    for (const char *name : {"financialHtmlThemeCombo", "taxHtmlThemeCombo", "pptThemeCombo"})
        current << page.Find<QComboBox>(QLatin1String(name))->currentData().toString();
    QCOMPARE(current, shown);
    // The fallback is not written back.
    QCOMPARE(QSettings().value(QStringLiteral("reports/taxHtmlTheme")).toString(), tax);
}

void VavorariWorkspaceTest::ThemeChangeIsSavedUnlessBusy()
{
    Page page;
    auto *ppt = page.Find<QComboBox>(QStringLiteral("pptThemeCombo"));
    ppt->setCurrentIndex(ppt->findData(QStringLiteral("red")));
    QCOMPARE(QSettings().value(QStringLiteral("reports/pptTheme")).toString(), QStringLiteral("red"));
    QCOMPARE(QSettings().value(QStringLiteral("reports/financialHtmlTheme")).toString(), QStringLiteral("random"));

    page.Validated({File(QStringLiteral("a.xlsx"))});
    page.Generate()->click();   // a review runs
    QVERIFY(!ppt->isEnabled());
    ppt->setCurrentIndex(ppt->findData(QStringLiteral("dark")));
    QCOMPARE(QSettings().value(QStringLiteral("reports/pptTheme")).toString(), QStringLiteral("red"));
}

void VavorariWorkspaceTest::StaleValidationIsDropped()
{
    Page page;
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("a.xlsx"))}, false);
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("b.xlsx"))}, false);
    QCOMPARE(page.validations->size(), 2);
    const qulonglong first = page.validations->at(0).at(1).toULongLong();
    const qulonglong second = page.validations->at(1).at(1).toULongLong();
    QVERIFY(first != 0 && second > first);
    QCOMPARE(page.validations->at(1).at(2).toStringList(), QStringList {File(QStringLiteral("b.xlsx"))});
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件已齐全，等待校验"));

    page.workspace->SetValidationResult(first, false, QStringLiteral("旧结果"));
    page.workspace->SetFinancialPreview(first, Preview(QStringLiteral("旧公司"), {}, {}));
    page.workspace->SetValidationResult(0, true, QString());
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件已齐全，等待校验"));
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(), QStringLiteral("企业名称：待导入"));

    page.workspace->SetFinancialPreview(
        second, Preview(QStringLiteral("甲乙"), QStringLiteral("2024年"), QStringLiteral("万元")));
    page.workspace->SetValidationResult(second, true, QString());
    QCOMPARE(page.BannerState(), QStringLiteral("success"));
    QCOMPARE(page.BannerDetail(), QStringLiteral("所需文件已齐全，可以生成报告"));
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(), QStringLiteral("企业名称：**"));
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewPeriod"))->text(),
             QStringLiteral("报表所属期：2024年"));
    QVERIFY(page.Generate()->isEnabled());
    // The same answer again is no longer awaited.
    page.workspace->SetValidationResult(second, false, QStringLiteral("迟到"));
    QCOMPARE(page.BannerState(), QStringLiteral("success"));

    // Statements read whose own figures disagree: passed, and the banner warns.
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("c.xlsx"))}, false);
    const qulonglong third = page.LastId(page.validations);
    FinancialPreviewData unbalanced = Preview(QStringLiteral("甲乙"), QStringLiteral("2024年"), QStringLiteral("万元"));
    unbalanced.statementNotes << QStringLiteral("资产负债表“流动资产合计”（期末余额）为 10.00，而其上所列各项目之和为 11.00");
    page.workspace->SetFinancialPreview(third, unbalanced);
    page.workspace->SetValidationResult(third, true, QStringLiteral("报表已读取，但报表自身的数字不一致，请核对原表：…"));
    QCOMPARE(page.BannerState(), QStringLiteral("warning"));
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件校验通过，但报表自身的数字不一致"));
    QCOMPARE(page.BannerDetail(), QStringLiteral("报表已读取，但报表自身的数字不一致，请核对原表：…"));
    QVERIFY(page.Generate()->isEnabled());

    // A word read as 0 in statements that add up: said as it is, no word of
    // the figures disagreeing.
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("w.xlsx"))}, false);
    const qulonglong words = page.LastId(page.validations);
    FinancialPreviewData noted = Preview(QStringLiteral("甲乙"), QStringLiteral("2024年"), QStringLiteral("万元"));
    noted.statementReadNotes << QStringLiteral("资产负债表“应收账款”一行的期末余额为“见附注五”，已按0读取");
    page.workspace->SetFinancialPreview(words, noted);
    page.workspace->SetValidationResult(words, true,
                                        QStringLiteral("报表已读取，请留意：资产负债表“应收账款”一行的期末余额为“见附注五”，已按0读取。"));
    QCOMPARE(page.BannerState(), QStringLiteral("warning"));
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件校验通过，部分单元格请留意"));
    QVERIFY(!page.BannerDetail().contains(QStringLiteral("数字不一致")));
    QVERIFY(page.Generate()->isEnabled());

    // A file of several statement sets: passed, and the banner says which set was taken.
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("d.xlsx"))}, false);
    const qulonglong fourth = page.LastId(page.validations);
    FinancialPreviewData group = Preview(QStringLiteral("甲乙"), QStringLiteral("2024年"), QStringLiteral("万元"));
    group.choiceNote = QStringLiteral("文件含合并报表与母公司报表，已采用合并报表");
    page.workspace->SetFinancialPreview(fourth, group);
    page.workspace->SetValidationResult(fourth, true, QStringLiteral("资产负债表、利润表及报告期间校验通过；") + group.choiceNote);
    QCOMPARE(page.BannerState(), QStringLiteral("warning"));
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件校验通过，文件含多套报表，已采用其中一套"));
    QVERIFY(page.BannerDetail().endsWith(group.choiceNote));
    QVERIFY(page.Find<QFrame>(QStringLiteral("statusBanner"))->isVisibleTo(page.workspace));
    QVERIFY(page.Generate()->isEnabled());
}

void VavorariWorkspaceTest::SameInputsAreNotSentAgain()
{
    Page page;
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("a.xlsx"))}, false);
    QCOMPARE(page.validations->size(), 1);
    // A parameter change in the statement workspace sends no validation.
    auto *region = page.Find<QComboBox>(QStringLiteral("vavorariRegionSelect"));
    region->setCurrentIndex(region->findData(QStringLiteral("urban")));
    QCOMPARE(page.validations->size(), 1);
    // Choosing files again resets the parameters to the preset and asks again.
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("a.xlsx"))}, false);
    QCOMPARE(page.validations->size(), 2);
    QCOMPARE(region->currentData().toString(), QStringLiteral("town"));
    const VavorariParameters sent = page.validations->last().at(3).value<VavorariParameters>();
    QCOMPARE(sent.region, QStringLiteral("town"));
    QCOMPARE(sent.pptTheme, QStringLiteral("commercial"));
    QCOMPARE(sent.financialPptTheme, QString());
}

void VavorariWorkspaceTest::MissingStatementOffersTheSupplement()
{
    Page page;
    const QString income = File(QStringLiteral("income.xlsx"));
    page.workspace->ApplyFinancialSelection({income}, false);
    page.workspace->SetValidationResult(
        page.LastId(page.validations), false,
        QStringLiteral("已识别【利润表】，未识别到【资产负债表】。请补充同一企业、同一期间的资产负债表。"));
    auto *supplement = page.Find<QPushButton>(QStringLiteral("financialSupplementButton"));
    QVERIFY(supplement->isVisible());
    QCOMPARE(supplement->text(), QStringLiteral("补充资产负债表"));
    QVERIFY(!page.Find<QFrame>(QStringLiteral("statusBanner"))->isVisible());
    QVERIFY(!OpenPrompt());

    const QString balance = File(QStringLiteral("balance.xlsx"));
    page.workspace->ApplyFinancialSelection({balance}, true);
    QVERIFY(!supplement->isVisible());
    QCOMPARE(page.validations->last().at(2).toStringList(), (QStringList {income, balance}));
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialImportedFiles"))->toolTip(),
             QStringLiteral("income.xlsx  ＋  balance.xlsx"));
    // A supplement while that validation is pending does nothing.
    const int sent = page.validations->size();
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("other.xlsx"))}, true);
    QCOMPARE(page.validations->size(), sent);
}

void VavorariWorkspaceTest::RefusedChoicesKeepTheFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("banner");
    QTest::newRow("three files") << QStringList {"x.xlsx", "y.xlsx", "z.xlsx"}
                                 << "请选择一个完整文件，或两份同期间的财务报表。"
                                 << "文件数量过多";
    QTest::newRow("csv") << QStringList {"x.csv"} << "请导入 Excel 财务报表或可选中文字的 PDF。"
                         << "";
    QTest::newRow("same file twice") << QStringList {"x.xlsx", "x.xlsx"} << "两次选择的是同一文件，请选择另一张报表。"
                                     << "";
    QTest::newRow("same file, two spellings")
        << QStringList {"x.xlsx", "sub/../x.xlsx"} << "两次选择的是同一文件，请选择另一张报表。"
        << "";
}

void VavorariWorkspaceTest::RefusedChoicesKeepTheFiles()
{
    QFETCH(QStringList, names);
    QFETCH(QString, prompt);
    QFETCH(QString, banner);
    QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
    Page page;
    const QString kept = File(QStringLiteral("kept.XLSX"));   // suffixes compare without case
    page.workspace->ApplyFinancialSelection({kept}, false);
    QCOMPARE(page.validations->size(), 1);
    QStringList paths;
    for (const QString &name : names)
        paths << File(name);
    page.workspace->ApplyFinancialSelection(paths, false);
    QCOMPARE(page.validations->size(), 1);
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialImportedFiles"))->toolTip(), QStringLiteral("kept.XLSX"));
    QTRY_VERIFY(OpenPrompt());
    QCOMPARE(OpenPrompt()->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))->text(), prompt);
    if (!banner.isEmpty())
        QCOMPARE(page.BannerTitle(), banner);
    OpenPrompt()->close();
    // A cancelled dialog gives an empty list: nothing changes.
    page.workspace->ApplyFinancialSelection({}, false);
    QCOMPARE(page.validations->size(), 1);
}

void VavorariWorkspaceTest::FailedValidationShowsTheFallback()
{
    Page page;
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("a.xlsx"))}, false);
    page.workspace->SetValidationResult(page.LastId(page.validations), false, QString());
    QCOMPARE(page.BannerState(), QStringLiteral("error"));
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件校验未通过"));
    QCOMPARE(page.BannerDetail(), QStringLiteral("请检查文件内容后重新选择"));
    QVERIFY(page.Find<QFrame>(QStringLiteral("statusBanner"))->isVisible());
    QVERIFY(!page.Generate()->isEnabled());
    QTRY_VERIFY(OpenPrompt());
    QCOMPARE(OpenPrompt()->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))->text(),
             QStringLiteral("该文件加载失败，请检查格式和内容。请导入同一期间的资产负债表和利润表。"));
}

void VavorariWorkspaceTest::ReviewShowsTheResultPageOnce()
{
    Page page;
    page.Validated({File(QStringLiteral("a.xlsx"))});
    page.Generate()->click();
    QCOMPARE(page.reviews->size(), 1);
    QCOMPARE(page.Generate()->text(), QStringLiteral("正在生成…"));
    QCOMPARE(page.BannerTitle(), QStringLiteral("正在分析报表"));
    QVERIFY(page.Find<QFrame>(QStringLiteral("statusBanner"))->isVisible());   // shown while busy
    const qulonglong id = page.LastId(page.reviews);
    // A summary without an id is an error.
    page.workspace->SetVavorariReady(id, VavorariSummary());
    QCOMPARE(page.BannerTitle(), QStringLiteral("报告生成失败"));
    QCOMPARE(page.BannerDetail(), QStringLiteral("分析未返回有效结果，请重试"));

    page.Reviewed(Summary(QStringLiteral("{r1}")));
    QCOMPARE(page.reviews->size(), 2);
    QCOMPARE(page.BannerTitle(), QStringLiteral("分析已完成"));
    // The overview was empty, so the summary fills it.
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(),
             QStringLiteral("企业名称：甲乙******丁戊己庚"));
    page.Find<QPushButton>(QStringLiteral("financialReportBack"))->click();
    QCOMPARE(page.CurrentPage()->objectName(), QString());
    page.Generate()->click();   // the review is held: only the page again
    QCOMPARE(page.reviews->size(), 2);
    QCOMPARE(page.CurrentPage()->objectName(), QStringLiteral("vavorariResultPage"));
}

void VavorariWorkspaceTest::ParameterChangeDropsTheRunningReview()
{
    Page page;
    page.Validated({File(QStringLiteral("a.xlsx"))});
    page.Generate()->click();
    const qulonglong id = page.LastId(page.reviews);
    auto *industry = page.Find<QComboBox>(QStringLiteral("vavorariIndustrySelect"));
    industry->setCurrentIndex(industry->findData(QStringLiteral("manufacturing")));
    QVERIFY(page.Generate()->isEnabled());   // the files stay validated
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件校验通过"));   // no longer "正在分析报表"
    page.workspace->SetVavorariReady(id, Summary(QStringLiteral("{late}")));
    QVERIFY(page.CurrentPage()->objectName() != QLatin1String("vavorariResultPage"));
    page.workspace->SetModuleError(id, QStringLiteral("迟到的错误"));
    QVERIFY(page.BannerState() != QLatin1String("error"));
    page.Generate()->click();
    QCOMPARE(page.reviews->size(), 2);
    QCOMPARE(page.reviews->last().at(3).value<VavorariParameters>().industry, QStringLiteral("manufacturing"));
}

void VavorariWorkspaceTest::FileChangeDropsLateResults()
{
    Page page;
    page.Validated({File(QStringLiteral("a.xlsx"))});
    page.Reviewed(Summary(QStringLiteral("{r1}")));
    page.Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QCOMPARE(page.exports->size(), 1);
    const qulonglong exportId = page.LastId(page.exports);
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("b.xlsx"))}, false);
    QCOMPARE(page.CurrentPage()->objectName(), QString());
    page.workspace->SetExportReady(exportId, File(QStringLiteral("税务风险评估报告.html")));
    page.workspace->SetVavorariReady(exportId, Summary(QStringLiteral("{r2}")));
    QCOMPARE(page.CurrentPage()->objectName(), QString());
    QCOMPARE(page.BannerTitle(), QStringLiteral("文件已齐全，等待校验"));
    for (QLabel *value : page.workspace->findChildren<QLabel *>(QStringLiteral("financialOverviewValue")))
        QCOMPARE(value->text(), QStringLiteral("—"));
}

void VavorariWorkspaceTest::ExportAnswers_data()
{
    QTest::addColumn<bool>("pptMode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("noApplication");   // the desktop has no default application for it
    QTest::newRow("html") << false << "税务风险评估报告.html" << true << "" << false;
    QTest::newRow("pptx in capitals") << true << "税务风险评估报告.PPTX" << true << "" << false;
    QTest::newRow("html for pptx") << true << "税务风险评估报告.html" << false << "未找到生成的报告文件，请重试"
                                   << false;
    QTest::newRow("missing file") << false << "gone/税务风险评估报告.html" << false << "未找到生成的报告文件，请重试"
                                  << false;
    // Written but not opened: where it was saved.
    const QString unopened = QStringLiteral("报告已生成，未能自动打开。请在保存位置手动打开文件。\n");
    QTest::newRow("html, no default application") << false << "税务风险评估报告.html" << true << unopened << true;
    QTest::newRow("pptx, no default application") << true << "税务风险评估报告.pptx" << true << unopened << true;
}

void VavorariWorkspaceTest::ExportAnswers()
{
    QFETCH(bool, pptMode);
    QFETCH(QString, file);
    QFETCH(bool, accepted);
    QFETCH(QString, status);
    QFETCH(bool, noApplication);
    m_desktop.Fail(noApplication);
    Page page;
    page.Validated({File(QStringLiteral("a.xlsx"))});
    page.Reviewed(Summary(QStringLiteral("{r1}")));
    if (pptMode)
        page.Find<QRadioButton>(QStringLiteral("reportPptMode"))->click();
    auto *tax = page.Find<QPushButton>(QStringLiteral("exportTaxReportButton"));
    tax->click();
    QCOMPARE(page.exports->size(), 1);
    const VavorariExportRequest request = page.exports->last().at(2).value<VavorariExportRequest>();
    QCOMPARE(request.vavorariId, QStringLiteral("{r1}"));
    QCOMPARE(request.reportType, QStringLiteral("tax"));
    QCOMPARE(request.format, pptMode ? QStringLiteral("pptx") : QStringLiteral("html"));
    QVERIFY(request.hideCompany);
    QCOMPARE(tax->text(), QStringLiteral("正在生成…"));
    QVERIFY(!tax->isEnabled());
    auto *statusLabel = page.Find<QLabel>(QStringLiteral("financialExportStatus"));
    QCOMPARE(statusLabel->text(), QStringLiteral("正在生成所选报告，完成后自动打开…"));
    // A summary arriving while the export is pending is dropped.
    page.workspace->SetVavorariReady(page.LastId(page.exports), Summary(QStringLiteral("{other}")));
    const QString path = file.startsWith(QLatin1String("gone/")) ? m_dir.filePath(file) : File(file);
    page.workspace->SetExportReady(page.LastId(page.exports), path);
    QCOMPARE(tax->text(), QStringLiteral("生成税务风险评估报告"));
    QVERIFY(tax->isEnabled());
    if (accepted) {
        QCOMPARE(m_desktop.Opened(), QList<QUrl> {QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
        const QString saved = noApplication ? QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) : QString();
        QCOMPARE(statusLabel->text(), status + saved);
    } else {
        QVERIFY(m_desktop.Opened().isEmpty());
        QCOMPARE(statusLabel->text(), status);
    }
    // Another export is possible from the held review.
    tax->click();
    QCOMPARE(page.exports->size(), 2);
    QCOMPARE(page.exports->last().at(2).value<VavorariExportRequest>().vavorariId, QStringLiteral("{r1}"));
}

void VavorariWorkspaceTest::OverviewCards()
{
    Page page;
    page.workspace->ApplyFinancialSelection({File(QStringLiteral("a.xlsx"))}, false);
    FinancialPreviewData preview;
    preview.companyName = QStringLiteral("甲乙科技有限公司");
    preview.amountUnit = QStringLiteral("万元");
    preview.metrics << VavorariSummaryMetric {QStringLiteral("收入金额"), 1234567.891, false}
                    << VavorariSummaryMetric {QStringLiteral("毛利率"), 0.256, true}
                    << VavorariSummaryMetric {QStringLiteral("不存在的指标"), 5, false};
    page.workspace->SetFinancialPreview(page.LastId(page.validations), preview);
    const QList<FinancialMetricCard *> cards = page.workspace->findChildren<FinancialMetricCard *>();
    QCOMPARE(cards.size(), 8);
    auto valueOf = [&cards](int index) {
        return cards[index]->findChild<QLabel *>(QStringLiteral("financialOverviewValue"))->toolTip();
    };
    QCOMPARE(valueOf(0), QStringLiteral("1234567.89万元"));
    QCOMPARE(valueOf(6), QStringLiteral("25.60%"));
    QCOMPARE(valueOf(1), QString());
    QCOMPARE(cards[1]->findChild<QLabel *>(QStringLiteral("financialOverviewValue"))->text(), QStringLiteral("—"));
    QCOMPARE(cards[6]->property("targetValue").toDouble(), 0.256);
    QVERIFY(cards[0]->property("hasValue").toBool());
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(),
             QStringLiteral("企业名称：甲乙******有限公司"));
    auto *hide = page.Find<QCheckBox>(QStringLiteral("financialHideCompany"));
    hide->setChecked(false);
    QCOMPARE(page.Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(),
             QStringLiteral("企业名称：甲乙科技有限公司"));
    // The result page follows the overview's choice and back.
    auto *resultHide = page.Find<QCheckBox>(QStringLiteral("resultHideCompany"));
    QVERIFY(!resultHide->isChecked());
    resultHide->setChecked(true);
    QVERIFY(hide->isChecked());
}

void VavorariWorkspaceTest::BackRestoresTheScrollPosition()
{
    Page page;
    page.area.resize(900, 300);   // shorter than the import page
    page.Validated({File(QStringLiteral("a.xlsx"))});
    QScrollBar *bar = page.area.verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 100);
    bar->setValue(100);
    page.Reviewed(Summary(QStringLiteral("{r1}")));
    page.Find<QPushButton>(QStringLiteral("financialReportBack"))->click();
    QTRY_COMPARE(bar->value(), 100);
}

void VavorariWorkspaceTest::FocusFromTheReportCentre()
{
    Page page;
    page.workspace->FocusReportTarget(QStringLiteral("tax"));
    QCOMPARE(page.workspace->property("reportCenterTarget").toString(), QStringLiteral("tax"));
    QCOMPARE(page.area.focusWidget()->objectName(), QStringLiteral("financialImportButton"));
    page.Validated({File(QStringLiteral("a.xlsx"))});
    page.Reviewed(Summary(QStringLiteral("{r1}")));
    page.workspace->FocusReportTarget(QStringLiteral("tax"));
    QCOMPARE(page.area.focusWidget()->objectName(), QStringLiteral("exportTaxReportButton"));
    page.workspace->FocusReportTarget(QStringLiteral("financial"));
    QCOMPARE(page.area.focusWidget()->objectName(), QStringLiteral("exportReportButton"));
}

namespace {

struct InvoicePage {
    QScrollArea area;
    VavorariWorkspace *workspace;
    QSignalSpy *imports;
    explicit InvoicePage(const ModuleDescriptor &descriptor) : workspace(new VavorariWorkspace(descriptor, &area))
    {
        area.setWidgetResizable(true);
        area.setWidget(workspace);
        area.show();
        imports = new QSignalSpy(workspace, &VavorariWorkspace::InvoiceImportRequested);
    }
    ~InvoicePage() { delete imports; }
    FileSlotWidget *Slot(int i) const { return workspace->findChildren<FileSlotWidget *>().at(i); }
    QString ImportStatus() const
    {
        return workspace->findChild<QLabel *>(QStringLiteral("invoiceImportStatus"))->text();
    }
    QPushButton *Generate() const { return workspace->findChild<QPushButton *>(QStringLiteral("primaryButton")); }
    void ChooseIndustry()
    {
        auto *industry = workspace->findChild<QComboBox *>(QStringLiteral("invoiceIndustrySelect"));
        industry->setCurrentIndex(industry->findData(QStringLiteral("manufacturing")));
    }
};

}   // namespace

void VavorariWorkspaceTest::InvoiceButtonNamesTheSides_data()
{
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<bool>("sales");
    QTest::addColumn<QString>("text");
    QTest::newRow("neither") << false << false << "生成进销项分析报告";
    QTest::newRow("purchase only") << true << false << "生成进项分析报告";
    QTest::newRow("sales only") << false << true << "生成销项分析报告";
    QTest::newRow("both") << true << true << "生成进销项分析报告";
}

void VavorariWorkspaceTest::InvoiceButtonNamesTheSides()
{
    QFETCH(bool, purchase);
    QFETCH(bool, sales);
    QFETCH(QString, text);
    InvoicePage page(Invoices());
    auto *tabs = page.workspace->findChild<QTabWidget *>(QStringLiteral("invoiceWorkflowTabs"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("票据批量处理"));
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("invoicePdfPanel"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("进销项分析"));
    if (purchase)
        page.Slot(0)->SetFile(File(QStringLiteral("in.xlsx")));
    if (sales)
        page.Slot(1)->SetFile(File(QStringLiteral("out.XLSX")));
    QCOMPARE(page.Generate()->text(), text);
    // The turnover bar takes the chosen workbooks.
    auto *turnover = page.workspace->findChild<QPushButton *>(QStringLiteral("invoiceTurnoverReport"));
    QVERIFY(turnover);
    QCOMPARE(turnover->isEnabled(), purchase || sales);
}

void VavorariWorkspaceTest::InvoiceIndustryMirrorsThePanel()
{
    InvoicePage page(Invoices());
    QSignalSpy validations(page.workspace, &VavorariWorkspace::ValidationRequested);
    auto *row = page.workspace->findChild<QComboBox *>(QStringLiteral("invoiceIndustrySelect"));
    auto *panel = page.workspace->findChild<QComboBox *>(QStringLiteral("vavorariIndustrySelect"));
    QVERIFY(!panel->isVisible());
    page.Slot(1)->SetFile(File(QStringLiteral("out.xlsx")));
    QCOMPARE(validations.size(), 0);   // no industry yet
    QCOMPARE(page.workspace->findChild<QLabel *>(QStringLiteral("statusDetail"))->text(), QStringLiteral("请选择行业"));
    page.ChooseIndustry();
    QCOMPARE(panel->currentData().toString(), QStringLiteral("manufacturing"));
    QCOMPARE(validations.size(), 1);
    QCOMPARE(validations.last().at(2).toStringList(), (QStringList {QString(), File(QStringLiteral("out.xlsx"))}));
    panel->setCurrentIndex(panel->findData(QStringLiteral("medical")));
    QCOMPARE(row->currentData().toString(), QStringLiteral("medical"));
}

void VavorariWorkspaceTest::InvoiceImportFollowsTheSlots()
{
    InvoicePage page(Invoices());
    page.Slot(0)->SetFile(File(QStringLiteral("in.xlsx")));
    QCOMPARE(page.imports->size(), 1);
    QCOMPARE(page.ImportStatus(), QStringLiteral("正在读取发票 Excel…"));
    const qulonglong first = page.imports->last().at(0).toULongLong();
    // The purchase file is replaced before the answer comes: it is dropped.
    page.Slot(0)->SetFile(File(QStringLiteral("in2.xlsx")));
    page.workspace->SetInvoiceImportResult(first, true, QStringLiteral("旧文件"), InvoicePreviewData());
    QCOMPARE(page.ImportStatus(), QStringLiteral("正在读取发票 Excel…"));
    const qulonglong second = page.imports->last().at(0).toULongLong();
    QVERIFY(second > first);
    page.workspace->SetInvoiceImportResult(second, true, QStringLiteral("进项 3 条"), InvoicePreviewData());
    QCOMPARE(page.ImportStatus(), QStringLiteral("进项 3 条"));
    QCOMPARE(page.workspace->findChild<QLabel *>(QStringLiteral("invoiceImportStatus"))->property("state").toString(),
             QStringLiteral("success"));
    // Both slots emptied: nothing is sent and the status is cleared.
    page.Slot(0)->Clear();
    QCOMPARE(page.imports->size(), 2);
    QCOMPARE(page.ImportStatus(), QString());
}

// The prompt belongs to the invoice panel, so it goes with the panel's page.
void VavorariWorkspaceTest::FailedInvoiceImportPromptsOnThePanel()
{
    InvoicePage page(Invoices());
    page.Slot(0)->SetFile(File(QStringLiteral("in.xlsx")));
    const QString message = QStringLiteral("进项：所选发票包含不同企业，纳税人识别号不一致。");
    page.workspace->SetInvoiceImportResult(page.imports->last().at(0).toULongLong(), false, message,
                                           InvoicePreviewData());
    QCOMPARE(page.ImportStatus(), message);
    QCOMPARE(page.workspace->findChild<QLabel *>(QStringLiteral("invoiceImportStatus"))->property("state").toString(),
             QStringLiteral("error"));
    QTRY_VERIFY(OpenPrompt());
    QCOMPARE(OpenPrompt()->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))->text(),
             QStringLiteral("请核对进项的购买方和销项的销售方，每次只导入一家企业的发票。"));
    QVERIFY(qobject_cast<InvoiceProcessingVavorariPanel *>(OpenPrompt()->parentWidget()));
}

void VavorariWorkspaceTest::InvoiceReportFromAFolder_data()
{
    QTest::addColumn<bool>("noApplication");
    QTest::newRow("opened") << false;
    QTest::newRow("no default application") << true;
}

void VavorariWorkspaceTest::InvoiceReportFromAFolder()
{
    QFETCH(bool, noApplication);
    m_desktop.Fail(noApplication);
    InvoicePage page(Invoices());
    QSignalSpy generations(page.workspace, &VavorariWorkspace::GenerationRequested);
    QSignalSpy validations(page.workspace, &VavorariWorkspace::ValidationRequested);
    page.ChooseIndustry();
    page.Slot(0)->SetFile(File(QStringLiteral("in.xlsx")));
    page.workspace->SetValidationResult(validations.last().at(1).toULongLong(), true, QString());
    QVERIFY(page.Generate()->isEnabled());
    page.Generate()->click();
    QCOMPARE(generations.size(), 1);
    QCOMPARE(page.Generate()->text(), QStringLiteral("正在生成…"));
    QDir(m_dir.path()).mkpath(QStringLiteral("run"));
    File(QStringLiteral("run/发票分析报告.html"));
    page.workspace->SetReportReady(generations.last().at(1).toULongLong(), m_dir.filePath(QStringLiteral("run")));
    const QString report = m_dir.filePath(QStringLiteral("run/发票分析报告.html"));
    QCOMPARE(page.workspace->findChild<QLabel *>(QStringLiteral("statusTitle"))->text(),
             noApplication ? QStringLiteral("报告已生成，未能打开浏览器") : QStringLiteral("报告已生成"));
    QCOMPARE(page.workspace->findChild<QLabel *>(QStringLiteral("statusDetail"))->text(),
             noApplication ? QStringLiteral("请检查默认浏览器，或手动打开：") + report
                           : QStringLiteral("保存位置：") + m_dir.filePath(QStringLiteral("run")));
    QCOMPARE(m_desktop.Opened(), QList<QUrl> {QUrl::fromLocalFile(report)});
    QCOMPARE(page.Generate()->text(), QStringLiteral("重新生成报告"));
}

QTEST_MAIN(VavorariWorkspaceTest)
#include "vavorari_workspace_test.moc"
