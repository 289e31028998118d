#pragma once

#include "vavorari/import/financial_workbook_reader.h"

#include <QJsonObject>
#include <QString>

#include <memory>

// Reads xls and xlsx files through the spreadsheet worker program: one child
// process per read, 5 s to start, 30 s in all, at most 64 MiB of answer.
// Blocks the calling thread for the whole run; never call it on the GUI
// thread. The child has ended (or was killed and reaped) when it returns.
class QuillanProcessWorkbookReader : public FinancialWorkbookReader
{
public:
    explicit QuillanProcessWorkbookReader(const QString &programPath = QString());
    ~QuillanProcessWorkbookReader() override;

    // A formula whose result the file does not hold refuses the workbook,
    // unless kept: its cell is then a WorkbookCell::Pending one, for a
    // reader that can tell where it stands (a statement's total).
    void KeepFormulasWithoutResults(bool keep) { m_keepPending = keep; }

    bool HitResourceLimit() const override;
    bool ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook,
                      QString *errorText) override;

    // The absolute path of the worker to run: the configured path, else
    // QRX_SHEETLYNX_PATH, else the worker beside the running application.
    QString ProgramPath() const;

private:
    QString m_programPath;
    bool m_hitResourceLimit = false;
    bool m_keepPending = false;
};

// A spreadsheet reader with the default worker, owned by the caller.
std::unique_ptr<FinancialWorkbookReader> MakeDefaultSpreadsheetReader();

// True, with the value in *out, when object[key] is a JSON number that is a
// whole 32-bit signed integer within [min, max]; otherwise *out is unchanged.
bool ReadJsonIntInRange(const QJsonObject &object, const QString &key, qint32 min, qint32 max,
                        qint32 *out);
