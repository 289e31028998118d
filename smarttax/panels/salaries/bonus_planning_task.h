#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QThread>

namespace smarttax {

// One bonus planning calculation off the GUI thread. The panel fills the
// request before start() and reads the result after finished(); a failed
// calculation comes back in result like a successful one.
class BonusPlanningTask : public QThread
{
public:
    using QThread::QThread;

    SmartTaxRequest request;
    SmartTaxResult result;

protected:
    void run() override;
};

}   // namespace smarttax
