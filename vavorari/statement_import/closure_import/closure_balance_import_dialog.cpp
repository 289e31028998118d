/*
 * Carries a chosen file from a background read to checked balances, with the outcome decided on
 * the dialog's own thread. StartRead launches the worker, whose finished signal leads to
 * ReadFinished and, for a workbook that was read, to ApplyClosureBalances. The pointer
 * m_readThread marks a read as running, and m_readAbandoned records that the dialog ended before
 * it did. Values are stored only after extraction and the range check both succeed.
 */
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"

#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/closure_import/closure_balance_read_thread.h"

#include "smarttax/calculators/scenario_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ClosureBalanceImportDialog::ClosureBalanceImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("closureBalanceImport"));
    setWindowTitle(QStringLiteral("导入资产负债表"));
    setMinimumWidth(360);

    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel(QStringLiteral("正在识别期末余额，完成后自动回填（元）…"), this);
    m_status->setObjectName(QStringLiteral("closureImportStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *progress = new QProgressBar(this);
    progress->setRange(0, 0);
    progress->setAccessibleName(QStringLiteral("正在识别财报"));
    layout->addWidget(progress);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("取消导入"), this);
    cancel->setObjectName(QStringLiteral("closureCancelImport"));
    // Buttons in a QDialog are auto-default, so without this Enter could cancel the import.
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A running read is neither waited for nor stopped: it deletes itself, and
// its finished call is dropped with this dialog.
ClosureBalanceImportDialog::~ClosureBalanceImportDialog() = default;

bool ClosureBalanceImportDialog::StartRead(const QString &path)
{
    // An abandoned read still blocks a new one, so m_readAbandoned can't be applied to the wrong
    // read.
    if (m_readThread || path.isEmpty())
        return false;
    m_values.clear();
    m_errorText.clear();
    m_readAbandoned = false;
    auto *thread = new ClosureBalanceReadThread(path);
    m_readThread = thread;
    // Connected before deleteLater, so the thread object still exists when ReadFinished uses it.
    connect(thread, &QThread::finished, this, [this, thread] { ReadFinished(thread); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    return true;
}

void ClosureBalanceImportDialog::done(int result)
{
    // accept() and reject() pass through here too, as do the cancel button and Esc.
    if (m_readThread)
        m_readAbandoned = true;
    QDialog::done(result);
}

void ClosureBalanceImportDialog::ReadFinished(ClosureBalanceReadThread *thread)
{
    // Cleared before any accept() or reject() below, else done() would take this finished read for
    // an abandoned one.
    m_readThread = nullptr;
    if (m_readAbandoned) {
        m_readAbandoned = false;
        return;
    }
    if (thread->Ok()) {
        ApplyClosureBalances(thread->Workbook());
        return;
    }
    m_values.clear();
    m_errorText = QStringLiteral("导入失败：") + thread->ErrorText();
    reject();
}

void ClosureBalanceImportDialog::ApplyClosureBalances(const SpreadsheetWorkbook &workbook)
{
    m_values.clear();
    m_errorText.clear();
    m_notes.clear();
    m_readNotes.clear();
    QMap<QString, double> extracted;
    QString converted;
    if (!ExtractClosureBalances(workbook, &extracted, &m_errorText, &m_notes, &m_readNotes, &converted)) {
        reject();
        return;
    }
    const QList<smarttax::SmartTaxScenario> catalogue = smarttax::BuildScenarioCatalogue();
    for (const smarttax::SmartTaxScenario &scenario : catalogue) {
        if (scenario.id != QLatin1String("company-closure"))
            continue;
        for (const smarttax::ScenarioField &field : scenario.fields) {
            if (field.kind != smarttax::FieldKind::Amount)
                continue;
            // A key absent from the result counts as 0 and is held to the same range.
            const double value = extracted.value(field.key, 0);
            // Both bounds are allowed: with a minimum of 0, 0 passes and -0.01 is refused. One
            // amount out of range refuses them all, as m_values is still empty here.
            if (value < field.minimum || value > field.maximum) {
                m_errorText = field.label + QStringLiteral("超出该科目允许范围，未回填本次数据。");
                reject();
                return;
            }
        }
    }
    m_values = extracted;
    if (!converted.isEmpty())
        m_readNotes.prepend(converted);
    accept();
}
