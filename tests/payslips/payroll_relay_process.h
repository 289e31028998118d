#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Starts payroll_relay.py on 127.0.0.1 for one test: a certificate authority
// made at start, the bearer token it accepts, scripted answers per route,
// and what it saw (requests) and sent (the mail ledger). Stops with the
// object.
class PayrollRelayProcess
{
public:
    PayrollRelayProcess();
    ~PayrollRelayProcess();

    bool Start(const QByteArray &token, QString *error, bool plainHttp = false);
    QString BaseUrl() const;   // "https://127.0.0.1:<port>" (http with plainHttp)
    QString CaFile() const;
    QString StateDir() const { return m_dir.path(); }

    // routes: {"commit": [step, ...]}; the counters of every route start again.
    void SetRules(const QJsonObject &routes);
    void SetConfig(const QJsonObject &config);
    QList<QJsonObject> Requests() const;
    QList<QJsonObject> RequestsFor(const QString &route) const;
    QList<QJsonObject> Ledger() const;
    // Whether a request of the route is being held now (or was).
    bool Held(const QString &route) const;
    void ClearHeld();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_plain = false;
    int m_generation = 0;
};
