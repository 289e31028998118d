#include "payslips/relay/relay_identifiers.h"

#include <QUuid>

bool IsCanonicalUuid(const QString &text)
{
    if (text.size() != 36)
        return false;
    const QUuid uuid(text);
    return !uuid.isNull() && uuid.toString(QUuid::WithoutBraces) == text;
}

QString NewUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
