#pragma once

#include "smarttax/engine/deduction_rules.h"

#include <QDialog>
#include <QJsonObject>
#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace smarttax {

// Sets one person's eight special additional deductions and shows their
// monthly total. The amounts and checks are the engine's; the dialog keeps
// housing loan and rent exclusive, fixes the only-child elderly amount and
// confirms only a valid computation under unchanged rules after the user
// answered the eligibility question. Callers read choice after Accepted.
class DeductionItemsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DeductionItemsDialog(const DeductionChoice &current, QWidget *parent = nullptr);
    ~DeductionItemsDialog() override;

    const DeductionChoice &Choice() const { return choice; }
    const QJsonObject &State() const { return state; }

    void CollectState();
    void RefreshView();
    void ConfirmClicked();

private:
    void BuildUi();
    void CheckToggled(const QString &key, bool checked);
    void InputChanged();
    void SetItemEnabled(const QString &item, bool enabled);
    QLabel *AddRowLabel(const QString &text, QWidget *parent, const QRect &rect, const QString &colour);
    QCheckBox *AddRowCheck(const QString &key, const QString &text, QWidget *parent, int x, int y, int width);
    QLineEdit *AddRowEdit(const QString &key, QWidget *parent, int x, int y, int width, bool readOnly);
    void SetEditable(QLineEdit *edit, bool editable);

    DeductionRules rules;
    QString rulesError;
    DeductionChoice choice;
    QJsonObject state;
    QMap<QString, QWidget *> rowWidgets;
    QMap<QString, QCheckBox *> checkBoxes;
    QMap<QString, QLineEdit *> lineEdits;
    QSpinBox *babyCount = nullptr;
    QSpinBox *childCount = nullptr;
    QComboBox *rentTier = nullptr;
    QLabel *total = nullptr;
    QLabel *status = nullptr;
    bool updating = true;
};

}   // namespace smarttax
