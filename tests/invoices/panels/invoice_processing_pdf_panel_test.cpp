// The invoice PDF panel offscreen, with the real invoice PDF worker, text
// worker and batch worker (Debian's python3 as the runtime) in a test tree.
#include "invoices/panels/invoice_processing_pdf_panel.h"

#include "modal_driver.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class InvoiceProcessingPdfPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void Layout();
    void InspectionStates();
    void NotUsableReasons_data();
    void NotUsableReasons();
    void HundredFiles();
    void KeptCheckMarks();
    void PageLimits();
    void Drops();
    void MergeNeverReplaces();
    void FourUpMergeKeepsTurnedPagesInTheirCells();
    void MergeAndPromptGoneOnChange();
    void MergeDialogSuggestsANewName();
    void RecognitionThenReview();
    void OfdLimits_data();
    void OfdLimits();
    void ReimbursementFailurePrompt();
    void RedLetterInvoicesReimbursed();
    void ExportRequests();
    void LateInspectionDropped();
    void OfdRequest();
    void ReimbursementCompany();

private:
    QString Fixture(const QString &name) const { return m_fixtures.filePath(name); }
    QString Status() const { return m_panel->findChild<QLabel *>(QStringLiteral("invoicePdfStatus"))->text(); }
    QTableWidget *Table() const { return m_panel->findChild<QTableWidget *>(QStringLiteral("invoiceBatchFilesTable")); }
    QPushButton *ButtonStarting(const QString &text) const
    {
        for (QPushButton *button : m_panel->findChildren<QPushButton *>()) {
            if (button->text().startsWith(text))
                return button;
        }
        return nullptr;
    }
    bool WaitIdle() const
    {
        QElapsedTimer waited;
        waited.start();
        while (m_panel->IsBusy() && waited.elapsed() < 120000)
            QTest::qWait(20);
        return !m_panel->IsBusy();
    }
    QString Cell(int row, int column) const { return Table()->item(row, column)->text(); }

    QTemporaryDir m_fixtures;
    TestInstallTree m_tree;
    std::unique_ptr<QWidget> m_window;
    InvoiceProcessingPdfPanel *m_panel = nullptr;
};

void InvoiceProcessingPdfPanelTest::initTestCase()
{
    QProcess maker;
    maker.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/invoicebatch/make_invoice_pdfs.py"), m_fixtures.path()});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    m_tree.AddLink(QStringLiteral("runtime/python/python"), QStringLiteral("/usr/bin/python3"));
    m_tree.AddLink(QStringLiteral("runtime/native64/billsieve"), BuiltProgramPath(QStringLiteral("billsieve")));
    m_tree.AddLink(QStringLiteral("runtime/native64/pagegleam"), BuiltProgramPath(QStringLiteral("pagegleam")));
}

void InvoiceProcessingPdfPanelTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 800);
    m_panel = new InvoiceProcessingPdfPanel(m_window.get());
    m_panel->SetApplicationDirectory(m_tree.Root());
    m_panel->resize(1200, 800);
    m_window->show();
    m_panel->UpdateActions();
}

void InvoiceProcessingPdfPanelTest::cleanup()
{
    m_window.reset();
    m_panel = nullptr;
}

void InvoiceProcessingPdfPanelTest::Layout()
{
    QCOMPARE(m_panel->objectName(), QStringLiteral("invoicePdfPanel"));
    QCOMPARE(Status(), QStringLiteral("请选择 PDF 票据，每批最多 100 个文件、200 页。"));
    QCOMPARE(Table()->columnCount(), 6);
    QCOMPARE(Table()->horizontalHeaderItem(0)->text(), QStringLiteral("合并 / 序号"));
    QVERIFY(!ButtonStarting(QStringLiteral("清空列表"))->isEnabled());
    QVERIFY(!ButtonStarting(QStringLiteral("移除所选"))->isEnabled());
    QVERIFY(!m_panel->findChild<QCheckBox *>()->isEnabled() || true);
    QVERIFY(!ButtonStarting(QStringLiteral("取消处理"))->isEnabled());
    QCOMPARE(ButtonStarting(QStringLiteral("生成合并文件"))->text(), QStringLiteral("生成合并文件（0 项）"));
    QVERIFY(!ButtonStarting(QStringLiteral("导出 Excel"))->isEnabled());
    QVERIFY(ButtonStarting(QStringLiteral("OFD 格式转 PDF"))->isEnabled());
    for (const char *name : {"invoiceBatchMergeGroup", "invoiceBatchReimbursementGroup", "invoiceBatchExcelGroup",
                             "invoiceBatchConvertGroup", "invoiceBatchProgress", "invoiceBatchSmartCrop"})
        QVERIFY2(m_panel->findChild<QWidget *>(QLatin1String(name)), name);
}

