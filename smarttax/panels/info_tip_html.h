#pragma once

#include <QString>

namespace smarttax {

// A rich-text label followed by an information sign whose tooltip is the tip.
inline QString AppendInfoTipHtml(const QString &label, const QString &tip)
{
    return label.toHtmlEscaped()
        + QStringLiteral(" <span title=\"%1\" style=\"color:#276386\">\u24D8</span>").arg(tip.toHtmlEscaped());
}

}   // namespace smarttax
