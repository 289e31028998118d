#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QThread>

// One workspace calculation on a thread of its own, over its own copy of the
// request. The owner reads Result() after QThread::finished and then deletes
// the thread; before that the result is the empty default (ok false).
class SmartTaxCalculationThread : public QThread
{
public:
    SmartTaxCalculationThread(const smarttax::SmartTaxRequest &request, QObject *workspace);

    const smarttax::SmartTaxRequest &Request() const { return m_request; }
    const smarttax::SmartTaxResult &Result() const { return m_result; }

protected:
    void run() override;

private:
    smarttax::SmartTaxRequest m_request;
    smarttax::SmartTaxResult m_result;
};
