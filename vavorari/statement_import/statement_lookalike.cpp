/*
 * Tells from a sheet's cells whether it is a trial balance, a ledger or another kind of entity's
 * statement, and words the refusal and the place shown to the user. RecognizeStatementLookalike
 * walks the cells once, gathering flags, then settles on one kind in a fixed order of precedence.
 * Its result goes to OtherEntityStatementText, which joins the kind's name with the sheet's place.
 * Only constant tables and patterns outlive a call, so calls do not affect one another.
 */
#include "vavorari/statement_import/statement_lookalike.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/text_box.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// Rows count from zero, so these are rows 0 to 14. Codes, titles and column headings are looked
// for only there, item names on the whole sheet.
constexpr int kHeadingRows = 15;

// Compatibility normalization folds full-width brackets, colons and digits to ASCII, and white
// space goes. The words and patterns below are compared with this form, so a word added there with
// a full-width bracket or colon would never match.
QString Words(const WorkbookSheet &sheet, int row, int column)
{
    return sheet.CellText(row, column).normalized(QString::NormalizationForm_KC).remove(StatementWhiteSpace());
}

// A line's name without its numbering and colon (一、净资产：, 1.累计盈余).
QString LineName(const QString &words)
{
    // Anchored at the start, so one prefix at most is taken: 一、流动资产: gives 流动资产, but (一)1.累计盈余
    // keeps 1.累计盈余.
    static const QRegularExpression numbering(
        QStringLiteral("^(?:[一二三四五六七八九十]+[、.]|[(（][一二三四五六七八九十0-9]+[)）]|[0-9]+[.、])"));
    static const QRegularExpression colon(QStringLiteral("[:：]$"));
    return QString(words).remove(numbering).remove(colon);
}

// The heading of the accounts' column of a trial balance.
bool IsAccountHeading(const QString &words)
{
    // The whole cell must equal a heading; a sentence that mentions 科目 does not count.
    static const QSet<QString> headings = {
        QStringLiteral("科目名称"), QStringLiteral("科目"),     QStringLiteral("会计科目"), QStringLiteral("总账科目"),
        QStringLiteral("科目编码"), QStringLiteral("科目代码"), QStringLiteral("科目编号"), QStringLiteral("一级科目"),
    };
    return headings.contains(words);
}

bool IsBalanceHeading(const QString &words)
{
    // Prefixes, so that a heading with a unit after it, such as 期末余额(元), still counts.
    return words.startsWith(QStringLiteral("期初余额")) || words.startsWith(QStringLiteral("期末余额"))
           || words.startsWith(QStringLiteral("本期发生")) || words.startsWith(QStringLiteral("本年累计发生"))
           || words.startsWith(QStringLiteral("年初余额"));
}

} // namespace

QString StatementLookalike::Name() const
{
    // Built ahead of the switch so that an empty code adds no empty brackets; only the non-profit
    // and government names append it.
    const QString code = formCode.isEmpty() ? QString() : QStringLiteral("（%1）").arg(formCode);
    switch (kind) {
    case LookalikeKind::TrialBalance:
        return QStringLiteral("科目余额表");
    case LookalikeKind::Ledger:
        return QStringLiteral("总账或明细账");
    case LookalikeKind::NonProfitForm:
        return QStringLiteral("民间非营利组织的财务报表") + code;
    case LookalikeKind::GovernmentForm:
        return QStringLiteral("事业单位的财务报表") + code;
    case LookalikeKind::BankForm:
        return QStringLiteral("银行的财务报表（金融企业格式）");
    case LookalikeKind::InsurerForm:
        return QStringLiteral("保险公司的财务报表（金融企业格式）");
    case LookalikeKind::SecuritiesForm:
        return QStringLiteral("证券公司的财务报表（金融企业格式）");
    case LookalikeKind::None:
        break;
    }
    return QString();
}

QString StatementSheetPlace(const WorkbookSheet &sheet)
{
    const int page = PdfSheetPage(sheet.Name());
    // A page number above 0 names the page; otherwise the sheet's name is quoted.
    if (page > 0)
        return QStringLiteral("PDF第%1页").arg(page);
    return QStringLiteral("工作表“%1”").arg(sheet.Name());
}

