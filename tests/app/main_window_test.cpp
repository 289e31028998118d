#include "app/desktop_session.h"
#include "app/main_window.h"
#include "app/module_icon.h"
#include "app/module_registry.h"
#include "app/scenario_article_links.h"
#include "library/content/published_content_registry.h"
#include "payslips/service/payslip_account_service.h"
#include "smarttax/dialogs/calculator_dialog.h"
#include "smarttax/dialogs/equity_income_dialog.h"
#include "smarttax/dialogs/older_calculator_dialogs.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "vavorari/vavorari_workspace.h"
#include "widgets/footer_reading.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {

int RowOf(MainWindow &window, const QString &id)
{
    for (int row = 0; row < window.ModuleList()->count(); ++row) {
        if (window.ModuleList()->item(row)->data(Qt::UserRole).toString() == id)
            return row;
    }
    return -1;
}

QList<QPushButton *> Links(MainWindow &window)
{
    return window.findChild<QWidget *>(QStringLiteral("sidebarResources"))
        ->findChildren<QPushButton *>(QStringLiteral("sidebarResourceLink"));
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterVavorariMetaTypes();
        Q_INIT_RESOURCE(historical);   // the icon font
    }
    void IconColours_data();
    void IconColours();
    void RegistryIsFixed();
    void ArticleTable();
    void BuildsRowsAndFirstPage();
    void NoticeShowsServerTextPlainly();
    void PagesAreBuiltOnce();
    void ReportCentreOpensAModuleTarget();
    void ResultsForUnbuiltPagesAreDropped();
    void PayslipServiceReachesInvoicePage();
    void ReadabilityFactorResizesNavigation();
    void ArticleLinksFollowPageAndScenario();
    void EquityCalculatorIsEmbeddedOnce();
    void OtherCalculatorsAreOwnWindows();
    void OnScreenTest_data();
    void OnScreenTest();
    void CentresOnArea();
    void ClosesNestedDialogsFirst();
    void FooterLinkHeights();
    void FooterRowWraps();
};

void MainWindowTest::IconColours_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("glyph");
    QTest::newRow("light palette") << QColor(Qt::white) << QColor(QStringLiteral("#1768B3"));
    QTest::newRow("dark palette") << QColor(QStringLiteral("#202020"))
                                  << QColor(QStringLiteral("#1768B3")).lighter(150);
}

void MainWindowTest::IconColours()
{
    QFETCH(QColor, window);
    QFETCH(QColor, glyph);
    QVERIFY2(!IconFontFamily().isEmpty(), "the icon font resource is missing");
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    const QImage image = ModuleIcon(QStringLiteral("smart-tax"), palette, qApp->style())
                             .pixmap(QSize(24, 24)).toImage();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y) {
        for (int x = 0; x < image.width() && !found; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            found = pixel.alpha() == 255 && pixel.rgb() == glyph.rgb();
        }
    }
    QVERIFY(found);
    // An id outside the table gets the style's file icon.
    QCOMPARE(ModuleIcon(QStringLiteral("later-module"), palette, qApp->style()).pixmap(16).toImage(),
             qApp->style()->standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage());
    QCOMPARE(ModuleIcon(QStringLiteral("smart-tax"), palette, qApp->style(), 1.5)
                 .availableSizes().contains(QSize(36, 36)), true);
}

void MainWindowTest::RegistryIsFixed()
{
    const QList<ModuleDescriptor> modules = ModuleRegistry();
    QCOMPARE(modules.size(), 5);
    QStringList ids;
    for (const ModuleDescriptor &module : modules)
        ids.append(module.id);
    QCOMPARE(ids, (QStringList{"smart-tax", "financial-statements", "purchase-sales-invoices",
                               "tax-library", "contract-library"}));
    QCOMPARE(modules[1].fileRequirements.size(), 2);
    QVERIFY(modules[1].fileRequirements[0].required);
    QVERIFY(!modules[1].fileRequirements[1].required);
    QCOMPARE(modules[1].fileRequirements[0].acceptedSuffixes, (QStringList{"xlsx", "xls", "pdf"}));
    QCOMPARE(modules[2].fileRequirements[1].acceptedSuffixes, (QStringList{"xlsx", "xls"}));
    QVERIFY(modules[0].fileRequirements.isEmpty() && modules[3].fileRequirements.isEmpty());
    QCOMPARE(modules[0].kind, ModuleKind::Calculation);
    QCOMPARE(modules[4].kind, ModuleKind::Library);
    QList<ModuleDescriptor> changed = ModuleRegistry();
    changed[0].title = QStringLiteral("x");
    QCOMPARE(ModuleRegistry()[0].title, QStringLiteral("智能算税"));
}

