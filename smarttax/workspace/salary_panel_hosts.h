#pragma once

// The salary planning pages whose panels the workspace builds into its own
// scenario page (bonus planning, salary raise, multi-source income and
// severance), the choices those pages keep between visits, and what the
// bonus planning page took from the page so that leaving gives it back.
// Private to the workspace.

#include "smarttax/panels/salaries/planning_choices.h"

#include <QBoxLayout>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QWidget>

class QPushButton;
class QScrollArea;
namespace smarttax {
class BonusPlanningPanel;
class MultiSourceIncomePanel;
class SalaryRaisePanel;
}   // namespace smarttax
namespace SeveranceUi {
class BorrowedState;
class Panel;
}   // namespace SeveranceUi

struct SmartTaxSalaryPanelHosts {
    // Kept by the workspace across rebuilds of their pages.
    smarttax::BonusPlanningChoices bonusChoices;
    smarttax::SalaryRaiseChoices raiseChoices;
    smarttax::MultiSourceSettings multiSource;

    // The panels of the page shown; built on every visit, gone on leaving.
    QPointer<smarttax::BonusPlanningPanel> bonus;
    QPointer<smarttax::SalaryRaisePanel> raise;
    QPointer<smarttax::MultiSourceIncomePanel> multiSourcePanel;
    QPointer<SeveranceUi::Panel> severance;
    QPointer<SeveranceUi::BorrowedState> severanceState;
    QList<QPointer<QPushButton>> severanceLinks;   // in the result action row
    bool bonusDefaultSeeded = false;

    // The bonus planning page: the standard form parked outside the scroll
    // area, and the borrowed scroll area and calculate button as they were.
    QPointer<QWidget> parkedForm;
    int scrollIndex = -1;
    int scrollStretch = 0;
    QSize scrollMinimum;
    QSize scrollMaximum;
    QSizePolicy scrollPolicy;
    int buttonIndex = -1;
    QSize buttonMinimum;
    QSize buttonMaximum;
    QString buttonText;
    QMargins paneMargins;
    int formSpacing = 0;
    QList<QPair<QPointer<QWidget>, bool>> bonusHidden;   // widget, hidden before

    // The multi-source page moves the action row, the result view and the
    // report button into its form; where each came from and how it looked.
    struct MovedWidget {
        QPointer<QWidget> widget;
        QPointer<QBoxLayout> layout;
        int index = -1;
        int stretch = 0;
        Qt::Alignment alignment;
        QSize minimum;
        QSize maximum;
        QString styleSheet;
    };
    QList<MovedWidget> multiSourceMoved;
};
