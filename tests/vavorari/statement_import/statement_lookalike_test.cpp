/*
 * Checks that sheets resembling a company's statements are told apart from them: trial balances,
 * ledgers, and the forms of non-profits, government bodies and financial enterprises. The helper
 * functions build each sheet as rows of strings, which Recognizes turns into a sheet and passes to
 * RecognizeStatementLookalike, comparing the kind and form code found. Many cases come in near
 * pairs, where one title, heading or line decides the answer. Names separately checks the wording
 * shown to the user for a kind and code. Qt Test fills each table from the matching _data slot and
 * runs the test once per row.
 */
#include "sheet_grid.h"
#include "vavorari/statement_import/statement_lookalike.h"

#include <QtTest>

namespace {

using Rows = QList<QStringList>;

// The plain case that must not be taken for a lookalike, although it carries a form code of its
// own, 会企01表. Both sides agree: 100 + 50 = 150 against 40 + 110 = 150.
Rows CompanyBalanceSheet()
{
    return {
        {"资产负债表", "", "", "", "", "会企01表"},
        {"编制单位：甲有限公司", "", "2023年12月31日", "", "", "单位：元"},
        {"资产", "期末余额", "年初余额", "负债和所有者权益", "期末余额", "年初余额"},
        {"货币资金", "#100", "#90", "应付账款", "#40", "#30"},
        {"应收账款", "#50", "#40", "实收资本", "#110", "#100"},
        {"资产总计", "#150", "#130", "负债和所有者权益总计", "#150", "#130"},
    };
}

// With codes, every row from the headings down gains one leading cell, blank in the second heading
// row, so that 借方 and 贷方 stay over their amounts. The figures roll forward: 应收账款 10 + 5 - 3 = 12,
// 应付账款 8 + 4 - 2 = 10.
Rows TrialBalance(bool title, bool codes)
{
    Rows rows;
    if (title)
        rows << QStringList{"科目余额表"} << QStringList{"编制单位：甲有限公司", "", "期间：2023年12月"};
    // Without codes these are empty lists, and adding one to a row leaves its cells where they
    // were.
    const QStringList code = codes ? QStringList{"科目编码"} : QStringList();
    const QStringList blank = codes ? QStringList{""} : QStringList();
    rows << code + QStringList{"科目名称", "期初余额", "", "本期发生额", "", "期末余额", ""}
         << blank + QStringList{"", "借方", "贷方", "借方", "贷方", "借方", "贷方"}
         << (codes ? QStringList{"1122"} : QStringList()) + QStringList{"应收账款", "#10", "", "#5", "#3", "#12", ""}
         << (codes ? QStringList{"2202"} : QStringList()) + QStringList{"应付账款", "", "#8", "#2", "#4", "", "#10"};
    return rows;
}

// Without the title, the account label and the column headings are all that mark the page as a
// ledger. The running balance goes from 100 to 130 with the debit of 30.
Rows Ledger(bool title)
{
    Rows rows;
    if (title)
        rows << QStringList{"总分类账"};
    rows << QStringList{"科目：1122 应收账款"} << QStringList{"日期", "凭证字号", "摘要", "借方", "贷方", "借或贷", "余额"}
         << QStringList{"2023-12-01", "", "期初余额", "", "", "借", "#100"}
         << QStringList{"2023-12-08", "记-012", "销售商品", "#30", "", "借", "#130"};
    return rows;
}

// A 资产负债表 of another entity: its code in the title area (or none), its
// net assets in the claims' column.
Rows OtherEntity(const QString &code, const QStringList &netAssets)
{
    // An empty code still fills the sixth cell, so the title row keeps its width.
    Rows rows = {
        {"资产负债表", "", "", "", "", code},
        {"编制单位：甲单位", "", "2023年12月31日", "", "", "单位：元"},
        {"资产", "期末数", "年初数", "负债和净资产", "期末数", "年初数"},
        {"货币资金", "#100", "#90", "应付款项", "#40", "#30"},
        {"应收款项", "#50", "#40", "净资产：", "", ""},
    };
    // Every line gets the same two amounts, so the sheet is not meant to balance; the cases vary
    // the names alone.
    for (const QString &line : netAssets)
        rows << QStringList{"", "", "", line, "#55", "#50"};
    return rows;
}

// A financial enterprise's balance sheet: the lines of its trade, no
// current and non-current groups; or, with groups, a company's form that
// lists a finance company's lines (a group's consolidated form).
Rows FinancialBalanceSheet(const QStringList &trade, bool groups)
{
    // trade needs two entries: the first goes on the claims' side, the second among the assets.
    Rows rows = {
        {"资产负债表"},
        {"编制单位：甲股份有限公司", "", "2023年12月31日", "", "", "单位：元"},
        {"资产", "期末余额", "年初余额", "负债和所有者权益", "期末余额", "年初余额"},
    };
    // This single row is all that separates a group's form from a financial enterprise's when the
    // trade lines are the same.
    if (groups)
        rows << QStringList{"流动资产：", "", "", "流动负债：", "", ""};
    rows << QStringList{"货币资金", "#100", "#90", trade.at(0), "#40", "#30"}
         << QStringList{trade.at(1), "#50", "#40", "实收资本", "#110", "#100"}
         << QStringList{"资产总计", "#150", "#130", "负债和所有者权益总计", "#150", "#130"};
    return rows;
}

} // namespace

