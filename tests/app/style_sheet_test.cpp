#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

// The application style sheet is a contract with the widgets' object names
// and properties; these rows render small widgets and read their pixels.
class StyleSheetTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Looks_data();
    void Looks();
    void PropertyNeedsRepolish();
    void EveryStyledNameHasARule();
    void EveryPropertyValueHasARule();

private:
    static QColor Inside(QWidget *widget);
    QString m_sheet;
};

void StyleSheetTest::initTestCase()
{
    Q_INIT_RESOURCE(styles);
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    m_sheet = QString::fromUtf8(sheet.readAll());
    qApp->setStyleSheet(m_sheet);
    QVERIFY(QFile::exists(QStringLiteral(":/styles/icons/report-select-chevron.svg")));
}

QColor StyleSheetTest::Inside(QWidget *widget)
{
    widget->resize(200, 80);
    widget->ensurePolished();
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

void StyleSheetTest::Looks_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QColor>("background");
    QTest::newRow("file slot") << "fileSlot" << QVariantMap{} << QColor("#FFFFFF");
    QTest::newRow("filled file slot") << "fileSlot" << QVariantMap{{"filled", "true"}} << QColor("#F8FBFF");
    QTest::newRow("filled slot in error: error wins")
        << "fileSlot" << QVariantMap{{"filled", "true"}, {"state", "error"}} << QColor("#FFF8F8");
    QTest::newRow("banner without state") << "statusBanner" << QVariantMap{} << QColor("#F3F7FC");
    QTest::newRow("success banner") << "statusBanner" << QVariantMap{{"state", "success"}} << QColor("#F1FAF4");
    QTest::newRow("sidebar") << "sidebar" << QVariantMap{} << QColor("#FFFFFF");
    QTest::newRow("header") << "workspaceHeader" << QVariantMap{} << QColor("#164B82");
    QTest::newRow("smart-tax detail") << "smartTaxDetail" << QVariantMap{} << QColor("#EDF4FB");
    QTest::newRow("smart-tax panel") << "smartTaxPanel" << QVariantMap{} << QColor("#FFFFFF");
}

void StyleSheetTest::Looks()
{
    QFETCH(QString, objectName);
    QFETCH(QVariantMap, properties);
    QFETCH(QColor, background);
    QFrame frame;
    frame.setObjectName(objectName);
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        frame.setProperty(it.key().toLatin1().constData(), it.value());
    QCOMPARE(Inside(&frame).name(), background.name());
}

void StyleSheetTest::PropertyNeedsRepolish()
{
    QFrame frame;
    frame.setObjectName(QStringLiteral("fileSlot"));
    QCOMPARE(Inside(&frame).name(), QColor("#FFFFFF").name());
    frame.setProperty("state", QStringLiteral("error"));
    QCOMPARE(Inside(&frame).name(), QColor("#FFFFFF").name());   // the old look until re-polished
    frame.style()->unpolish(&frame);
    frame.style()->polish(&frame);
    QCOMPARE(Inside(&frame).name(), QColor("#FFF8F8").name());
}

