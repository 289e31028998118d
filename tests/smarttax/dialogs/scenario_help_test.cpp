#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/dialogs/scenario_help_dialog.h"
#include "smarttax/dialogs/scenario_help_page.h"
#include "smarttax/dialogs/smarttax_data.h"
#include "smarttax/engine/scenario_catalogue.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using smarttax::ScenarioField;
using smarttax::SmartTaxScenario;

Q_DECLARE_METATYPE(ScenarioField)

namespace {

ScenarioField Field(const QString &key, int kind, double minimum = 0, double maximum = 0, bool whole = false)
{
    ScenarioField field;
    field.key = key;
    field.label = key;
    field.kind = kind;
    field.minimum = minimum;
    field.maximum = maximum;
    field.wholeNumber = whole;
    return field;
}

SmartTaxScenario Scenario(const QString &id, const QString &source, int fieldCount = 2)
{
    SmartTaxScenario scenario;
    scenario.id = id;
    scenario.title = QStringLiteral("标题%2");
    scenario.description = QStringLiteral("说明%3");
    scenario.basis = QStringLiteral("口径");
    scenario.source = source;
    for (int i = 0; i < fieldCount; ++i)
        scenario.fields.append(Field(QStringLiteral("f%1").arg(i), smarttax::FieldKind::Amount));
    return scenario;
}

} // namespace

class ScenarioHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void FieldBlock_data();
    void FieldBlock();
    void PageSections();
    void LegacyKey_data();
    void LegacyKey();
    void CarriedNotes();
    void ShippedNotes();
    void DialogLifecycle();

private:
    void Publish(const QByteArray &bytes, bool valid);

    QTemporaryDir m_dir;
};

void ScenarioHelpTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void ScenarioHelpTest::cleanup()
{
    PublishedContentRegistry::Instance().entries.clear();
}

void ScenarioHelpTest::Publish(const QByteArray &bytes, bool valid)
{
    const QString path = m_dir.filePath(QStringLiteral("source-help.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QJsonObject item = AddPublishedItem(PublishedContentRegistry::Instance(), QStringLiteral("source-help"), bytes,
                                        m_dir.filePath(QStringLiteral("content")));
    if (!valid)
        PublishedContentRegistry::Instance().entries[QStringLiteral("source-help")].insert(QStringLiteral("sha256"),
                                                                                          QStringLiteral("00"));
}

void ScenarioHelpTest::FieldBlock_data()
{
    QTest::addColumn<ScenarioField>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole number range") << Field("n", smarttax::FieldKind::Number, 0, 100, true)
                                        << "<h3><a name='p-n'></a>n</h3><p>数值范围：0 至 100，须为整数。</p>";
    QTest::newRow("large maximum in full") << Field("n", smarttax::FieldKind::Number, 0.5, 1e9)
                                           << "<h3><a name='p-n'></a>n</h3><p>数值范围：0.5 至 1000000000。</p>";
    ScenarioField choice = Field("c", smarttax::FieldKind::Choice);
    choice.options = QStringList{"是", "否"};
    QTest::newRow("choice") << choice << "<h3><a name='p-c'></a>c</h3><p>可选项：是；否</p>";
    QTest::newRow("choice without options") << Field("c", smarttax::FieldKind::Choice)
                                            << "<h3><a name='p-c'></a>c</h3><p>可选项：</p>";
    QTest::newRow("date") << Field("d", smarttax::FieldKind::Date)
                          << "<h3><a name='p-d'></a>d</h3><p>按页面日期控件选择有效日期。</p>";
    ScenarioField escaped = Field("a", smarttax::FieldKind::Amount);
    escaped.label = QStringLiteral("收入<含税>&");
    escaped.help = QStringLiteral("第一行\n第二行 <b>");
    QTest::newRow("escaped label, two-line hint")
        << escaped
        << "<h3><a name='p-a'></a>收入&lt;含税&gt;&amp;</h3><p>金额字段。主工作区以当前显示的元/万元为准，"
           "独立对话框固定为元；导入表金额固定为元。无金额请明确填写 0。</p><p>第一行<br>第二行 &lt;b&gt;</p>";
}

void ScenarioHelpTest::FieldBlock()
{
    QFETCH(ScenarioField, field);
    QFETCH(QString, expected);
    QCOMPARE(FieldHelpHtml(field, QStringLiteral("p-")), expected);
}

void ScenarioHelpTest::PageSections()
{
    SmartTaxScenario scenario = Scenario("s", "");
    QString html = ScenarioHelpHtml(scenario);
    QVERIFY(html.startsWith(QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'><body>"
                                           "<h2>标题%2 · 操作与计税帮助</h2>")));   // filled once
    QVERIFY(html.contains(QStringLiteral("<p>说明%3</p>")));
    QVERIFY(html.contains(QStringLiteral("<a name='field-f1'>")));
    QVERIFY(!html.contains(QStringLiteral("表格列")));
    QVERIFY(!html.contains(QStringLiteral("record-")));
    QVERIFY(html.endsWith(QStringLiteral("<h3><a name='original'></a>补充说明</h3><p>请参考上方的计算范围和字段说明。</p>"
                                         "</body></html>")));

    scenario.extraFields.append(Field("amount", smarttax::FieldKind::Amount));
    html = ScenarioHelpHtml(scenario);
    QVERIFY(html.contains(QStringLiteral("<h3>表格列</h3><p>按本页模板导入，金额固定为元。")));
    QVERIFY(html.indexOf(QStringLiteral("<a name='record-amount'>")) > html.indexOf(QStringLiteral("表格列")));
}

