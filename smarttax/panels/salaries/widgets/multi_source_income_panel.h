#pragma once

#include "smarttax/panels/salaries/planning_choices.h"

#include <QIcon>
#include <QMap>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextBrowser;

namespace smarttax {

// The form of "multi-source-income": the workspace's editors laid out in one
// column, the salary floor as radio buttons over the hidden salaryFloor and
// minimumSalary editors, and the amounts the reference dialogs write back.
// The workspace calculates; the panel restyles the result it shows.
class MultiSourceIncomePanel : public QWidget
{
public:
    MultiSourceIncomePanel(const QMap<QString, QWidget *> &editors, MultiSourceSettings *settings,
                           const QIcon &hintIcon, QWidget *parent = nullptr);
    ~MultiSourceIncomePanel() override;

    std::function<void()> openSocialOverride;
    std::function<void()> openDeductionOverride;
    std::function<bool()> chooseMinimumOverride;
    std::function<void()> onChanged;
    std::function<bool()> canEdit;
    std::function<quint64()> generation;
    std::function<void(const QString &message, const QString &key)> showInputError;
    // The modal editors EditSocialContribution and EditDeductions run; when
    // unset the panel opens the social contribution and deduction dialogs.
    std::function<bool(SocialContributionChoice &)> SocialContributionEditor;
    std::function<bool(DeductionChoice &)> DeductionItemsEditor;

    const QMap<QString, QWidget *> &Cells() const { return m_cells; }
    const QMap<QString, QLabel *> &Labels() const { return m_labels; }
    const QMap<QString, QLabel *> &InlineErrors() const { return m_inlineErrors; }

    void ChangeUnit(int unit);
    bool ValidateReferenceData(QString *failingKey, QString *message) const;
    bool EditSocialContribution();
    bool EditDeductions();
    bool ChooseMinimumWage();

    // Shows the result HTML at the largest size from 14 px down to 8 px that
    // fits the browser's viewport; false when even 8 px does not.
    static bool RestyleResult(QTextBrowser *browser, const QString &html);

private:
    QLabel *MakeInlineError(QWidget *parent);
    void AddFieldRow(int row, const QString &key, const QString &label, const QString &unit, const QString &buttonText);
    void SyncSalaryFloor();
    void FloorModeClicked(int mode);
    void CustomMinimumEdited(const QString &text);
    void SetAmount(const QString &key, double yuan);
    bool StillEditable(quint64 startedUnder) const;

    QMap<QString, QWidget *> m_editors;
    QMap<QString, QWidget *> m_cells;
    QMap<QString, QLabel *> m_labels;
    QMap<QString, QLabel *> m_inlineErrors;
    MultiSourceSettings *const m_settings;   // not owned
    QIcon m_hintIcon;
    QButtonGroup *m_floorGroup = nullptr;
    QLineEdit *m_customMinimumEdit = nullptr;
    QComboBox *m_floorCombo = nullptr;
    QLineEdit *m_minimumSalaryEdit = nullptr;
    int m_unit = 0;
    int m_previousFloorMode = 0;
};

}   // namespace smarttax