void MainWindowTest::ArticleTable()
{
    const auto fixed = ScenarioArticleLinks(QStringLiteral("individual-fixed"));
    QCOMPARE(fixed.size(), 9);
    QCOMPARE(ScenarioArticleLinks(QStringLiteral("individual-books")), fixed);
    QVERIFY(ScenarioArticleLinks(QStringLiteral("equity-income")).isEmpty());
    QVERIFY(ScenarioArticleLinks(QString()).isEmpty());
    QCOMPARE(ScenarioArticleLinks(QStringLiteral("severance")).last().first.size(), 18);
}

void MainWindowTest::NoticeShowsServerTextPlainly()
{
    const PublishedContentRegistry saved = PublishedContentRegistry::Instance();
    PublishedContentRegistry::Instance().notice =
        QStringLiteral("<b style=\"font-size:40px;color:red\">请立即致电</b><img src=\"x.png\">");
    {
        MainWindow window;
        auto *label = window.findChild<QLabel *>(QStringLiteral("contentSnapshotNotice"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), PublishedContentRegistry::Instance().notice);
    }
    PublishedContentRegistry::Instance() = saved;
}

void MainWindowTest::BuildsRowsAndFirstPage()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarvic2.0"));
    QCOMPARE(window.ModuleList()->count(), 5);
    QCOMPARE(window.ModuleList()->height(), 278);
    QCOMPARE(window.ModuleList()->item(3)->sizeHint().height(), 56);
    QCOMPARE(window.ModuleList()->item(1)->sizeHint().height(), 54);
    QCOMPARE(window.ModuleList()->item(0)->toolTip(), QStringLiteral("按业务场景计算税费，查看明细与计税口径"));
    QCOMPARE(window.ModuleList()->currentRow(), 0);
    QVERIFY(window.SmartTax());
    QCOMPARE(window.PageStack()->currentWidget(), window.ModulePage(QStringLiteral("smart-tax")));
    QVERIFY(window.findChild<QLineEdit *>(QStringLiteral("workspaceSearch"))->isEnabled());
    window.AddModule(ModuleRegistry().first());   // a repeated id adds nothing
    QCOMPARE(window.ModuleList()->count(), 5);
}

void MainWindowTest::PagesAreBuiltOnce()
{
    MainWindow window;
    const int row = RowOf(window, QStringLiteral("financial-statements"));
    window.ModuleList()->setCurrentRow(row);
    QWidget *page = window.PageStack()->currentWidget();
    QCOMPARE(page->objectName(), QStringLiteral("vavorariScrollArea"));
    QVERIFY(!window.findChild<QLineEdit *>(QStringLiteral("workspaceSearch"))->isEnabled());
    window.ActivateModule(row);
    QCOMPARE(window.PageStack()->currentWidget(), page);
    QCOMPARE(window.PageStack()->count(), 2);
    QVERIFY(!window.EnsureModulePage(QStringLiteral("unknown")));
    window.ActivateModule(99);
    QCOMPARE(window.PageStack()->currentWidget(), page);

    // After the report centre, a click on the still-current row shows its page again.
    window.ShowReportCenterPage();
    QCOMPARE(window.PageStack()->currentWidget()->objectName(), QStringLiteral("reportCenterPage"));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("secondaryNavigation"))->isChecked());
    window.ActivateModule(window.ModuleList()->currentRow());
    QCOMPARE(window.PageStack()->currentWidget(), page);
}