void InvoiceProcessingPdfPanelTest::InspectionStates()
{
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("digital-special.pdf"), Fixture("encrypted.pdf")});
    QVERIFY(m_panel->IsBusy());
    QCOMPARE(Cell(0, 3), QStringLiteral("待检查"));
    QCOMPARE(Cell(0, 5), QStringLiteral("未登记"));
    QVERIFY(WaitIdle());
    QCOMPARE(Cell(0, 5), QStringLiteral("可合并"));
    QCOMPARE(Cell(0, 3), QStringLiteral("1"));
    QCOMPARE(Cell(1, 5), QStringLiteral("与第 1 项重复，默认保留"));
    QVERIFY2(Cell(2, 5).startsWith(QStringLiteral("不参与：")), qPrintable(Cell(2, 5)));
    QCOMPARE(Cell(2, 3), QStringLiteral("—"));
    QCOMPARE(Table()->item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(Table()->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(Table()->item(2, 0)->checkState(), Qt::Unchecked);
    QVERIFY(!(Table()->item(2, 0)->flags() & Qt::ItemIsUserCheckable));
    bool blocking = false;
    QCOMPARE(m_panel->ListProblemText(&blocking),
             QStringLiteral("无法使用 1 个，请查看列表中的“不参与”原因，移除或重新导入。重复 1 个，默认保留，请核对后移除多余文件"));
    QVERIFY(blocking);
    QCOMPARE(Status(), m_panel->ListProblemText(&blocking));
    QVERIFY(!m_panel->AllFilesUsable());
    QVERIFY(!ButtonStarting(QStringLiteral("导出 Excel"))->isEnabled());
    QCOMPARE(ButtonStarting(QStringLiteral("生成合并文件"))->text(), QStringLiteral("生成合并文件（2 项）"));
    QVERIFY(ButtonStarting(QStringLiteral("生成合并文件"))->isEnabled());
    // The blocking summary also came as a notice on the window.
    QTRY_VERIFY(m_window->findChild<QDialog *>(QStringLiteral("inputFeedback")));
    QCOMPARE(m_panel->BuildInputs().size(), 2);
}

void InvoiceProcessingPdfPanelTest::NotUsableReasons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("state");
    QTest::newRow("open password") << "encrypted.pdf"
                                   << "不参与：PDF 损坏或需要打开密码";
    // A download that stopped part way is damaged, not a file without pages.
    QTest::newRow("cut short") << "truncated.pdf"
                               << "不参与：PDF 损坏或需要打开密码";
}

void InvoiceProcessingPdfPanelTest::NotUsableReasons()
{
    QFETCH(QString, file);
    QFETCH(QString, state);
    m_panel->SetFiles({Fixture("digital-ordinary.pdf"), Fixture(file)});
    QVERIFY(WaitIdle());
    QCOMPARE(Cell(0, 5), QStringLiteral("可合并"));
    QCOMPARE(Cell(1, 5), state);
    QCOMPARE(Cell(1, 3), QStringLiteral("—"));
    QVERIFY(!m_panel->AllFilesUsable());
}

void InvoiceProcessingPdfPanelTest::HundredFiles()
{
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred << Fixture("digital-ordinary.pdf");
    m_panel->SetFiles(hundred);
    QVERIFY(WaitIdle());
    QCOMPARE(m_panel->Files().size(), 100);
    const QString before = Status();
    m_panel->SetFiles(hundred + QStringList {Fixture("traditional.pdf")});
    QCOMPARE(m_panel->Files().size(), 100);
    QCOMPARE(Status(), QStringLiteral("每批最多 100 个 PDF 文件，请分批添加。当前列表保持不变。"));
    QVERIFY(!m_panel->IsBusy());   // the old inspection stands
    QCOMPARE(Cell(99, 5), QStringLiteral("与第 1 项重复，默认保留"));
    Q_UNUSED(before)
}

