#pragma once

#include "platform/process/job_process.h"

#include <QString>

#include <functional>

// Ties a worker process to a job, so the child and everything it starts end
// together: on Stop, on destruction, or when this program dies (the child
// leads its own process group and has a parent-death signal). Calling
// order: Prepare before start, wait for the start, Attach, talk, Stop.
// Used by the thread that runs the process; Stop blocks it for at most
// about 3 s of polling plus 5 s of waiting.
class WordRenderJob
{
public:
    // The process must outlive the job object.
    explicit WordRenderJob(platform::JobProcess *process) : m_process(process) {}
    ~WordRenderJob();
    WordRenderJob(const WordRenderJob &) = delete;
    WordRenderJob &operator=(const WordRenderJob &) = delete;

    bool Prepare(QString *error);
    bool Attach(QString *error);
    // True when the job emptied and the process has ended; later calls
    // return the first answer without touching the process again.
    bool Stop();
    // Runs once at the end of the first Stop, with its answer: the place to
    // remove what the job's processes wrote outside the job folder.
    void AfterStop(std::function<void(bool ended)> step) { m_afterStop = std::move(step); }

    bool IsStopped() const { return m_stopped; }

private:
    platform::JobProcess *const m_process;   // not owned
    bool m_stopped = false;
    bool m_stopResult = false;
    bool m_job = false;                     // Prepare made the job
    bool m_attached = false;                // the child's process group is the job
    std::function<void(bool)> m_afterStop;
};
