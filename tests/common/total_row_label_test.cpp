#include "common/total_row_label.h"

#include <QtTest>

// The rule the payroll imports and the payslip sheet share for rows that
// name nobody.
class TotalRowLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void Label_data();
    void Label();
    void Kinds_data();
    void Kinds();
    void Summaries_data();
    void Summaries();
    void SignerWords_data();
    void SignerWords();
    void Row_data();
    void Row();
};

void TotalRowLabelTest::Label_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("label");
    QTest::newRow("合计") << QStringLiteral("合计") << true;
    QTest::newRow("spaced, colon") << QStringLiteral("合 计：") << true;
    QTest::newRow("footer and who signed") << QStringLiteral("复核：王五") << true;
    // Only a label that opens the cell counts.
    QTest::newRow("a name ending in 复核") << QStringLiteral("张复核") << false;
    QTest::newRow("a note ending in 审核 and a colon") << QStringLiteral("待审核：") << false;
    QTest::newRow("a name ending in 合计") << QStringLiteral("王合计") << false;
    // A subtotal written after what it sums: a department, a workshop, a
    // figure; a name that ends in no such word stays a name.
    QTest::newRow("a department's subtotal") << QStringLiteral("财务部小计") << true;
    QTest::newRow("a workshop's subtotal, spaced") << QStringLiteral("生产一车间 合计") << true;
    QTest::newRow("a branch's total") << QStringLiteral("合肥分公司合计：") << true;
    QTest::newRow("a figure's total") << QStringLiteral("金额合计：") << true;
    QTest::newRow("the total's figure") << QStringLiteral("价税合计：156,100.00") << true;
    QTest::newRow("a name of a department") << QStringLiteral("财务部") << false;
    // The one table of labels the invoice lists read too: sums of a scope
    // or a period, and every signer's word.
    QTest::newRow("本页合计") << QStringLiteral("本页合计") << true;
    QTest::newRow("累计") << QStringLiteral("累计") << true;
    QTest::newRow("a quarter's sum") << QStringLiteral("一季度合计") << true;
    QTest::newRow("a span of months") << QStringLiteral("1-3月合计") << true;
    QTest::newRow("a year's span of months") << QStringLiteral("2024年1-3月合计") << true;
    QTest::newRow("财务负责人 and who signed") << QStringLiteral("财务负责人：王强") << true;
    QTest::newRow("制单人 alone") << QStringLiteral("制单人：") << true;
    QTest::newRow("full-width spaces in a footer") << QStringLiteral("审\u3000核：李娜") << true;
    QTest::newRow("a note of 审核") << QStringLiteral("审核意见") << false;
    QTest::newRow("a span without its word") << QStringLiteral("1-3月") << false;
    QTest::newRow("a thirteenth month") << QStringLiteral("13月合计") << false;
    // The words under which books and lists are signed, each alone where a
    // signer's word stands alone, and before whoever signed.
    for (const char *word : {"制表", "制表人", "制单", "制单人", "编制人", "填表人", "填报人", "审核", "审核人", "复核",
                             "复核人", "审批", "审批人", "批准", "批准人", "核准", "记账", "记账人", "经办人", "经手人",
                             "财务负责人", "财务主管", "财务经理", "会计主管", "主管会计", "主管会计工作负责人",
                             "会计机构负责人", "单位负责人", "部门负责人", "企业负责人", "负责人", "法定代表人",
                             "出纳员", "会计员", "收款人"}) {
        const QString signer = QString::fromUtf8(word);
        QTest::newRow(qPrintable(signer + QStringLiteral(" alone"))) << signer << true;
        QTest::newRow(qPrintable(signer + QStringLiteral(" and who signed"))) << signer + QStringLiteral("：王芳") << true;
    }
    // Words that sign only before a colon: alone they are a post, a
    // department or a column's title.
    for (const char *word : {"出纳", "会计", "主管", "编制", "财务", "开票人", "收款", "领款人", "签收人", "签字",
                             "验收人", "保管员", "审核意见", "复核意见", "审批意见"}) {
        const QString signer = QString::fromUtf8(word);
        QTest::newRow(qPrintable(signer + QStringLiteral(" and who signed"))) << signer + QStringLiteral("：王芳") << true;
        QTest::newRow(qPrintable(signer + QStringLiteral(" and a colon"))) << signer + QStringLiteral("：") << true;
        if (signer != QStringLiteral("审核意见"))
            QTest::newRow(qPrintable(signer + QStringLiteral(" alone"))) << signer << false;
    }
    // The dates of signing: labelled, or a day alone.
    for (const char *word : {"制表日期", "编制日期", "制单日期", "填报日期", "审核日期", "打印日期", "报送日期", "日期"})
        QTest::newRow(word) << QString::fromUtf8(word) + QStringLiteral("：2024-04-03") << true;
    QTest::newRow("a day alone") << QStringLiteral("2024年4月3日") << true;
    QTest::newRow("a day alone, dashed") << QStringLiteral("2024-04-03") << true;
    QTest::newRow("a day alone, dotted") << QStringLiteral("2024.4.3") << true;
    QTest::newRow("a day that never was") << QStringLiteral("2024年13月3日") << false;
    QTest::newRow("a month alone") << QStringLiteral("2024年4月") << false;
    QTest::newRow("a remark under the table") << QStringLiteral("备注：本月社保按2024年度基数扣缴") << true;
    QTest::newRow("a note under the table") << QStringLiteral("注：金额单位为元") << true;
    QTest::newRow("说明") << QStringLiteral("说明：") << true;
    QTest::newRow("several signers in one cell") << QStringLiteral("出纳：杜娟  会计：郑凯  主管：陶明") << true;
    QTest::newRow("a person named like a post") << QStringLiteral("王会计") << false;
    QTest::newRow("a signer's word inside a name") << QStringLiteral("出纳科技有限公司") << false;
    QTest::newRow("a remark's word inside a name") << QStringLiteral("注塑车间") << false;
    // Sums over a span, the span before the word or in brackets after it,
    // in every writing of its months, days and quarters.
    for (const char *label :
         {"合计（1-3月）", "合计(1-3月)", "合计（2024年1-3月）", "小计（1月）", "合计（一季度）", "1月份-3月份合计",
          "1月-3月份合计", "1-3月份合计", "1至3月份合计", "一至三月合计", "一月至三月合计", "2024年1-3月合计",
          "2024年1月-2024年3月合计", "2024年1月至3月合计", "2025.01-2025.03合计", "2025/01-2025/03合计",
          "2025-01至2025-03合计", "2025.01-03合计", "1月1日至3月31日合计", "2024年1月1日-2024年3月31日合计",
          "2024-01-01至2024-03-31合计", "2024年一季度合计", "2024年上半年合计", "1-3月累计", "合计（本页）",
          "合计：", "合计：1-3月", "合计（大写）：壹万贰仟元整", "总计（1-3月）"})
        QTest::newRow(label) << QString::fromUtf8(label) << true;
    for (const char *label : {"合计（1-3月）明细", "1月份-3月份", "1至13月合计", "合计（13月）", "0-3月合计",
                              "1月32日至3月31日合计", "合计说明"})
        QTest::newRow(label) << QString::fromUtf8(label) << false;
}

