#pragma once

#include "reportcenter/integrated/integrated_report_records.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class ReportBatchPanel;
class ReportReadinessTask;
class VavorariParametersWidget;

// The report centre page: the company's sources in the batch panel, the
// five report kinds with what the background readiness check found, the
// analysis parameters, the equity inputs and the output options. The
// integrated report's build and publishing are not part of this build: the
// generate button says so in the status line.
class ReportCenterPage : public QWidget
{
    Q_OBJECT
public:
    explicit ReportCenterPage(QWidget *parent = nullptr);
    ~ReportCenterPage() override;

    ReportBatchPanel *BatchPanel() const { return m_panel; }

    IntegratedReportRequest BuildRequest() const;
    bool CanGenerate() const;
    bool HasReadyReportChoice() const;
    bool IsEquityComplete() const;

private:
    void RefreshActions();
    void RefreshReportChoices();
    void HandleInputsChanged();
    void RefreshReadiness();
    void HandleReadinessFinished(ReportReadinessTask *task);
    void HandleGenerateClicked();
    void AddShareholderRow();
    void UpdateShareTotal();
    void CheckSourceCompany();
    void ResetShares(const QString &title);
    void AskAboutEquity();
    bool IsChecked(int kind) const;

    ReportBatchPanel *m_panel = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_options = nullptr;
    QCheckBox *m_kinds[5] = {};
    QLabel *m_parameterSummary = nullptr;
    VavorariParametersWidget *m_parameters = nullptr;
    QGroupBox *m_equity = nullptr;
    QComboBox *m_targetType = nullptr;
    QTableWidget *m_shareholders = nullptr;
    QLabel *m_shareTotal = nullptr;
    QLabel *m_status = nullptr;
    QCheckBox *m_hideCompany = nullptr;
    QComboBox *m_theme = nullptr;
    QRadioButton *m_html = nullptr;
    QRadioButton *m_word = nullptr;
    QPushButton *m_retryLocation = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_cancel = nullptr;

    bool m_built = false;
    QString m_format = QStringLiteral("html");
    QString m_resultPath;
    quint64 m_inputRevision = 0;
    bool m_lastRunFailed = false;
    bool m_offerNewLocation = false;
    bool m_parametersModified = false;
    ReportReadinessTask *m_readinessTask = nullptr;
    QString m_lastReadinessKey;
    bool m_available[4] = {false, false, false, false};
    QString m_details[4];
    QString m_invoiceReviewText;
    int m_userChoice[5] = {-1, -1, -1, -1, -1};
    QString m_lastSourceCompany;
    QPointer<QMessageBox> m_equityQuestion;
};