void MainWindowTest::ReportCentreOpensAModuleTarget()
{
    MainWindow window;
    window.ShowReportCenterPage();
    window.OpenModuleTarget(QStringLiteral("purchase-sales-invoices"), QStringLiteral("turnover"));
    QCOMPARE(window.ModuleList()->currentRow(), RowOf(window, QStringLiteral("purchase-sales-invoices")));
    QCOMPARE(window.PageStack()->currentWidget(), window.ModulePage(QStringLiteral("purchase-sales-invoices")));
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("secondaryNavigation"))->isChecked());
    auto *invoices = window.ModulePage(QStringLiteral("purchase-sales-invoices"))->findChild<VavorariWorkspace *>();
    QCOMPARE(invoices->property("reportCenterTarget").toString(), QStringLiteral("turnover"));
    QCOMPARE(invoices->findChild<QTabWidget *>(QStringLiteral("invoiceWorkflowTabs"))->currentIndex(), 1);

    // A module that is not an analysis page is only shown.
    window.OpenModuleTarget(QStringLiteral("smart-tax"), QStringLiteral("tax"));
    QCOMPARE(window.ModuleList()->currentRow(), RowOf(window, QStringLiteral("smart-tax")));
    window.OpenModuleTarget(QStringLiteral("financial-statements"), QStringLiteral("tax"));
    auto *statements = window.ModulePage(QStringLiteral("financial-statements"))->findChild<VavorariWorkspace *>();
    QCOMPARE(statements->property("reportCenterTarget").toString(), QStringLiteral("tax"));
    QCOMPARE(window.PageStack()->currentWidget(), window.ModulePage(QStringLiteral("financial-statements")));
    // An unknown module changes nothing.
    window.OpenModuleTarget(QStringLiteral("unknown"), QString());
    QCOMPARE(window.PageStack()->currentWidget(), window.ModulePage(QStringLiteral("financial-statements")));
}

void MainWindowTest::ResultsForUnbuiltPagesAreDropped()
{
    MainWindow window;
    window.SetValidationResult(QStringLiteral("financial-statements"), 1, false, QStringLiteral("x"));
    window.SetReportReady(QStringLiteral("nope"), 1, QStringLiteral("/tmp/r.html"));
    window.ActivateModule(RowOf(window, QStringLiteral("financial-statements")));
    auto page = window.findChild<VavorariWorkspace *>();
    QVERIFY(page);
    QVERIFY(page->LastMessage().isEmpty());   // not replayed
}

void MainWindowTest::PayslipServiceReachesInvoicePage()
{
    PayslipAccountService service(nullptr, QUrl(QStringLiteral("https://s.invalid")), QStringLiteral("/nonexistent"));
    {
        MainWindow before;
        before.SetPayslipService(&service);
        before.ActivateModule(RowOf(before, QStringLiteral("purchase-sales-invoices")));
        QCOMPARE(before.findChild<VavorariWorkspace *>()->Payslips(), static_cast<PayslipService *>(&service));
    }
    MainWindow after;
    after.ActivateModule(RowOf(after, QStringLiteral("purchase-sales-invoices")));
    QVERIFY(!after.findChild<VavorariWorkspace *>()->Payslips());
    after.SetPayslipService(&service);
    QCOMPARE(after.findChild<VavorariWorkspace *>()->Payslips(), static_cast<PayslipService *>(&service));
}

void MainWindowTest::ReadabilityFactorResizesNavigation()
{
    MainWindow window;
    window.ApplyReadabilityFactor(1.5);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("sidebar"))->width(), 285);
    QCOMPARE(window.ModuleList()->height(), 417);
    QCOMPARE(window.ModuleList()->item(0)->sizeHint().height(), 81);
    QCOMPARE(window.ModuleList()->item(4)->sizeHint().height(), 84);
    QCOMPARE(window.ModuleList()->iconSize(), QSize(36, 36));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("workspaceBrandIcon"))->width(), 54);
    QCOMPARE(window.SmartTax()->Scale(), 1.5);
}

