#pragma once

#include "vavorari/import/financial_workbook_reader.h"

#include <QProcessEnvironment>
#include <QString>

// Reads a text PDF statement through the PDF text worker: one child process
// per read, 3 s to start, 15 s for the answer, at most 32 MiB of it, 200
// pages and 200,000 text pieces. Each usable page becomes one sheet laid out
// from its text boxes. Blocks the calling thread; never call it on the GUI
// thread. An instance may read several files in turn on one thread.
class PdfiumFinancialWorkbookReader : public FinancialWorkbookReader
{
public:
    explicit PdfiumFinancialWorkbookReader(const QString &programPath = QString());
    ~PdfiumFinancialWorkbookReader() override;

    bool ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook, QString *errorText) override;

    // The read with a prepared environment: when it is not empty the worker
    // gets it whole, runs in its TEMP folder and inside a job that ends every
    // process it leaves. *workerFault is true when running the worker or its
    // answer failed (nothing usable came back), false once it answered well.
    bool RunTextWorker(const QString &path, SpreadsheetWorkbook *workbook, QString *errorText,
                       const QProcessEnvironment &environment, bool *workerFault);

    // The configured program, else QRX_PAGEGLEAM_PATH, else the worker in
    // "runtime/native64" beside the application when that folder exists,
    // else the worker beside the application; absolute.
    QString ProgramPath() const;

private:
    QString m_programPath;
};

// True only for a member of JSON type number; *out is set and the result is
// whether it is finite.
bool ReadFiniteJsonNumber(const class QJsonObject &object, const QString &key, double *out);