void TotalRowLabelTest::Label()
{
    QFETCH(QString, text);
    QFETCH(bool, label);
    QCOMPARE(IsTotalOrSignatureLabel(text), label);
}

void TotalRowLabelTest::Kinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bareSum");
    QTest::addColumn<bool>("sum");
    QTest::addColumn<bool>("signature");
    QTest::addColumn<bool>("signingDate");
    QTest::addColumn<bool>("signer");   // a statement's signature line
    QTest::newRow("合计") << "合计" << true << true << false << false << false;
    QTest::newRow("合计：") << "合计：" << true << true << false << false << false;
    QTest::newRow("合计（大写）") << "合计（大写）：壹万元整" << true << true << false << false << false;
    QTest::newRow("合计（本页）") << "合计（本页）" << true << true << false << false << false;
    QTest::newRow("a span in brackets is no bare sum") << "合计（1-3月）" << false << true << false << false << false;
    QTest::newRow("a span before the word is no bare sum") << "1-3月合计" << false << true << false << false << false;
    QTest::newRow("a signer alone") << "制表人" << false << false << true << false << false;
    QTest::newRow("a signer before a colon") << "单位负责人：陈立新" << false << false << true << false << true;
    QTest::newRow("a post before a colon") << "出纳：王芳" << false << false << true << false << true;
    QTest::newRow("a date of signing") << "制表日期：2024-04-03" << false << false << true << false << true;
    QTest::newRow("a remark signs nothing") << "备注：另附清单" << false << false << true << false << false;
    QTest::newRow("a day alone") << "2024年4月3日" << false << false << false << true << false;
    QTest::newRow("a line of a statement") << "财务费用" << false << false << false << false << false;
    QTest::newRow("a statement line after a colon") << "其中：利息费用" << false << false << false << false << false;
    QTest::newRow("a department's subtotal is no bare sum")
        << "工程部小计" << false << true << false << false << false;
}

void TotalRowLabelTest::Summaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("count");
    QTest::addColumn<bool>("title");
    QTest::newRow("a count and its figure") << "发票份数：7" << true << false;
    QTest::newRow("a count's heading") << "张数" << true << false;
    QTest::newRow("a count of people") << "人数：8" << true << false;
    QTest::newRow("a count in a word") << "份数说明" << false << false;
    QTest::newRow("sums by buyer") << "按购买方汇总" << false << true;
    QTest::newRow("sums by kind") << "按 票种 统计" << false << true;
    QTest::newRow("a summary table") << "销项发票汇总表" << false << true;
    QTest::newRow("a list's title") << "销项发票明细" << false << false;
    QTest::newRow("a goods name") << "*现代服务*水质检测服务" << false << false;
}