void MainWindowTest::ArticleLinksFollowPageAndScenario()
{
    MainWindow window;
    auto panel = window.findChild<QWidget *>(QStringLiteral("sidebarResources"));
    window.UpdateSidebarResourceLinks(QStringLiteral("severance"));
    window.UpdateSidebarResourceLinks(QStringLiteral("severance"));
    QCOMPARE(Links(window).size(), 2);
    QCOMPARE(panel->layout()->count(), 3);   // two links and one stretch
    QVERIFY(!panel->isHidden());
    const QList<QPushButton *> links = Links(window);
    QVERIFY(links.last()->styleSheet().contains(QStringLiteral("font-size:11px")));
    QVERIFY(links.first()->styleSheet().contains(QStringLiteral("font-size:12px")));
    QVERIFY(!links.first()->isEnabled());   // no content pack in the test
    QVERIFY(links.first()->toolTip().startsWith(QStringLiteral("当前资料包缺少对应文章：")));
    QCOMPARE(links.first()->property("resourceId").toString(), QStringLiteral("article-1-10"));

    window.ActivateModule(RowOf(window, QStringLiteral("tax-library")));
    QVERIFY(panel->isHidden());
    QCOMPARE(window.CurrentScenarioId(), QStringLiteral("severance"));
    emit window.SmartTax()->ScenarioChanged(QStringLiteral("salary"));
    QVERIFY(panel->isHidden());
    window.ActivateModule(RowOf(window, QStringLiteral("smart-tax")));
    QVERIFY(!panel->isHidden());
    QCOMPARE(Links(window).size(), 6);
}

void MainWindowTest::EquityCalculatorIsEmbeddedOnce()
{
    MainWindow window;
    SmartTaxWorkspace *workspace = window.SmartTax();
    auto equityStack = window.findChild<QStackedWidget *>(QStringLiteral("equityIncomeWorkspaceStack"));
    window.ShowReportCenterPage();
    emit workspace->CalculatorDialogRequested(QStringLiteral("equity-income"));
    QCOMPARE(window.PageStack()->currentWidget(), equityStack);
    auto dialog = qobject_cast<QGQDlg *>(equityStack->currentWidget());
    QVERIFY(dialog);
    QVERIFY(dialog->IsEmbedded());
    QCOMPARE(dialog->CurrentPage(), QStringLiteral("equity-income"));
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("sidebarResources"))->isHidden());

    // A second request keeps what the user chose; "dividend" presets the
    // dividend of a natural person in a limited company.
    dialog->ApplyPresetValues(QStringLiteral("equity-income"), {{QStringLiteral("investor"), 3}});
    emit workspace->CalculatorDialogRequested(QStringLiteral("equity-income"));
    QCOMPARE(dialog->InputValue(QStringLiteral("equity-income"), QStringLiteral("investor")), 3.0);
    QCOMPARE(dialog->InputValue(QStringLiteral("equity-income"), QStringLiteral("mode")), 1.0);
    emit workspace->CalculatorDialogRequested(QStringLiteral("dividend"));
    QCOMPARE(dialog->InputValue(QStringLiteral("equity-income"), QStringLiteral("investor")), 0.0);
    QCOMPARE(dialog->InputValue(QStringLiteral("equity-income"), QStringLiteral("mode")), 0.0);
    emit workspace->CalculatorDialogRequested(QStringLiteral("qgq"));
    QCOMPARE(window.findChildren<QGQDlg *>().size(), 1);

    dialog->reject();   // embedded: back to the workspace
    QCOMPARE(equityStack->currentIndex(), 0);
}

