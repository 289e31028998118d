#pragma once

#include "vavorari/import/spreadsheet_workbook.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class ClosureBalanceReadThread;

// The small modal dialog that fills the company-closure balances from a
// balance sheet: StartRead reads the file on a thread while an indeterminate
// progress bar shows; the dialog ends accepted with Values() (all eighteen
// keys, yuan rounded to the cent) or rejected with ErrorText() (empty when
// the user cancelled). A cancelled read runs on to its end and is dropped.
class ClosureBalanceImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ClosureBalanceImportDialog(QWidget *parent = nullptr);
    ~ClosureBalanceImportDialog() override;

    // False for an empty path or while a read runs; then nothing starts.
    bool StartRead(const QString &path);

    // True from StartRead until the read's outcome has arrived (or been dropped).
    bool IsReading() const { return !m_readThread.isNull(); }

    const QMap<QString, double> &Values() const { return m_values; }
    const QString &ErrorText() const { return m_errorText; }
    // After an accepted read: what the balance sheet's own figures say
    // against each other, to show beside the values; empty when they agree.
    const QStringList &Notes() const { return m_notes; }
    // After an accepted read: what else the reading took (a total computed
    // for a formula without its saved result, a line no form knows), the
    // unit converted from first where it was not 元.
    const QStringList &ReadNotes() const { return m_readNotes; }

    // Extracts and range-checks the balances, then accepts or rejects.
    void ApplyClosureBalances(const SpreadsheetWorkbook &workbook);

    // Ending the dialog while a read runs (cancel, close, Esc) drops that
    // read's outcome when it arrives later.
    void done(int result) override;

private:
    void ReadFinished(ClosureBalanceReadThread *thread);

    QMap<QString, double> m_values;
    QString m_errorText;
    QStringList m_notes;
    QStringList m_readNotes;
    QPointer<ClosureBalanceReadThread> m_readThread;
    bool m_readAbandoned = false;
    QLabel *m_status = nullptr;
};