void ScenarioHelpTest::LegacyKey_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("key");

    QTest::newRow("routine of an earlier dialog") << "a" << "qgscsdlg::on_pushButton_gz_clicked / func::GetGZGS"
                                                  << "qgscsdlg";
    QTest::newRow("first q-word, not a bare q") << "a" << "cwtjgq::GenerateReport / qgqsjdlg::on_pushButton_assess_clicked"
                                                << "qgqsjdlg";
    QTest::newRow("labour without such a word") << "labor" << "func::GetLW" << "qlwbcdlg";
    QTest::newRow("none") << "other" << "func::GetLW" << "";
    QTest::newRow("upper-case Q is no key") << "other" << "Qgkdlg::run" << "";
}

void ScenarioHelpTest::LegacyKey()
{
    QFETCH(QString, id);
    QFETCH(QString, source);
    QFETCH(QString, key);
    QCOMPARE(LegacyHelpKey(Scenario(id, source)), key);
}

void ScenarioHelpTest::CarriedNotes()
{
    Publish(R"({"qgscsdlg": ["第一条\n续行", 5, "<第三条>"], "qgqsjdlg": {}})", true);
    QString html = ScenarioHelpHtml(Scenario("s", "qgscsdlg::x"));
    QVERIFY(html.endsWith(QStringLiteral("<p>以下说明仅供参考，填写时请以上述计算范围和本页输入要求为准。</p>"
                                         "<p>第一条<br>续行</p><p></p><p>&lt;第三条&gt;</p></body></html>")));
    // A key held as something other than an array, and a key not held.
    QVERIFY(ScenarioHelpHtml(Scenario("s", "qgqsjdlg::x")).contains(QStringLiteral("请参考上方的计算范围和字段说明。")));
    QVERIFY(ScenarioHelpHtml(Scenario("s", "qzzzdlg::x")).contains(QStringLiteral("请参考上方的计算范围和字段说明。")));

    // A published item that fails verification gives no notes, silently.
    Publish(R"({"qgscsdlg": ["第一条"]})", false);
    QVERIFY(ScenarioHelpHtml(Scenario("s", "qgscsdlg::x")).contains(QStringLiteral("请参考上方的计算范围和字段说明。")));
    Publish("[1, 2]", true);
    QVERIFY(ScenarioHelpHtml(Scenario("s", "qgscsdlg::x")).contains(QStringLiteral("请参考上方的计算范围和字段说明。")));
}

