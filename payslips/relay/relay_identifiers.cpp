#include "payslips/relay/relay_identifiers.h"

#include <QCryptographicHash>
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

QString Sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