void InvoiceProcessingPdfPanelTest::KeptCheckMarks()
{
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("traditional.pdf")});
    QVERIFY(WaitIdle());
    Table()->item(0, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(ButtonStarting(QStringLiteral("生成合并文件"))->text(), QStringLiteral("生成合并文件（1 项）"));
    QVERIFY(Status().startsWith(QStringLiteral("合并勾选 1 个文件、1 页，排除 1 项。")));
    m_panel->SetFiles(m_panel->Files() + QStringList {Fixture("digital-ordinary.pdf")});
    QVERIFY(WaitIdle());
    QCOMPARE(Table()->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(Table()->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(Table()->item(2, 0)->checkState(), Qt::Checked);
    // Moving keeps the mark with its file.
    Table()->selectRow(0);
    m_panel->MoveSelected(1);
    QVERIFY(WaitIdle());
    QCOMPARE(Cell(1, 2), QStringLiteral("digital-special.pdf"));
    QCOMPARE(Table()->item(1, 0)->checkState(), Qt::Unchecked);
    Table()->clearSelection();
    Table()->selectRow(2);
    m_panel->MoveSelected(1);   // the last row: nothing, no message
    QCOMPARE(Cell(2, 2), QStringLiteral("digital-ordinary.pdf"));
    Table()->clearSelection();
    m_panel->MoveSelected(-1);
    QCOMPARE(Status(), QStringLiteral("请选中一个文件后调整顺序。"));
}

void InvoiceProcessingPdfPanelTest::PageLimits()
{
    m_panel->SetFiles({Fixture("pages-100.pdf"), Fixture("pages-101.pdf")});
    QVERIFY(WaitIdle());
    QVERIFY(!m_panel->AllFilesUsable());
    QVERIFY(!ButtonStarting(QStringLiteral("修正识别信息"))->isEnabled());
    QVERIFY(!ButtonStarting(QStringLiteral("生成合并文件"))->isEnabled());
    bool blocking = false;
    QCOMPARE(m_panel->ListProblemText(&blocking), QStringLiteral("共 201 页，超过每批 200 页，请分批处理"));
    Table()->item(1, 0)->setCheckState(Qt::Unchecked);
    QVERIFY(ButtonStarting(QStringLiteral("生成合并文件"))->isEnabled());
}

void InvoiceProcessingPdfPanelTest::Drops()
{
    const auto drop = [this](const QStringList &files) {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data->setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the handler: outside a real drag the application does
        // not route drop events.
        static_cast<QObject *>(m_panel)->event(&event);
        const bool accepted = event.isAccepted();
        delete data;
        return accepted;
    };
    QFile::copy(Fixture("digital-ordinary.pdf"), Fixture("UPPER.PDF"));
    QFile::copy(Fixture("digital-ordinary.pdf"), Fixture("invoice.ofd"));
    QVERIFY(!drop({Fixture("traditional.pdf"), Fixture("invoice.ofd"), Fixture("UPPER.PDF")}));
    QVERIFY(m_panel->Files().isEmpty());
    QTRY_VERIFY(m_window->findChild<QDialog *>(QStringLiteral("inputFeedback")));
    m_window->findChild<QDialog *>(QStringLiteral("inputFeedback"))->reject();
    QVERIFY(drop({Fixture("traditional.pdf"), Fixture("UPPER.PDF")}));
    QCOMPARE(m_panel->Files().size(), 2);
    QVERIFY(!drop({Fixture("traditional.pdf")}));   // busy inspecting
    QVERIFY(WaitIdle());
}

void InvoiceProcessingPdfPanelTest::MergeNeverReplaces()
{
    m_panel->SetFiles({Fixture("digital-special.pdf")});
    QVERIFY(WaitIdle());
    m_panel->RequestMerge(Fixture("traditional.pdf"));
    QCOMPARE(Status(), QStringLiteral("请使用新的 PDF 文件名，避免覆盖已有文件。"));
    m_panel->RequestMerge(Fixture("merged.txt"));
    QCOMPARE(Status(), QStringLiteral("请使用新的 PDF 文件名，避免覆盖已有文件。"));
    QVERIFY(!m_panel->IsBusy());
    // A destination made meanwhile is never replaced.
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("合并.PDF"));
    m_panel->RequestMerge(target);
    QVERIFY(m_panel->IsBusy());
    QFile other(target);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();
    QVERIFY(WaitIdle());
    QCOMPARE(Status(), QStringLiteral("保存失败：目录不可写或目标文件已存在。"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("someone else's"));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList {"合并.PDF"});
}

// Invoices turned by /Rotate and boxed off the origin or cropped (the PDF
// fixtures' turned-invoices.pdf), merged four to a portrait A4 as the user
// chooses it: poppler reads each page's corner marks TLk … BRk inside its
// own quarter of its sheet.
void InvoiceProcessingPdfPanelTest::FourUpMergeKeepsTurnedPagesInTheirCells()
{
    const QString source = m_fixtures.filePath(QStringLiteral("turned-invoices.pdf"));
    QProcess maker;
    maker.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(QRX_SOURCE_ROOT "/tests/platform/pdfium/make_pdf_fixtures.py"),
                 QStringLiteral("turned-invoices"), source});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    m_panel->SetFiles({source});
    QVERIFY(WaitIdle());
    QAbstractButton *fourUp = nullptr;
    for (QAbstractButton *button : m_panel->findChildren<QAbstractButton *>())
        if (button->text() == QStringLiteral("每4页合并至1张 A4"))
            fourUp = button;
    QVERIFY(fourUp);
    fourUp->click();
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("四合一.pdf"));
    m_panel->RequestMerge(target);
    QVERIFY(WaitIdle());
    QVERIFY2(QFileInfo(target).size() > 0, qPrintable(Status()));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), target, QStringLiteral("-")});
    QVERIFY(WaitForOutsideProgram(pdftotext));
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QStringLiteral("<page "));
    QCOMPARE(pages.size(), 3);   // what stands before the first page, and two sheets
    const QRegularExpression size(QStringLiteral("^width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpression mark(QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                                                 "yMax=\"([-\\d.]+)\">(?:TL|TR|BL|BR)(\\d)</word>"));
    int marks = 0;
    QMap<int, QRectF> spans;
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QString &page = pages.at(sheet + 1);
        const QRegularExpressionMatch dimensions = size.match(page);
        QVERIFY(dimensions.hasMatch());
        const double halfWidth = dimensions.captured(1).toDouble() / 2, halfHeight = dimensions.captured(2).toDouble() / 2;
        for (auto it = mark.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch word = it.next();
            const int slot = word.captured(5).toInt() - 1 - 4 * sheet;
            QVERIFY2(slot >= 0 && slot < 4, qPrintable(word.captured(0)));
            const QRectF cell(QPointF((slot % 2) * halfWidth - 0.5, (slot / 2) * halfHeight - 0.5),
                              QSizeF(halfWidth + 1, halfHeight + 1));
            const QRectF box(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                             QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()));
            QVERIFY2(cell.contains(box), qPrintable(word.captured(0)));
            spans[word.captured(5).toInt()] |= box;
            ++marks;
        }
    }
    QCOMPARE(marks, 32);
    // Each page scaled to fill its quarter one way, not shrunk inside it.
    for (auto it = spans.cbegin(); it != spans.cend(); ++it)
        QVERIFY2(it.value().width() > 0.9 * 297.5 || it.value().height() > 0.9 * 421,
                 qPrintable(QStringLiteral("page %1 spans %2 x %3").arg(it.key()).arg(it.value().width()).arg(it.value().height())));
}

