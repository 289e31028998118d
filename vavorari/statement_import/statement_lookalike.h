#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QString>

// Sheets that look like a company's statements and are none: a trial
// balance (科目余额表), a ledger's page (总分类账, 明细账), or the statements of
// an organisation that is no company (民间非营利组织, 会民非01表; 事业单位 under
// the government accounting system, 会政财01表). Their lines carry the names
// of a balance sheet's items (应收账款, 固定资产净值, 应付职工薪酬), so a reader
// looking for those names alone takes them for a balance sheet. Pure; safe
// from several threads at once.

enum class LookalikeKind {
    None = 0,
    TrialBalance = 1,
    Ledger = 2,
    NonProfitForm = 3,
    GovernmentForm = 4,
    BankForm = 5,       // the financial enterprises' forms: no current and
    InsurerForm = 6,    // non-current groups, lines of their own trade
    SecuritiesForm = 7,
};

struct StatementLookalike
{
    LookalikeKind kind = LookalikeKind::None;
    QString formCode;   // the form's code as the sheet prints it (会民非01表), or empty
    QStringList lines;  // a financial enterprise's: lines of its trade it prints (吸收存款 …)

    bool Found() const { return kind != LookalikeKind::None; }
    // True for the forms of organisations that are no company, and for the
    // financial enterprises' forms, which the company's reading does not fit.
    bool OtherEntity() const { return kind == LookalikeKind::NonProfitForm || kind == LookalikeKind::GovernmentForm || Financial(); }
    bool Financial() const
    {
        return kind == LookalikeKind::BankForm || kind == LookalikeKind::InsurerForm || kind == LookalikeKind::SecuritiesForm;
    }
    // What the sheet is, in the user's words: 科目余额表, 总账或明细账,
    // 民间非营利组织的财务报表（会民非01表）, 事业单位的财务报表（会政财01表）.
    QString Name() const;
};

// Where a sheet is, in the user's words: 工作表“资产负债表”, or PDF第2页 for a
// page of a print.
QString StatementSheetPlace(const WorkbookSheet &sheet);
// Where a row of a sheet is: 工作表“资产负债表”第38行, or PDF第2页 alone (a
// page's rows are no lines the user sees).
QString StatementRowPlace(const WorkbookSheet &sheet, int row);

// The start of the refusal of another entity's statements, one wording for
// every page that asks for a company's: "所选文件是民间非营利组织的财务报表
// （会民非01表），不是企业的<asked>：工作表“资产负债表”的净资产不归属于股东或
// 出资人" (asked: the statements the page takes, 资产负债表 or 财务报表); of a
// financial enterprise's, the lines of its trade it prints and the groups it
// has not; the page says what follows for it. Requires lookalike.OtherEntity().
QString OtherEntityStatementText(const StatementLookalike &lookalike, const WorkbookSheet &sheet,
                                 const QString &asked);

// Known by the sheet's title, the form's code and headings, all within its
// first 15 rows, or by the net-asset lines of the two forms (非限定性净资产,
// 限定性净资产; 累计盈余, 专用基金) anywhere; a financial enterprise's by two
// lines of its trade (吸收存款, 发放贷款和垫款; 已赚保费, 应收保费; 代理买卖证券款,
// 融出资金) and no split of current and non-current: no 流动资产 or 流动负债
// group, nor its total, nor 非流动资产合计 or 非流动负债合计 (a group's
// consolidated form lists its finance company's lines among a company's, a
// page of it the non-current group alone). The forms of other
// entities are told first: their balance sheets are titled 资产负债表 too.
StatementLookalike RecognizeStatementLookalike(const WorkbookSheet &sheet);
