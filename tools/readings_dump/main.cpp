// readings_dump <file>…: reads the files, chosen together as a user picks
// them, through the statement analysis (the import, the worker's check and
// review), the company-closure page (each file) and the report centre's
// statement check, and prints what each gives as one JSON object on
// standard output. Figures are written as text to fixed places, so that
// two builds' records compare as text.
// readings_dump --invoices <purchase|sales> <file>: an invoice list through
// the invoice page's import and the report centre's merge.
// readings_dump --payroll <file>: a payroll book through the payslip page.
// readings_dump --invoice-pdf <file>: an invoice PDF or OFD through the
// invoice batch's recognition.
// readings_dump --report-folder <runtime root> <folder>: a folder through
// the report centre's batch import, and what it chose through the readiness,
// the analysis import and the merge of its lists.
#include "tools/readings_dump/reading_paths.h"

#include "reports/commentary/indicator_commentary.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace {

// The name at position i labels figures.lines[i] in SetRecord, so the order here must follow the
// order of that array. A name out of place would file one line's amounts under another's key, and
// a missing one at the end would leave a null pointer in the table.
const char *const kIncomeLineKeys[kIncomeLineCount] = {
    "Revenue",          "CostOfRevenue",       "TaxesAndSurcharges",     "CityConstructionTax",
    "SellingExpenses",  "AdministrativeExpenses", "EntertainmentExpenses", "ResearchExpenses",
    "FinanceExpenses",  "InterestExpense",     "InterestIncome",         "InvestmentIncome",
    "OtherIncome",      "NetExposureHedgingGain", "FairValueChangeGain", "CreditImpairmentLoss",
    "AssetImpairmentLoss", "AssetDisposalGain", "OperatingProfit",       "NonOperatingIncome",
    "NonOperatingExpense", "TotalProfit",       "IncomeTaxExpense",      "NetProfit"};