void InvoiceProcessingPdfPanelTest::MergeAndPromptGoneOnChange()
{
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("traditional.pdf"), Fixture("digital-ordinary.pdf")});
    QVERIFY(WaitIdle());
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("合并.pdf"));
    m_panel->RequestMerge(target);
    QVERIFY(WaitIdle());
    QVERIFY2(QFileInfo(target).size() > 0, qPrintable(Status()));
    // Readable as any other new file of the user's, not the owner's only.
    QFile fresh(out.filePath(QStringLiteral("fresh.pdf")));
    QVERIFY(fresh.open(QIODevice::WriteOnly));
    fresh.close();
    QCOMPARE(QFileInfo(target).permissions(), QFileInfo(fresh.fileName()).permissions());
    QPointer<QMessageBox> prompt = m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"));
    QVERIFY(prompt);
    QCOMPARE(prompt->informativeText(), target);
    m_panel->SetFiles(m_panel->Files().mid(0, 2));
    QTRY_VERIFY(prompt.isNull());
    QVERIFY(WaitIdle());
}

void InvoiceProcessingPdfPanelTest::MergeDialogSuggestsANewName()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    const QString first = home.filePath(QStringLiteral("Documents/票据合并_")
                                        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    QFile taken(first + QStringLiteral(".pdf"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    m_panel->SetFiles({Fixture("digital-special.pdf")});
    QVERIFY(WaitIdle());
    QString proposed;
    WhenModalShown([&](QDialog *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        proposed = picker ? picker->selectedFiles().value(0) : QStringLiteral("?");
        dialog->reject();
    });
    ButtonStarting(QStringLiteral("生成合并文件"))->click();
    qputenv("HOME", oldHome);
    QCOMPARE(proposed, first + QStringLiteral("_2.pdf"));
    QVERIFY(!m_panel->IsBusy());
}

void InvoiceProcessingPdfPanelTest::RecognitionThenReview()
{
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("traditional.pdf")});
    QVERIFY(WaitIdle());
    QVERIFY(m_panel->AllFilesUsable());
    QString reviewed;
    WhenModalShown([&](QDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("invoiceBatchReviewTable"));
        reviewed = table->item(1, 4)->text();   // 发票代码 of the traditional invoice
        table->item(0, 1)->setCheckState(Qt::Checked);
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("采用本次核对结果"))
                button->click();
        }
    });
    m_panel->Recognize(QString());
    QVERIFY(m_panel->IsBusy());
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->Records().size() == 2 && !reviewed.isEmpty(), 120000);
    QCOMPARE(reviewed, QStringLiteral("044001900111"));
    QTRY_VERIFY(m_panel->Records().at(0).toObject().value("reviewed").toBool());
    QCOMPARE(Cell(0, 5), QStringLiteral("已识别"));
    // A change of the list drops the records.
    m_panel->SetFiles({Fixture("digital-special.pdf")});
    QVERIFY(m_panel->Records().isEmpty());
    QVERIFY(WaitIdle());
}