// The test tables store both types as metatypes. The macro has to stand outside any namespace,
// hence its place after the anonymous one closes.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(LookalikeKind)

class StatementLookalikeTest : public QObject
{
    Q_OBJECT
private slots:
    void Recognizes_data();
    void Recognizes();
    void Names_data();
    void Names();
};

// Each row streams its values in the order of the columns. A plain "" is stored as a QString, so
// it fits the code column.
void StatementLookalikeTest::Recognizes_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<LookalikeKind>("kind");
    QTest::addColumn<QString>("code");
    QTest::newRow("a company's balance sheet") << CompanyBalanceSheet() << LookalikeKind::None << "";
    // 本期发生额 also heads a trial balance's columns, so that heading alone must not decide.
    QTest::newRow("an income statement headed 本期发生额")
        << Rows{{"利润表"}, {"项目", "本期发生额", "本年累计发生额"}, {"营业收入", "#10", "#120"}} << LookalikeKind::None << "";
    QTest::newRow("trial balance") << TrialBalance(true, true) << LookalikeKind::TrialBalance << "";
    QTest::newRow("trial balance without codes or title")
        << TrialBalance(false, false) << LookalikeKind::TrialBalance << "";
    // The reverse of the untitled trial balance: here the title has to be enough.
    QTest::newRow("发生额及余额表 titled, no 借贷 headings")
        << Rows{{"科目发生额及余额表"}, {"科目", "期初", "期末"}, {"应收账款", "#1", "#2"}} << LookalikeKind::TrialBalance
        << "";
    // A summary of the entries by account gives no balances: no trial balance.
    QTest::newRow("科目汇总表, no balances")
        << Rows{{"科目汇总表"}, {"科目名称", "借方", "贷方"}, {"应收账款", "#30", "#20"}} << LookalikeKind::None << "";
    QTest::newRow("general ledger") << Ledger(true) << LookalikeKind::Ledger << "";
    QTest::newRow("ledger page without its title") << Ledger(false) << LookalikeKind::Ledger << "";
    QTest::newRow("明细账 known by its title alone")
        << Rows{{"应收账款明细账"}, {"日期", "凭证号", "借方", "贷方", "余额"}, {"12-08", "记-012", "#30", "", "#130"}}
        << LookalikeKind::Ledger << "";
    QTest::newRow("会民非01表") << OtherEntity("会民非01表", {"非限定性净资产", "限定性净资产", "净资产合计"})
                            << LookalikeKind::NonProfitForm << "会民非01表";
    // The code is expected back in half-width digits: 会民非０１表 gives 会民非01表.
    QTest::newRow("会民非 code written full-width") << OtherEntity("会民非０１表", {"净资产合计"})
                                                << LookalikeKind::NonProfitForm << "会民非01表";
    // The numbering before a name (一、) must not hide it, nor must the colon after 累计盈余 in the
    // government case below.
    QTest::newRow("non-profit net assets, no code") << OtherEntity("", {"一、非限定性净资产", "二、限定性净资产"})
                                                     << LookalikeKind::NonProfitForm << "";
    QTest::newRow("会政财01表") << OtherEntity("会政财01表", {"累计盈余", "专用基金", "净资产合计"})
                            << LookalikeKind::GovernmentForm << "会政财01表";
    QTest::newRow("government net assets, no code") << OtherEntity("", {"累计盈余：", "净资产合计"})
                                                     << LookalikeKind::GovernmentForm << "";
    // The code past the title area is a note's, not the sheet's form.
    Rows late = CompanyBalanceSheet();
    // Six rows of statement and twelve blank ones put the note in the nineteenth row. Fewer blanks
    // could bring it within the title area and change the expected result.
    for (int i = 0; i < 12; ++i)
        late << QStringList{""};
    late << QStringList{"注：格式参照会民非01表"};
    QTest::newRow("a form code below the title area") << late << LookalikeKind::None << "";
    // A ledger's account label is no ledger title.
    QTest::newRow("科目：…总账 as a label")
        << Rows{{"资产负债表"}, {"备注：见总账"}, {"资产", "期末余额"}, {"货币资金", "#1"}} << LookalikeKind::None << "";
    QTest::newRow("a bank's") << FinancialBalanceSheet({"吸收存款", "发放贷款和垫款"}, false) << LookalikeKind::BankForm
                              << "";
    QTest::newRow("an insurer's") << FinancialBalanceSheet({"未到期责任准备金", "应收保费"}, false)
                                  << LookalikeKind::InsurerForm << "";
    QTest::newRow("a securities company's") << FinancialBalanceSheet({"代理买卖证券款", "融出资金"}, false)
                                            << LookalikeKind::SecuritiesForm << "";
    // The same two lines as the bank's case, now with the current groups' headings: the answer
    // turns from BankForm to None.
    QTest::newRow("a group's form with its finance company's lines")
        << FinancialBalanceSheet({"吸收存款", "发放贷款和垫款"}, true) << LookalikeKind::None << "";
    // A report printed a page a sheet: the group's page under its heading's
    // page holds the insurer's lines and the current assets' total alone.
    QTest::newRow("a group's page with its finance company's lines and 流动资产合计")
        << Rows{{"应收保费", "#10", "#9"}, {"应收分保账款", "#5", "#4"}, {"存货", "#20", "#18"},
                {"流动资产合计", "#35", "#31"}, {"非流动资产：", "", ""}, {"固定资产", "#50", "#45"}}
        << LookalikeKind::None << "";
    // The page after: the claims' non-current group and the income
    // statement's start, 保险合同准备金 and 已赚保费 among them.
    QTest::newRow("a group's page with its insurer's lines and 非流动负债合计")
        << Rows{{"保险合同准备金", "#10", "#9"}, {"长期借款", "#50", "#45"}, {"非流动负债合计", "#60", "#54"},
                {"负债合计", "#90", "#80"}, {"利润表", "", ""}, {"一、营业总收入", "#400", "#330"},
                {"已赚保费", "#4", "#3"}}
        << LookalikeKind::None << "";
    // Differs from the page above in two places: there is no 非流动负债合计, and the income line reads
    // 营业收入 instead of 营业总收入. The insurer's lines then count.
    QTest::newRow("an insurer's with 保险合同准备金 and 已赚保费")
        << Rows{{"保险合同准备金", "#10", "#9"}, {"长期借款", "#50", "#45"}, {"负债合计", "#90", "#80"},
                {"利润表", "", ""}, {"一、营业收入", "#400", "#330"}, {"已赚保费", "#4", "#3"}}
        << LookalikeKind::InsurerForm << "";
}

