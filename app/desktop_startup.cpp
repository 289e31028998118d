#include "app/desktop_startup.h"

#include "app/app_icon.h"
#include "app/desktop_button_translator.h"
#include "app/desktop_display_policy.h"
#include "app/desktop_session.h"
#include "app/health_check.h"
#include "app/monitor_changes.h"
#include "payslips/service/server_accounts_directory.h"
#include "reports/native/sections/native_deck_install.h"
#include "reports/scripted/install_scripted_presentations.h"
#include "reports/templates/install_template_reports.h"
#include "reportcenter/integrated_word_renderer.h"
#include "update/account_session.h"
#include "update/find_update_root.h"
#include "update/running_lock.h"
#include "update/win_update_lifecycle_broker.h"
#include "vavorari/vavorari_types.h"
#include "widgets/adaptive_window.h"
#include "widgets/wheel_guard.h"
#include "widgets/qt_catalogues.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QToolTip>

#include <cstring>
#include <memory>

namespace {

const char kBuiltInServer[] = "https://server.zembrak.invalid";

bool HasArgument(int argc, char **argv, const char *argument)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], argument) == 0)
            return true;
    }
    return false;
}

// The signed-in session kept by the sign-in in the per-user settings; empty
// when nobody signed in, and the desktop then works offline.
AccountSession StoredAccountSession()
{
    QSettings settings;
    AccountSession session;
    session.accountId = settings.value(QStringLiteral("account/accountId")).toString();
    session.bearerToken = settings.value(QStringLiteral("account/sessionToken")).toString();
    return session;
}

QPointer<WinUpdateLifecycle::Broker> &ProcessBroker()
{
    static QPointer<WinUpdateLifecycle::Broker> broker;
    return broker;
}

} // namespace

// The resource bundles are object files inside a static library; naming
// their initialisers keeps the linker from dropping them.
static void InitDesktopResources()
{
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(historical);   // the icon font and the report front-end libraries
    Q_INIT_RESOURCE(invoicebatch);       // the invoice batch worker scripts
    Q_INIT_RESOURCE(invoicebatch_ofd);   // and the OFD conversion class
}

DesktopTranslators InstallDesktopTranslators()
{
    // The last installed translator answers first.
    DesktopTranslators translators;
    translators.qtCatalogue = InstallQtCatalogue();
    translators.buttons = std::make_unique<DesktopButtonTranslator>();
    QCoreApplication::installTranslator(translators.buttons.get());
    return translators;
}

QString ServerBaseAddress()
{
    const QString fromEnvironment = qEnvironmentVariable("QRX_SERVER_BASE_URL").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromSettings = QSettings().value(QStringLiteral("server/baseUrl")).toString().trimmed();
    return fromSettings.isEmpty() ? QString::fromLatin1(kBuiltInServer) : fromSettings;
}

int RunDesktop(int argc, char **argv)
{
    using namespace DesktopDisplayPolicy;
    ApplyScaleFactorPolicy(ProbeNativeDpi());

    const QStringList languages = QLocale::system().uiLanguages();
    const QString language = languages.isEmpty() ? QString() : languages.first();
    if (!language.startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);

    auto application = std::make_unique<QApplication>(argc, argv);
    InitDesktopResources();
    // The report families fill the report routes' builder tables.
    InstallNativeTaxDeckBuilders();
    InstallScriptedPresentations();
    InstallTemplateReports();
    DesktopTranslators translators = InstallDesktopTranslators();

    VerifyNamedScreenMap();
    auto monitorChanges = new MonitorChanges(application.get());
    application->installNativeEventFilter(monitorChanges);
    application->installEventFilter(monitorChanges);
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        monitorChanges->WatchScreen(screen);
    QObject::connect(application.get(), &QGuiApplication::screenAdded, monitorChanges,
                     [monitorChanges](QScreen *screen) {
                         monitorChanges->WatchScreen(screen);
                         monitorChanges->ScheduleRecheck();
                     });
    QObject::connect(application.get(), &QGuiApplication::screenRemoved, monitorChanges,
                     &MonitorChanges::ScheduleRecheck);

    auto adaptive = new AdaptiveWindow::Policy(&AdaptiveWindow::DefaultAvailableArea,
                                               application.get());
    QToolTip::setFont(DefaultUiFont());
    application->installEventFilter(adaptive);
    // Scrolling a page over a spin or combo box moves the page, not the figure.
    InstallWheelGuard(application.get());
    for (QScreen *screen : screens)
        QObject::connect(screen, &QScreen::availableGeometryChanged, adaptive,
                         [adaptive] { RefitWindowsToWorkArea(*adaptive); });
    QObject::connect(application.get(), &QGuiApplication::screenAdded, adaptive,
                     [adaptive](QScreen *screen) {
                         QObject::connect(screen, &QScreen::availableGeometryChanged, adaptive,
                                          [adaptive] { RefitWindowsToWorkArea(*adaptive); });
                     });

    RegisterVavorariMetaTypes();
    QCoreApplication::setApplicationName(QStringLiteral("vizevo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarvic2.0"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0.1218"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zembrak Vavorari"));

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    QApplication::setWindowIcon(AppIcon());
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        application->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    int result = 0;
    RunningLock lock;
    if (HasArgument(argc, argv, "--update-health-check")) {
        result = RunHealthCheck(QCoreApplication::arguments());
    } else {
        const QString root = FindUpdateRoot();
        if (!lock.Acquire(root)) {
            QMessageBox::information(nullptr, QStringLiteral("Tarvic2.0"),
                                     QStringLiteral("软件正在切换版本，请稍后重新打开。"),
                                     QMessageBox::Ok);
            result = 27;
        } else {
            if (!root.isEmpty() && !ProcessBroker()) {
                auto broker = new WinUpdateLifecycle::Broker(root);
                ProcessBroker() = broker;
                QObject::connect(application.get(), &QObject::destroyed, [] {
                    delete ProcessBroker().data();
                });
            }
            // Word export jobs a dead run left behind are swept in the
            // background while the session starts.
            IntegratedWordRenderer::QueueRecovery();
            const QString server = ServerBaseAddress();
            result = DesktopSession(*application, server, ServerAccountsDirectory(server),
                                    StoredAccountSession());
        }
    }

    lock.Close();
    delete adaptive;
    application->removeNativeEventFilter(monitorChanges);
    delete monitorChanges;
    translators = {};
    application.reset();
    return result;
}
