#include "vavorari/import/browser_print_margins.h"

#include <QRegularExpression>

bool IsPrintStamp(const QString &line)
{
    static const QRegularExpression stamp(
        QStringLiteral("^[0-9]{1,4}[/.-][0-9]{1,2}[/.-][0-9]{1,4},?(?:上午|下午|AM|PM)?[0-9]{1,2}:[0-9]{2}"),
        QRegularExpression::CaseInsensitiveOption);
    return stamp.match(line).hasMatch();
}

bool IsPageAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^(?:file|https?)://"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(text.normalized(QString::NormalizationForm_KC)).hasMatch();
}
