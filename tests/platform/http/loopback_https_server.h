#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Helpers of the Python servers the tests start: python3 with the
// arguments, its "PORT <n>" line read (0 with *error set when it did not
// start or printed none); stopped by closing its input; JSON lines and JSON
// files the servers read and write.
quint16 StartPortServer(QProcess *process, const QStringList &arguments, QString *error);
void StopPortServer(QProcess *process);
QList<QJsonObject> ReadJsonLines(const QString &path);
void WriteJsonFile(const QString &path, const QJsonObject &object);

// Starts loopback_https_server.py on 127.0.0.1 for one test: a certificate
// authority made at start (CaFile), files served from Root(), answers scripted
// per path with SetRules, and the requests it saw. Stops with the object.
class LoopbackHttpsServer
{
public:
    LoopbackHttpsServer();
    ~LoopbackHttpsServer();

    // hostName: also certified for that name (reached through a proxy).
    bool Start(QString *error, const QString &hostName = QString());
    quint16 Port() const { return m_port; }
    QString BaseUrl() const;            // "https://127.0.0.1:<port>"
    QString CaFile() const;
    QString Root() const;
    QString StateDir() const { return m_dir.path(); }

    QString AddFile(const QString &relative, const QByteArray &content);
    // paths: {"/a.bin": [step, ...]}; counters of every path start again.
    void SetRules(const QJsonObject &paths);
    void ClearRules() { SetRules(QJsonObject()); }
    QList<QJsonObject> Requests() const;
    QList<QJsonObject> RequestsFor(const QString &path) const;
    // Paths of held requests whose client went away before the answer.
    QStringList AbandonedPaths() const;
    void ClearRequests();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    int m_generation = 0;
};
