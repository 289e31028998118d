#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

// The value rules of the workspace pages that need no widget: the category
// table, number reading, unit switching, share sums, record paging, the
// recent and favourite lists, default inputs and the calculation sheet.
namespace smarttax::workspace {

// --- Category table -------------------------------------------------------

int CategoryCount();   // 24
QString CategoryId(int index);
QString CategoryTitle(int index);
// The row's scenario ids in table order; the first is the default scenario
// and the favourite key.
QStringList CategoryScenarioIds(int index);
// Index of the first category holding the id, -1 when none does.
int CategoryOfScenario(const QString &scenarioId);
// The five groups of the home page, each with its category indices.
const QList<QPair<QString, QList<int>>> &SmartTaxCategoryGroups();

// --- Numbers --------------------------------------------------------------

// A plain decimal number: surrounding blanks allowed, optional sign, digits,
// decimal point and exponent; no group separators or unit text; finite.
bool ReadPlainNumber(const QString &text, double *value);

// 1,234.50 style with two decimals; anything that rounds to 0.00 prints as
// 0.00 (never "-0.00").
QString FormatGroupedAmount(double value);

// --- Amount units (0 yuan, 1 ten-thousand yuan) ---------------------------

// Whether the text is an amount exact to the cent in the given unit.
bool IsExactAmount(const QString &text, int unit);
// The amount rewritten for the target unit: x 0.0001 with 6 decimals, or
// x 10000 with 2 decimals. False, text unchanged, when it is no number.
bool ConvertAmountText(QString *text, int targetUnit);
// The label of an amount field with its unit suffix.
QString UnitLabel(const QString &label, int unit);

// --- Shares of the equity board -------------------------------------------

struct ShareRow {
    QString share;   // percent as typed
    int role = 0;   // 0 LP, 1 GP
};

struct ShareCheck {
    bool valid = false;
    qint64 totalHundredths = 0;
    int gpCount = 0;
    QString error;
    QString summary;   // the share-total label's text
};

// targetType 1 is a partnership.
ShareCheck CheckShares(const QList<ShareRow> &rows, int targetType);

// --- Record pages ---------------------------------------------------------

struct RecordPaging {
    int pageSize = 2;
    int pageCount = 1;
    int currentPage = 0;
    bool previousEnabled = false;
    bool nextEnabled = false;
    bool controlsVisible = false;
    QString label;
};

RecordPaging PageRecords(int rowCount, int requestedPage, bool peoplePage);
// The page shown after a row was added at rowIndex on a generic table.
int PageAfterAdding(int rowIndex, int currentPage);

// --- Recent and favourite lists -------------------------------------------

// The entry "id|yyyy-MM-ddTHH:mm:ssZ" moved to the front; at most 8 kept.
QStringList RememberRecent(QStringList entries, const QString &scenarioId, const QDateTime &nowUtc);
// Scenario ids of the entries that name catalogue scenarios, at most four.
QStringList RecentLinkIds(const QStringList &entries, const QStringList &catalogueIds);
// Removes every occurrence when present, else appends.
QStringList ToggleFavoriteKey(QStringList favorites, const QString &key);

// --- Page inputs ----------------------------------------------------------

// The starting values of a scenario's inputs: "_unit", choices as numbers,
// dates as QDate, optional amounts and numbers as text, others empty text.
QVariantMap DefaultInputValues(const SmartTaxScenario &scenario);

// --- Result HTML ----------------------------------------------------------

// The texts a page's choice editors show, by field key and item value.
using ChoiceTexts = QHash<QString, QHash<double, QString>>;

// The calculation sheet of a result (escaped texts, grouped amounts). A
// choice shows the page's own text for its value when the page gives one.
QString ComposeCalculationSheetHtml(const SmartTaxResult &result, const SmartTaxScenario &scenario,
                                    const QDateTime &now, const ChoiceTexts &pageChoices = {});
// Result HTML written for a light page turned into HTML for the dark view.
QString DarkenResultHtml(QString html);

// The text of a new record cell of the column: its default value, in 万元
// with 6 decimals for an amount while the unit is 1, whole for a
// whole-number column, else with 2 decimals.
QString RecordCellDefaultText(const ScenarioField &column, int unit);

}   // namespace smarttax::workspace