// What heads a table of sums under a list: a count, or the table's title.
void TotalRowLabelTest::Summaries()
{
    QFETCH(QString, text);
    QFETCH(bool, count);
    QFETCH(bool, title);
    QCOMPARE(IsCountLabel(text), count);
    QCOMPARE(IsSummaryTitle(text), title);
}

// Each rule on its own: a list's sum line in a numbered row needs a bare sum
// word, a statement's footer a signer before a colon.
void TotalRowLabelTest::Kinds()
{
    QFETCH(QString, text);
    QFETCH(bool, bareSum);
    QFETCH(bool, sum);
    QFETCH(bool, signature);
    QFETCH(bool, signingDate);
    QFETCH(bool, signer);
    QCOMPARE(IsBareSumLabel(text), bareSum);
    QCOMPARE(IsSumLabel(text), sum);
    QCOMPARE(IsSignatureLabel(text), signature);
    QCOMPARE(IsSigningDate(text), signingDate);
    QCOMPARE(BeginsWithSigner(text), signer);
}

// The signers' words as a pattern a reader embeds: a company line is cut
// at each of them.
void TotalRowLabelTest::SignerWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cutAt");
    QTest::newRow("出纳") << "甲乙有限公司出纳：王芳" << "出纳：王芳";
    QTest::newRow("主管会计, not its 会计") << "甲乙有限公司主管会计：赵敏" << "主管会计：赵敏";
    QTest::newRow("制表日期") << "甲乙有限公司制表日期：2024-04-03" << "制表日期：2024-04-03";
    QTest::newRow("a firm of accountants") << "甲乙会计师事务所" << "";
}

void TotalRowLabelTest::SignerWords()
{
    QFETCH(QString, line);
    QFETCH(QString, cutAt);
    const QRegularExpression label(SignerWordsPattern() + QStringLiteral("\\s*[:：]"));
    QVERIFY(label.isValid());
    const QRegularExpressionMatch match = label.match(line);
    QCOMPARE(match.hasMatch() ? line.mid(match.capturedStart()) : QString(), cutAt);
}

void TotalRowLabelTest::Row_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<bool>("nobody");
    QTest::newRow("合计 in 姓名") << QStringList {"", "合计", "100"} << 1 << true;
    QTest::newRow("a person") << QStringList {"1", "张三", "100"} << 1 << false;
    // Departments first: the subtotal's label stands in 姓名 after the department.
    QTest::newRow("a department's 小计") << QStringList {"财务部", "小计", "1000"} << 1 << true;
    QTest::newRow("a person of a department") << QStringList {"财务部", "张三", "1000"} << 1 << false;
    QTest::newRow("合计 merged over 序号 and 姓名") << QStringList {"合计", "", "100"} << 1 << true;
    QTest::newRow("合计 over a 姓名 cell of a space") << QStringList {"合计", " ", "100"} << 1 << true;
    QTest::newRow("footer set in from the left") << QStringList {"", "", "", "制表人：王芳"} << 1 << true;
    QTest::newRow("a cell of a space before the footer") << QStringList {" ", "", "制表人：王芳"} << 1 << true;
    // A numbered row that lost its name is somebody's row: it is refused as
    // such, not passed over for a note further right.
    QTest::newRow("nameless row, a note of 复核") << QStringList {"3", "", "1000", "复核"} << 1 << false;
    QTest::newRow("no name column, 总计") << QStringList {"", "总计", "5"} << -1 << true;
    QTest::newRow("no name column, a person") << QStringList {"张三", "合计"} << -1 << false;
    QTest::newRow("empty row") << QStringList {"", " "} << 0 << false;
    QTest::newRow("a footer's signers in one row") << QStringList {"出纳：杜娟", "", "会计：郑凯", "主管：陶明"} << 1 << true;
    QTest::newRow("a footer's remark") << QStringList {"备注：本月社保按2024年度基数扣缴。"} << 1 << true;
    QTest::newRow("合计（大写） over 序号") << QStringList {"合计（大写）：", "", "", "壹万元整"} << 1 << true;
    QTest::newRow("a department without its person's name") << QStringList {"3", "", "财务", "1000"} << 1 << false;
}

void TotalRowLabelTest::Row()
{
    QFETCH(QStringList, cells);
    QFETCH(int, nameColumn);
    QFETCH(bool, nobody);
    QCOMPARE(IsTotalOrSignatureRow(cells, nameColumn), nobody);
}

QTEST_APPLESS_MAIN(TotalRowLabelTest)
#include "total_row_label_test.moc"
