#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;
struct FinancialPreviewData;
struct VavorariParameters;

// One line of a statement form as a layout prints it (statement_forms.py):
// its name, its role in the form and, but for a heading, its figures in
// yuan (closing then opening, or current then prior).
struct StatementFormLine {
    QString name;
    QString role;   // heading | item | part | subtotal | total | none (in no sum: 每股收益)
    int of = -1;   // a part: the line it tells of (an index into the statement's lines)
    QList<QList<QPair<int, int>>> sums;   // a total: each identity it keeps, (sign, line) terms
    QList<int> enters;   // the totals whose sums take the line
    double amounts[2] = {0, 0};
    bool identity = false;   // it enters an identity: a changed figure breaks one
    QString key;   // the form's key of the line (an IncomeLine name for most income lines)
    QString formName;   // not empty: the form's name of a line the print names otherwise
    int profit = 0;   // an income item: +1 or -1 as its stored figure enters 净利润; 0 for none
    // A line whose sign the print's words leave open: the figure a reader
    // stores is the printed one times this (-1: printed with the other sign
    // than its form's); 0 where the words fix it.
    int sign = 0;
    QString openRole;   // not empty: printed so that its role is open; "item" or "part" by the totals
    bool unknown = false;   // a line no form knows
    bool pending = false;   // a formula without a saved result
    // Not empty: the line is read otherwise than its form's own, and the
    // statement's notes must say so in the words of that reading: "sign"
    // (its sign as its total's), "word" (its 加/减 as its total's),
    // "absolute" (its absolute value), "item" (a part as an item), "part"
    // (an item as a part), "in"/"off" (a line no form knows added to or
    // taken off its total), "out" (one its total leaves out).
    QString noted;
    QList<int> notedTotals;   // the totals such a note may name (an index each)
};

// A break a statement that does not add up must give: on one of lines (or
// naming one among its terms), off by one of differences, naming each of
// unknown (the lines no form knows no reading of which makes it hold), and
// saying the difference is twice the figure of a line of twice, or once
// that of a line of once; in each of columns and in no other.
struct StatementFormBreak {
    QList<int> lines;
    QList<double> differences;
    QList<int> unknown;
    QList<int> twice;
    QList<int> once;
    QList<int> columns {0};   // 0: the closing or current column, 1: the other
};

// One statement of a form's layout, in the files' order: "balance" or
// "income", its title, its lines in the form's order.
struct StatementFormSheet {
    QString statement;
    QString title;
    QList<StatementFormLine> lines;
    QList<StatementFormBreak> breaks;   // empty: it adds up
};

// One layout of make_statement_layouts.py: its files and what an import of
// them must give. Amounts are the yuan the file shows (an amount of a 万元
// file times 10000); ratios are fractions, turnovers times a year.
struct StatementLayout {
    QString name;       // the layout and its writer, e.g. "month-third.xls"
    QString layout;     // what the layout changes from the ordinary export
    QString kind;       // "annual" or "month" (the December pack)
    QString writer;
    QString unit;
    double scale = 1;
    QString company;    // empty: the files name no company
    QStringList files;
    QMap<QString, QPair<double, double>> balance;   // item -> opening, closing
    QMap<QString, double> yearLines;    // 本年 / 本年累计数, by IncomeLine name
    QMap<QString, double> priorLines;   // 上年 / 上年同期累计数; empty when the files have none
    QMap<QString, double> monthLines;   // 本月数; empty for an annual statement
    QMap<QString, double> ratios;       // of the year's figures
    QMap<QString, double> monthRatios;  // of December's (month packs)
    QString refusal;          // not empty: the import must refuse, naming this
    QString refusalAccepted;  // not empty: a refusal naming this is true as well
    QString batchRefusal;     // not empty: the report centre's batch script refuses, naming this
    QString incomeStart;      // not empty: the income statement's period starts here (ISO), not on 1 January
    QString notice;           // not empty: the analysis's check says this of the file (which set it took)
    QMap<QString, QString> choose;  // role -> the sheet the report centre's user picks, where it asks
    QString closureRefusal;   // not empty: the company-closure page refuses, naming this
    QStringList periodDays;   // the days (ISO) the report centre may list as the file's period
    QString noted;            // not empty: the file's own figures break an identity; the notes name this line
    QString closureNoted;     // the same of the balance sheet alone, as the company-closure page reads it
    QString closureSaid;      // not empty: what the company-closure page says it took (回填母公司: the parent's columns)
    QStringList lineNames;    // the statements' lines as the files name them, white space aside
    QString form;   // not empty: a statement form's layout (its statements in formSheets)
    QList<StatementFormSheet> formSheets;
    QMap<QString, double> closure;   // not empty: the company-closure page's balances, by key
    // Totals whose formulas have no saved result: their names and cells. A
    // reader computes them from their terms and says so, or refuses naming
    // one; never reads them as 0.
    QStringList pendingLines;
    QStringList pendingCells;
    // An item printed otherwise than its form names it -> the form's name:
    // the set may keep it by either.
    QMap<QString, QString> aliases;
    int places = 2;   // the places a form's layout prints its figures with
};

