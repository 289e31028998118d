#include "app/desktop_session.h"

#include "app/diagnostics_report.h"
#include "app/main_window.h"
#include "library/content/published_content_registry.h"
#include "library/sync/content_snapshot.h"
#include "library/sync/public_content_refresh.h"
#include "library/sync/sync_account_content.h"
#include "payslips/service/payslip_account_service.h"
#include "update/account/account_client.h"
#include "update/update_client.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_controller.h"
#include "vavorari/business_vavorari_worker.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace {

// Decides when a close of the main window ends the session.
class WorkspaceCloseObserver : public QObject
{
public:
    WorkspaceCloseObserver(QWidget *window, QEventLoop *loop) : m_window(window), m_loop(loop) {}

    bool closed = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Close)
            return false;
        closed = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_window || m_window->isVisible())
                return;   // the close was refused
            CloseOpenDialogs(m_window);
            m_loop->quit();
        });
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop *const m_loop;
};

// With QRX_DESKTOP_STATE_FILE set, the session writes what the main window
// shows (title, module rows, current page) once it is on screen, for the
// end-to-end test that drives the real program.
void WriteStateFile(MainWindow *window)
{
    const QString path = qEnvironmentVariable("QRX_DESKTOP_STATE_FILE");
    if (path.isEmpty())
        return;
    QJsonArray rows;
    for (int row = 0; row < window->ModuleList()->count(); ++row) {
        const QListWidgetItem *item = window->ModuleList()->item(row);
        rows.append(QJsonObject{{QStringLiteral("id"), item->data(Qt::UserRole).toString()},
                                {QStringLiteral("title"), item->text()}});
    }
    QWidget *page = window->PageStack()->currentWidget();
    const QJsonObject state{
        {QStringLiteral("title"), window->windowTitle()},
        {QStringLiteral("visible"), window->isVisible()},
        {QStringLiteral("styleSheetBytes"), qApp->styleSheet().toUtf8().size()},
        {QStringLiteral("currentRow"), window->ModuleList()->currentRow()},
        {QStringLiteral("currentPage"), page ? page->objectName() : QString()},
        {QStringLiteral("moduleRows"), rows}};
    // A state file that cannot be written is said on standard error: the
    // test that waits for it then knows why it never came.
    const QByteArray bytes = QJsonDocument(state).toJson();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qWarning("desktop state file %s not written: %s", qPrintable(path), qPrintable(file.errorString()));
}

} // namespace

void ConnectAnalysisWorker(MainWindow *window, BusinessVavorariController *controller)
{
    BusinessVavorariWorker *worker = controller->Worker();
    QObject::connect(window, &MainWindow::InvoiceImportRequested, worker,
                     &BusinessVavorariWorker::PreviewInvoices, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::InvoiceImportFinished, window,
                     &MainWindow::SetInvoiceImportResult, Qt::QueuedConnection);
    QObject::connect(window, &MainWindow::ValidationRequested, worker,
                     &BusinessVavorariWorker::Validate, Qt::QueuedConnection);
    QObject::connect(window, &MainWindow::GenerationRequested, worker,
                     &BusinessVavorariWorker::Generate, Qt::QueuedConnection);
    QObject::connect(window, &MainWindow::ReviewRequested, worker, &BusinessVavorariWorker::Review,
                     Qt::QueuedConnection);
    QObject::connect(window, &MainWindow::ExportRequested, worker, &BusinessVavorariWorker::Export,
                     Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::VavorariReady, window,
                     &MainWindow::SetVavorariReady, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::ExportReady, window,
                     &MainWindow::SetExportReady, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::ValidationFinished, window,
                     &MainWindow::SetValidationResult, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::InvoicePreviewReady, window,
                     &MainWindow::SetInvoicePreview, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::FinancialPreviewReady, window,
                     &MainWindow::SetFinancialPreview, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::ReportReady, window,
                     &MainWindow::SetReportReady, Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::GenerationFailed, window,
                     &MainWindow::SetModuleError, Qt::QueuedConnection);
}

bool IsOnAnyScreen(const QRect &frame, const QList<QRect> &workAreas)
{
    for (const QRect &area : workAreas) {
        const QRect overlap = frame.intersected(area);
        if (overlap.right() - overlap.left() > 30 && overlap.bottom() - overlap.top() > 30)
            return true;
    }
    return false;
}

QPoint CenteredTopLeft(const QRect &area, const QSize &size)
{
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    return centre - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
}

void CloseOpenDialogs(QWidget *window)
{
    QList<QPointer<QDialog>> dialogs;
    const auto found = window->findChildren<QDialog *>();
    for (QDialog *dialog : found) {
        if (dialog->isVisible() && dialog->windowModality() != Qt::NonModal)
            dialogs.prepend(dialog);
    }
    for (const QPointer<QDialog> &dialog : qAsConst(dialogs)) {
        if (dialog)
            dialog->reject();
    }
}

