#pragma once

#include <QString>

// A statement line's name as the forms know it: numbering (一、 (一) 1.),
// the words 加：减：其中： and remarks in brackets ((或股东权益),
// (损失以“－”号填列), also one a print cut short) taken off, 股东权益 spelled
// 所有者权益. Pure; safe from any thread.
struct StatementLineName
{
    enum class Prefix { None, Add, Subtract, Within };

    QString canon;
    Prefix prefix = Prefix::None;
    bool numbered = false;
    bool lossNegative = false;  // (损失以“－”号填列): a loss shown negative, added
};

StatementLineName ReadStatementLineName(const QString &printed);
