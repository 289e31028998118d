#include "common/total_row_label.h"

#include <QRegularExpression>

bool IsTotalOrSignatureLabel(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(c);
    }
    // A footer is the bare word or the word and a colon with whoever signed.
    static const QRegularExpression signature(QStringLiteral("^(?:制表|审核|复核)人?(?:$|[:：])"));
    if (signature.match(compact).hasMatch())
        return true;
    if (compact.endsWith(QLatin1Char(':')) || compact.endsWith(QChar(0xFF1A)))
        compact.chop(1);
    return compact == QStringLiteral("合计") || compact == QStringLiteral("小计") || compact == QStringLiteral("总计");
}

bool IsTotalOrSignatureRow(const QStringList &cells, int nameColumn)
{
    const QString name = nameColumn >= 0 ? cells.value(nameColumn).trimmed() : QString();
    if (!name.isEmpty())
        return IsTotalOrSignatureLabel(name);
    for (const QString &cell : cells) {
        if (!cell.trimmed().isEmpty())
            return IsTotalOrSignatureLabel(cell);
    }
    return false;
}