// Four places, trailing zeros past the second dropped (万元 prints carry
// four); two from 10⁹ on, where a double's last digits are noise.
QString Figure(double value)
{
    // NaN and the infinities get words of their own because JSON has no number for them: written
    // as JSON numbers they would all come out as null and could not be told apart.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // The limit is taken on the absolute value, so losses and gains of the same size are printed
    // alike. 1234567890.126 gives "1234567890.13", while 1234.5678 keeps its four places.
    const bool large = std::fabs(value) >= 1e9;
    QString text = QString::number(value, 'f', large ? 2 : 4);
    if (!large) {
        // The size of the text minus 3 is where the point stands when exactly two places are left,
        // so the loop stops there even if zeros remain. "12.3400" has its point at 2 and shrinks
        // to "12.34"; "5.0000" shrinks to "5.00"; "0.1250" stops at "0.125" because its last digit
        // is no longer a zero.
        while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
            text.chop(1);
    }
    // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0.00". It is made
    // equal to plain zero here, so that rounding noise on either side of zero gives the same text.
    // The test matches only the trimmed form and so has to follow the loop.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QJsonArray Texts(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

// An invalid date gives an empty text, not a refusal. A period with neither end known therefore
// reads as the bare dash that SetRecord puts between the two days.
QString Day(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString ReadingName(StatementItem::Reading reading)
{
    // There is no default branch, so a compiler can warn when Reading gains a value that is not
    // named here. Unread leaves the switch and shares the empty text with any value outside the
    // enumeration.
    switch (reading) {
    case StatementItem::Reading::Item:
        return QStringLiteral("item");
    case StatementItem::Reading::Part:
        return QStringLiteral("part");
    case StatementItem::Reading::Unread:
        break;
    }
    return QString();
}

// Calls itself for the children, so the record nests as deep as the item tree does and keeps the
// children in their order.
QJsonObject ItemRecord(const StatementItem &item)
{
    QJsonObject record;
    record.insert(QStringLiteral("name"), item.name);
    // The given flags decide, not the amounts: a cell that held zero is written "0.00" and one
    // that held nothing "(blank)", a difference the double alone could not show.
    record.insert(QStringLiteral("closing"), item.closingGiven ? Figure(item.closing) : QStringLiteral("(blank)"));
    record.insert(QStringLiteral("opening"), item.openingGiven ? Figure(item.opening) : QStringLiteral("(blank)"));
    record.insert(QStringLiteral("reading"), ReadingName(item.reading));
    QJsonArray children;
    for (const StatementItem &child : item.children)
        children.append(ItemRecord(child));
    // An item without children has no "children" key at all, rather than an empty array.
    if (!children.isEmpty())
        record.insert(QStringLiteral("children"), children);
    return record;
}

// What the reports say of the set: the company, the period and every
// ratio (as a fraction; "(none)" where it has no denominator).
QJsonObject CommentaryRecord(const FinancialStatementSet &set)
{
    // The rule results, the tax risk score and the last text are passed empty, so what comes back
    // rests on the statement set alone. Only the company, the period label and the ratios are
    // taken from it.
    const FinancialVavorariResult result =
        BuildIndicatorCommentary(set, FinancialRuleResults(), TaxRiskScore(), QString());
    QJsonObject ratios;
    // Twelve significant digits are used instead of Figure because ratios are small fractions:
    // 0.012374 would be cut to "0.0124" at four places. The ratio's name is the key, so of two
    // ratios with one name the later would replace the earlier.
    for (const RatioIndicator &ratio : result.ratios)
        ratios.insert(ratio.name, ratio.available ? QString::number(ratio.value, 'g', 12) : QStringLiteral("(none)"));
    return QJsonObject {{QStringLiteral("company"), result.companyName},
                        {QStringLiteral("periodLabel"), result.periodLabel},
                        {QStringLiteral("ratios"), ratios}};
}

// Gathers one set in parts: labels, the balance items, the income lines, the notes and the
// commentary computed from the same set. ImportRecordOf calls it for each set of an import.
QJsonObject SetRecord(const FinancialStatementSet &set)
{
    QJsonObject labels;
    labels.insert(QStringLiteral("company"), set.companyName);
    labels.insert(QStringLiteral("unit"), set.unit);
    labels.insert(QStringLiteral("reportDate"), Day(set.reportDate));
    labels.insert(QStringLiteral("period"), Day(set.periodStart) + QStringLiteral(" – ") + Day(set.periodEnd));
    labels.insert(QStringLiteral("fullYear"), set.fullYear);
    labels.insert(QStringLiteral("openingLabel"), set.openingLabel);
    labels.insert(QStringLiteral("closingLabel"), set.closingLabel);
    labels.insert(QStringLiteral("openingEmpty"), set.openingEmpty);
    labels.insert(QStringLiteral("choiceNote"), set.choiceNote);
    // The figures carry a company, unit, dates and full-year flag of their own beside those of the
    // set. They are written under "income…" keys so that a disagreement between the two stays
    // visible and neither overwrites the other.
    const StatementFigures &figures = set.figures;
    labels.insert(QStringLiteral("incomeCompany"), figures.companyName);
    labels.insert(QStringLiteral("incomeUnit"), figures.unit);
    labels.insert(QStringLiteral("incomeReportDate"), Day(figures.reportDate));
    labels.insert(QStringLiteral("incomePeriod"),
                  Day(figures.periodStart) + QStringLiteral(" – ") + Day(figures.periodEnd));
    labels.insert(QStringLiteral("incomeFullYear"), figures.fullYear);
    labels.insert(QStringLiteral("currentLabel"), figures.currentLabel);
    labels.insert(QStringLiteral("comparisonLabel"), figures.comparisonLabel);
    labels.insert(QStringLiteral("comparisonCumulative"), figures.comparisonCumulative);
    labels.insert(QStringLiteral("comparisonEmpty"), figures.comparisonEmpty);
    labels.insert(QStringLiteral("researchWithinAdministrative"), figures.researchWithinAdministrative);
    labels.insert(QStringLiteral("form"), figures.formName);
    labels.insert(QStringLiteral("impairmentSign"), figures.impairmentSign);

    QJsonArray items;
    // Balance items go into an array, which keeps their order; a change in the order of the items
    // therefore shows in the output.
    for (const StatementItem &item : set.items)
        items.append(ItemRecord(item));
    QJsonObject income;
    // Each line becomes a pair with the current amount first and the comparison amount second.
    // QJsonObject keeps its keys sorted, so the lines are printed in the order of their names, not
    // of the table.
    for (int i = 0; i < kIncomeLineCount; ++i) {
        const IncomeLineAmounts &amounts = figures.lines[static_cast<size_t>(i)];
        income.insert(QLatin1String(kIncomeLineKeys[i]),
                      QJsonArray {Figure(amounts.current), Figure(amounts.comparison)});
    }
    QJsonObject record;
    record.insert(QStringLiteral("labels"), labels);
    record.insert(QStringLiteral("balance"), items);
    record.insert(QStringLiteral("income"), income);
    record.insert(QStringLiteral("notes"), Texts(set.Notes()));
    record.insert(QStringLiteral("readNotes"), Texts(set.ReadNotes()));
    record.insert(QStringLiteral("commentary"), CommentaryRecord(set));
    return record;
}

// Turns metrics into texts keyed by their labels; a repeated label would keep only its last value.
// CheckRecord uses it for both the preview and the review, so the two can be compared key by key.
QJsonObject MetricsRecord(const QVector<VavorariSummaryMetric> &metrics)
{
    QJsonObject record;
    // Percent metrics are held as fractions and multiplied before rounding: 0.1234 becomes
    // "12.34%". Rounding first would lose two of the places.
    for (const VavorariSummaryMetric &metric : metrics)
        record.insert(metric.label, metric.percent ? Figure(metric.value * 100) + QLatin1Char('%')
                                                   : Figure(metric.value));
    return record;
}

// The record grows with each stage passed. A failed validation leaves only "refused"; a failed
// review still keeps the message and any preview, with "reviewRefused" beside them.
QJsonObject CheckRecord(const QStringList &files)
{
    const CheckReading reading = ReadCheck(files);
    QJsonObject record;
    if (!reading.validated) {
        record.insert(QStringLiteral("refused"), reading.validateMessage);
        return record;
    }
    record.insert(QStringLiteral("message"), reading.validateMessage);
    // The preview is optional: when there is none its key is left out, and the review below is
    // still recorded.
    if (reading.previewed) {
        QJsonObject preview;
        preview.insert(QStringLiteral("company"), reading.preview.companyName);
        preview.insert(QStringLiteral("periodLabel"), reading.preview.periodLabel);
        preview.insert(QStringLiteral("unit"), reading.preview.amountUnit);
        preview.insert(QStringLiteral("choiceNote"), reading.preview.choiceNote);
        preview.insert(QStringLiteral("metrics"), MetricsRecord(reading.preview.metrics));
        preview.insert(QStringLiteral("notes"), Texts(reading.preview.statementNotes));
        preview.insert(QStringLiteral("readNotes"), Texts(reading.preview.statementReadNotes));
        record.insert(QStringLiteral("preview"), preview);
    }
    if (!reading.reviewed) {
        record.insert(QStringLiteral("reviewRefused"), reading.reviewMessage);
        return record;
    }
    const VavorariSummary &summary = reading.summary;
    QJsonObject review;
    review.insert(QStringLiteral("company"), summary.companyName);
    review.insert(QStringLiteral("periodLabel"), summary.periodLabel);
    review.insert(QStringLiteral("unit"), summary.amountUnit);
    review.insert(QStringLiteral("choiceNote"), summary.choiceNote);
    review.insert(QStringLiteral("metrics"), MetricsRecord(summary.metrics));
    review.insert(QStringLiteral("notes"), Texts(summary.statementNotes));
    review.insert(QStringLiteral("readNotes"), Texts(summary.statementReadNotes));
    // The result page's findings: their titles as the rules name them, and
    // the texts that quote the figures (worded anew on every run).
    review.insert(QStringLiteral("findings"),
                  QJsonObject {{QStringLiteral("strengths"), Texts(summary.strengthTitles)},
                               {QStringLiteral("weaknesses"), Texts(summary.weaknessTitles)},
                               {QStringLiteral("taxRisks"), Texts(summary.taxRiskTitles)},
                               {QStringLiteral("taxGood"), Texts(summary.taxGoodTitles)},
                               {QStringLiteral("taxScore"), summary.taxScore},
                               {QStringLiteral("taxVerdict"), summary.taxVerdict}});
    // All the wordings go into one flat list, with no mark of where one group ends. Only this
    // fixed order (strengths, weaknesses, suggestions, conclusion, tax risks, tax good points)
    // tells a reader which is which.
    review.insert(QStringLiteral("texts"), Texts(QStringList() << summary.strengthDescriptions
                                                               << summary.weaknessDescriptions
                                                               << summary.suggestionTexts << summary.conclusion
                                                               << summary.taxRiskDetails << summary.taxGoodDetails));
    record.insert(QStringLiteral("review"), review);
    return record;
}

QJsonArray ClosureRecords(const QStringList &files)
{
    QJsonArray records;
    // Every file is read on its own and adds one record, refused or not. One bad file thus does
    // not end the loop, and the records stay in step with the list of files.
    for (const QString &file : files) {
        const ClosureReading reading = ReadClosure(file);
        QJsonObject record;
        record.insert(QStringLiteral("file"), QFileInfo(file).fileName());
        if (!reading.ok) {
            record.insert(QStringLiteral("refused"), reading.error);
        } else {
            QJsonObject values;
            for (auto it = reading.values.begin(); it != reading.values.end(); ++it)
                values.insert(it.key(), Figure(it.value()));
            record.insert(QStringLiteral("values"), values);
            record.insert(QStringLiteral("notes"), Texts(reading.notes));
            record.insert(QStringLiteral("readNotes"), Texts(reading.readNotes));
        }
        records.append(record);
    }
    return records;
}

QJsonObject ReadinessRecord(const ReadinessReading &reading)
{
    // The outcome is told by the key and not by a flag: the text stands under "message" when ready
    // and under "refused" when not. The two checks are recorded independently, so one may be
    // refused while the other passes.
    const auto slot = [](bool ready, const QString &message) {
        QJsonObject record;
        record.insert(ready ? QStringLiteral("message") : QStringLiteral("refused"), message);
        return record;
    };
    QJsonObject record;
    record.insert(QStringLiteral("analysis"), slot(reading.analysisReady, reading.analysisMessage));
    record.insert(QStringLiteral("closure"), slot(reading.closureReady, reading.closureMessage));
    return record;
}

// Flattens any JSON value to one text. QJsonDocument takes only an array or an object at its top,
// so other values go through QVariant: a string comes out bare, without quotes, and a missing key
// gives an empty text.
QString JsonText(const QJsonValue &value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

// What the batch import tells of each file and what it chose, without
// its staging folder's names (new on every run).
QJsonObject BatchRecord(const QJsonObject &answer)
{
    QJsonArray files;
    QStringList names;
    for (const QJsonValue &value : answer.value(QStringLiteral("files")).toArray()) {
        const QJsonObject file = value.toObject();
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        QStringList sheets;
        for (const QJsonValue &sheet : inspection.value(QStringLiteral("sheets")).toArray()) {
            const QJsonObject one = sheet.toObject();
            // A sheet is told in one text: its name, its roles as JSON and, only where the key is
            // present, its span. A sheet with one role and no span reads like: Sheet1 ["balance"].
            sheets << one.value(QStringLiteral("name")).toString() + QLatin1Char(' ')
                          + JsonText(one.value(QStringLiteral("roles")))
                          + (one.contains(QStringLiteral("span")) ? QLatin1Char(' ') + JsonText(one.value(QStringLiteral("span")))
                                                                  : QString());
        }
        const QString name = JsonText(file.value(QStringLiteral("sources")));
        // One name is added for every file, without skipping any, because the selection's indices
        // count positions in this same array. Leaving a file out here would shift every name after
        // it.
        names << name;
        // The issues are passed on as JSON while the roles and companies are flattened to text.
        // QJsonObject drops a key whose value is undefined, so a file without issues in its
        // inspection has no "issues" key, whereas missing roles give an empty text.
        files.append(QJsonObject {{QStringLiteral("name"), name},
                                  {QStringLiteral("status"), file.value(QStringLiteral("status")).toString()},
                                  {QStringLiteral("message"), file.value(QStringLiteral("message")).toString()},
                                  {QStringLiteral("roles"), JsonText(inspection.value(QStringLiteral("roles")))},
                                  {QStringLiteral("companies"), JsonText(inspection.value(QStringLiteral("companies")))},
                                  {QStringLiteral("period"), inspection.value(QStringLiteral("period")).toString()},
                                  {QStringLiteral("issues"), inspection.value(QStringLiteral("issues"))},
                                  {QStringLiteral("sheets"), QJsonArray::fromStringList(sheets)}});
    }
    const QJsonObject selection = answer.value(QStringLiteral("selection")).toObject();
    // Maps an array of file indices to their names, joined by commas. An index outside the list
    // does not fail but is written as its number, 7 as "#7", so that a stray choice still shows. A
    // value that is no array gives an empty text.
    const auto named = [&names](const QJsonValue &indices) {
        QStringList out;
        for (const QJsonValue &index : indices.toArray())
            out << names.value(index.toInt(), QStringLiteral("#%1").arg(index.toInt()));
        return out.join(QStringLiteral(", "));
    };
    QJsonObject chosen;
    // The balance and profit choices lie one level down, under "selected"; the financial one below
    // is read from the selection itself.
    for (const QString &role : {QStringLiteral("balance"), QStringLiteral("profit")})
        chosen.insert(role, named(selection.value(QStringLiteral("selected")).toObject().value(role)));
    chosen.insert(QStringLiteral("financial"), named(selection.value(QStringLiteral("financial"))));
    chosen.insert(QStringLiteral("sheets"), JsonText(selection.value(QStringLiteral("selectedSheets"))));
    chosen.insert(QStringLiteral("companies"), JsonText(selection.value(QStringLiteral("sourceCompanies"))));
    chosen.insert(QStringLiteral("identityWarnings"), JsonText(selection.value(QStringLiteral("identityWarnings"))));
    QJsonObject record {{QStringLiteral("files"), files}, {QStringLiteral("selection"), chosen}};
    // A selection without a "ready" value counts as not ready, since toBool then gives false, and
    // so its problems are written.
    if (!selection.value(QStringLiteral("ready")).toBool())
        record.insert(QStringLiteral("problems"), JsonText(selection.value(QStringLiteral("problems"))));
    return record;
}

// Serves both the plain file list and the files chosen from a folder. An import that succeeded
// with no set gives an empty "sets" array, which differs from "refused".
QJsonObject ImportRecordOf(const ImportReading &reading)
{
    QJsonObject record;
    if (!reading.ok) {
        record.insert(QStringLiteral("refused"), reading.error);
        return record;
    }
    QJsonArray sets;
    for (const FinancialStatementSet &set : reading.sets)
        sets.append(SetRecord(set));
    record.insert(QStringLiteral("sets"), sets);
    return record;
}

// The ok flag and the error are always written, the stats only on success, so figures of a failed
// reading are never printed as though they were results. The same shape is used for the prepared,
// merged and folder lists, which lets them be compared.
QJsonObject FiguresRecord(const InvoiceFigures &figures)
{
    QJsonObject record {{QStringLiteral("ok"), figures.ok}, {QStringLiteral("error"), figures.error}};
    if (!figures.ok)
        return record;
    QJsonObject parties;
    for (auto it = figures.byCounterparty.begin(); it != figures.byCounterparty.end(); ++it)
        parties.insert(it.key(), Figure(it.value()));
    record.insert(QStringLiteral("stats"), QJsonObject {{QStringLiteral("rows"), figures.rows},
                                                        {QStringLiteral("invoices"), figures.invoices},
                                                        {QStringLiteral("amount"), Figure(figures.amount)},
                                                        {QStringLiteral("tax"), Figure(figures.tax)},
                                                        {QStringLiteral("gross"), Figure(figures.gross)},
                                                        {QStringLiteral("byCounterparty"), parties}});
    return record;
}

// Each stage adds to the record only if it was reached. The readiness and the chosen import depend
// on the reading's checked flag, while the two lists are written whether or not it is set.
QJsonObject FolderRecord(const QString &runtimeRoot, const QString &folder)
{
    const FolderReading reading = ReadReportFolder(runtimeRoot, folder);
    QJsonObject record;
    record.insert(QStringLiteral("files"), QJsonArray {QFileInfo(folder).fileName()});
    // The refusal is put inside "batch", so that key is present in both outcomes and a reader
    // looks in one place.
    if (!reading.ok) {
        record.insert(QStringLiteral("batch"), QJsonObject {{QStringLiteral("refused"), reading.error}});
        return record;
    }
    record.insert(QStringLiteral("batch"), BatchRecord(reading.answer));
    if (reading.checked) {
        record.insert(QStringLiteral("readiness"), ReadinessRecord(reading.readiness));
        record.insert(QStringLiteral("chosen"), ImportRecordOf(reading.imported));
    }
    // The pair is positional: first is the purchase list and second the sales list. Swapping them
    // would still compile, as both have the same type.
    record.insert(QStringLiteral("lists"), QJsonObject {{QStringLiteral("purchase"), FiguresRecord(reading.lists.first)},
                                                        {QStringLiteral("sales"), FiguresRecord(reading.lists.second)}});
    return record;
}

// Records the preview, the validation, the preparation and the merge side by side, each with its
// own outcome. A step that did not pass does not keep the others out of the record. The side is
// handed on as typed and repeated in the output.
QJsonObject InvoiceListRecord(const QString &side, const QString &file)
{
    const InvoiceListReading reading = ReadInvoiceList(side, file);
    QJsonObject lists;
    lists.insert(QStringLiteral("preview"), QJsonObject {{QStringLiteral("passed"), reading.previewed},
                                                         {QStringLiteral("message"), reading.previewMessage},
                                                         {QStringLiteral("count"), reading.previewLines},
                                                         {QStringLiteral("voided"), reading.previewVoided}});
    lists.insert(QStringLiteral("validation"), QJsonObject {{QStringLiteral("passed"), reading.validated},
                                                            {QStringLiteral("message"), reading.validateMessage}});
    lists.insert(QStringLiteral("prepare"), FiguresRecord(reading.prepared));
    lists.insert(QStringLiteral("merge"), FiguresRecord(reading.merged));
    return QJsonObject {{QStringLiteral("files"), QJsonArray {QFileInfo(file).fileName()}},
                        {QStringLiteral("side"), side},
                        {QStringLiteral("invoices"), lists}};
}

// The prepared payslips: each one's recipient, name and the fields it shows.
QJsonObject PreparedRecord(const QJsonObject &answer)
{
    QJsonObject record {{QStringLiteral("ok"), answer.value(QStringLiteral("ok")).toBool()},
                        {QStringLiteral("error"), answer.value(QStringLiteral("error")).toString()}};
    const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
    const QJsonArray messages = result.value(QStringLiteral("messages")).toArray();
    const QJsonArray previews = result.value(QStringLiteral("previews")).toArray();
    QJsonArray out;
    // Messages and previews are matched by position, and the number of messages sets the length.
    // QJsonArray gives an undefined value past its end, so a message without a preview gets empty
    // fields rather than an error.
    for (int i = 0; i < messages.size(); ++i) {
        const QJsonObject message = messages.at(i).toObject();
        QJsonObject fields;
        // Each field is an array of two, the label and then the value. simplified() trims the
        // label and folds inner white space, so a heading broken over two lines, "Net" and "pay",
        // becomes the key "Net pay". Labels that are equal after this keep only the last value.
        for (const QJsonValue &pair : previews.at(i).toObject().value(QStringLiteral("fields")).toArray())
            fields.insert(pair.toArray().at(0).toString().simplified(), pair.toArray().at(1).toString());
        out.append(QJsonObject {{QStringLiteral("recipient"), message.value(QStringLiteral("recipient")).toString()},
                                {QStringLiteral("name"), message.value(QStringLiteral("name")).toString()},
                                {QStringLiteral("fields"), fields}});
    }
    record.insert(QStringLiteral("messages"), out);
    return record;
}

QJsonObject PayrollRecord(const QString &file)
{
    const PayrollReading reading = ReadPayroll(file);
    QJsonArray rows;
    for (const PayrollRow &row : reading.rows)
        rows.append(QJsonObject {{QStringLiteral("name"), row.name},
                                 {QStringLiteral("address"), row.address},
                                 {QStringLiteral("status"), row.status},
                                 {QStringLiteral("ticked"), row.ticked},
                                 {QStringLiteral("cells"), Texts(row.cells)}});
    QJsonObject book {{QStringLiteral("status"), reading.status},
                      {QStringLiteral("asked"), reading.asked},
                      {QStringLiteral("headers"), Texts(reading.headers)},
                      {QStringLiteral("rows"), rows}};
    // Without rows there is nothing to prepare, so the key is left out; the status, headers and
    // empty row list still tell how the reading went.
    if (!reading.rows.isEmpty())
        book.insert(QStringLiteral("prepare"), PreparedRecord(reading.prepared));
    return QJsonObject {{QStringLiteral("files"), QJsonArray {QFileInfo(file).fileName()}},
                        {QStringLiteral("payroll"), book}};
}

// What the batch read of the invoice: its fields, goods lines, notes and
// warnings (its staging's paths and digests, and where on the page a line
// stood, left out).
QJsonObject InvoiceBatchRecord(const QString &file)
{
    const InvoiceBatchReading reading = ReadInvoiceBatch(file);
    QJsonObject batch;
    if (!reading.ok) {
        batch.insert(QStringLiteral("refused"), reading.error);
    } else {
        QJsonArray items;
        for (const QJsonValue &value : reading.record.value(QStringLiteral("items")).toArray()) {
            // This is a copy, so removing the two keys leaves the record in the reading as it was.
            QJsonObject item = value.toObject();
            item.remove(QStringLiteral("id"));
            item.remove(QStringLiteral("source"));   // where on the page: no reading
            // The item is stored as a string of compact JSON, not as a nested object. Its keys are
            // sorted by QJsonObject, so equal items give equal texts.
            items.append(JsonText(item));
        }
        // These values are copied as the JSON they are, without passing through Figure. A key that
        // the record does not have stays out of the output too.
        for (const char *key : {"kind", "fields", "notes", "warnings", "requiresSplit"})
            batch.insert(QLatin1String(key), reading.record.value(QLatin1String(key)));
        batch.insert(QStringLiteral("items"), items);
    }
    return QJsonObject {{QStringLiteral("files"), QJsonArray {QFileInfo(file).fileName()}},
                        {QStringLiteral("invoiceBatch"), batch}};
}

// Writes the record as one line, since compact JSON has no line breaks of its own, and returns the
// exit code that main passes on: 0 when the flush succeeds, 1 when it fails.
int Print(const QJsonObject &record)
{
    const QByteArray out = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The closure page's dialog and the payslip page need widgets, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication picks its platform plugin while it is being built, so the variable has to be
    // set before this line. A platform already named in the environment is kept.
    QApplication app(argc, argv);
    // The program's own name is dropped by mid(1). Arguments that Qt itself understands have been
    // taken out by the constructor, so the counts below see only what is left.
    QStringList files = app.arguments().mid(1);
    // value(0) gives an empty text for an empty list, where at(0) would be out of range; the empty
    // list is then caught by the usage test.
    const QString mode = files.value(0);
    // The counts include the mode word: --invoices with a side and a file makes 3, --payroll with
    // its book makes 2. A first word that is none of the four modes is taken as the name of a
    // statement file.
    const bool usage = files.isEmpty() || (mode == QLatin1String("--report-folder") && files.size() != 3)
        || (mode == QLatin1String("--invoices") && files.size() != 3)
        || (mode == QLatin1String("--payroll") && files.size() != 2)
        || (mode == QLatin1String("--invoice-pdf") && files.size() != 2);
    // The usage goes to standard error, so standard output carries nothing but JSON. The exit code
    // 2 keeps a wrong call apart from the 1 that Print gives for failed output.
    if (usage) {
        std::fprintf(stderr, "usage: readings_dump <statement file>...\n"
                             "       readings_dump --invoices <purchase|sales> <invoice list>\n"
                             "       readings_dump --payroll <payroll book>\n"
                             "       readings_dump --invoice-pdf <invoice PDF or OFD>\n"
                             "       readings_dump --report-folder <runtime root> <folder>\n");
        return 2;
    }
    // Each mode returns at once, so the code after them runs only for a plain list of files. The
    // runtime root is passed as typed; only the folder is made absolute.
    if (mode == QLatin1String("--report-folder"))
        return Print(FolderRecord(files.at(1), QFileInfo(files.at(2)).absoluteFilePath()));
    if (mode == QLatin1String("--invoices"))
        return Print(InvoiceListRecord(files.at(1), QFileInfo(files.at(2)).absoluteFilePath()));
    if (mode == QLatin1String("--payroll"))
        return Print(PayrollRecord(QFileInfo(files.at(1)).absoluteFilePath()));
    if (mode == QLatin1String("--invoice-pdf"))
        return Print(InvoiceBatchRecord(QFileInfo(files.at(1)).absoluteFilePath()));
    // The loop variable is a reference, so the list itself is rewritten, and all the readings
    // below get the same absolute paths.
    for (QString &file : files)
        file = QFileInfo(file).absoluteFilePath();

    QJsonObject record;
    QStringList names;
    // Only the names are recorded, not the folders, so runs over copies of the files in different
    // places can still give equal text.
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    record.insert(QStringLiteral("files"), Texts(names));
    record.insert(QStringLiteral("import"), ImportRecordOf(ReadImport(files)));
    record.insert(QStringLiteral("check"), CheckRecord(files));
    record.insert(QStringLiteral("closure"), ClosureRecords(files));
    record.insert(QStringLiteral("readiness"), ReadinessRecord(ReadReadiness(files)));
    return Print(record);
}
