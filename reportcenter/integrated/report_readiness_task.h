#pragma once

#include "reportcenter/integrated/integrated_report_records.h"

#include <QThread>
#include <QVector>

#include <atomic>

// Tries, in the background, the analyses behind four report kinds (0 the
// financial analysis, 1 the tax analysis, 2 the purchase and sales invoices,
// 3 the closing balances) so that the page can say which it can make. It
// writes nothing; the page reads the results after finished().
class ReportReadinessTask : public QThread
{
    Q_OBJECT
public:
    explicit ReportReadinessTask(QObject *parent = nullptr);

    IntegratedReportRequest request;
    QString readinessKey;
    QStringList moduleMessages{QString(), QString(), QString(), QString()};
    QVector<bool> moduleReady{false, false, false, false};
    QString invoiceNote;
    bool reviewStatements = false;
    std::atomic_bool cancelRequested{false};

protected:
    void run() override;
};
