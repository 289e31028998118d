#pragma once

#include "reports/pptx/report_slides.h"

#include <QString>

// Writes a 16:9 presentation of an HTML report without a template: one
// master, one layout and one theme, a title box and a page number on every
// slide, the report's chart pictures as editable bar charts over embedded
// workbooks (charts may be empty), stored atomically. False with the error
// set when the report cannot be cut into slides or the file not saved.
bool WritePptxFromHtmlReport(const QString &path, const QString &html, const ReportChartMap &charts, QString &error);
