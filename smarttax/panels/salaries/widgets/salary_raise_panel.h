#pragma once

#include "smarttax/engine/scenario_records.h"
#include "smarttax/panels/salaries/planning_choices.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSizePolicy>
#include <QTextOption>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;

namespace smarttax {

// The "salary-raise" page: a raise from a month of the year against paying
// the money as bonus. The panel lays the workspace's editors out in its own
// grid and borrows the workspace's input scroll area, action bar and result
// view while the page is shown; DetachPanelFromHost gives them back as they
// were. The workspace calculates and hands the result to ShowResult.
class SalaryRaisePanel : public QWidget
{
public:
    SalaryRaisePanel(const QMap<QString, QWidget *> &editors, SalaryRaiseChoices *choices, QWidget *actionBar,
                     QTextBrowser *resultView, std::function<void()> inputsChanged, QWidget *parent = nullptr);
    ~SalaryRaisePanel() override;

    std::function<bool()> stillCurrent;
    // The modal editors of the two choices; when unset the panel opens the
    // social contribution and deduction item dialogs.
    std::function<bool(SocialContributionChoice &)> SocialContributionEditor;
    std::function<bool(DeductionChoice &)> DeductionItemsEditor;

    const QMap<QString, QWidget *> &Editors() const { return m_editors; }
    const QMap<QString, QLabel *> &Labels() const { return m_labels; }
    QWidget *FieldsWidget() const { return m_fields; }
    bool IsDetached() const { return m_detached; }

    void ChangeUnit(int unit);
    void ShowResult(const SmartTaxResult &result);
    bool ValidateReferenceData(QString *message, QString *failingKey) const;
    // Remembers the scroll area the fields will live in, as it is now.
    void ApplyLayoutMetrics(QScrollArea *scrollArea);
    // Moves the fields into the workspace's input scroll area, parking its
    // former content, and puts the area at the top of the panel.
    void AdoptScrollArea(QScrollArea *scrollArea);
    void FitInputHeight();
    void DetachPanelFromHost();

    void BorrowWidget(QWidget *widget);
    void EditSocialContribution();
    void EditDeductions();
    void SetAmountField(const QString &key, qint64 cents);
    void ShowError(const QString &message);
    void FitResultHeight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct HostWidgetState {
        QPointer<QWidget> widget;
        QSize minimumSize;
        QSize maximumSize;
        QSizePolicy sizePolicy;
        QString styleSheet;
        QString buttonText;
        QFont font;
        bool hidden = false;
        QPointer<QWidget> parent;
        int index = -1;
        int stretch = 0;
        Qt::Alignment alignment;
    };

    void AmountEdited(const QString &key);
    void NotifyInputsChanged();

    QMap<QString, QWidget *> m_editors;
    QMap<QString, QLabel *> m_labels;
    QMap<QString, QLabel *> m_units;
    SalaryRaiseChoices *const m_choices;   // not owned
    QPointer<QTextBrowser> m_resultView;
    int m_unit = 0;
    std::function<void()> m_inputsChanged;
    QString m_resultDefaultStyleSheet;
    QTextOption::WrapMode m_resultWrapMode = QTextOption::WordWrap;
    Qt::ScrollBarPolicy m_resultVertical = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy m_resultHorizontal = Qt::ScrollBarAsNeeded;
    QPointer<QBoxLayout> m_actionLayout;
    QList<int> m_actionStretches;
    int m_actionSpacing = 0;
    QList<HostWidgetState> m_hostWidgets;
    QWidget *m_fields = nullptr;
    QVBoxLayout *m_fieldsLayout = nullptr;
    QPointer<QScrollArea> m_scrollArea;
    QPointer<QWidget> m_formerContent;
    bool m_detached = false;
    bool m_fitting = false;
};

}   // namespace smarttax
