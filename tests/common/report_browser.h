#pragma once

#include <QMap>
#include <QString>

// Opens a page in headless Chromium and returns the DOM after the scripts ran
// (a virtual-time budget), or an empty text with the reason in *error.
QString DumpRenderedDom(const QString &htmlPath, QString *error);

// A script for a page head: records script errors on the root element.
QString ScriptErrorMarker();
// A script for a page end: after load, records for each ".chart-container"
// whether it holds a canvas or svg and an ECharts instance.
QString ChartCheckScript();

// Checks the dumped DOM: no script error and every expected chart rendered.
bool ChartsRendered(const QString &dom, int expectedCharts, QString *why);

// A script for a page head: records script errors and failed loads of
// scripts, styles and images on the root element.
QString PageErrorMarker();
// A script for a page end: a moment after load, records the painted pixels of
// every ECharts instance (by element id) and of every other canvas (Chart.js,
// by canvas id; -1 for a canvas without a chart).
QString InkCheckScript();

struct PageInk
{
    QString pageError;            // the first script or load error, if any
    QMap<QString, int> echarts;   // element id -> painted pixels
    QMap<QString, int> canvases;  // canvas id -> painted pixels, -1 without a chart
};
// Reads the records of PageErrorMarker and InkCheckScript from a dumped DOM;
// false when the ink check did not run.
bool ReadPageInk(const QString &dom, PageInk *ink, QString *why);
