#pragma once

#include "smarttax/panels/salaries/minimum_wage_data.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace smarttax {

// Picks a region of the minimum-wage file; its tier 1 becomes the salary
// floor. Accepted only when the choice still matches the file at the moment
// of confirmation; Choice() is read after an accepted exec.
class MinimumWageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MinimumWageDialog(const QString &preselectId, QWidget *parent = nullptr);

    const MinimumWageChoice &Choice() const { return m_choice; }

private:
    void Confirm();
    void ShowSelection();

    MinimumWageData m_data;
    MinimumWageChoice m_choice;
    QTableWidget *m_table = nullptr;
    QLabel *m_selectionLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
};

// Picks a row of the built-in minimum-wage table by double-click;
// SelectedIndex() is read after an accepted exec (-1 until then).
class MultiSourceMinimumWageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MultiSourceMinimumWageDialog(const QString &preselectName, QWidget *parent = nullptr);

    int SelectedIndex() const { return m_selectedIndex; }
    void ShowRegion(int row);

private:
    QLabel *m_regionLabel = nullptr;
    QTableWidget *m_table = nullptr;
    int m_selectedIndex = -1;
};

}   // namespace smarttax
