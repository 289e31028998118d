// The record section of a page with extra fields, built on a form of the
// test's own: the header row over the result view, the table and the order
// of its buttons.

#include "smarttax/workspace/record_section.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

SmartTaxScenario TwoColumnScenario()
{
    SmartTaxScenario scenario;
    scenario.id = QStringLiteral("test-records");
    ScenarioField wage;
    wage.key = QStringLiteral("wage");
    wage.label = QStringLiteral("月工资");
    ScenarioField kind;
    kind.key = QStringLiteral("kind");
    kind.label = QStringLiteral("人员类型");
    kind.kind = FieldKind::Choice;
    scenario.extraFields = {wage, kind};
    return scenario;
}

// The form of a page, with the result view still in its own pane.
struct Form {
    QWidget page;
    QWidget *form = new QWidget(&page);
    QVBoxLayout *formLayout = new QVBoxLayout(form);
    QWidget *resultPane = new QWidget(&page);
    QTextBrowser *result = new QTextBrowser(resultPane);
};

QStringList ObjectNames(QLayout *layout)
{
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        names << (item->widget() ? item->widget()->objectName() : QStringLiteral("<stretch>"));
    }
    return names;
}

}   // namespace

class RecordSectionTest : public QObject
{
    Q_OBJECT

private slots:
    void HeaderResultAndTable_data();
    void HeaderResultAndTable();
    void ButtonsFollowTheTableInOrder();
};

void RecordSectionTest::HeaderResultAndTable_data()
{
    QTest::addColumn<QJsonObject>("presentation");
    QTest::addColumn<QString>("resultTitle");
    QTest::addColumn<QString>("recordTitle");
    const QJsonObject titled {
        {QStringLiteral("resultTitle"), QStringLiteral("本人测算结果")},
        {QStringLiteral("recordColumns"), QJsonObject {{QStringLiteral("title"), QStringLiteral("各月明细")}}}};
    QTest::newRow("titles from the presentation")
        << titled << QStringLiteral("本人测算结果") << QStringLiteral("各月明细");
    QTest::newRow("no presentation entry") << QJsonObject() << QStringLiteral("计算结果") << QString();
}

void RecordSectionTest::HeaderResultAndTable()
{
    QFETCH(QJsonObject, presentation);
    QFETCH(QString, resultTitle);
    QFETCH(QString, recordTitle);
    Form page;
    const RecordSection section =
        PlaceRecordSection(TwoColumnScenario(), presentation, page.form, page.formLayout, page.result);

    // Header row, then the result view, then the records.
    QCOMPARE(page.formLayout->count(), 3);
    QWidget *header = page.formLayout->itemAt(0)->widget();
    QCOMPARE(page.formLayout->itemAt(1)->widget(), page.result);
    QWidget *records = page.formLayout->itemAt(2)->widget();
    QVERIFY(header && records);

    auto headerLayout = qobject_cast<QHBoxLayout *>(header->layout());
    QVERIFY(headerLayout);
    QCOMPARE(headerLayout->contentsMargins(), QMargins());
    QCOMPARE(headerLayout->count(), 2);
    auto title = qobject_cast<QLabel *>(headerLayout->itemAt(0)->widget());
    QVERIFY(title);
    QCOMPARE(title->objectName(), QStringLiteral("smartTaxGroupTitle"));
    QCOMPARE(title->text(), resultTitle);
    QCOMPARE(headerLayout->stretch(0), 1);
    QCOMPARE(headerLayout->itemAt(1)->widget(), section.resultMenu);
    QCOMPARE(section.resultMenu->objectName(), QStringLiteral("smartTaxRecordResultMenu"));
    QCOMPARE(section.resultMenu->text(), QStringLiteral("测算单操作"));

    QCOMPARE(page.result->parentWidget(), page.form);
    QCOMPARE(page.result->minimumHeight(), 55);
    QCOMPARE(page.result->maximumHeight(), 55);
    QVERIFY(!page.result->isHidden());

    auto recordsLayout = qobject_cast<QVBoxLayout *>(records->layout());
    QVERIFY(recordsLayout);
    QCOMPARE(recordsLayout->contentsMargins(), QMargins());
    QCOMPARE(recordsLayout->spacing(), 4);
    auto recordsTitle = qobject_cast<QLabel *>(recordsLayout->itemAt(0)->widget());
    QVERIFY(recordsTitle);
    QCOMPARE(recordsTitle->text(), recordTitle);
    QTableWidget *table = section.table;
    QCOMPARE(recordsLayout->itemAt(1)->widget(), table);
    QCOMPARE(table->objectName(), QStringLiteral("smartTaxRecords"));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 3);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers,
             (QStringList {QStringLiteral("月工资"), QStringLiteral("人员类型"), QStringLiteral("名称（选填）")}));
    QCOMPARE(table->minimumHeight(), 120);
    QCOMPARE(table->maximumHeight(), 120);
    QCOMPARE(table->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(table->horizontalHeader()->minimumSectionSize(), 40);
    for (int c = 0; c < table->columnCount(); ++c)
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(c), QHeaderView::Stretch);
    QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void RecordSectionTest::ButtonsFollowTheTableInOrder()
{
    Form page;
    const RecordSection section =
        PlaceRecordSection(TwoColumnScenario(), QJsonObject(), page.form, page.formLayout, page.result);
    QLayout *records = page.formLayout->itemAt(2)->widget()->layout();
    QCOMPARE(records->count(), 3);
    QLayout *row = records->itemAt(2)->layout();
    QVERIFY(row);
    QCOMPARE(ObjectNames(row),
             (QStringList {QStringLiteral("smartTaxAddRecord"), QStringLiteral("smartTaxRemoveRecord"),
                           QStringLiteral("smartTaxRecordHelp"), QStringLiteral("smartTaxRecordPrevious"),
                           QStringLiteral("smartTaxRecordPage"), QStringLiteral("smartTaxRecordNext"),
                           QStringLiteral("smartTaxTemplate"), QStringLiteral("smartTaxImport"),
                           QStringLiteral("<stretch>")}));
    QCOMPARE(section.add->text(), QStringLiteral("添加人员"));
    QCOMPARE(section.remove->text(), QStringLiteral("删除选中行"));
    QCOMPARE(section.help->text(), QStringLiteral("表格填写帮助"));
    QCOMPARE(section.pager.previous->text(), QStringLiteral("上一页"));
    QCOMPARE(section.pager.next->text(), QStringLiteral("下一页"));
    QCOMPARE(section.pager.templateButton->text(), QStringLiteral("下载表格模板"));
    QCOMPARE(section.pager.import->text(), QStringLiteral("导入 Excel / CSV"));
    QCOMPARE(section.pager.import->toolTip(), QStringLiteral("导入金额固定为元；支持本页模板及批量工资、减资模板。"));
}

QTEST_MAIN(RecordSectionTest)
#include "record_section_test.moc"
