/*
 * Reads purchase and sales workbooks into rows and builds the data set from them, with helpers
 * that judge the rows read. PrepareInvoiceVavorari reads the purchase side before the sales side,
 * passes one record of held numbers through both, and hands rows and heading companies to
 * BuildInvoiceFindings. The company checks look at the buyer of a purchase row and the seller of a
 * sales row, since that is the party whose books are imported. Names and tax ids are compared in
 * normalized form.
 */
#include "invoices/import/invoice_import.h"

#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_workbook_import.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>

bool ReadInvoiceWorkbookInto(const QString &path, QVector<InvoiceDetailRow> &rows, QString &error,
                             QString *headingCompany, InvoiceListSide side, QStringList *notes,
                             HeldInvoiceNumbers *held, bool otherSideChosen)
{
    rows.clear();
    error.clear();
    if (ImportInvoiceWorkbook(path, &rows, &error, headingCompany, side, notes, held, otherSideChosen))
        return true;
    // Rows added before the import failed are dropped, while error keeps its reason.
    rows.clear();
    return false;
}

bool PrepareInvoiceVavorari(const QString &purchasePath, const QString &salesPath, const QString &parameterSummary,
                            InvoiceDataSet &dataSet, QString &error)
{
    dataSet = InvoiceDataSet();
    error.clear();
    // Purchase rows may already be in place when the sales read fails; resetting the whole set
    // keeps half an import from the caller. The error text is left alone.
    const auto failed = [&dataSet] {
        dataSet = InvoiceDataSet();
        return false;
    };
    QString headings[2];
    QStringList notes[2];
    // Shared by both reads and both FinishHeldList calls, so the sales side works with what the
    // purchase side left in it.
    HeldInvoiceNumbers held;
    // One workbook of both lists chosen for both sides: each reads its own sheet.
    const bool oneBook = !purchasePath.isEmpty() && SameFile(purchasePath, salesPath);
    if (!purchasePath.isEmpty()
        && !ImportInvoiceWorkbook(purchasePath, &dataSet.purchaseRows, &error, &headings[0], InvoiceListSide::Purchase,
                                  &notes[0], &held, oneBook))
        return failed();
    if (!purchasePath.isEmpty())
        FinishHeldList(&dataSet.purchaseRows, held, &notes[0]);
    if (purchasePath.isEmpty() && salesPath.isEmpty()) {
        error = QStringLiteral("请至少选择一份进项或销项发票文件");
        return false;
    }
    if (!salesPath.isEmpty()
        && !ImportInvoiceWorkbook(salesPath, &dataSet.salesRows, &error, &headings[1], InvoiceListSide::Sales,
                                  &notes[1], &held, oneBook))
        return failed();
    if (!salesPath.isEmpty())
        FinishHeldList(&dataSet.salesRows, held, &notes[1]);
    // The rows leave the data set before the build, because dataSet is also the object that
    // BuildInvoiceFindings gets for its result.
    QVector<InvoiceDetailRow> purchase = std::move(dataSet.purchaseRows);
    QVector<InvoiceDetailRow> sales = std::move(dataSet.salesRows);
    if (!BuildInvoiceFindings(std::move(purchase), std::move(sales), parameterSummary, dataSet, error,
                              {headings[0], headings[1]}))
        return false;
    // Set once the build has succeeded, with the purchase notes ahead of the sales notes.
    dataSet.readNotes = notes[0] + notes[1];
    return true;
}

bool SameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve relative parts and symbolic links, so two spellings of one existing
    // file compare equal. An empty path matches nothing, not even another empty one.
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

QString CheckSingleCompany(const QVector<InvoiceDetailRow> &purchaseRows, const QVector<InvoiceDetailRow> &salesRows)
{
    QString firstTaxId;
    QSet<QString> namesWithTaxId;
    QSet<QString> namesWithoutTaxId;
    // Takes one row's company and returns false as soon as a second tax id appears. Names are
    // sorted by whether their row has a tax id, for the test after both loops; a row with neither
    // adds nothing.
    const auto visit = [&](const QString &taxIdText, const QString &nameText) {
        const QString taxId = NormalizeCompanyText(taxIdText);
        const QString name = NormalizeCompanyText(nameText);
        if (!taxId.isEmpty()) {
            if (firstTaxId.isEmpty())
                firstTaxId = taxId;
            else if (taxId != firstTaxId)
                return false;
            if (!name.isEmpty())
                namesWithTaxId.insert(name);
        } else if (!name.isEmpty()) {
            namesWithoutTaxId.insert(name);
        }
        return true;
    };
    const QString taxIdsDiffer =
        QStringLiteral("所选发票包含不同企业，纳税人识别号不一致。请核对进项的购买方和销项的销售方，"
                       "每次只导入一家企业的资料。");
    for (const InvoiceDetailRow &row : purchaseRows)
        if (!visit(row.buyerTaxId, row.buyerName))
            return taxIdsDiffer;
    for (const InvoiceDetailRow &row : salesRows)
        if (!visit(row.sellerTaxId, row.sellerName))
            return taxIdsDiffer;
    // Without any tax id, at most one name may occur. With one, each name from a row lacking it
    // must also occur on a row that has it: 甲 with the id and 甲 without pass, but an added 乙
    // without it fails. Different names under the same tax id are accepted.
    const bool oneCompany =
        firstTaxId.isEmpty() ? namesWithoutTaxId.size() <= 1 : namesWithoutTaxId.subtract(namesWithTaxId).isEmpty();
    if (!oneCompany)
        return QStringLiteral("所选发票包含不同企业名称，且部分税号缺失。请核对进项的购买方和销项的销售方，"
                              "每次只导入一家企业的资料。");
    return QString();
}

QString DominantCompanyName(const QVector<InvoiceDetailRow> &rows, bool purchaseSide)
{
    QMap<QString, int> counts;
    QMap<QString, QString> displayNames;
    for (const InvoiceDetailRow &row : rows) {
        const QString &name = purchaseSide ? row.buyerName : row.sellerName;
        const QString form = NormalizeCompanyText(name);
        if (form.isEmpty())
            continue;
        ++counts[form];
        // Overwritten on each row, so the last spelling of a form is the one shown.
        displayNames[form] = name.trimmed();
    }
    QString best;
    int bestCount = 0;
    // QMap runs in key order, so the first of equal counts sorts first.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The strict comparison keeps the earlier key on a tie: counts of 3, 5 and 5 give the
        // second. Without any named row, best stays empty and so does the result.
        if (it.value() > bestCount) {
            bestCount = it.value();
            best = it.key();
        }
    }
    return displayNames.value(best);
}

QString DescribeDuplicateRows(const QVector<InvoiceDetailRow> &rows, int invoiceCount, const QString &sideLabel)
{
    // As many rows as invoices means no invoice spans two rows, so no digests are computed.
    if (rows.size() == invoiceCount)
        return QString();
    QSet<QByteArray> seen;
    int repeated = 0;
    for (const InvoiceDetailRow &row : rows) {
        // Without either number, equal content does not show that two rows are the same invoice,
        // so such rows are not counted.
        if (row.digitalNumber.isEmpty() && row.invoiceNumber.isEmpty())
            continue;
        const QByteArray digest = InvoiceRowDigest(row);
        // The first copy is not counted: three identical rows give 2.
        if (seen.contains(digest))
            ++repeated;
        else
            seen.insert(digest);
    }
    if (repeated == 0)
        return QString();
    return QStringLiteral("%1有 %2 行发票明细疑似重复。").arg(sideLabel).arg(repeated);
}
