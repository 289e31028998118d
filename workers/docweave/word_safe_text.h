#pragma once

#include <QJsonValue>
#include <QString>

// Text WordprocessingML can carry: no code unit below U+0020 other than
// tab, LF and CR, no U+FFFE or U+FFFF, every surrogate paired.
bool IsWordSafeText(const QString &text);
// Every string at any depth of arrays and object values (keys exempt); an
// absent value, a number or a bool passes.
bool IsWordSafeJsonValue(const QJsonValue &value);
