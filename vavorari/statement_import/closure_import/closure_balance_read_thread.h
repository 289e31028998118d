#pragma once

#include "vavorari/import/spreadsheet_workbook.h"

#include <QString>
#include <QThread>

// Reads one statement file with a reader of its own and keeps the outcome
// for the dialog that started it. The members are read only after finished.
// Made without a parent; deletes itself once finished (see the dialog).
class ClosureBalanceReadThread : public QThread
{
    Q_OBJECT
public:
    explicit ClosureBalanceReadThread(const QString &path);
    ~ClosureBalanceReadThread() override;

    bool Ok() const { return m_ok; }
    const QString &ErrorText() const { return m_errorText; }
    const SpreadsheetWorkbook &Workbook() const { return m_workbook; }

protected:
    void run() override;

private:
    QString m_path;
    QString m_errorText;
    SpreadsheetWorkbook m_workbook;
    bool m_ok = false;
};
