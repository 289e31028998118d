#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class InvoiceBatchTasks;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QProcess;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTemporaryDir;

// "电子票据批量处理": a list of up to 100 invoice PDFs that the invoice PDF
// worker inspects and merges 1, 2 or 4 to an A4 sheet, and from which the
// batch jobs recognise, review and export the invoices (detail workbook,
// reimbursement sheet, page images) or convert OFD files. Every wait
// captures the work generation; late results are dropped. GUI thread only.
class InvoiceProcessingPdfPanel : public QWidget
{
public:
    explicit InvoiceProcessingPdfPanel(QWidget *parent = nullptr);
    ~InvoiceProcessingPdfPanel() override;

    void SetFiles(const QStringList &paths);
    void MoveSelected(int delta);
    void UpdateActions();
    QJsonArray BuildInputs() const;
    bool AllFilesUsable() const;
    int IncludedTotals(int *pages = nullptr, qint64 *bytes = nullptr) const;
    QString MergeSummaryText() const;
    QString ListProblemText(bool *blocking) const;

    // Jobs and outputs.
    void ResetWork(const QString &message);
    void DataTask(const QJsonObject &request, std::function<void(const QJsonObject &, const QString &)> done);
    void Recognize(const QString &next);
    void ReviewRecords();
    void ExportData(const QString &operation);
    void ConvertImages();
    void ConvertOfd();
    void ShowGenerated(const QString &path);
    void OpenGenerated();
    void RequestMerge(const QString &path);
    bool PublishMergedPdf(const QString &source);

    // The invoice PDF worker.
    void ReloadFiles(const QStringList &paths, const QList<bool> &flags);
    void Start(const QString &operation);

    const QStringList &Files() const { return m_paths; }
    const QJsonArray &Records() const { return m_records; }
    quint64 WorkGeneration() const { return m_generation; }
    bool IsBusy() const;
    // Empty: the running program's folder (tests lay out their own).
    void SetApplicationDirectory(const QString &directory);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BuildWidgets();
    void PickFiles();
    void RemoveSelected();
    void HandleCheckChanged(int row, int column);
    void ShowFailurePrompt(const QString &message, quint64 generation);
    QString ApplicationDirectory() const;
    void HandleWorkerProgress(quint64 generation, QProcess *process, const QString &operation);
    void HandleWorkerFinished(quint64 generation, QProcess *process, const QString &operation, const QString &output);
    bool ApplyInspection(const QJsonObject &answer, QString *message, bool *blocking);
    void ApplyCropResults(const QJsonArray &results, QString *message);
    void StopWorker();

    QStringList m_paths;
    QList<bool> m_included;
    QJsonArray m_hashes;
    QVector<int> m_pages;
    QVector<qint64> m_bytes;
    QVector<int> m_mergeRows;
    bool m_inspectionValid = false;
    bool m_fillingTable = false;
    QJsonArray m_records;
    QJsonObject m_excelOptions;
    QJsonObject m_reimbursementOptions;
    quint64 m_generation = 0;
    QString m_lastOutput;
    QString m_mergeDestination;
    QPointer<QDialog> m_prompt;
    InvoiceBatchTasks *m_tasks = nullptr;   // child
    QString m_applicationDirectory;

    QPointer<QProcess> m_worker;   // child while a run lasts
    std::unique_ptr<QTemporaryDir> m_workerFolder;
    QByteArray m_workerBuffer;
    int m_workerTimeout = 60000;

    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_pick = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_merge = nullptr;
    QComboBox *m_mergeMode = nullptr;   // hidden: data 1, 2 or 4
    QComboBox *m_orientation = nullptr;
    QCheckBox *m_smartCrop = nullptr;
    QPushButton *m_formButton = nullptr;
    QPushButton *m_reimburse = nullptr;
    QCheckBox *m_reimbursed = nullptr;
    QList<QPushButton *> m_columnButtons;
    QPushButton *m_excel = nullptr;
    QComboBox *m_imageSize = nullptr;
    QComboBox *m_imageFormat = nullptr;
    QCheckBox *m_imageCrop = nullptr;
    QPushButton *m_images = nullptr;
    QPushButton *m_ofd = nullptr;
};
