#include "smarttax/panels/entities/saved_state_conversion.h"

#include <QLocale>

#include <cmath>

namespace smarttax {

QVariantMap ConvertStateToYuan(const QVariantMap &state, const QList<ScenarioField> &fields)
{
    QVariantMap converted = state;
    if (state.value(QStringLiteral("_unit")).toInt() != 1)
        return converted;
    for (const ScenarioField &field : fields) {
        if (field.kind != FieldKind::Amount || !converted.contains(field.key))
            continue;
        bool ok = false;
        const double number = QLocale::c().toDouble(converted.value(field.key).toString().trimmed(), &ok);
        const double yuan = number * 10000.0;
        if (ok && std::isfinite(number) && std::isfinite(yuan))
            converted.insert(field.key, QString::number(yuan, 'g', 15));
    }
    converted.insert(QStringLiteral("_unit"), 0);
    return converted;
}

}   // namespace smarttax
