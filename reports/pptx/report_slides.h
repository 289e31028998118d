#pragma once

#include "vavorari/records/financial_vavorari_result.h"

#include <QList>
#include <QMap>
#include <QString>

// One bar chart of the generic report: the category rows give the name, the
// first series (opening) and the second series (closing).
struct ReportChartSpec {
    QString title;
    QString firstSeriesName;
    QString secondSeriesName;
    QList<StatementTrendRow> rows;
};

// Chart picture file name (the img src of the HTML report) → its chart.
using ReportChartMap = QMap<QString, ReportChartSpec>;

// One slide of the generic presentation: a title (may hold a line feed),
// the XML of its body shape (empty for section and chart slides) and the
// key of its chart (empty when none).
struct ReportSlide {
    QString title;
    QString bodyXml;
    QString chartKey;
};

// Cuts a finished HTML report into slides in document order: text of at
// most 10 measured lines, tables of at most 7 data rows under their header,
// one slide per chart picture. True when any slide was made; on a missing
// body or an unknown chart picture false with the error set. Needs a
// QGuiApplication (the text is measured in the report font).
bool ParseReportHtmlToSlides(const QString &html, const ReportChartMap &charts, QList<ReportSlide> &slides,
                             QString &error);

// The trimmed plain text of an HTML fragment as a rich-text document gives it.
QString HtmlToPlainText(const QString &html);
