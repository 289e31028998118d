#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QPushButton;

// The reference gross margins by industry: (name, margin in percent as text).
QList<QPair<QString, QString>> LoadIndustryMargins();

namespace InvoiceUpliftUi {

// Modal chooser of a reference gross margin for a small-scale seller; the
// current margin pre-selects its entry. selectedIndex is -1 for none.
class MarginDialog : public QDialog
{
    Q_OBJECT

public:
    MarginDialog(const QString &currentMargin, QWidget *parent = nullptr);
    ~MarginDialog() override;

    QPushButton *confirmButton = nullptr;
    qint32 selectedIndex = -1;
    QList<QPushButton *> marginButtons;
};

}   // namespace InvoiceUpliftUi
