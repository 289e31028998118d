#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QThread>

namespace smarttax {

// One annual planning calculation off the GUI thread. The owner fills the
// request before start() and reads the result after finished().
class AnnualPlanningJob : public QThread
{
public:
    using QThread::QThread;

    SmartTaxRequest request;
    SmartTaxResult result;

protected:
    void run() override;
};

}   // namespace smarttax
