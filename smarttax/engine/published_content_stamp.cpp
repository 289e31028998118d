#include "smarttax/engine/published_content_stamp.h"

#include "library/content/published_content_registry.h"

#include <QCryptographicHash>

namespace smarttax {

std::shared_ptr<const PublishedContentRegistry> CurrentPublishedContent()
{
    return PublishedContentRegistry::Current();
}

QString PublishedContentStamp(const PublishedContentRegistry &content)
{
    if (content.entries.isEmpty())
        return QString();
    QByteArray text = content.date.toString(Qt::ISODate).toUtf8();
    for (auto it = content.entries.constBegin(); it != content.entries.constEnd(); ++it) {
        const PublishedContentItem &item = it.value();
        text += '\n' + it.key().toUtf8() + '|' + item.sha256.toLatin1() + '|' + QByteArray::number(item.size)
                + '|' + item.effectiveFrom.toString(Qt::ISODate).toLatin1() + '|'
                + item.effectiveUntil.toString(Qt::ISODate).toLatin1();
    }
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

} // namespace smarttax
