#pragma once

#include <QObject>
#include <QThread>

class BusinessVavorariAdapter;
class BusinessVavorariWorker;

// Owns the analysis thread and starts the worker on it. The desktop session
// connects the main window's request signals, queued, to Worker() and the
// worker's answers, queued, to the window's relay slots (this library sits
// below the window). The destructor quits the thread and waits for the
// running operation; the thread's end deletes the worker and its adapter.
class BusinessVavorariController : public QObject
{
    Q_OBJECT
public:
    // The worker takes over the adapter.
    explicit BusinessVavorariController(BusinessVavorariAdapter *adapter, QObject *parent = nullptr);
    ~BusinessVavorariController() override;

    BusinessVavorariWorker *Worker() const { return m_worker; }

private:
    QThread m_thread;
    BusinessVavorariWorker *m_worker = nullptr;   // deleted on its thread when that finishes
};
