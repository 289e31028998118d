/*
 * Runs the blocking file read off the caller's thread, leaving either a workbook or an error text
 * in members that the caller collects after finished.
 */
#include "vavorari/statement_import/closure_import/closure_balance_read_thread.h"

#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"

ClosureBalanceReadThread::ClosureBalanceReadThread(const QString &path) : m_path(path) { }

ClosureBalanceReadThread::~ClosureBalanceReadThread() = default;

void ClosureBalanceReadThread::run()
{
    m_errorText = ClosureUnreadFileMessage(m_path);
    // Returning here leaves m_ok false, so the message reaches the dialog as a failed read.
    if (!m_errorText.isEmpty())
        return;
    // The reader belongs to this thread: created, used and destroyed here.
    BusinessWorkbookReader reader;
    m_ok = reader.ReadWorkbook(m_path, &m_workbook, &m_errorText);
}
