#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace smarttax {

// The invoice uplift page's own arrangement of its seven input rows, with the
// two reference choosers beside the burden rate. Returns the new container.
QWidget *ArrangeTaxBurdenFields(QWidget *parent, const QMap<QString, QWidget *> &rows,
                                const QMap<QString, QWidget *> &inputs, const QMap<QString, QLabel *> &labels,
                                const QIcon &chooserIcon, const std::function<void()> &chooseMargin,
                                const std::function<void()> &chooseVatBurden);

// The five footer links in display order; the first is left to the caller.
QList<QPushButton *> AddTaxBurdenReadingLinks(QWidget *parent);

// The calculator's dark result text in the page's light style.
QString RestyleTaxBurdenResult(const QString &html);

}   // namespace smarttax
