#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// A synonym pool built from UTF-8 literals, in their order.
inline QStringList PhrasePool(std::initializer_list<const char *> phrasings)
{
    QStringList pool;
    pool.reserve(static_cast<int>(phrasings.size()));
    for (const char *phrasing : phrasings)
        pool.append(QString::fromUtf8(phrasing));
    return pool;
}

// One phrasing of the pool at the index the unit draws for its count minus
// one; an empty pool gives an empty text without a draw.
template <class Unit>
QString PickPhrasing(const QStringList &pool)
{
    if (pool.isEmpty())
        return QString();
    return pool.at(Unit::PickIndex(static_cast<quint32>(pool.size() - 1)));
}