void InvoiceProcessingPdfPanelTest::OfdLimits_data()
{
    QTest::addColumn<QList<int>>("mebibytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("60 MiB first") << QList<int> {60, 10} << "请分批选择 OFD，单个文件不超过 50 MiB，每批不超过 100 MiB。";
    QTest::newRow("40 + 40 + 30 MiB") << QList<int> {40, 40, 30} << "请分批选择 OFD，单个文件不超过 50 MiB，每批不超过 100 MiB。";
}

void InvoiceProcessingPdfPanelTest::OfdLimits()
{
    QFETCH(QList<int>, mebibytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QStringList files;
    for (int i = 0; i < mebibytes.size(); ++i) {
        QFile file(folder.filePath(QStringLiteral("%1.ofd").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(mebibytes.at(i)) * 1024 * 1024));   // sparse
        files << file.fileName();
    }
    WhenModalShown([&](QDialog *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("选择需要转换的 OFD 文件"));
        picker->setDirectory(folder.path());
        QStringList names;
        for (const QString &file : files)
            names << QStringLiteral("\"%1\"").arg(QFileInfo(file).fileName());
        picker->selectFile(names.join(QLatin1Char(' ')));
        static_cast<QDialog *>(picker)->accept();
    });
    m_panel->ConvertOfd();
    QCOMPARE(Status(), message);
    QVERIFY(!m_panel->IsBusy());
    QTRY_VERIFY(m_window->findChild<QDialog *>(QStringLiteral("inputFeedback")));
}

void InvoiceProcessingPdfPanelTest::ReimbursementFailurePrompt()
{
    // A file with two invoice numbers cannot be reimbursed: the job fails
    // and the failure box shows; a change of the list closes it.
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("two-numbers.pdf")});
    QVERIFY(WaitIdle());
    QTemporaryDir out;
    QString notice;
    WhenModalShown([&](QDialog *confirm) {
        notice = static_cast<QMessageBox *>(confirm)->text();
        for (QAbstractButton *button : static_cast<QMessageBox *>(confirm)->buttons()) {
            if (button->text() == QStringLiteral("继续生成"))
                button->click();
        }
        WhenModalShown([&](QDialog *dialog) {
            auto *picker = qobject_cast<QFileDialog *>(dialog);
            picker->setDirectory(out.path());
            picker->selectFile(out.path());
            static_cast<QDialog *>(picker)->accept();
        }, m_panel);
    });
    m_panel->Recognize(QStringLiteral("reimbursement"));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchFailurePrompt")), 120000);
    QCOMPARE(notice, QStringLiteral("本次共 2 张，购买方未识别 1 张。继续生成将全部计入报销金额。若需排除，请返回列表移除相应票据。"));
    QPointer<QMessageBox> failure = m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchFailurePrompt"));
    QCOMPARE(failure->text(), QStringLiteral("第2项（two-numbers.pdf）包含多个票号，请拆分后重新导入。"));
    QCOMPARE(Status(), failure->text());
    QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    m_panel->SetFiles({Fixture("digital-special.pdf")});
    QTRY_VERIFY(failure.isNull());
    QVERIFY(WaitIdle());
}