bool BringWindowToFront(QWidget *widget)
{
    if (!widget)
        return false;
    QWidget *outer = widget->window();
    while (outer->parentWidget())
        outer = outer->parentWidget()->window();
    if (outer->isMinimized())
        outer->setWindowState(outer->windowState() & ~Qt::WindowMinimized);
    if (widget->isMinimized())
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    outer->show();

    QList<QRect> areas;
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        areas.append(screen->availableGeometry());
    if (!IsOnAnyScreen(widget->frameGeometry(), areas) && QGuiApplication::primaryScreen())
        widget->move(CenteredTopLeft(QGuiApplication::primaryScreen()->availableGeometry(),
                                     widget->geometry().size()));
    widget->show();
    widget->raise();
    widget->activateWindow();
    // Activation reaches us through the window system; give it one turn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool front = widget->isActiveWindow();
    widget->setProperty("desktopActivationAttention", !front);
    if (!front)
        QApplication::alert(widget, 0);
    return front;
}

int DesktopSession(QApplication &application, const QString &serverBaseAddress,
                   const QString &dataFolder, const AccountSession &session)
{
    return DesktopSession(application, serverBaseAddress, dataFolder, dataFolder, session);
}

int DesktopSession(QApplication &application, const QString &serverBaseAddress,
                   const QString &instanceDataFolder, const QString &serverDataFolder,
                   const AccountSession &session)
{
    const bool quitOnLastWindowClosed = application.quitOnLastWindowClosed();
    application.setQuitOnLastWindowClosed(false);

    auto refresh = std::make_unique<PublicContentRefresh>(
        QUrl(serverBaseAddress), serverDataFolder + QStringLiteral("/public-content"),
        instanceDataFolder + QStringLiteral("/public-content"));
    PublishedContentRegistry waiting;
    waiting.allowsBuiltIn = false;
    InstallPublishedContent(waiting);
    // The public result counts only while the sign-in is awaited: once an
    // account is synchronised, a refresh that ends later changes nothing.
    auto signedIn = std::make_shared<bool>(false);
    PublicContentRefresh *refreshThread = refresh.get();
    // Queued to the GUI thread; the thread object is the context, so a
    // notification that arrives after it is gone is dropped.
    QObject::connect(refreshThread, &QThread::finished, refreshThread, [refreshThread, signedIn] {
        if (!*signedIn)
            InstallPublishedContent(refreshThread->Snapshot());
    }, Qt::QueuedConnection);
    if (!refresh->isRunning())
        refresh->start(QThread::InheritPriority);

    // Nothing stores the sign-in's expiry yet: it is usable for 12 hours
    // from start; a public-only or missing sign-in is ended at once.
    const bool accountSignIn = session.IsSignedIn() && !session.publicOnly;
    auto account = std::make_unique<AccountClient>(
        QUrl(serverBaseAddress), accountSignIn ? session.bearerToken.toLatin1() : QByteArray(),
        accountSignIn ? QJsonObject{{QStringLiteral("account_id"), session.accountId}} : QJsonObject(),
        accountSignIn ? qint64(12) * 3600 * 1000 : 0);
    // Without a sign-in it installs the restricted state and its notice,
    // which the window shows until the public refresh replaces it.
    *signedIn = accountSignIn;
    QString syncError;
    SyncAccountContent(*account, serverDataFolder + QStringLiteral("/content"), &syncError,
                       instanceDataFolder + QStringLiteral("/content"));

    auto payslips = std::make_unique<PayslipAccountService>(
        account.get(), QUrl(serverBaseAddress), serverDataFolder + QStringLiteral("/payroll-mail"));
    auto window = std::make_unique<MainWindow>();
    window->SetPayslipSession(account.get());
    window->SetPayslipService(payslips.get());
    UpdateClient::SetDiagnosticsProvider(&DiagnosticsReport);
    auto updateClient = std::make_unique<UpdateClient>(window.get(), true);
    auto controller = std::make_unique<BusinessVavorariController>(
        CreateLegacyBusinessVavorariAdapter());
    ConnectAnalysisWorker(window.get(), controller.get());

    auto loop = std::make_unique<QEventLoop>();
    auto observer = std::make_unique<WorkspaceCloseObserver>(window.get(), loop.get());
    window->installEventFilter(observer.get());
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, loop.get(), &QEventLoop::quit);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, loop.get(), &QEventLoop::quit);

    window->setProperty("desktopActivationRoot", true);
    window->show();
    BringWindowToFront(window.get());
    MainWindow *shown = window.get();
    QTimer::singleShot(0, shown, [shown] { WriteStateFile(shown); });
    loop->exec();

    if (observer->closed && !window->isVisible())
        updateClient->FinishAtExit();

    window->hide();
    observer.reset();
    loop.reset();
    controller.reset();
    updateClient.reset();
    window.reset();
    payslips.reset();
    account.reset();

    application.setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    refresh.reset();
    return 0;
}
