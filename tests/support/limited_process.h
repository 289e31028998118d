#pragma once

#include <QProcess>

#include <sys/resource.h>

// A QProcess whose child starts with its address space capped (bytes; 0 for
// no cap), so that a script which needs more memory than a check allows
// fails instead of passing slowly.
class LimitedProcess final : public QProcess
{
public:
    explicit LimitedProcess(qint64 addressSpaceLimit) : m_limit(addressSpaceLimit) {}

protected:
    void setupChildProcess() override   // runs in the child, between fork and exec
    {
        if (m_limit > 0) {
            const rlimit limit{rlim_t(m_limit), rlim_t(m_limit)};
            setrlimit(RLIMIT_AS, &limit);
        }
    }

private:
    const qint64 m_limit;
};
