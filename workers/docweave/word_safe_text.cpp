/*
 * Checks strings, alone or nested in JSON, for UTF-16 units that cannot go into a Word XML part,
 * stopping at the first bad one.
 */
#include "workers/docweave/word_safe_text.h"

#include <QJsonArray>
#include <QJsonObject>

bool IsWordSafeText(const QString &text)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            // Steps over the low half: in D83D DE00 it would otherwise be met on the next round
            // and refused as unpaired.
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

bool IsWordSafeJsonValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return IsWordSafeText(value.toString());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &item : array) {
            if (!IsWordSafeJsonValue(item))
                return false;
        }
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // Only values are visited, so a key that is to be written as text needs its own check.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!IsWordSafeJsonValue(it.value()))
                return false;
        }
        return true;
    }
    default:
        return true;
    }
}
