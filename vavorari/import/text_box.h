#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One positioned text piece of a PDF page, in page units with the vertical
// axis growing upwards. A value: copies carry their own parts.
struct TextBox
{
    QString text;  // trimmed by whoever makes the box
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
    QList<TextBox> parts;    // the runs the worker split the piece into; parts have none
    bool labelTail = false;  // set by the statement layout on parts of a row label
    bool cut = false;        // the clip it is printed in cuts a glyph of it (the worker's mark)

    double CentreY() const { return (top + bottom) / 2; }
    double CentreX() const { return (left + right) / 2; }
    double Height() const { return top - bottom; }
};

// Tests and orderings the page layouts are built from. Pure functions.

QString RemoveWhitespace(const QString &text);
// The brackets a text opens (（ or () less those it closes.
int OpenBrackets(const QString &text);
// A scan's text layer places each ideograph as a word of its own, so its
// text comes spaced (编 制 单位 ： 江 苏): where more ideographs (and
// full-width marks) stand a space apart than side by side, the spaces
// between them go. Any other text comes back as it is (年初余额 负债和所有者
// 权益 keeps the space between its two headings).
QString JoinSpacedIdeographs(const QString &text);
// An amount or a line number: digits, "," "(" ")" "+" "-" "." and the
// full-width "，" "（" "）" "－", and a print's △ or ▲ minus, only.
bool LooksNumeric(const QString &text);
// An amount a scan's text layer misread a glyph of (57B,589,038.51,
// 9,O56,000.00): one word of digits in thousands' groups with a letter
// among them. It stands where its amount does, for the statement to refuse
// by its line, never a word of the name.
bool IsMisreadAmount(const QString &text);
// A piece of such an amount as its text layer gives it ("13l", "O56", "l":
// digits with letters a recogniser reads for them, l I for 1, O for 0, S
// for 5, B for 8 and the like) as the digits it stands for; empty for any
// other text, one without such a letter too.
QString MisreadPieceDigits(const QString &text);
// A dash printed where a line has no amount (-, —, －, --, the figure and
// en dashes too), white space aside.
bool IsNilMark(const QString &text);
// 1,234.50 -> 1234.5; bracketed amounts are negative, as are △1,234.50
// and 1,234.50-. *number is written
// whenever the text reaches the conversion, also when the result is false.
bool ParseTextAmount(const QString &text, double *number);
// 资产, 项目, 科目, or a text starting with the claims' heading (IsClaimsHeader).
bool IsLabelHeader(const QString &text);
// The dates' own label over an export's names (报告日期, 报表日期, 报告期):
// the names' heading of a statement whose columns it heads by date.
bool IsReportDatesLabel(const QString &words);
// A corner naming the dates beside the items' label (科目\时间, 项目/日期):
// it heads the names and the report dates both.
bool HoldsDatesCorner(const QString &words);
// Whether a text starts with the claims' heading of a balance sheet:
// 负债和所有者权益, 负债及所有者权益, 负债和股东权益, 负债与所有者（股东）权益 …
bool IsClaimsHeader(const QString &text);
// 期末余额, 本年累计金额, 上期发生额 and the like.
bool IsPeriodHeader(const QString &text);
// 资产负债表, 利润表, 损益表 or 现金流量表: a statement's title standing alone.
bool IsStatementTitle(const QString &text);
// A heading of a statement's notes (财务报表附注, 五、合并财务报表项目注释,
// 会计报表附注（续）), white space aside: not the 附注 column's heading, nor a
// reference (附注五、1, 见附注), nor a sentence that names them.
bool IsNotesHeading(const QString &words);
// Whether a page's text holds lines only a balance sheet or an income
// statement has (流动资产, 资产总计, 流动负债, 负债合计, the claims' grand
// total 负债和所有者权益, 营业收入, 利润总额, 净利润), white space aside.
bool HoldsStatementLines(const QString &pageText);
// Where the statements of a sheet or page printed one below the other
// start, from the rows (ascending) holding a statement title and those
// holding a label heading (IsLabelHeader): 0, then every title row with a
// heading row at most 6 rows below it, once the part above has had a
// heading row of its own or holds a statement's lines (lineRows: the end
// of a statement going on from the page before, without its heading row).
QList<int> StackedStatementStarts(const QList<int> &titleRows, const QList<int> &headingRows,
                                  const QList<int> &lineRows = {});
// A column of references rather than names or amounts: 附注, 附注号, 注释 or 注,
// the note references (五、1) audited reports print after the item names,
// or 科目编码, 科目代码, 编码 or 代码, the account codes (1001) some exports
// print beside them.
bool IsReferenceHeader(const QString &text);
// The day a heading names when it is nothing but a date, as audited reports
// head their amounts: 2023年12月31日, 2023-12-31, 12/31/2023 where the day
// tells itself from the month, a year (2023年度, 2023年末, its last day), a
// report (ReportHeadingDay), a quarter or half (2023Q3, 2023H1, 2023年前三
// 季度, its last day), a month (2023-12, 2023/12, 2023年12月, its
// last day) or a span of months (2023年1-12月, 2023.1-9, its last month's
// last day; *monthAlone set, as no day is named); a unit in brackets may
// follow. Null for any other heading. *monthAlone, when asked
// for, says whether it names a month and no day.
QDate DateOnlyHeading(const QString &text, bool *monthAlone = nullptr);
// Whether the text holds a Han ideograph.
bool HasHan(const QString &text);
// The year of a column headed by a year alone, as data sites head their
// report columns (2024年, 2024, 2024年度, a broker's 2024A, FY2024, FY2024A,
// FY24, its twelve months 2024年1-12月, a unit in brackets after it), else 0.
// A forecast (2025E) is no year reported.
int YearAloneHeading(const QString &text);
// The span of months a heading names (2024.1-9, 2024年1—6月累计), written as
// a period reads it (2024年1-9月); empty for any other heading.
QString MonthSpanHeadingWords(const QString &text);
// The day a data site's report heading names (2024年报 the year's end,
// 2024中报 30 June, 2024三季报 30 September, 2024一季报 31 March), as its
// column's date and its statement's; null for any other text.
QDate ReportHeadingDay(const QString &text);
bool SameTextBox(const TextBox &a, const TextBox &b);
// Whether boxes hold box itself (SameTextBox), not one alike.
bool HoldsTextBox(const QList<TextBox> &boxes, const TextBox &box);
// A box whose words are a label heading (IsLabelHeader), white space aside.
bool IsLabelBox(const TextBox &box);
// Widens box to the union of both boxes; its text and parts stay. A piece
// of it cut by its clip cuts the whole.
void UniteTextBox(TextBox &box, const TextBox &other);
// An amount is anchored at its centre, any other text at its right edge.
double ColumnAnchor(const TextBox &box);
// "资产负债表-PDF-3", "利润表-PDF-3", "现金流量表-PDF-3" or "PDF第3页".
QString PdfSheetName(const QString &pageText, int pageNumber);
// The page number a PDF's sheet name gives (PdfSheetName's or the notes'
// reader's), 0 for a sheet of no PDF.
int PdfSheetPage(const QString &name);
// Whether a sheet is a PDF's page by the name PdfSheetName (or the notes'
// reader) gives it, the pages of no statement's title included.
bool IsPdfSheetName(const QString &name);

// Higher rows first; within 1 unit of height, left first.
bool RowOrder(const TextBox &a, const TextBox &b);
// Lines top to bottom then left to right for a label column; left to right
// for a value column.
bool ReadingOrder(const TextBox &a, const TextBox &b, bool labelColumn);
