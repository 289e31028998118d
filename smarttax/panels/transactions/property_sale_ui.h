#pragma once

#include <QDialog>
#include <QMap>
#include <QTextEdit>
#include <QTextOption>
#include <QVariant>

class QComboBox;
class QGridLayout;
class QLabel;

namespace PropertySaleUi {

// The supplementary inputs of a property sale: the assessed land
// appreciation rate, and the deed tax while the property is residential.
// Cancelling restores the values it had when it was shown.
class ExtrasDialog : public QDialog
{
    Q_OBJECT

public:
    ExtrasDialog(const QMap<QString, QWidget *> &editorMap, const QMap<QString, QWidget *> &rows,
                 const QMap<QString, QLabel *> &labels, QWidget *parent = nullptr);
    ~ExtrasDialog() override;

    void done(int result) override;

    QMap<QString, QWidget *> editors;
    QMap<QString, QVariant> snapshot;
    QWidget *deedTaxRow = nullptr;
    QGridLayout *grid = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// The property-sale layout of the workspace's generic field rows.
class Panel : public QWidget
{
    Q_OBJECT

public:
    Panel(const QMap<QString, QWidget *> &editors, const QMap<QString, QWidget *> &rows,
          const QMap<QString, QLabel *> &labels, QTextEdit *resultView, QComboBox *unitBox, ExtrasDialog *extras,
          QWidget *parent = nullptr);
    ~Panel() override;

    QTextEdit *resultView = nullptr;
    Qt::ScrollBarPolicy savedVerticalPolicy = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy savedHorizontalPolicy = Qt::ScrollBarAsNeeded;
    QTextOption::WrapMode savedWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    double savedDocumentMargin = 4;
};

}   // namespace PropertySaleUi

// The property-sale result in the page's compact style.
QString NormalizeResultHtml(const QString &html);
