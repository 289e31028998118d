#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QWidget>

#include <functional>

class CalculatorController;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

// The page of the two loan scenarios, side by side: shared loan inputs, then
// a personal (0) and a corporate (1) section, each with its own rate, its own
// calculation off the GUI thread and its own result to copy or save.
class LoanInterestPanel : public QWidget
{
    Q_OBJECT

public:
    explicit LoanInterestPanel(QWidget *parent = nullptr);
    ~LoanInterestPanel() override;

    QSize sizeHint() const override;

    void SetPageActive(bool active);
    void Calculate(int section);
    void ClearSection(int section);
    smarttax::SmartTaxRequest CollectRequest(int section, bool *ok, QString *message) const;
    void ShowHtml(int section, const QString &html);
    void ShowMessage(int section, const QString &text);
    // Empties the views that show a message rather than a result; the other
    // loan page shares the panel and starts without them.
    void DropMessages();
    void UpdateChoiceVisibility();
    void UpdateLayout();
    // Writes the current section's document atomically as UTF-8.
    bool SaveResultHtml(const QString &path, QString *error) const;

    std::function<void()> ResultChangedHandler;
    std::function<void()> OpenContractHandler;
    QVBoxLayout *layout = nullptr;
    QMap<QString, QLineEdit *> inputs;
    QMap<QString, QButtonGroup *> choices;
    QComboBox *region = nullptr;
    QWidget *unpaidCapitalRow = nullptr;
    QWidget *monthsRow = nullptr;
    QWidget *rateRows[2] = {};
    QWidget *sections[2] = {};
    QString helpTexts[2];
    QTextBrowser *resultViews[2] = {};
    QPushButton *calculateButtons[2] = {};
    QPushButton *copyButtons[2] = {};
    QPushButton *saveButtons[2] = {};
    CalculatorController *controllers[2] = {};
    smarttax::SmartTaxResult results[2];
    QString documents[2];
    double lpr = 3.0;
    qint32 currentSection = 0;
    bool pageActive = false;
    bool layoutUpdatePending = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ScheduleLayoutUpdate();
    void Completed(int section, const smarttax::SmartTaxResult &result);
    void CopySection(int section);
    void SaveSection(int section);
    void OpenLprAnnouncement();

    bool m_building = true;
};

// The address of the announcement of the LPR the panel uses; its host is a
// setting.
QUrl LoanLprAnnouncementUrl();
