#include "invoices/panels/invoice_processing_vavorari_panel.h"
#include "vavorari/vavorari_workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The invoice import panel on the invoice page of the analysis workspace:
// its callbacks drive the file slots and the import preview fills it.
class VavorariWorkspaceInvoicePanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void RefusedSuffixKeepsTheSlot();
    void ChosenFileNamesTheSide();
    void PreviewFillsTheTables();
    void DuplicateWarningAsksFirst_data();
    void DuplicateWarningAsksFirst();

private:
    static ModuleDescriptor Invoices();

    QTemporaryDir m_dir;
    QScrollArea *m_area = nullptr;
    VavorariWorkspace *m_workspace = nullptr;
    InvoiceProcessingVavorariPanel *m_panel = nullptr;
};

ModuleDescriptor VavorariWorkspaceInvoicePanelTest::Invoices()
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

void VavorariWorkspaceInvoicePanelTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    QCoreApplication::setOrganizationName(QStringLiteral("qrx-test"));
    QCoreApplication::setApplicationName(QStringLiteral("vavorari-invoice-panel"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
}

void VavorariWorkspaceInvoicePanelTest::init()
{
    m_area = new QScrollArea;
    m_workspace = new VavorariWorkspace(Invoices(), m_area);
    m_area->setWidgetResizable(true);
    m_area->setWidget(m_workspace);
    m_area->resize(1100, 800);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
    m_panel = m_workspace->findChild<InvoiceProcessingVavorariPanel *>();
    QVERIFY(m_panel);
    QVERIFY(m_panel->fileChosen);
    QVERIFY(m_panel->cleared);
}

void VavorariWorkspaceInvoicePanelTest::cleanup()
{
    delete m_area;
    m_area = nullptr;
}

void VavorariWorkspaceInvoicePanelTest::RefusedSuffixKeepsTheSlot()
{
    QSignalSpy imports(m_workspace, &VavorariWorkspace::InvoiceImportRequested);
    m_panel->fileChosen(0, m_dir.filePath(QStringLiteral("发票.csv")));
    m_panel->fileChosen(0, QString());
    QCOMPARE(imports.count(), 0);
    QCOMPARE(m_panel->fileLabel[0]->text(), QStringLiteral("尚未选择文件"));
    QVERIFY(!m_panel->clearButton[0]->isEnabled());
}

void VavorariWorkspaceInvoicePanelTest::ChosenFileNamesTheSide()
{
    QSignalSpy imports(m_workspace, &VavorariWorkspace::InvoiceImportRequested);
    const QString path = m_dir.filePath(QStringLiteral("销项.XLSX"));
    m_panel->fileChosen(1, path);
    QCOMPARE(imports.count(), 1);
    QCOMPARE(imports.last().at(1).toStringList(), (QStringList {QString(), path}));
    QCOMPARE(m_panel->fileLabel[1]->text(), QStringLiteral("销项.XLSX"));
    QCOMPARE(m_panel->fileLabel[1]->toolTip(), path);
    QCOMPARE(m_panel->clearButton[1]->toolTip(), path);
    QVERIFY(m_panel->clearButton[1]->isEnabled());
    QVERIFY(!m_panel->clearButton[0]->isEnabled());

    m_panel->clearButton[1]->click();
    QCOMPARE(m_panel->fileLabel[1]->text(), QStringLiteral("尚未选择文件"));
    QVERIFY(!m_panel->clearButton[1]->isEnabled());
    QCOMPARE(imports.count(), 1);   // with no file left there is nothing to import
}

void VavorariWorkspaceInvoicePanelTest::PreviewFillsTheTables()
{
    QSignalSpy imports(m_workspace, &VavorariWorkspace::InvoiceImportRequested);
    const QString path = m_dir.filePath(QStringLiteral("进项.xlsx"));
    m_panel->fileChosen(0, path);
    QCOMPARE(imports.count(), 1);
    InvoicePreviewData preview;
    preview.purchaseCount = 1500;
    preview.purchaseRows << QStringList {"1",  "00012345", "上海供货有限公司", "2024-01-05",     "服务器", "1000.00",
                                         "13", "130.00",   "1130.00",          "增值税专用发票", "正常",   "张三"}
                         << QStringList {"2", "00012346"};
    m_workspace->SetInvoiceImportResult(imports.last().at(0).toULongLong(), true, QStringLiteral("进项发票已读取"),
                                        preview);
    QTableWidget *purchase = m_panel->detailsTable[0];
    QCOMPARE(purchase->rowCount(), 2);
    QCOMPARE(purchase->item(0, 2)->text(), QStringLiteral("上海供货有限公司"));
    QCOMPARE(purchase->item(0, 2)->toolTip(), QStringLiteral("上海供货有限公司"));
    QCOMPARE(purchase->item(1, 11)->text(), QString());
    QCOMPARE(m_panel->countLabel[0]->text(), QStringLiteral("共 1500 条记录 · 仅预览前 2 条，报告保留完整数据"));
    QCOMPARE(m_panel->countLabel[1]->text(), QStringLiteral("共 0 条记录"));
    QCOMPARE(m_panel->detailsTable[1]->rowCount(), 0);

    // A new choice on that side empties its rows until the new import answers.
    m_panel->fileChosen(0, m_dir.filePath(QStringLiteral("另一份进项.xls")));
    QCOMPARE(purchase->rowCount(), 0);
    QCOMPARE(m_panel->countLabel[0]->text(), QStringLiteral("共 0 条记录"));
}

void VavorariWorkspaceInvoicePanelTest::DuplicateWarningAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("generations");
    QTest::newRow("back to review") << "返回核对" << 0;
    QTest::newRow("go on") << "继续生成" << 1;
}

void VavorariWorkspaceInvoicePanelTest::DuplicateWarningAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, generations);
    QSignalSpy validations(m_workspace, &VavorariWorkspace::ValidationRequested);
    QSignalSpy generated(m_workspace, &VavorariWorkspace::GenerationRequested);
    auto *industry = m_workspace->findChild<QComboBox *>(QStringLiteral("invoiceIndustrySelect"));
    industry->setCurrentIndex(industry->findData(QStringLiteral("manufacturing")));
    m_panel->fileChosen(0, m_dir.filePath(QStringLiteral("进项.xlsx")));
    QVERIFY(!validations.isEmpty());
    const qulonglong id = validations.last().at(1).toULongLong();
    InvoicePreviewData preview;
    preview.summary = QStringLiteral("进项有 2 行发票明细疑似重复。");
    m_workspace->SetInvoicePreview(id, preview);
    m_workspace->SetValidationResult(id, true, QString());
    auto *generate = m_workspace->findChild<QPushButton *>(QStringLiteral("primaryButton"));
    QVERIFY(generate->isEnabled());
    QString asked;
    QTimer::singleShot(0, this, [&] {
        auto *box = m_workspace->findChild<QMessageBox *>(QStringLiteral("invoiceReviewConfirmation"));
        QVERIFY(box);
        asked = box->text();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == answer)
                button->click();
    });
    generate->click();
    QCOMPARE(asked, preview.summary);
    QCOMPARE(generated.count(), generations);
}

QTEST_MAIN(VavorariWorkspaceInvoicePanelTest)
#include "vavorari_workspace_invoice_panel_test.moc"
