#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QThread>

// Reads one record file (xlsx, xls or CSV) for a scenario off the GUI thread;
// the owner reads the outcome after QThread::finished, then deletes it.
class SmartTaxRecordImportThread : public QThread
{
public:
    SmartTaxRecordImportThread(const QString &path, const smarttax::SmartTaxScenario &scenario, QObject *workspace);

    bool Ok() const { return m_ok; }
    const QList<QMap<QString, double>> &Rows() const { return m_rows; }
    const QStringList &Names() const { return m_names; }
    QString Error() const { return m_error; }

protected:
    void run() override;

private:
    bool m_ok = false;
    QList<QMap<QString, double>> m_rows;
    QStringList m_names;
    QString m_path;
    smarttax::SmartTaxScenario m_scenario;
    QString m_error;
};