QString StatementRowPlace(const WorkbookSheet &sheet, int row)
{
    // A page's rows are no lines the user sees, an untitled page's either.
    if (IsPdfSheetName(sheet.Name()))
        return StatementSheetPlace(sheet);
    // row counts from zero and is shown one higher: row 37 reads 第38行.
    return StatementSheetPlace(sheet) + QStringLiteral("第%1行").arg(row + 1);
}

QString OtherEntityStatementText(const StatementLookalike &lookalike, const WorkbookSheet &sheet,
                                 const QString &asked)
{
    // RecognizeStatementLookalike fills lines for the financial kinds alone, so only this branch
    // quotes them. They join without a separator: “吸收存款”“利息净收入”.
    if (lookalike.Financial()) {
        QStringList quoted;
        for (const QString &line : lookalike.lines)
            quoted << QStringLiteral("“%1”").arg(line);
        // One arg call with all the values substitutes in a single pass, so a %1 inside a sheet's
        // name stays text; chained calls could replace it.
        return QStringLiteral("所选文件是%1，不是一般企业的%2：%3列有%4等金融业务项目，不分流动资产与流动负债")
            .arg(lookalike.Name(), asked, StatementSheetPlace(sheet), quoted.join(QString()));
    }
    return QStringLiteral("所选文件是%1，不是企业的%2：%3的净资产不归属于股东或出资人")
        .arg(lookalike.Name(), asked, StatementSheetPlace(sheet));
}

