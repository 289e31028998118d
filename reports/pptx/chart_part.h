#pragma once

#include "reports/pptx/report_slides.h"
#include "reports/pptx/stored_zip.h"

#include <QByteArray>
#include <QString>

// What the chart of one slide adds beside its parts: the content-type
// override, the slide's relationship entry and the graphic frame that is the
// slide's body.
struct SlideChart {
    QString contentTypeOverride;
    QString slideRelationship;
    QString frameXml;
};

// Adds the editable bar chart of slide number slide (1-based) to the
// package: ppt/charts/chart<slide>.xml, its relationships and
// ppt/embeddings/data<slide>.xlsx.
SlideChart AddSlideChart(int slide, const ReportChartSpec &chart, PackageParts &package);

// The chart's data as an xlsx with one sheet "Data": 项目 and the two series
// names in row 1, one category a row below.
QByteArray BuildChartWorkbook(const ReportChartSpec &chart);

// A number as %.15g writes it in the C locale.
QString ChartNumberText(double value);
