#pragma once

#include <QString>

// A statement line's name as the forms know it: numbering (一、 (一) 1.),
// the words 加：减：其中： and remarks in brackets ((或股东权益),
// (损失以“－”号填列), also one a print cut short), a note mark before the
// number ((注1)) and one before or after the name (※, ▲, ★) taken off,
// 股东权益 spelled 所有者权益, 帐 账 and 其它 其他.
// Pure; safe from any thread.
struct StatementLineName
{
    enum class Prefix { None, Add, Subtract, Within };

    QString canon;
    Prefix prefix = Prefix::None;
    bool numbered = false;
    // A sign remark: (损失以“－”号填列), a loss shown negative, so the line is
    // added; (收入以“－”号填列), an income shown negative, so it is subtracted.
    bool lossNegative = false;
    bool incomeNegative = false;
};

StatementLineName ReadStatementLineName(const QString &printed);

// A mark a print sets before or after a line's name to point to its note
// (※, ＊, ▲, △, ★, #).
bool IsNameNoteMark(QChar c);

// The older and hand-typed spellings of the same words as the forms spell
// them: 帐 as 账, 其它 as 其他.
QString ModernLineSpelling(QString text);
