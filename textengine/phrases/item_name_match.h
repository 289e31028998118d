#pragma once

#include <QString>

// How a key of the item tables meets an item name: exactly as imported,
// case-sensitive, without trimming.
enum class NameMatch { Contains, Equals, BeginsWith };

struct NameKey
{
    const char *key;
    NameMatch match;
};

inline bool MatchesName(const QString &name, const NameKey &key)
{
    const QString text = QString::fromUtf8(key.key);
    switch (key.match) {
    case NameMatch::Contains:
        return name.contains(text);
    case NameMatch::Equals:
        return name == text;
    case NameMatch::BeginsWith:
        return name.startsWith(text);
    }
    return false;
}
