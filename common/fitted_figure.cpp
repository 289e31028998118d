#include "common/fitted_figure.h"

#include <cmath>

double FigureEms(const QString &text)
{
    double ems = 0;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 0x80)
            ems += 0.62;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(' '))
            ems += 0.3;
        else
            ems += c.unicode() < 0x80 ? 0.65 : 1.0;
    }
    return ems;
}

QString FigureCardStyle()
{
    return QStringLiteral("container-type: inline-size; word-break: keep-all; overflow-wrap: anywhere;");
}

QString FittedFigureStyle(const QString &text, const QString &fullSize)
{
    // Rounded up so that the estimate never shrinks by the rounding.
    return QStringLiteral("font-size: min(%1, calc(100cqi / %2));")
        .arg(fullSize)
        .arg(std::ceil(FigureEms(text) * 100) / 100, 0, 'f', 2);
}
