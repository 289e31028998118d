#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Opens a page in headless Chromium and returns its whole DOM once it has
// loaded and its root element carries every record named: "name" for an
// attribute that is there, "name=value" for one with that value (set by the
// page itself, as its ready flag, or by a check script). Empty with the
// reason in *error when they are not all there within waitMs (-1:
// RenderedPageWaitMs()). The browser runs in a process group of its own that
// dies with this process (killed or ended by Qt Test's watchdog too); it is
// kept for the next page, each page in a browser context of its own.
QString DumpRenderedDom(const QString &htmlPath, const QStringList &records, QString *error, int waitMs = -1);

// How long DumpRenderedDom waits for a page: half of Qt Test's watchdog of a
// test function (QTEST_FUNCTION_TIMEOUT), so that a page that never settles
// fails with its reason rather than being ended by the watchdog.
int RenderedPageWaitMs();

// A script for a page head: once the page has loaded, before any load
// listener added after it, every ECharts chart is moved to the end of its
// animations and painted, and every Chart.js chart drawn at its end state,
// so that what a check reads at load is what the page shows once settled.
QString ChartsAtRestScript();

// A script for a page head: records script errors on the root element.
QString ScriptErrorMarker();
// A script for a page end: after load, records for each ".chart-container"
// whether it holds a canvas or svg and an ECharts instance
// ("data-chart-check", ChartCheckRecords() with the page's ready flag).
QString ChartCheckScript();
QStringList ChartCheckRecords();

// Checks the dumped DOM: no script error and every expected chart rendered.
bool ChartsRendered(const QString &dom, int expectedCharts, QString *why);

// A script for a page head: records script errors and failed loads of
// scripts, styles and images on the root element.
QString PageErrorMarker();
// A script for a page end: at load, records the painted pixels of every
// ECharts instance (by element id) and of every other canvas (Chart.js, by
// canvas id; -1 for a canvas without a chart) in "data-ink-check". The
// charts must be at rest by then (ChartsAtRestScript in the head).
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

// A script for a page end: once the page has loaded and the fonts its layout
// uses are in, looks at every text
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
// once every frame has sent its fit check, it records them in width order
// ("data-fit-checks").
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
