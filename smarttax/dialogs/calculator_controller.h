#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMetaType>
#include <QObject>
#include <QThread>

Q_DECLARE_METATYPE(smarttax::SmartTaxResult)

// One calculation on a thread of its own, over its own copy of the request.
class CalculatorJob : public QThread
{
    Q_OBJECT
public:
    explicit CalculatorJob(const smarttax::SmartTaxRequest &request);
    ~CalculatorJob() override;

    const smarttax::SmartTaxResult &Result() const { return m_result; }

protected:
    void run() override;

private:
    smarttax::SmartTaxRequest m_request;
    smarttax::SmartTaxResult m_result;
};

// Runs one smart-tax calculation at a time off the GUI thread and hands the
// result back on the GUI thread, dropping a result nobody wants any more:
// every start and every invalidation advances the request id, and a job's
// result is delivered only while the id is still the one its start made.
class CalculatorController : public QObject
{
    Q_OBJECT
public:
    explicit CalculatorController(QObject *parent = nullptr);
    // Waits for a running job without a time limit; no signal follows.
    ~CalculatorController() override;

    // False, and nothing happens, while a job is held.
    bool Start(const smarttax::SmartTaxRequest &request);
    bool IsBusy() const { return m_job != nullptr; }
    // The running job's result, if any, will not be delivered.
    void Invalidate() { ++m_requestId; }

signals:
    void BusyChanged(bool busy);
    void Completed(const smarttax::SmartTaxResult &result);

private:
    void FinishJob(CalculatorJob *job, quint64 requestId);

    CalculatorJob *m_job = nullptr;
    quint64 m_requestId = 0;
};
