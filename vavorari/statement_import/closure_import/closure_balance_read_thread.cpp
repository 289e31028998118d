#include "vavorari/statement_import/closure_import/closure_balance_read_thread.h"

#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"

#include <QFileInfo>

namespace {

// The refusal of a file the page does not read, or empty. The spreadsheet
// worker would refuse any suffix but xls and xlsx naming those two alone,
// though the page reads PDF too.
QString UnreadSuffixMessage(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx") || suffix == QLatin1String("pdf"))
        return QString();
    const QString what = suffix.isEmpty() ? QStringLiteral("所选文件没有扩展名")
                                          : QStringLiteral("所选文件（.%1）").arg(suffix);
    return what + QStringLiteral("不是本页可读取的格式。") + ClosurePageTakes();
}

} // namespace

ClosureBalanceReadThread::ClosureBalanceReadThread(const QString &path) : m_path(path) { }

ClosureBalanceReadThread::~ClosureBalanceReadThread() = default;

void ClosureBalanceReadThread::run()
{
    m_errorText = UnreadSuffixMessage(m_path);
    if (!m_errorText.isEmpty())
        return;
    // The reader belongs to this thread: created, used and destroyed here.
    BusinessWorkbookReader reader;
    m_ok = reader.ReadWorkbook(m_path, &m_workbook, &m_errorText);
}