// The IncomeLine of a manifest key ("Revenue" …), or -1.
int IncomeLineIndex(const QString &key);

// The analysis settings every layout is imported with (the ratios do not
// depend on them).
VavorariParameters StatementLayoutParameters();

// Writes the layouts and their manifest into folder; empty on success, else
// what the generator printed. layouts: only those (a name, or "--forms" for
// the statement forms' layouts).
QString MakeStatementLayouts(const QString &folder, const QStringList &layouts = QStringList());

// The same, of only the layouts this run's part of a test holds (the places
// InTestPart deals to it in the whole manifest): the manifest lists those
// alone, each part writing a third of the files where a test runs in three.
QString MakeStatementLayoutsOfTestPart(const QString &folder, const QStringList &layouts = QStringList());
// The layouts of the manifest in folder; empty with the reason on failure.
QList<StatementLayout> ReadStatementLayouts(const QString &folder, QString *error);

// What an imported set gives otherwise than the layout's truth: each
// statement line and the names of the lines read (each one the file names,
// or the start of one a print cut short), the period, the company, the
// commentary's ratios (the
// turnovers as the key-indicator section shows them), and the statements'
// own identities over what was read (StatementIdentityCheck). Empty when
// it holds.
QStringList StatementLayoutMismatches(const StatementLayout &layout, const FinancialStatementSet &set);
// Of one statement of a form's layout (form.statement "balance": the set's
// balance sheet, "income": its figures): what the set stores otherwise
// than the sign its totals prove (each income line and its effect on the
// profit by StatementFigures::ProfitSign, each balance line printed with an
// open sign) and the balance lines whose role the print leaves open listed
// otherwise in FinancialStatementSet::SectionItems. Empty when they agree.
QStringList FormReadingMismatches(const StatementFormSheet &form, const FinancialStatementSet &set);
// What the notes of the reading of one statement of a form's layout say
// otherwise than its truth: each note names, as the lines it reads
// otherwise, lines the truth reads so (StatementFormLine::noted), in the
// words of that reading and naming a total the line enters; a line of its
// form's own reading (a fixed sign, an item as the form has it) is never
// among them; with complete, every line the truth reads otherwise is named.
// Notes of totals computed for formulas without results are
// PendingNotesMismatches'.
QStringList ReadingNotesMismatches(const StatementLayout &layout, const StatementFormSheet &form,
                                   const QStringList &notes, bool complete, const QString &where);
// The same of notes of both statements (a preview's, a readiness
// message's): each reading note of one of the form's statements; every
// line read otherwise of a statement that adds up named.
QStringList LayoutReadingNotesMismatches(const StatementLayout &layout, const QStringList &notes,
                                         const QString &where);
// What the notes shown beside a statement's figures (the set's, the
// preview's, the result page's) say otherwise than the truth: none, or one
// naming the line noted (the layout's noted, or closureNoted).
QStringList NotesMismatches(const QString &noted, const QStringList &notes, const QString &where);
// What the analysis page's overview (company, period, revenue card,
// margins) gives otherwise than the truth.
QStringList PreviewMismatches(const StatementLayout &layout, const FinancialPreviewData &preview);
// A refusal's fault: empty when the layout must or may be refused with this
// message, else why the refusal is wrong.
QString RefusalMismatch(const StatementLayout &layout, const QString &message);
// Whether a message names one of the layout's pending formulas: 公式 and
// one of their cells or lines.
bool NamesPendingFormula(const StatementLayout &layout, const QString &message);
// What a message shown beside a statement's figures that add up (the
// report centre's readiness) says otherwise than its truth: each sentence a
// note of a line read otherwise (LayoutReadingNotesMismatches) or of a
// total computed for a formula without its result, every line read
// otherwise named, and the set it took said as the analysis says it (the
// layout's notice). Empty when it holds.
QStringList ReadinessNotesMismatches(const StatementLayout &layout, const QString &message);
// What the notes beside figures a reader computed from pending formulas'
// terms say otherwise than the truth: one of them must name such a total.
QStringList PendingNotesMismatches(const StatementLayout &layout, const QStringList &notes, const QString &where);

// The company-closure page's import of the layout's balance sheet: the
// file it is given (the balance sheet's, where the statements come apart).
QString ClosureFile(const StatementLayout &layout);
// What the eighteen closure balances (yuan, by key) give otherwise than
// the balance sheet's closing amounts (the layout's closure where it has
// one), the identities the closure read broke (its notes), and what it
// says of its reading (readNotes: the layout's closureSaid, or no word of
// filling the parent's columns where there is none). Empty when they agree.
QStringList ClosureMismatches(const StatementLayout &layout, const QMap<QString, double> &values,
                              const QStringList &notes, const QStringList &readNotes = QStringList());
// A closure refusal's fault: empty when its reason is true of the file
// (a unit the page does not take), else why it is wrong.
QString ClosureRefusalMismatch(const StatementLayout &layout, const QString &message);
