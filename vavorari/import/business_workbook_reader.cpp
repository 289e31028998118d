#include "vavorari/import/business_workbook_reader.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Linux has no mandatory locks, so a file held open by another program
// still opens here: only a missing read permission can be told apart.
QString ProbeMessage(const QString &path)
{
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    QFile file(info.absoluteFilePath());
    if (file.open(QIODevice::ReadOnly))
        return QString();
    if (info.exists() && !info.isReadable())
        return QStringLiteral("无法读取文件，请检查读取权限或另存到可访问的位置。");
    return QString();
}

} // namespace

// The statement readers compute a total its writer saved no result for from
// its lines, or refuse naming its cell.
BusinessWorkbookReader::BusinessWorkbookReader()
{
    m_spreadsheets.KeepFormulasWithoutResults(true);
}

BusinessWorkbookReader::~BusinessWorkbookReader() = default;

bool BusinessWorkbookReader::ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook, QString *errorText)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? name.mid(dot + 1) : QString();
    FinancialWorkbookReader &reader = suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                                          ? static_cast<FinancialWorkbookReader &>(m_pdfs)
                                          : static_cast<FinancialWorkbookReader &>(m_spreadsheets);
    if (reader.ReadWorkbook(path, workbook, errorText))
        return true;
    const QString probe = ProbeMessage(path);
    if (!probe.isEmpty())
        *errorText = probe;
    return false;
}