// The object names the widgets of every area bear: each has its look in the
// sheet, selected by class and name.
void StyleSheetTest::EveryStyledNameHasARule()
{
    static const char *const names[] = {
        "mainWindow", "appRoot", "sidebar", "sidebarToggle", "workspaceHeader", "workspaceBrand",
        "workspaceBrandIcon", "workspaceSearch", "productName", "productDescription", "moduleList",
        "secondaryNavigation", "sidebarDivider", "sidebarHint", "workspaceStack", "vavorariWorkspace",
        "pageTitle", "pageDescription", "primaryButton", "secondaryButton", "vavorariIndustrySelect",
        "vavorariTaxpayerTypeSelect", "vavorariEnterpriseSizeSelect", "vavorariRegionSelect",
        "financialHtmlThemeCombo", "taxHtmlThemeCombo", "reportTypeSelect", "reportFormatSelect", "fileSlot",
        "fileSlotTitle", "fileSlotHint", "fileName", "fileState", "removeFileButton", "statusBanner",
        "statusTitle", "statusDetail", "exportReportButton", "annualFrameInner", "annualFrameOuter",
        "bossIncomeElapsed", "closureImportBalances", "exportTaxReportButton", "financialExportStatus",
        "financialImportButton", "financialImportInstructions", "financialImportedFiles",
        "financialOverview", "financialOverviewCard", "financialOverviewCompany", "financialOverviewLabel",
        "financialOverviewPeriod", "financialOverviewValue", "financialParameterChoice",
        "financialParameterDescription", "financialParameterGroup", "financialParameterNotice",
        "financialParameterTitle", "financialParametersPanel", "financialReportBack",
        "financialSupplementButton", "inlinePreview", "inlinePreviewBrowser", "inlinePreviewHeader",
        "inlinePreviewHint", "inlinePreviewTitle", "inlinePreviewToggle", "integratedParameterSummary",
        "invoicePurchaseDetailsTable", "invoiceSalesDetailsTable", "invoiceSelectedFilesTable",
        "invoiceWorkflowTabs", "libraryCategories", "libraryContractGrid", "libraryCount",
        "libraryFieldLabel", "libraryFiles", "libraryNote", "libraryPageInfo", "libraryPdfPage",
        "libraryPdfScroll", "libraryPdfStatus", "libraryReader", "libraryReaderTitle", "librarySearch",
        "librarySplitter", "libraryWorkspace", "openInvoiceReportButton", "readingFindRow", "readingQuery",
        "readingView", "reportExportPanel", "reportThemeChoices", "reportThemeTile", "smartTaxAddRecord",
        "smartTaxAddShareholder", "smartTaxAnnualMonthly", "smartTaxBack", "smartTaxBasis",
        "smartTaxBodySplitter", "smartTaxBreadcrumb", "smartTaxCatalogStatus", "smartTaxCategoryGrid",
        "smartTaxClearResult", "smartTaxCopy", "smartTaxDetail", "smartTaxDualClear", "smartTaxEquityBoard",
        "smartTaxEquityKind", "smartTaxEquitySlot", "smartTaxExport", "smartTaxExtraFields",
        "smartTaxFavorite", "smartTaxFieldLabel", "smartTaxFormContents", "smartTaxFormScroll",
        "smartTaxGroupFilter", "smartTaxGroupTitle", "smartTaxHome", "smartTaxHomeIntroduction",
        "smartTaxHomeSection", "smartTaxHomeTitle", "smartTaxImport", "smartTaxIncomeFormCommon",
        "smartTaxInlineError", "smartTaxInputForm", "smartTaxMaterialCategory", "smartTaxMaterialLink",
        "smartTaxModeCard", "smartTaxModeTitle", "smartTaxMultiSourceFields", "smartTaxMuted",
        "smartTaxOpenReport", "smartTaxPanel", "smartTaxParameters", "smartTaxPeopleCommon",
        "smartTaxPropertySaleCommon", "smartTaxRecentEmpty", "smartTaxRecentLink",
        "smartTaxRecordingCategory", "smartTaxRecords", "smartTaxRemoveRecord", "smartTaxRemoveShareholder",
        "smartTaxReset", "smartTaxResult", "smartTaxScenario", "smartTaxScrollArea", "smartTaxSearch",
        "smartTaxSectionTitle", "smartTaxShareTotal", "smartTaxShareholders", "smartTaxSourceHelp",
        "smartTaxStatus", "smartTaxTemplate", "smartTaxWorkspace", "summaryCompany", "summaryPeriod",
        "vavorariDashboardCard", "vavorariDashboardLabel", "vavorariDashboardValue",
        "vavorariParameterLabel", "vavorariParametersBody", "vavorariParametersHeader",
        "vavorariParametersPanel", "vavorariParametersSummary", "vavorariParametersToggle",
        "vavorariResultPage", "vavorariScrollArea", "vavorariSummaryBrowser"};
    QStringList missing;
    for (const char *name : names) {
        const QRegularExpression selector(QStringLiteral("\\b[A-Z]\\w*#%1\\b").arg(QLatin1String(name)));
        if (!m_sheet.contains(selector))
            missing.append(QLatin1String(name));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void StyleSheetTest::EveryPropertyValueHasARule()
{
    static const char *const selectors[] = {
        "[complete=\"true\"]", "[compact=\"true\"]", "[filled=\"true\"]", "[state=\"error\"]",
        "[state=\"success\"]", "[state=\"warning\"]", "[inputError=\"true\"]", "[occupied=\"true\"]",
        "[selected=\"true\"]", "[kind=\"ratio\"]", "[ratio=\"true\"]", "[readingControl=\"true\"]",
        "[workspaceTextRole=\"hint\"]", "[workspaceTextRole=\"sectionTitle\"]", "[taxStyle=\"fieldHelp\"]",
        "[taxStyle=\"requiredHelp\"]", "[taxStyle=\"requiredMark\"]", "[taxStyle=\"unit13\"]",
        "[taxStyle=\"unit\"]", "[taxStyle=\"tutorial\"]", "[taxStyle=\"divider\"]", "[taxStyle=\"profitNote\"]",
        "[taxStyle=\"sectionValue\"]", "[taxStyle=\"dualCalculate\"]", "[taxStyle=\"dualClear\"]",
        "[taxStyle=\"dualReport\"]"};
    QStringList missing;
    for (const char *selector : selectors) {
        if (!m_sheet.contains(QLatin1String(selector)))
            missing.append(QLatin1String(selector));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

QTEST_MAIN(StyleSheetTest)
#include "style_sheet_test.moc"