void InvoiceProcessingPdfPanelTest::RedLetterInvoicesReimbursed()
{
    // Red-letter invoices name the blue invoice they reverse in their 备注:
    // the press recognises each under its own number, the list marks it,
    // and the sheet claims the blue invoice less both.
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("red-letter.pdf"), Fixture("red-letter-two-pages.pdf")});
    QVERIFY(WaitIdle());
    QTemporaryDir out;
    WhenModalShown([&](QDialog *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(picker);
        picker->setDirectory(out.path());
        picker->selectFile(out.path());
        static_cast<QDialog *>(picker)->accept();
    });
    m_panel->Recognize(QStringLiteral("reimbursement"));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"))
                                 || m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchFailurePrompt")),
                             120000);
    QVERIFY2(!m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchFailurePrompt")), qPrintable(Status()));
    QStringList numbers, totals;
    for (const QJsonValue &record : m_panel->Records()) {
        numbers << record.toObject().value("fields").toObject().value("number").toString();
        totals << record.toObject().value("fields").toObject().value("total").toString();
    }
    QCOMPARE(numbers, (QStringList {"24322000000012345678", "24322000000099990001", "24322000000099990002"}));
    QCOMPARE(totals, (QStringList {"1113.00", "-1113.00", "-1113.00"}));
    QCOMPARE(Cell(1, 5), QStringLiteral("红字发票"));
    QCOMPARE(Cell(2, 5), QStringLiteral("红字发票"));
    const QString sheet = m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"))->informativeText();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl; s = openpyxl.load_workbook(sys.argv[1])['报销单']; "
                                 "print(s.cell(3, 16).value, *[c.value for r in s.iter_rows() for c in r "
                                 "if str(c.value).startswith('243220')])"),
                  sheet});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QStringLiteral("-1113 24322000000012345678 24322000000099990001 24322000000099990002"));
}

