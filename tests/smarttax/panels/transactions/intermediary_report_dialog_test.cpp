#include "smarttax/panels/transactions/intermediary_report_dialog.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using IntermediaryUi::ReportDialog;

namespace {

QString PngDataUrl(const QColor &colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QString Report()
{
    QString rows;
    for (int i = 0; i < 80; ++i)
        rows += QStringLiteral("<p style='font-size:14px;'>第%1段 居间费 说明文字</p>").arg(i);
    return QStringLiteral("<html><head><title>r</title></head><body><h1>居间费报告</h1><img src='%1'/><img src='%2'/>%3"
                          "<p>末尾关键词</p></body></html>")
        .arg(PngDataUrl(Qt::red), QStringLiteral("data:image/png;base64,bm90IGEgcG5n"), rows);
}

QPushButton *Button(ReportDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

}   // namespace

class IntermediaryReportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsAndCounts();
    void fontSteps();
    void contrastLeavesTheExportAlone();
    void exportNames_data();
    void exportNames();
    void exportFailure();
    void searchWrapsOnce();
    void returnInSearchOnlySearches();
    void printsToPdf();
    void closingDestroys();
};

void IntermediaryReportDialogTest::buildsAndCounts()
{
    const QString report = Report();
    ReportDialog dialog(report);
    QCOMPARE(dialog.objectName(), QStringLiteral("intermediaryReportDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("居间费结果报告"));
    QCOMPARE(dialog.size(), QSize(950, 710));
    QCOMPARE(dialog.html, report);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("intermediaryReportWordCount"))->text(),
             QStringLiteral("字数：%1").arg(dialog.body->toPlainText().size()));
    const QVariant image = dialog.body->document()->resource(
        QTextDocument::ImageResource, QUrl(PngDataUrl(Qt::red), QUrl::TolerantMode));
    QCOMPARE(image.value<QImage>().size(), QSize(8, 6));
    QCOMPARE(image.value<QImage>().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(Button(dialog, "intermediaryReportSmaller")->text(), QStringLiteral("A\u2212"));
}

void IntermediaryReportDialogTest::fontSteps()
{
    ReportDialog dialog(Report());
    dialog.show();
    QPushButton *smaller = Button(dialog, "intermediaryReportSmaller");
    QPushButton *larger = Button(dialog, "intermediaryReportLarger");
    smaller->click();
    smaller->click();
    QCOMPARE(dialog.fontPixels, 12);
    smaller->click();
    QCOMPARE(dialog.fontPixels, 12);
    QVERIFY(dialog.body->toHtml().contains(QStringLiteral("font-size:12px;")));
    for (int i = 0; i < 12; ++i)
        larger->click();
    QCOMPARE(dialog.fontPixels, 22);

    // The scroll position survives a render.
    QScrollBar *bar = dialog.body->verticalScrollBar();
    QVERIFY(bar->maximum() > 50);
    bar->setValue(50);
    smaller->click();
    QCOMPARE(bar->value(), 50);
}

void IntermediaryReportDialogTest::contrastLeavesTheExportAlone()
{
    const QString report = Report();
    ReportDialog dialog(report);
    QPushButton *contrast = Button(dialog, "intermediaryReportContrast");
    contrast->click();
    QVERIFY(dialog.highContrast);
    QCOMPARE(contrast->text(), QStringLiteral("标准对比度"));
    QVERIFY(dialog.body->toHtml().contains(QStringLiteral("#edf5ff"), Qt::CaseInsensitive));
    QTemporaryDir folder;
    QString error;
    QVERIFY(dialog.WriteHtml(folder.filePath(QStringLiteral("r.html")), &error));
    QFile saved(folder.filePath(QStringLiteral("r.html")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), report);
    contrast->click();
    QCOMPARE(contrast->text(), QStringLiteral("高对比度"));
}

void IntermediaryReportDialogTest::exportNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("upper-case ending kept") << QStringLiteral("报告.HTML") << QStringLiteral("报告.HTML");
    QTest::newRow("ending added") << QStringLiteral("报告") << QStringLiteral("报告.html");
    QTest::newRow("other ending") << QStringLiteral("报告.htm") << QStringLiteral("报告.htm.html");
}

void IntermediaryReportDialogTest::exportNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    ReportDialog dialog(QStringLiteral("<p>x</p>"));
    QTemporaryDir folder;
    QVERIFY(dialog.WriteHtml(folder.filePath(chosen), nullptr));
    QVERIFY(QFileInfo::exists(folder.filePath(written)));
}

void IntermediaryReportDialogTest::exportFailure()
{
    ReportDialog dialog(QStringLiteral("<p>x</p>"));
    QTemporaryDir folder;
    QString error;
    QVERIFY(!dialog.WriteHtml(folder.filePath(QStringLiteral("missing/r.html")), &error));
    QVERIFY(!error.isEmpty());
}

void IntermediaryReportDialogTest::searchWrapsOnce()
{
    ReportDialog dialog(Report());
    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("intermediaryReportSearch"));
    search->setText(QStringLiteral("第3段"));
    Button(dialog, "intermediaryReportFindNext")->click();
    QCOMPARE(dialog.body->textCursor().selectedText(), QStringLiteral("第3段"));
    dialog.body->moveCursor(QTextCursor::End);
    QTest::keyClick(search, Qt::Key_Return);   // found again after the wrap
    QCOMPARE(dialog.body->textCursor().selectedText(), QStringLiteral("第3段"));

    search->setText(QStringLiteral("没有的词"));
    dialog.body->moveCursor(QTextCursor::End);
    dialog.FindNext();
    QVERIFY(!dialog.body->textCursor().hasSelection());
    QCOMPARE(dialog.body->textCursor().position(), 0);
    search->clear();
    dialog.body->moveCursor(QTextCursor::End);
    dialog.FindNext();
    QVERIFY(dialog.body->textCursor().position() > 0);
}

// Return in the search field moves one match on, also once a toolbar
// button has been clicked (no button takes Return as the default).
void IntermediaryReportDialogTest::returnInSearchOnlySearches()
{
    ReportDialog dialog(Report());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("intermediaryReportSearch"));
    search->setText(QStringLiteral("居间费 说明"));
    QTest::mouseClick(Button(dialog, "intermediaryReportFindNext"), Qt::LeftButton);
    const int next = dialog.body->document()->find(search->text(), dialog.body->textCursor()).position();
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(dialog.body->textCursor().position(), next);
    QTest::mouseClick(Button(dialog, "intermediaryReportContrast"), Qt::LeftButton);
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(dialog.highContrast);
}

void IntermediaryReportDialogTest::printsToPdf()
{
    ReportDialog dialog(Report());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    dialog.PrintTo(&printer);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Eighty paragraphs do not fit on one page.
    const int pages = bytes.count("/Type /Page") - bytes.count("/Type /Pages");
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
}

void IntermediaryReportDialogTest::closingDestroys()
{
    QPointer<ReportDialog> dialog = new ReportDialog(QStringLiteral("<p>x</p>"));
    dialog->show();
    Button(*dialog, "intermediaryReportClose")->click();
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(IntermediaryReportDialogTest)
#include "intermediary_report_dialog_test.moc"
