#include "reportcenter/job/word_render_job.h"

#include <QElapsedTimer>
#include <QThread>

WordRenderJob::~WordRenderJob()
{
    Stop();
}

bool WordRenderJob::Prepare(QString *error)
{
    if (m_process->state() != QProcess::NotRunning) {
        *error = QStringLiteral("Word渲染任务必须在启动前建立进程组。");
        return false;
    }
    // The job object's part is done by the process itself: it starts its
    // child in a new process group with a parent-death signal.
    m_job = true;
    return true;
}

bool WordRenderJob::Attach(QString *error)
{
    const qint64 pid = m_process->processId();
    if (!m_job || pid <= 0 || m_process->state() != QProcess::Running
        || m_process->waitForFinished(0)) {
        *error = QStringLiteral("Word渲染进程未能加入本轮任务，已停止转换。");
        Stop();
        return false;
    }
    m_attached = true;
    m_process->Resume();
    return true;
}

bool WordRenderJob::Stop()
{
    if (m_stopped)
        return m_stopResult;
    m_stopped = true;
    bool result;
    if (m_attached) {
        m_process->KillGroup();   // exit with a kill, as a terminated job would
        QElapsedTimer timer;
        timer.start();
        result = false;
        for (;;) {
            // Reaping our own child is what empties the group of its zombie.
            if (m_process->state() != QProcess::NotRunning)
                m_process->waitForFinished(10);
            else
                QThread::msleep(10);
            if (m_process->GroupIsEmpty()) {
                // The group counts our child's zombie as gone before we
                // have reaped it: it has ended, so the wait is short.
                if (m_process->state() != QProcess::NotRunning)
                    m_process->waitForFinished(1000);
                result = m_process->state() == QProcess::NotRunning;
                break;
            }
            if (timer.elapsed() >= 3000)
                break;
        }
    } else {
        result = m_process->state() == QProcess::NotRunning;
    }
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        const bool ended = m_process->waitForFinished(5000) || m_process->state() == QProcess::NotRunning;
        result = result && ended;
        if (!ended)
            result = false;
    }
    m_stopResult = result;
    if (m_afterStop)
        m_afterStop(result);
    return result;
}