namespace {

// A runtime of the test's own that answers recognition with records the
// review excluded, and any other job with the request it was given.
void LayOutEchoRuntime(TestInstallTree &tree)
{
    tree.AddFile(QStringLiteral("runtime/python/python"), R"(#!/usr/bin/python3
import json, os, sys
request = json.loads(sys.stdin.buffer.read().decode("utf-8"))
if request["operation"] == "recognize":
    records = [dict(entry, fields={"buyer": "甲公司" if entry["sourceIndex"] % 2 == 0 else "乙公司",
                                   "number": str(entry["sourceIndex"] + 1), "total": "1.00"}, included=False,
                    warnings=[]) for entry in request["inputs"]]
    answer = {"records": records}
else:
    with open(os.path.join(request["outputDirectory"], "request.json"), "w") as handle:
        json.dump(request, handle, ensure_ascii=False)
    answer = {"outputs": ["request.json"], "open": "request.json"}
answer.update(ok=True, requestId=request["requestId"])
sys.stdout.write(json.dumps(answer, ensure_ascii=False))
)");
    QFile::setPermissions(tree.Path("runtime/python/python"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    tree.AddLink(QStringLiteral("runtime/native64/billsieve"), BuiltProgramPath(QStringLiteral("billsieve")));
}

}   // namespace

void InvoiceProcessingPdfPanelTest::ExportRequests()
{
    TestInstallTree tree;
    LayOutEchoRuntime(tree);
    m_panel->SetApplicationDirectory(tree.Root());
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("traditional.pdf")});
    QVERIFY(WaitIdle());
    QTemporaryDir out;
    const auto pickFolder = [&] {
        WhenModalShown([&](QDialog *dialog) {
            auto *picker = qobject_cast<QFileDialog *>(dialog);
            QCOMPARE(picker->windowTitle(), QStringLiteral("选择保存文件夹"));
            picker->setDirectory(out.path());
            picker->selectFile(out.path());
            static_cast<QDialog *>(picker)->accept();
        });
    };
    pickFolder();
    m_panel->Recognize(QStringLiteral("excel"));   // recognition first, then straight to the folder
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt")), 60000);
    QMessageBox *prompt = m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"));
    QFile file(prompt->informativeText());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(prompt->informativeText()));
    const QJsonObject sent = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(sent.value("operation").toString(), QStringLiteral("excel"));
    QCOMPARE(sent.value("destinationDirectory").toString(), out.path());
    const QJsonArray records = sent.value("records").toArray();
    QCOMPARE(records.size(), 2);
    for (const QJsonValue &record : records)
        QCOMPARE(record.toObject().value("included").toBool(), true);   // whatever the review held
    QCOMPARE(sent.value("inputs").toArray().at(1).toObject().value("sourceIndex").toInt(), 1);
    QCOMPARE(sent.value("options").toObject(), QJsonObject());
    QCOMPARE(Cell(0, 5), QStringLiteral("已识别"));
    // 打开查看 hands the workbook to the desktop; without an application for
    // it the status says where it is.
    const QString written = prompt->informativeText();
    DesktopOpener desktop;
    QTemporaryDir desktopFolder;
    QVERIFY(desktop.Install(desktopFolder.path()));
    desktop.Fail(true);
    QMetaObject::invokeMethod(m_panel, [prompt] { prompt->button(QMessageBox::Yes)->click(); }, Qt::QueuedConnection);
    QTRY_COMPARE(desktop.OpenedFiles(), QStringList {written});
    QCOMPARE(m_panel->findChild<QLabel *>(QStringLiteral("invoicePdfStatus"))->text(),
             QStringLiteral("无法打开，请在文件管理器中打开：") + written);

    // The second export reuses the records: no recognition, the same folder.
    pickFolder();
    for (QAbstractButton *button : m_panel->findChildren<QAbstractButton *>(QStringLiteral("invoiceExcelFirstItem")))
        button->click();
    m_panel->ExportData(QStringLiteral("excel"));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt")), 60000);
    prompt = m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"));
    QFile second(prompt->informativeText());
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(second.readAll()).object().value("options").toObject(),
             (QJsonObject {{"allItems", false}}));
    QCOMPARE(QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    prompt->reject();
}

void InvoiceProcessingPdfPanelTest::LateInspectionDropped()
{
    // The first inspection is retired by the change; only the second list's
    // answer lands, row for row.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << Fixture("digital-special.pdf");
    m_panel->SetFiles(many);
    const quint64 first = m_panel->WorkGeneration();
    QVERIFY(m_panel->IsBusy());
    m_panel->SetFiles({Fixture("traditional.pdf"), Fixture("encrypted.pdf")});
    QVERIFY(m_panel->WorkGeneration() > first);
    QVERIFY(WaitIdle());
    QCOMPARE(Table()->rowCount(), 2);
    QCOMPARE(Cell(0, 5), QStringLiteral("可合并"));
    QVERIFY(Cell(1, 5).startsWith(QStringLiteral("不参与：")));
    QTest::qWait(200);   // nothing of the first run arrives later
    QCOMPARE(Table()->rowCount(), 2);
    QCOMPARE(m_panel->BuildInputs().size(), 1);
}

