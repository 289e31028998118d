#pragma once

#include <QByteArray>
#include <QString>

namespace smarttax {

struct SmartTaxResult;

// The batch planning workbook: one styled sheet "批量工资个税规划" with a note
// line, section titles, the column headers (frozen, filtered) and one row per
// person. Without a result it is the 200-row input template. A result must be
// ok with 1 to 200 plan entries, as many record figure maps and either no
// names or one per person. Empty bytes on failure with a Chinese message in
// *error when given.
QByteArray WriteBatchPlanningXlsx(const SmartTaxResult *records, QString *error = nullptr);
QByteArray BuildBatchPlanningTemplateXlsx(QString *error = nullptr);
QByteArray BuildBatchPlanningResultXlsx(const SmartTaxResult &result, QString *error = nullptr);

}   // namespace smarttax