void StatementLookalikeTest::Recognizes()
{
    QFETCH(Rows, rows);
    QFETCH(LookalikeKind, kind);
    QFETCH(QString, code);
    // The neutral sheet name gives no hint, so the contents must decide.
    const StatementLookalike found = RecognizeStatementLookalike(SheetFromRows(QStringLiteral("Sheet1"), rows));
    // QCOMPARE leaves the function at the first mismatch, so a wrong kind is reported before its
    // code.
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.formCode, code);
    QCOMPARE(found.Found(), kind != LookalikeKind::None);
}

// A code is added in full-width brackets, and no brackets appear without one. None gives an empty
// name.
void StatementLookalikeTest::Names_data()
{
    QTest::addColumn<LookalikeKind>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("trial balance") << LookalikeKind::TrialBalance << "" << "科目余额表";
    QTest::newRow("ledger") << LookalikeKind::Ledger << "" << "总账或明细账";
    QTest::newRow("non-profit with its code") << LookalikeKind::NonProfitForm << "会民非01表"
                                              << "民间非营利组织的财务报表（会民非01表）";
    QTest::newRow("government without a code") << LookalikeKind::GovernmentForm << "" << "事业单位的财务报表";
    QTest::newRow("a bank's") << LookalikeKind::BankForm << "" << "银行的财务报表（金融企业格式）";
    QTest::newRow("none") << LookalikeKind::None << "" << "";
}

void StatementLookalikeTest::Names()
{
    QFETCH(LookalikeKind, kind);
    QFETCH(QString, code);
    QFETCH(QString, name);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The braces fill the members by position, so kind must stay declared before the code.
    QCOMPARE((StatementLookalike{kind, code}.Name()), name);
}

// Runs on a QCoreApplication, so no display is needed. The .moc include after it supplies the
// meta-object code for the Q_OBJECT class defined in this source.
QTEST_GUILESS_MAIN(StatementLookalikeTest)
#include "statement_lookalike_test.moc"
