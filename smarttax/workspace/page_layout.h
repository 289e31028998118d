#pragma once

#include <QList>
#include <QString>

class QFontMetrics;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTextBrowser;
class QWidget;

namespace smarttax::workspace {

// "No limit" for a widget's maximum size.
constexpr int kNoLimit = 16777215;

// What the general page layout gives the two panes of the body splitter.
struct PaneSizing {
    int pane0Minimum = 0;
    int pane0Maximum = kNoLimit;
    int pane1Minimum = 0;
    int pane1Maximum = kNoLimit;
    int stretch0 = 2;
    int stretch1 = 1;
    QList<int> sizes;   // empty: the splitter keeps its sizes
    bool bottomFiller = false;
};

// The inputs the general layout decides on.
struct PageShape {
    QString id;
    int fieldCount = 0;
    bool hasRecordColumns = false;
    bool resultShown = false;
    int resultBrowserMinimum = 0;   // for the capped annual-planning result pane
};

// Pane limits, stretches and sizes of a page without a layout of its own.
PaneSizing GeneralPaneSizing(const PageShape &page);

// The fixed width of both side gutters of a VAT-burden page that is
// detailWidth wide: centred at 820, at most 99, never negative.
int VatGutterWidth(int detailWidth);

// The width a push button needs for its text in its font and style.
int ButtonTextWidth(QPushButton *button);

// One result line: blanks simplified, elided at the right to
// max(viewWidth - 28, 80) pixels, then HTML-escaped.
QString ElideResultLine(const QFontMetrics &metrics, int viewWidth, const QString &text);

// The action row of a page: the calculate and clear texts, the widths of
// the two spacers around the calculate button and of both buttons.
struct ActionRow {
    QString calculate;
    QString clear;
    int leadSpacer = 0;
    int gapSpacer = 0;
    int calculateWidth = 150;
    int clearWidth = 150;
};
ActionRow ActionRowFor(const QString &id, bool salaryCategory);

// The multi-source income result: the height left under the form, from 120
// to 282 pixels.
int MultiSourceResultHeight(int splitterHeight, int formHeight, int handleWidth, int paneChrome);
// Fixes the result view to that height (in the splitter's second pane; in the
// form, to what the form's viewport leaves under the inputs), turns
// the form's vertical scroll bar off and restyles a shown result to fit.
void FitMultiSourceResult(QSplitter *splitter, QTextBrowser *result, QScrollArea *formScroll);
// Re-renders the internet labour results shown under form at 14 px for the
// current widths of their views.
void FitInternetLaborResults(QWidget *form);

}   // namespace smarttax::workspace
