#include "update/win_update_lifecycle_broker.h"

#include "platform/files/file_names.h"
#include "update/instance_bus.h"
#include "update/staged_intent.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace WinUpdateLifecycle {
namespace {

constexpr int kAnnounce = 1;
constexpr int kCloseRequest = 2;
constexpr int kRelease = 3;

constexpr int kAsking = 1;
constexpr int kAgreed = 2;
constexpr int kRefused = 3;
constexpr int kClosed = 4;

constexpr int kPollMs = 100;
constexpr qint64 kWaitLimitMs = 120000;
constexpr int kWatchdogMs = 1000;

const QString kOwnerProperty = QStringLiteral("ZembrakUpdateOwner_v1");
const QString kVoteProperty = QStringLiteral("ZembrakUpdateVote_v1");
const QString kInstanceKey = QStringLiteral("instance");

QPointer<Broker> &ProcessBroker()
{
    static QPointer<Broker> broker;
    return broker;
}

QString Canonical(const QString &root)
{
    const QString canonical = QFileInfo(root).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(root).absolutePath()) : canonical;
}

}   // namespace

Broker::Broker(const QString &installationRoot, QObject *parent) : QObject(parent), m_root(Canonical(installationRoot))
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QByteArray digest = QCryptographicHash::hash((dataFolder + QLatin1Char('|') + m_root.toCaseFolded()).toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex();
    m_instanceProperty = QStringLiteral("ZembrakUpdateWindow_") + QString::fromLatin1(digest);
    // Socket paths are short on Linux: the folder takes a part of the digest,
    // the published property the whole.
    m_bus = new InstanceBus(
        QDir(m_root).filePath(QStringLiteral("state/instances/") + QString::fromLatin1(digest.left(16))), this);
    if (m_bus->IsRegistered())
        m_bus->SetProperty(kInstanceKey, m_instanceProperty);
    connect(m_bus, &InstanceBus::MessageReceived, this, &Broker::HandleMessage);
    if (!ProcessBroker())
        ProcessBroker() = this;
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_sessionEnding = true; });
}

Broker::~Broker()
{
    if (m_confirmBox)
        m_confirmBox->deleteLater();
}

Broker *Broker::Instance()
{
    return ProcessBroker().data();
}

bool Broker::IsRegistered() const
{
    return m_bus->IsRegistered();
}

QString Broker::Id() const
{
    return m_bus->Id();
}

bool Broker::Stopping() const
{
    return m_sessionEnding || (qGuiApp && qGuiApp->isSavingSession());
}

bool Broker::IsPeer(const QString &id) const
{
    return m_bus->IsPeer(id) && m_bus->PeerProperty(id, kInstanceKey) == m_instanceProperty;
}

QStringList Broker::PeerWindows() const
{
    QStringList peers;
    for (const QString &peer : m_bus->Peers())
        if (m_bus->PeerProperty(peer, kInstanceKey) == m_instanceProperty)
            peers << peer;
    return peers;
}

QWidget *Broker::ActivationRootWindow()
{
    QWidget *found = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        if (!window->property("desktopActivationRoot").toBool()) {
            if (window->windowType() == Qt::ToolTip)
                continue;
            return nullptr;
        }
        if (found)
            return nullptr;
        found = window;
    }
    return found;
}

void Broker::SetVote(int vote)
{
    m_vote = vote;
    m_bus->SetProperty(kVoteProperty, QString::number(vote));
}

void Broker::ClearFollowing()
{
    m_owner.clear();
    m_pendingManifest.clear();
    if (m_confirmBox)
        m_confirmBox->reject();
    m_vote = 0;
    m_bus->RemoveProperty(kOwnerProperty);
    m_bus->RemoveProperty(kVoteProperty);
}

void Broker::HandleMessage(int command, const QString &sender)
{
    if (sender.isEmpty() || sender == m_bus->Id() || !IsPeer(sender))
        return;
    if (command == kAnnounce) {
        HandleAnnounce(sender);
        return;
    }
    if (sender != m_owner)
        return;
    if (command == kRelease) {
        HandleRelease();
    } else if (command == kCloseRequest) {
        int vote = kRefused;
        QWidget *window = ActivationRootWindow();
        const bool agreed = m_vote == kAgreed;
        if (agreed && !Stopping() && window && PendingRestartManifest(m_root) == m_pendingManifest)
            vote = window->close() ? kClosed : kRefused;
        SetVote(vote);
    }
}

