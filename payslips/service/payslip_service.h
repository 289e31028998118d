#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// The GUI's interface to the payroll-mail service: one operation name, one
// JSON object of arguments, one completion. Every accepted operation calls
// back exactly once: an empty message means success with the operation's
// result; a Chinese message means failure, with {queryRequired,
// recoveryRequired, definitiveFailure}. The completion may run before
// Request returns.
class PayslipService
{
public:
    using Completion = std::function<void(const QJsonObject &result, const QString &message)>;

    virtual ~PayslipService() = default;
    virtual void Request(const QString &operation, const QJsonObject &arguments, Completion done) = 0;
};
