#include "reports/native/template_units.h"

#include <QString>

#include <cmath>

qint64 TemplateUnitsToEmu(double units)
{
    const double centimetres = QString::number(units * 12.45 / 500.0, 'f', 2).toDouble();
    return static_cast<qint64>(std::round(centimetres * 360000.0));
}
