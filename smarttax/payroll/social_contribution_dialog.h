#pragma once

#include "smarttax/engine/social_contribution.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace smarttax {

// Settles the social-insurance and housing-fund set-up of a calculation:
// the region, the actual monthly bases and both rates of the seven items,
// with each item's monthly amounts and the totals. Callers run it modally
// on their current choice and take Choice() over when it was accepted; it
// is then complete and was current with the region data when confirmed.
class SocialContributionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SocialContributionDialog(const SocialContributionChoice &current, QWidget *parent = nullptr);
    ~SocialContributionDialog() override;

    const SocialContributionChoice &Choice() const { return m_choice; }

    // Also reached through the dialog's buttons; public for the callers'
    // tests.
    // False when the region file or the region is gone; the choice stays.
    bool ApplyRegion(const QString &regionId, const SocialContributionChoice *candidate = nullptr);
    bool CollectInputs();
    void RefreshAmounts();
    void SelectRegion(int index);
    bool ConfirmReplace();
    void ConfirmClicked();
    void ShowSources();
    void SaveDefault();
    void LoadDefault();
    bool IsModified() const { return m_modified; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BuildControls();
    void RefreshRegionButtons();
    void HandleBaseEdited();
    void HandleRateEdited(int item, int side);
    bool AskYesNo(const QString &title, const QString &text);

    QList<SocialContributionChoice> m_regions;
    SocialContributionChoice m_choice;
    bool m_modified = false;
    bool m_updating = false;
    bool m_dragging = false;
    QPoint m_dragOffset;

    QWidget *m_header = nullptr;
    QList<QPushButton *> m_regionButtons;
    QLineEdit *m_socialBase = nullptr;
    QLineEdit *m_housingBase = nullptr;
    QLabel *m_reference = nullptr;
    QDoubleSpinBox *m_rates[kContributionItemCount][2] = {};
    QLineEdit *m_amounts[kContributionItemCount][2] = {};
    QLabel *m_percents[kContributionItemCount][2] = {};
    QLineEdit *m_totals[3] = {};
    QPushButton *m_confirm = nullptr;
    QLabel *m_status = nullptr;
};

}   // namespace smarttax
