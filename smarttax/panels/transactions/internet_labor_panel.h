#pragma once

#include <QMap>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTextEdit;
class QWidget;

// The page of the internet labour scenario: the workspace's own editors
// arranged in a monthly prepayment and an annual settlement section, with a
// quick fill, the annual total, the employment radios and two result views.
// The panel is a plain widget named "internetLaborPanel"; these functions
// find its children by object name. It calculates nothing: the workspace
// connects its buttons by name and hands the calculator's HTML back.
namespace InternetLaborPanel {

// Builds the panel as a child of parent, re-parents the workspace's rows,
// editors and labels into it and appends it to pageLayout.
QWidget *Build(QWidget *parent, QBoxLayout *pageLayout, const QMap<QString, QWidget *> &rows,
               const QMap<QString, QWidget *> &editors, const QMap<QString, QLabel *> &labels);

// Splits the result at its first table: the monthly view gets the monthly
// prepayment table, the annual view the rest (nothing in monthly-only mode).
// HTML without a table changes nothing.
void ShowResult(QWidget *panel, const QString &html, bool monthlyOnly);
void ClearResults(QWidget *panel);

// Renders html at the given body size for the given text width, no fade.
void FitResultFont(QTextEdit *view, const QString &html, int width, int pixelSize);
// The calculator's dark result in the panel's small light style.
QString CompactResultHtml(const QString &html, int pixelSize);
// Two-column tables re-flowed three label/value pairs to a row.
QString CompactPairTables(const QString &html);

QTextBrowser *CreateResultView(QWidget *panel, const QString &objectName, int height);
QPushButton *MakeButton(QWidget *panel, const QString &objectName, const QString &text);
QHBoxLayout *AddRow(QWidget *panel);
// The twelve months' total into the read-only annual field; text that is
// no number counts 0.
void SumMonthlyIncome(const QMap<QString, QWidget *> &editors, QLineEdit *annualIncome);

}   // namespace InternetLaborPanel
