#include "vavorari/import/statement_company_heading.h"

#include "vavorari/import/statement_scope_heading.h"

#include <QRegularExpression>

QString ReadCompanyHeading(const QString &words, QString *rest)
{
    if (rest)
        rest->clear();
    static const QRegularExpression ending(QStringLiteral("公司|厂|集团"));
    if (!words.contains(ending) || words.contains(QStringLiteral("归属于"))
        || ReadScopeHeading(words) != ColumnScope::None)
        return QString();
    static const QRegularExpression name(
        QStringLiteral("^[^:：0-9０-９]{2,60}(?:公司|厂|集团)(?:[(（][^()（）]{1,12}[)）])?$"));
    // Each place a name may end (某集团有限公司 at 集团 and at 公司): the one
    // an amount heading, or nothing, follows.
    for (int end = words.size(); end > 2; --end) {
        const QString after = words.mid(end);
        if (after.isEmpty() ? IsAmountHeadingWords(words) : !IsAmountHeadingWords(after))
            continue;
        if (!name.match(words.left(end)).hasMatch())
            continue;
        if (rest)
            *rest = after;
        return words.left(end);
    }
    return QString();
}