StatementLookalike RecognizeStatementLookalike(const WorkbookSheet &sheet)
{
    static const QRegularExpression nonProfitCode(QStringLiteral("会民非[0-9]{2}表"));
    static const QRegularExpression governmentCode(QStringLiteral("会政财[0-9]{2}表"));
    static const QStringList ledgerTitles = {QStringLiteral("总分类账"), QStringLiteral("总账"),
                                             QStringLiteral("明细分类账"), QStringLiteral("明细账"),
                                             QStringLiteral("日记账")};
    static const QStringList trialTitles = {QStringLiteral("余额表"), QStringLiteral("试算平衡表")};
    static const QSet<QString> nonProfitLines = {QStringLiteral("非限定性净资产"), QStringLiteral("限定性净资产")};
    static const QSet<QString> governmentLines = {QStringLiteral("累计盈余"), QStringLiteral("专用基金")};
    // The order decides when a sheet prints two lines of more than one trade: bank, then insurer,
    // then securities. A name must equal LineName's result in full, hence the separate spellings
    // with 和 and 及.
    static const QList<QPair<LookalikeKind, QStringList>> trades = {
        {LookalikeKind::BankForm,
         {QStringLiteral("现金及存放中央银行款项"), QStringLiteral("存放同业款项"), QStringLiteral("发放贷款和垫款"),
          QStringLiteral("发放贷款及垫款"), QStringLiteral("吸收存款"), QStringLiteral("同业及其他金融机构存放款项"),
          QStringLiteral("向中央银行借款"), QStringLiteral("利息净收入")}},
        {LookalikeKind::InsurerForm,
         {QStringLiteral("应收保费"), QStringLiteral("应收分保账款"), QStringLiteral("保户质押贷款"),
          QStringLiteral("未到期责任准备金"), QStringLiteral("已赚保费"), QStringLiteral("保险合同准备金"),
          QStringLiteral("存出资本保证金"), QStringLiteral("保户储金及投资款")}},
        {LookalikeKind::SecuritiesForm,
         {QStringLiteral("融出资金"), QStringLiteral("代理买卖证券款"), QStringLiteral("结算备付金"),
          QStringLiteral("代理承销证券款"), QStringLiteral("经纪业务手续费净收入")}},
    };
    QMap<LookalikeKind, QStringList> tradeLines;
    bool currentGroups = false;  // 流动资产, 流动负债 or their totals: a company's form

    StatementLookalike found;
    bool ledgerTitle = false;
    bool trialTitle = false;
    bool accounts = false;
    bool summaries = false;   // 摘要, the column of a ledger's entries
    bool debit = false;
    bool credit = false;
    bool balances = false;
    bool nonProfitLine = false;
    bool governmentLine = false;
    for (const auto &position : sheet.CellPositions()) {
        const QString words = Words(sheet, position.first, position.second);
        if (words.isEmpty())
            continue;
        const QString name = LineName(words);
        // A page of a print may hold a group's total without its heading, or
        // the non-current group alone (a balance sheet's second page).
        currentGroups = currentGroups || name == QStringLiteral("流动资产") || name == QStringLiteral("流动负债")
                        || name == QStringLiteral("流动资产合计") || name == QStringLiteral("流动负债合计")
                        || name == QStringLiteral("非流动资产合计") || name == QStringLiteral("非流动负债合计");
        for (const auto &trade : trades) {
            // A name counts once per trade: 吸收存款 printed twice stays one line and cannot alone
            // reach the two needed below.
            if (trade.second.contains(name) && !tradeLines.value(trade.first).contains(name))
                tradeLines[trade.first] << name;
        }
        nonProfitLine = nonProfitLine || nonProfitLines.contains(name);
        governmentLine = governmentLine || governmentLines.contains(name);
        // Skips the cell instead of ending the loop, because the item checks above need the rows
        // further down too.
        if (position.first >= kHeadingRows)
            continue;
        const QRegularExpressionMatch nonProfit = nonProfitCode.match(words);
        // The first code met is kept, and a later one does not replace it. The pattern may match
        // inside a cell, so 编号:会民非01表 yields 会民非01表.
        if (nonProfit.hasMatch() && found.formCode.isEmpty()) {
            found = {LookalikeKind::NonProfitForm, nonProfit.captured(), {}};
            continue;
        }
        const QRegularExpressionMatch government = governmentCode.match(words);
        if (government.hasMatch() && found.formCode.isEmpty()) {
            found = {LookalikeKind::GovernmentForm, government.captured(), {}};
            continue;
        }
        // A title names its book whole (总分类账, 应收账款明细账); a label's text
        // (备注：见总账) is none. A full-width colon is a plain one here.
        for (const QString &title : ledgerTitles)
            ledgerTitle = ledgerTitle || (words.endsWith(title) && !words.contains(QLatin1Char(':')));
        // Contained, where a ledger's title must end the cell, so 科目余额表(2024年) counts. A cell that
        // also names 资产负债表 does not.
        for (const QString &title : trialTitles)
            trialTitle = trialTitle || (words.contains(title) && !words.contains(QStringLiteral("资产负债表")));
        accounts = accounts || IsAccountHeading(words);
        summaries = summaries || words == QStringLiteral("摘要");
        debit = debit || words == QStringLiteral("借方") || words == QStringLiteral("借方金额");
        credit = credit || words == QStringLiteral("贷方") || words == QStringLiteral("贷方金额");
        balances = balances || IsBalanceHeading(words);
    }
    // A printed code outranks the evidence of lines, titles and columns.
    if (found.Found())
        return found;
    // Without a code, one such line anywhere is enough. formCode stays empty, so Name() gives the
    // kind alone.
    if (nonProfitLine)
        return {LookalikeKind::NonProfitForm, QString(), {}};
    if (governmentLine)
        return {LookalikeKind::GovernmentForm, QString(), {}};
    for (const auto &trade : trades) {
        const QStringList &lines = tradeLines.value(trade.first);
        // One current group or total anywhere rules out all three trades, however many of their
        // lines were found; the sheet then goes on to the ledger and trial balance tests. The two
        // lines returned are the first two met in the walk.
        if (!currentGroups && lines.size() >= 2)
            return {trade.first, QString(), lines.mid(0, 2)};
    }
    // Without a title the columns must tell together: 借方 and 贷方 without 摘要 do not make a ledger.
    // Tested before the trial balance, so a sheet that fits both is a ledger.
    if (ledgerTitle || (summaries && debit && credit))
        return {LookalikeKind::Ledger, QString(), {}};
    if (trialTitle || (accounts && debit && credit && balances))
        return {LookalikeKind::TrialBalance, QString(), {}};
    // No code was found on this path, so found still has its default kind, None.
    return found;
}
