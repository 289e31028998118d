#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The shared kit of both deck scripts. Every builder returns one script
// entry (lines joined by "\n", no final line feed); statements for the
// deck's generate_webpage() start with four blanks.

// The Python definitions every deck script carries at its head (column 0).
QString InsertTableDataScript();
QString ReplaceTableCellTextScript();
QString ModifyRoundedRectangleLengthScript();
QString AdjustTableRowHeightsScript();

// Removes template slide index from the slide list only; the part stays.
QString DeleteSlideSnippet(int index);
// Runs of slide whose stripped text equals a key of the map get its value.
QString ReplaceRunTextSnippet(const QString &slide, const QString &map);
// The same from a map of {"text": …, "font_size": …}, setting the size.
QString ReplaceKeyTextSnippet(const QString &slide, const QString &map);
// Places the picture named by the path expression, when it exists, at
// left/top with height (layout units: 500 are 12.45 cm), keeping its aspect.
QString AddPictureSnippet(const QString &slide, const QString &path, double left, double top, double height);

// A chart script for the current job (WriteLegacyChartScript).
bool AddLegacyChartScript(const QStringList &lines, QString &error, const QString &pictureName, bool raw);

// The separator of the tax-risk texts' paragraphs.
QString HtmlParagraphSeparator();
// Cuts such a text into paragraphs; a separator at position 0 ends the cut.
QStringList SplitHtmlParagraphs(const QString &html);

// The bytes of ":/legacy-ppt/<name>"; ok false when it cannot be opened.
QByteArray ReadLegacyPptResource(const QString &name, bool *ok);

// The continuation module ":/legacy-ppt/riskcontinuations.py"; empty when
// it is missing or reads nothing.
QString LoadRiskContinuationsScript();

// A double-quoted literal of an already escaped text.
inline QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
// The job's picture folder ("<job>/report/pic/") as a path literal.
QString PictureFolderLiteral();
// "    <variable> = os.path.join(<picture folder>, "<name>")".
QString PicturePathLine(const QString &variable, const QString &pictureName);
// A Python dict of text keys and values on one line: {"k": "v", …}.
QString TextMap(const QList<QPair<QString, QString>> &pairs);
// "    <variable> = {…}" followed by the run replacement for slide.
QString TextMapLines(const QString &variable, const QList<QPair<QString, QString>> &pairs, const QString &slide);
// A list of rows of texts: [["a", "b"], …].
QString TextRows(const QList<QStringList> &rows);
