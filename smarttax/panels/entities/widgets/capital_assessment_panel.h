#pragma once

#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

namespace smarttax {

// The page of "capital-assessment": the sixteen ways a personal shareholder
// pays in capital, the contributed value and the calculator's result. The
// workspace keeps it in step with the scenario's form and calculates.
class CapitalAssessmentPanel : public QWidget
{
public:
    explicit CapitalAssessmentPanel(QWidget *parent = nullptr);

    QButtonGroup *KindGroup() const { return m_kinds; }
    QLineEdit *ValueInput() const { return m_value; }
    QPushButton *CalculateButton() const { return m_calculate; }
    QPushButton *ClearButton() const { return m_clear; }
    QTextBrowser *ResultView() const { return m_result; }

    void InvalidateResult();
    void ShowResult(const QString &html);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceButtonRow();

    QVBoxLayout *m_panelLayout = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QWidget *m_buttonRow = nullptr;
    QBoxLayout *m_buttonLayout = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QLineEdit *m_value = nullptr;
    QPushButton *m_calculate = nullptr;
    QPushButton *m_clear = nullptr;
    QTextBrowser *m_result = nullptr;
};

}   // namespace smarttax
