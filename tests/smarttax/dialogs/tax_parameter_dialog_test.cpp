#include "smarttax/dialogs/tax_parameter_dialog.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/message_box_answer.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

class TaxParameterDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void Filling();
    void Answers_data();
    void Answers();
    void CopiesTheAnswer();
    void AnswerPageEscapesAndFillsOnce();
    void SourceOpensInTheBrowser();
};

namespace {

struct Parts {
    QComboBox *id;
    QComboBox *region;
    QDateEdit *date;
    QTextBrowser *result;
};

Parts Find(TaxParameterDialog &dialog)
{
    return {dialog.findChild<QComboBox *>("parameterId"), dialog.findChild<QComboBox *>("parameterRegion"),
        dialog.findChild<QDateEdit *>("parameterDate"), dialog.findChild<QTextBrowser *>("parameterResult")};
}

// Where the first link of the answer stands in the browser's viewport.
QPoint FirstLink(QTextBrowser *browser, QString *href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            *href = fragment.charFormat().anchorHref();
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + 1);
            return browser->cursorRect(cursor).center();
        }
    }
    return QPoint(-1, -1);
}

} // namespace

void TaxParameterDialogTest::Filling()
{
    TaxParameterDialog dialog;
    const Parts parts = Find(dialog);
    QVERIFY(parts.id && parts.region && parts.date && parts.result);
    QCOMPARE(dialog.objectName(), QStringLiteral("taxParameterDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("参数与适用依据查询"));
    QCOMPARE(parts.id->count(), 14);   // one entry per id, in catalogue order
    QCOMPARE(parts.id->itemText(0), QStringLiteral("子女教育定额"));
    QCOMPARE(parts.id->itemData(0).toString(), QStringLiteral("childEducation"));
    QCOMPARE(parts.region->count(), 2);
    QCOMPARE(parts.region->itemText(0), QStringLiteral("全国"));
    QCOMPARE(parts.region->itemText(1), QStringLiteral("上海"));
    QVERIFY(parts.region->isEditable());
    QCOMPARE(parts.date->date(), QDate::currentDate());
    QCOMPARE(parts.date->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(parts.date->maximumDate(), QDate(2100, 12, 31));
    QVERIFY(dialog.findChild<QPushButton *>("parameterCopy"));
}

void TaxParameterDialogTest::Answers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("expected");

    const QString notFound = QStringLiteral("未收录该项目在此地区、此日期的可用版本。");
    QTest::newRow("old standard") << "childEducation" << "全国" << QDate(2022, 12, 31)
                                  << QStringList{"1000.00 元/月", "政策终止日：2022-12-31", "国发〔2018〕41号"};
    QTest::newRow("current standard") << "childEducation" << "全国" << QDate(2023, 1, 1)
                                      << QStringList{"2000.00 元/月", "政策终止日：来源未列终止日期",
                                             "已收录覆盖至：2026-09-22", "核查日期：2026-09-22"};
    QTest::newRow("beyond the check") << "childEducation" << "全国" << QDate(2026, 9, 23) << QStringList{notFound};
    QTest::newRow("typed region trimmed") << "socialMin" << "  上海 " << QDate(2025, 7, 1)
                                          << QStringList{"7460.00 元/月", "地区：上海"};
    QTest::newRow("typed region not matched") << "socialMin" << "上海市" << QDate(2025, 7, 1) << QStringList{notFound};
}

void TaxParameterDialogTest::Answers()
{
    QFETCH(QString, id);
    QFETCH(QString, region);
    QFETCH(QDate, date);
    QFETCH(QStringList, expected);

    TaxParameterDialog dialog;
    const Parts parts = Find(dialog);
    parts.id->setCurrentIndex(parts.id->findData(id));
    parts.region->setEditText(region);   // updates while typing
    parts.date->setDate(date);
    const QString text = parts.result->toPlainText();
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(text));
}

void TaxParameterDialogTest::CopiesTheAnswer()
{
    TaxParameterDialog dialog;
    const Parts parts = Find(dialog);
    parts.date->setDate(QDate(2024, 3, 1));
    dialog.findChild<QPushButton *>("parameterCopy")->click();
    QCOMPARE(QApplication::clipboard()->text(), parts.result->toPlainText());
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("2000.00 元/月")));
}

void TaxParameterDialogTest::AnswerPageEscapesAndFillsOnce()
{
    smarttax::TaxParameterRecord record;
    record.label = QStringLiteral("A<b>&%3");
    record.value = 12.5;
    record.unit = QStringLiteral("元/月");
    record.region = QStringLiteral("全国");
    record.conditions = QStringLiteral("见 %10");
    record.sourceTitle = QStringLiteral("T");
    record.sourceUrl = QStringLiteral("https://www.gov.cn/a?x=1&y=2");
    record.effectiveFrom = QDate(2020, 1, 1);
    record.coveredThrough = QDate(2020, 12, 31);
    record.checkedOn = QDate(2021, 1, 1);
    const QString html = TaxParameterAnswerHtml(record);
    QVERIFY2(html.startsWith(QStringLiteral("<h2>A&lt;b&gt;&amp;%3</h2><p><b>12.50 元/月</b></p>")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<p>见 %10</p>")));
    QVERIFY(html.contains(QStringLiteral("<a href='https://www.gov.cn/a?x=1&amp;y=2'>T</a><br>https://www.gov.cn/a?x=1&amp;y=2")));
    QVERIFY(html.contains(QStringLiteral("政策终止日：来源未列终止日期")));
}

// The source's link goes to an xdg-open first on PATH; where that finds no
// browser, a warning names the address.
void TaxParameterDialogTest::SourceOpensInTheBrowser()
{
    QTemporaryDir folder;
    DesktopOpener desktop;
    QVERIFY(desktop.Install(folder.path()));
    TaxParameterDialog dialog;
    const Parts parts = Find(dialog);
    parts.date->setDate(QDate(2024, 3, 1));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString href;
    const QPoint link = FirstLink(parts.result, &href);
    QVERIFY2(href.startsWith(QStringLiteral("https://")), qPrintable(href));
    MessageBoxAnswer warning;
    warning.Arm(&dialog);
    QTest::mouseClick(parts.result->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(desktop.Opened(), QList<QUrl> {QUrl(href)});
    QCoreApplication::processEvents();
    QCOMPARE(warning.text, QString());
    QCOMPARE(parts.result->toPlainText().contains(QStringLiteral("2000.00 元/月")), true);   // the answer stays

    desktop.Fail(true);
    warning.Arm(&dialog);
    QTest::mouseClick(parts.result->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(desktop.Opened().size(), 2);
    QCOMPARE(warning.title, QStringLiteral("无法打开链接"));
    QCOMPARE(warning.text, QStringLiteral("未能打开官方依据，请检查默认浏览器设置。\n") + QUrl(href).toString());
}

QTEST_MAIN(TaxParameterDialogTest)
#include "tax_parameter_dialog_test.moc"