void Broker::HandleAnnounce(const QString &sender)
{
    if (!m_owner.isEmpty() && IsPeer(m_owner) && m_owner != sender)
        return;
    ClearFollowing();
    m_owner = sender;
    m_bus->SetProperty(kOwnerProperty, sender);
    m_pendingManifest = PendingRestartManifest(m_root);
    QWidget *window = ActivationRootWindow();
    if (!window || Stopping() || m_pendingManifest.isEmpty()) {
        SetVote(kRefused);
        return;
    }
    SetVote(kAsking);
    auto box = new QMessageBox(QMessageBox::Question, QStringLiteral("准备更新Tarvic2.0"),
                               QStringLiteral("另一个窗口准备重启更新。确认本窗口的工作已保存并允许关闭？"),
                               QMessageBox::Yes | QMessageBox::No, window);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("updateLifecycleQuestion"));
    m_confirmBox = box;
    auto watchdog = new QTimer(box);
    watchdog->setInterval(kWatchdogMs);
    connect(watchdog, &QTimer::timeout, this, [this, sender] {
        if (sender == m_owner && (!IsPeer(sender) || PendingRestartManifest(m_root) != m_pendingManifest))
            ClearFollowing();
    });
    watchdog->start();
    connect(box, &QDialog::finished, this, [this, box, sender](int) {
        if (sender != m_owner || box != m_confirmBox)
            return;
        SetVote(box->standardButton(box->clickedButton()) == QMessageBox::Yes ? kAgreed : kRefused);
        m_confirmBox.clear();
    });
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void Broker::HandleRelease()
{
    ClearFollowing();
}

void Broker::PostAll(const QStringList &peers, int command)
{
    for (const QString &peer : peers)
        m_bus->Post(peer, command);
}

bool Broker::WaitForVotes(const QStringList &peers, int wanted, const QString &digest)
{
    if (peers.isEmpty())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    bool verdict = false;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (Stopping() || PendingRestartManifest(m_root) != digest || clock.elapsed() > kWaitLimitMs) {
            verdict = false;
            loop.quit();
            return;
        }
        bool allDone = true;
        for (const QString &peer : peers) {
            if (!IsPeer(peer))
                continue;   // it has ended
            if (m_bus->PeerProperty(peer, kOwnerProperty) != m_bus->Id()) {
                allDone = false;
                continue;
            }
            const int vote = m_bus->PeerProperty(peer, kVoteProperty).toInt();
            if (vote == kRefused) {
                verdict = false;
                loop.quit();
                return;
            }
            if (vote != wanted)
                allDone = false;
        }
        if (allDone) {
            verdict = true;
            loop.quit();
        }
    });
    tick.start(kPollMs);
    loop.exec();
    return verdict;
}

bool Broker::RequestRestart(const QString &root)
{
    if (!IsRegistered() || Canonical(root).compare(m_root, Qt::CaseInsensitive) != 0 || Stopping())
        return false;
    const QString digest = PendingRestartManifest(m_root);
    if (digest.isEmpty() || !ActivationRootWindow())
        return false;
    const QString launcher = QDir(m_root).filePath(QString::fromStdString(platform::ProgramFileName("Tarvic2.0.exe")));
    if (!QFileInfo(launcher).isFile())
        return false;
    QLockFile request(QDir(m_root).filePath(QStringLiteral("state/restart-request.lock")));
    request.setStaleLockTime(0);
    if (!request.tryLock(0))
        return false;

    const QStringList peers = PeerWindows();
    PostAll(peers, kAnnounce);
    bool ok = WaitForVotes(peers, kAgreed, digest);
    if (ok) {
        const QStringList now = PeerWindows();
        for (const QString &peer : now)
            ok = ok && peers.contains(peer);
        if (ok && ActivationRootWindow()) {
            PostAll(peers, kCloseRequest);
            ok = WaitForVotes(peers, kClosed, digest);
        } else {
            ok = false;
        }
    }
    PostAll(peers, kRelease);

    QWidget *window = ActivationRootWindow();
    if (!ok || Stopping() || !window || PendingRestartManifest(m_root) != digest)
        return false;
    if (!window->close())
        return false;
    return QProcess::startDetached(launcher, {QStringLiteral("restart-ready"), digest}, m_root);
}

}   // namespace WinUpdateLifecycle
