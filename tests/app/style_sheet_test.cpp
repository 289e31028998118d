#include "library/library_workspace.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The application style sheet is a contract with the widgets' object names
// and properties; these cases render small widgets and read their pixels, or
// read the font, palette and sizes that polishing gives the widgets.
class StyleSheetTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Looks_data();
    void Looks();
    void BuiltLooks_data();
    void BuiltLooks();
    void PropertyNeedsRepolish();
    void EveryStyledNameHasARule();
    void EveryPropertyValueHasARule();

private:
    static QColor Inside(QWidget *widget);
    QString m_sheet;
    QTemporaryDir m_emptyLibrary;
};

void StyleSheetTest::initTestCase()
{
    Q_INIT_RESOURCE(styles);
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    m_sheet = QString::fromUtf8(sheet.readAll());
    qApp->setStyleSheet(m_sheet);
    QVERIFY(QFile::exists(QStringLiteral(":/styles/icons/report-select-chevron.svg")));
    // The library pages are built whole; their catalogue may stay empty.
    QVERIFY(m_emptyLibrary.isValid());
    qputenv("QRX_LIBRARY_PATH", QFile::encodeName(m_emptyLibrary.path()));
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

// Widgets as the library pages build them (a bare label where the page is
// empty), polished under the sheet: font size, one palette colour and one
// size that the rules give them.
void StyleSheetTest::BuiltLooks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("fontPixels");   // 0: not checked
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");   // invalid: not checked
    QTest::addColumn<QString>("measure");
    QTest::addColumn<int>("size");
    const int active = QPalette::Active;
    const int text = QPalette::Text;
    const int windowText = QPalette::WindowText;
    const int window = QPalette::Window;
    const QString articles = QStringLiteral("articles");
    QTest::newRow("library search: 14 px, the page's minimum height holds")
        << articles << "librarySearch" << "QLineEdit" << 14 << active << text << QColor("#24313E")
        << "minimumHeight" << 36;
    QTest::newRow("library search label")
        << articles << "libraryFieldLabel" << "QLabel" << 14 << active << windowText << QColor("#3D4854") << "" << 0;
    QTest::newRow("library reader title")
        << articles << "libraryReaderTitle" << "QLabel" << 21 << active << windowText << QColor("#17212B") << ""
        << 0;
    QTest::newRow("library file list text")
        << articles << "libraryFiles" << "QTreeWidget" << 14 << active << text << QColor("#24313E") << "" << 0;
    QTest::newRow("library file list background")
        << articles << "libraryFiles" << "QTreeWidget" << 0 << active << window << QColor("#FFFFFF") << "" << 0;
    QTest::newRow("library categories")
        << articles << "libraryCategories" << "QTreeWidget" << 13 << active << window << QColor("#F8FAFC") << ""
        << 0;
    QTest::newRow("library categories text")
        << articles << "libraryCategories" << "QTreeWidget" << 0 << active << text << QColor("#344250") << "" << 0;
    QTest::newRow("library PDF status")
        << articles << "libraryPdfStatus" << "QLabel" << 13 << active << windowText << QColor("#164B82") << "" << 0;
    QTest::newRow("library PDF scroll area")
        << articles << "libraryPdfScroll" << "QScrollArea" << 0 << active << window << QColor("#E8F0F8") << "" << 0;
    QTest::newRow("library PDF page")
        << articles << "libraryPdfPage" << "QLabel" << 0 << active << windowText << QColor("#52687D") << "" << 0;
    QTest::newRow("library splitter handle")
        << articles << "librarySplitter" << "QSplitter" << 0 << active << window << QColor() << "handleWidth" << 14;
    QTest::newRow("disabled secondary button in a library page")
        << articles << "secondaryButton" << "QPushButton" << 13 << int(QPalette::Disabled)
        << int(QPalette::ButtonText) << QColor("#65717F") << "" << 0;
    QTest::newRow("contract grid")
        << "contracts" << "libraryContractGrid" << "QListWidget" << 0 << active << window << QColor("#F5F8FC") << ""
        << 0;
    QTest::newRow("smart-tax inline error")
        << "" << "smartTaxInlineError" << "QLabel" << 12 << active << windowText << QColor("#A32920") << "" << 0;
}

void StyleSheetTest::BuiltLooks()
{
    QFETCH(QString, page);
    QFETCH(QString, objectName);
    QFETCH(QString, className);
    QFETCH(int, fontPixels);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QFETCH(QString, measure);
    QFETCH(int, size);

    std::unique_ptr<QWidget> holder;
    QWidget *widget = nullptr;
    if (page.isEmpty()) {
        auto *label = new QLabel;
        label->setObjectName(objectName);
        holder.reset(label);
        widget = label;
    } else {
        holder = std::make_unique<LibraryWorkspace>(page, nullptr, true);
        widget = holder->findChild<QWidget *>(objectName);
    }
    QVERIFY(widget);
    QVERIFY2(widget->inherits(qPrintable(className)), widget->metaObject()->className());
    holder->ensurePolished();
    widget->ensurePolished();

    if (fontPixels > 0)
        QCOMPARE(widget->font().pixelSize(), fontPixels);
    if (colour.isValid()) {
        const QColor shown = widget->palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        QCOMPARE(shown.name(), colour.name());
    }
    if (measure == QLatin1String("minimumHeight"))
        QCOMPARE(widget->minimumHeight(), size);
    else if (measure == QLatin1String("handleWidth"))
        QCOMPARE(qobject_cast<QSplitter *>(widget)->handleWidth(), size);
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