void ScenarioHelpTest::ShippedNotes()
{
    InitSmartTaxData();
    QFile file(QStringLiteral(":/smart-tax/source-help.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject notes = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(notes.size(), 37);
    int texts = 0;
    for (auto it = notes.begin(); it != notes.end(); ++it) {
        QVERIFY2(it.key().startsWith(QLatin1Char('q')) && it.key().endsWith(QLatin1String("dlg")), qPrintable(it.key()));
        for (const QJsonValue &note : it.value().toArray()) {
            QVERIFY(note.isString() && !note.toString().isEmpty());
            ++texts;
        }
    }
    QCOMPARE(texts, 421);
    QCOMPARE(notes.value("qgzplchdlg").toArray(),
        QJsonArray{QStringLiteral("建议只针对高管、股东以及具备忠诚度的高薪员工做筹划，\n给普通员工做筹划，容易引起不必要的误会和纠纷")});
    QCOMPARE(notes.value("qgzzcdlg").toArray(), QJsonArray{QStringLiteral("点击刷新以下示意动画")});

    const QString salary = ScenarioHelpHtml(Scenario("salary", "qgscsdlg::on_pushButton_gz_clicked / func::GetGZGS"));
    const QString supplement = salary.mid(salary.indexOf(QStringLiteral("<a name='original'>")));
    QCOMPARE(supplement.count(QStringLiteral("<p>")), 1 + 18);
    QCOMPARE(notes.value("qgscsdlg").toArray().size(), 18);
    QVERIFY(ScenarioHelpHtml(Scenario("labor", "func::GetLW")).contains(QStringLiteral("劳务报酬所得是个人独立从事")));
    QVERIFY(ScenarioHelpHtml(Scenario("equity", "cwtjgq::GenerateReport / qgqsjdlg::on_pushButton_assess_clicked"))
                .contains(QStringLiteral("<p>请参考上方的计算范围和字段说明。</p>")));

    // The closure entry's routine names only pick its notes; the page never shows them.
    for (const SmartTaxScenario &scenario : smarttax::OwnScenarioCatalogue()) {
        if (scenario.id != QLatin1String("company-closure"))
            continue;
        QCOMPARE(LegacyHelpKey(scenario), QStringLiteral("qzxnewdlg"));
        const QString page = ScenarioHelpHtml(scenario);
        const QString closure = page.mid(page.indexOf(QStringLiteral("<a name='original'>")));
        QCOMPARE(closure.count(QStringLiteral("<p>")), 1 + notes.value("qzxnewdlg").toArray().size());
        QVERIFY(!page.contains(QStringLiteral("cwtjzx")) && !page.contains(QStringLiteral("GenerateReport")));
        return;
    }
    QFAIL("no company-closure entry");
}

void ScenarioHelpTest::DialogLifecycle()
{
    QWidget owner;
    SmartTaxScenario scenario = Scenario("bonus", "", 60);
    QPointer<ScenarioHelpDialog> dialog = new ScenarioHelpDialog(scenario, &owner);
    QCOMPARE(dialog->objectName(), QStringLiteral("scenarioHelp_bonus"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("标题%2 · 帮助"));
    QTextBrowser *text = dialog->findChild<QTextBrowser *>("scenarioHelpText");
    QVERIFY(text);
    QVERIFY(dialog->isWindow());

    ShowHelpDialog(dialog, QStringLiteral("field-f50"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QScrollBar *bar = text->verticalScrollBar();
    QTRY_VERIFY(bar->value() > 0);
    const int atField = bar->value();
    ShowHelpDialog(dialog, QStringLiteral("workflow"));
    QTRY_VERIFY(bar->value() < atField);
    bar->setValue(atField);
    ShowHelpDialog(dialog, QString());
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), atField);   // an empty anchor keeps the place

    dialog->findChild<QPushButton *>("scenarioHelpCopy")->click();
    QCOMPARE(QApplication::clipboard()->text(), text->toPlainText());
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("操作与计税帮助")));

    // Returning to the form hides the page; the same dialog shows again.
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QVERIFY(dialog && dialog->isHidden());
    ShowHelpDialog(dialog, QStringLiteral("basis"));
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(ScenarioHelpTest)
#include "scenario_help_test.moc"