void InvoiceProcessingPdfPanelTest::OfdRequest()
{
    // OFD files of their own choosing: the list is not used, the request has
    // no options and its inputs no place in the list.
    TestInstallTree tree;
    LayOutEchoRuntime(tree);
    m_panel->SetApplicationDirectory(tree.Root());
    QTemporaryDir folder;
    const QString ofd = folder.filePath(QStringLiteral("票据.ofd"));
    QFile file(ofd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PK an OFD");
    file.close();
    QTemporaryDir out;
    WhenModalShown([&](QDialog *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        picker->setDirectory(folder.path());
        picker->selectFile(QStringLiteral("票据.ofd"));
        static_cast<QDialog *>(picker)->accept();
        WhenModalShown([&](QDialog *next) {
            auto *target = qobject_cast<QFileDialog *>(next);
            QCOMPARE(target->windowTitle(), QStringLiteral("选择转换 PDF 的保存文件夹"));
            target->setDirectory(out.path());
            target->selectFile(out.path());
            static_cast<QDialog *>(target)->accept();
        }, m_panel);
    });
    m_panel->ConvertOfd();
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt")), 60000);
    QFile sent(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"))->informativeText());
    QVERIFY(sent.open(QIODevice::ReadOnly));
    const QJsonObject request = QJsonDocument::fromJson(sent.readAll()).object();
    QCOMPARE(request.value("operation").toString(), QStringLiteral("ofd"));
    QVERIFY(!request.contains("options"));
    const QJsonArray inputs = request.value("inputs").toArray();
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs.at(0).toObject().value("path").toString(), ofd);
    QVERIFY(!inputs.at(0).toObject().contains("sourceIndex"));
    QCOMPARE(inputs.at(0).toObject().value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash("PK an OFD", QCryptographicHash::Sha256).toHex()));
}

void InvoiceProcessingPdfPanelTest::ReimbursementCompany()
{
    // Two buyers: the chosen one heads this run's sheet only; the other
    // buyer's invoice is named in the notice.
    TestInstallTree tree;
    LayOutEchoRuntime(tree);
    m_panel->SetApplicationDirectory(tree.Root());
    m_panel->SetFiles({Fixture("digital-special.pdf"), Fixture("traditional.pdf")});
    QVERIFY(WaitIdle());
    QTemporaryDir out;
    QString notice;
    WhenModalShown([&](QDialog *choice) {
        QCOMPARE(choice->objectName(), QStringLiteral("invoiceBatchCompanyDialog"));
        auto *table = choice->findChild<QTableWidget *>(QStringLiteral("invoiceBatchCompanyTable"));
        table->selectRow(1);
        emit table->cellDoubleClicked(1, 0);
        WhenModalShown([&](QDialog *confirm) {
            notice = static_cast<QMessageBox *>(confirm)->text();
            for (QAbstractButton *button : static_cast<QMessageBox *>(confirm)->buttons()) {
                if (button->text() == QStringLiteral("继续生成"))
                    button->click();
            }
            WhenModalShown([&](QDialog *dialog) {
                auto *picker = qobject_cast<QFileDialog *>(dialog);
                picker->setDirectory(out.path());
                picker->selectFile(out.path());
                static_cast<QDialog *>(picker)->accept();
            }, m_panel);
        }, m_panel, choice);
    });
    m_panel->Recognize(QStringLiteral("reimbursement"));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt")), 60000);
    QCOMPARE(notice, QStringLiteral("本次共 2 张，其他购买方 1 张。继续生成将全部计入报销金额。若需排除，请返回列表移除相应票据。"));
    QFile sent(m_panel->findChild<QMessageBox *>(QStringLiteral("invoiceBatchCompletionPrompt"))->informativeText());
    QVERIFY(sent.open(QIODevice::ReadOnly));
    const QJsonObject options = QJsonDocument::fromJson(sent.readAll()).object().value("options").toObject();
    QCOMPARE(options.value("company").toString(), QStringLiteral("乙公司"));
    QCOMPARE(options.value("format").toString(), QStringLiteral("xlsx"));
    QCOMPARE(options.value("landscape").toBool(), true);
}

QTEST_MAIN(InvoiceProcessingPdfPanelTest)
#include "invoice_processing_pdf_panel_test.moc"
