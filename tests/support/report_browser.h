#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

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

// A script for a page end: once the page has settled, looks at every text
// node that shows an amount (digits with a thousands separator, or two
// decimals, with its sign and unit) and notes where it does not fit: wider
// than its own element ("wider"), cut off by an ancestor that clips ("cut")
// or only to be seen by scrolling a box ("scrolls"), beyond the page
// ("beyond"), or the amount broken over lines ("broken"). Every card that
// holds an amount (a grid cell or a stat item, and each such box around
// it) is noted under its first amount where something flowing in it runs
// past its border box, into the next card ("past"). The result goes to the
// framing page (FramedWidthsPage).
QString FitCheckScript();

// A page that shows pageFile (a name beside it) in one frame per width,
// without scroll bars, so that each frame's viewport is exactly that wide;
// once every frame has sent its fit check, it records them in width order.
QString FramedWidthsPage(const QString &pageFile, const QList<int> &widths);

struct FitCheck
{
    int viewport = 0;       // the frame's viewport width
    QStringList checked;    // the amount texts looked at
    QStringList unfit;      // "text | element | kind: detail"
};
// Reads the records of FramedWidthsPage from a dumped DOM; false when not
// every frame reported.
bool ReadFitChecks(const QString &dom, int frames, QList<FitCheck> *checks, QString *why);

// Writes page (a report that sits in folder beside its assets) there with
// FitCheckScript as "checked.html", shows it framed at each width and reads
// the checks, in width order. False with the reason in *why.
bool CheckFitAtWidths(const QString &folder, QString page, const QList<int> &widths, QList<FitCheck> *checks,
                      QString *why);

// The entries of a check that cut an amount off, break it or run past its
// card, with the width. A table may scroll in its own box, and with proseMayWrap a
// sentence may wrap within an amount it tells of (only a figure standing
// alone must keep to one line); those are only noted.
QStringList CutOffAmounts(const FitCheck &check, bool proseMayWrap = false);
