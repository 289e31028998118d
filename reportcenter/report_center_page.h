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
class IntegratedReportTask;
class QTimer;
class ReportBatchPanel;
class ReportReadinessTask;
class VavorariParametersWidget;

// The report centre page: the company's sources in the batch panel, the
// five report kinds with what the background readiness check found, the
// analysis parameters, the equity inputs and the output options; "生成报告"
// builds the integrated report on a worker thread, asks the user to confirm
// its warnings, publishes it and opens it.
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
    const QString &ResultPath() const { return m_resultPath; }
    // The folder "财税分析报告" in the documents folder, or the chosen one.
    QString OutputFolder() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void StartGeneration(IntegratedReportRequest request);
    void LaunchTask(IntegratedReportTask *task, quint64 revision);
    void HandleTaskFinished(IntegratedReportTask *task, quint64 revision);
    void StartPublishing(const IntegratedReportRequest &request, const IntegratedReportDraft &draft, quint64 revision,
                         bool confirmed);
    void ShowProgress();
    void OpenReport();
    void ShowInputsChanged();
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
    IntegratedReportTask *m_reportTask = nullptr;
    QString m_saveFolder;
    QTimer *m_progressTimer = nullptr;
};

// The file name of a new report: "企业综合分析报告_<yyyyMMdd_HHmmss>_<8 hex>.<format>".
QString IntegratedReportFileName(const QString &format);