void MainWindowTest::OtherCalculatorsAreOwnWindows()
{
    MainWindow window;
    emit window.SmartTax()->CalculatorDialogRequested(QStringLiteral("qkpjs"));
    auto dialog = window.findChild<QKPJSDlg *>();
    QVERIFY(dialog && dialog->isVisible() && dialog->isWindow());
    dialog->close();
    emit window.SmartTax()->CalculatorDialogRequested(QStringLiteral("qkpjs"));
    QCOMPARE(window.findChildren<QKPJSDlg *>().size(), 1);
    QVERIFY(dialog->isVisible());
    emit window.SmartTax()->CalculatorDialogRequested(QStringLiteral("unknown"));
}

void MainWindowTest::OnScreenTest_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("onScreen");
    const QRect area(0, 0, 1920, 1040);
    Q_UNUSED(area);
    QTest::newRow("inside") << QRect(100, 100, 800, 600) << true;
    QTest::newRow("32 x 32 overlap") << QRect(1888, 1008, 800, 600) << true;
    QTest::newRow("31 wide overlap") << QRect(1889, 100, 800, 600) << false;
    QTest::newRow("31 high overlap") << QRect(100, 1009, 800, 600) << false;
    QTest::newRow("removed monitor") << QRect(3000, 100, 800, 600) << false;
}

void MainWindowTest::OnScreenTest()
{
    QFETCH(QRect, frame);
    QFETCH(bool, onScreen);
    QCOMPARE(IsOnAnyScreen(frame, {QRect(0, 0, 1920, 1040)}), onScreen);
}

void MainWindowTest::CentresOnArea()
{
    QCOMPARE(CenteredTopLeft(QRect(0, 0, 1920, 1040), QSize(801, 601)), QPoint(959 - 400, 519 - 300));
}

void MainWindowTest::ClosesNestedDialogsFirst()
{
    QWidget window;
    window.show();
    auto outer = new QDialog(&window);
    auto inner = new QDialog(outer);
    outer->setWindowModality(Qt::WindowModal);
    inner->setWindowModality(Qt::ApplicationModal);
    outer->show();
    inner->show();
    QStringList order;
    connect(outer, &QDialog::rejected, this, [&order] { order.append(QStringLiteral("outer")); });
    connect(inner, &QDialog::rejected, this, [&order] { order.append(QStringLiteral("inner")); });
    CloseOpenDialogs(&window);
    QCOMPARE(order, (QStringList{QStringLiteral("inner"), QStringLiteral("outer")}));
}

void MainWindowTest::FooterLinkHeights()
{
    QWidget window;
    auto button = new QPushButton(QStringLiteral("阅读"), &window);
    MakeFooterReadingLink(button, 0);
    MakeFooterReadingLink(button, 0);
    QCOMPARE(button->findChildren<FooterReading::ButtonStyle *>().size(), 1);
    QVERIFY(button->minimumHeight() >= 22);
    QVERIFY(button->styleSheet().contains(QStringLiteral("font-size:13px;font-weight:504")));
    window.setProperty("windowReadabilityFactor", 1.5);
    FooterReading::RefreshLinks(&window);
    QVERIFY(button->minimumHeight() >= 33);
    QVERIFY(button->styleSheet().contains(QStringLiteral("font-size:20px")));

    auto capped = new QPushButton(QStringLiteral("阅读"), &window);
    capped->setMaximumHeight(20);
    MakeFooterReadingLink(capped, 1);
    QCOMPARE(capped->maximumHeight(), capped->minimumHeight());
    QVERIFY(capped->maximumHeight() > 20);
    QCOMPARE(button->maximumHeight(), QWIDGETSIZE_MAX);
}

void MainWindowTest::FooterRowWraps()
{
    QWidget host;
    auto row = new FooterReading::Row(&host);
    row->setSpacing(12);
    row->setContentsMargins(0, 0, 0, 0);
    QList<QPushButton *> links;
    for (int i = 0; i < 4; ++i) {
        auto link = new QPushButton(&host);
        link->setFixedSize(100, 24);
        row->addWidget(link);
        links.append(link);
    }
    QCOMPARE(row->heightForWidth(250), 2 * 24 + 12);   // two links per line
    links[1]->hide();   // a hidden link takes no place
    links[2]->hide();
    QCOMPARE(row->heightForWidth(250), 24);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
