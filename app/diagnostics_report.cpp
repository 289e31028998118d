#include "app/diagnostics_report.h"

#include "app/desktop_display_policy.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>

namespace {

// Chinese sample glyphs show which family the fallback picks for them.
const char kSample[] = "Tarvic2.0 Ag0123 财税体检";

const QSet<QString> &NamedRoles()
{
    static const QSet<QString> roles = {
        QStringLiteral("mainWindow"),           QStringLiteral("moduleList"),
        QStringLiteral("workspaceSearch"),      QStringLiteral("workspaceBrand"),
        QStringLiteral("copyVersionInformation"), QStringLiteral("programUpdateStatus"),
        QStringLiteral("checkForUpdates"),      QStringLiteral("libraryCategories"),
        QStringLiteral("libraryFiles"),         QStringLiteral("librarySearch"),
        QStringLiteral("smartTaxCatalogStatus"), QStringLiteral("smartTaxScenario"),
        QStringLiteral("invoiceSelectedFilesTable")};
    return roles;
}

QJsonValue EnvironmentValue(const QByteArray &name)
{
    if (!qEnvironmentVariableIsSet(name.constData()))
        return QJsonValue(QJsonValue::Null);
    return QString::fromLocal8Bit(qgetenv(name.constData()));
}

QJsonObject WidgetEntry(QWidget *widget)
{
    const QString name = widget->objectName();
    QJsonObject entry{
        {QStringLiteral("objectRole"),
         NamedRoles().contains(name) ? name : QStringLiteral("other-visible-widget")},
        {QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className())},
        {QStringLiteral("size"), SizeToJson(widget->size())},
        {QStringLiteral("widgetFont"), FontProbe(widget->font(), widget)}};
    if (name.startsWith(QLatin1String("smartTaxCategory_")))
        entry.insert(QStringLiteral("customRendering"),
                     QStringLiteral("reference raster card: QWidget font does not prove painted "
                                    "lettering size"));
    if (auto edit = qobject_cast<QTextEdit *>(widget))
        entry.insert(QStringLiteral("documentDefaultFont"), FontProbe(edit->document()->defaultFont(), widget));
    if (auto plain = qobject_cast<QPlainTextEdit *>(widget))
        entry.insert(QStringLiteral("documentDefaultFont"), FontProbe(plain->document()->defaultFont(), widget));
    return entry;
}

// Depth-first pre-order below the window, open child dialogs included; false
// once the array is full.
bool CollectWidgets(QWidget *window, QWidget *parent, QJsonArray *entries)
{
    const auto children = parent->children();
    for (QObject *object : children) {
        if (!object->isWidgetType())
            continue;
        auto widget = static_cast<QWidget *>(object);
        if (!widget->isVisibleTo(window))
            continue;
        if (!widget->objectName().isEmpty()) {
            entries->append(WidgetEntry(widget));
            if (entries->size() > 255)
                return false;
        }
        if (!CollectWidgets(window, widget, entries))
            return false;
    }
    return true;
}

} // namespace

QJsonArray RectToJson(const QRect &rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1};
}

QJsonArray SizeToJson(const QSize &size)
{
    return QJsonArray{size.width(), size.height()};
}

QJsonObject FontProbe(const QFont &font, QPaintDevice *device)
{
    const QFontInfo info(font);
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    QTextLayout layout(QString::fromUtf8(kSample), font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1200);
    layout.endLayout();
    QJsonArray families;
    const auto runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QString family = run.rawFont().familyName();
        if (!families.contains(family))
            families.append(family);
    }
    return QJsonObject{
        {QStringLiteral("requestedFamily"), font.family()},
        {QStringLiteral("requestedPointSizeF"), font.pointSizeF()},
        {QStringLiteral("requestedPixelSize"), font.pixelSize()},
        {QStringLiteral("resolvedFamily"), info.family()},
        {QStringLiteral("resolvedPointSizeF"), info.pointSizeF()},
        {QStringLiteral("resolvedPixelSize"), info.pixelSize()},
        {QStringLiteral("exactMatch"), info.exactMatch()},
        {QStringLiteral("metricsHeight"), metrics.height()},
        {QStringLiteral("sampleGlyphFamilies"), families}};
}

QJsonObject DiagnosticsReport(QWidget *window)
{
    using namespace DesktopDisplayPolicy;
    const DisplayStartupState &state = DisplayStartupState::Instance();
    QJsonObject effective;
    for (const QByteArray &name : DisplayEnvironmentNames())
        effective.insert(QString::fromLatin1(name), EnvironmentValue(name));
    const QVariant factor = window ? window->property("windowReadabilityFactor") : QVariant();
    QJsonObject report{
        {QStringLiteral("schemaVersion"), 1},
        {QStringLiteral("qtCompileVersion"), QStringLiteral(QT_VERSION_STR)},
        {QStringLiteral("qtRuntimeVersion"), QString::fromLatin1(qVersion())},
        {QStringLiteral("platform"), QGuiApplication::platformName()},
        {QStringLiteral("applicationVersion"), QCoreApplication::applicationVersion()},
        {QStringLiteral("rawEnvironmentCapturedBeforePolicy"), state.environmentCaptured},
        {QStringLiteral("rawEnvironment"), state.environmentCaptured ? state.environmentBefore : QJsonObject()},
        {QStringLiteral("effectiveEnvironment"), effective},
        {QStringLiteral("systemScale"), BuildDisplayReport()},
        {QStringLiteral("windowReadabilityFactor"), factor.isValid() ? factor.toDouble() : 1.0},
        {QStringLiteral("applicationFont"), FontProbe(QApplication::font(), nullptr)},
        {QStringLiteral("attributes"),
         QJsonObject{{QStringLiteral("enableHighDpi"), QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)},
                     {QStringLiteral("disableHighDpi"), QCoreApplication::testAttribute(Qt::AA_DisableHighDpiScaling)},
                     {QStringLiteral("use96Dpi"), QCoreApplication::testAttribute(Qt::AA_Use96Dpi)},
                     {QStringLiteral("highDpiPixmaps"), QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)}}},
        {QStringLiteral("fontCoverage"),
         QStringLiteral("Widget/document defaults and fixed Chinese sample glyph fallback. Custom "
                        "painter/bitmap/HTML inline fonts require separate evidence. Negative pt/px "
                        "can mean the other unit is selected.")}};

    const QList<QScreen *> screens = QGuiApplication::screens();
    QJsonArray screenArray;
    for (int i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens.at(i);
        screenArray.append(QJsonObject{
            {QStringLiteral("index"), i},
            {QStringLiteral("primary"), screen == QGuiApplication::primaryScreen()},
            {QStringLiteral("name"), screen->name()},
            {QStringLiteral("geometry"), RectToJson(screen->geometry())},
            {QStringLiteral("availableGeometry"), RectToJson(screen->availableGeometry())},
            {QStringLiteral("logicalDpiX"), screen->logicalDotsPerInchX()},
            {QStringLiteral("logicalDpiY"), screen->logicalDotsPerInchY()},
            {QStringLiteral("reportedPhysicalDpiX"), screen->physicalDotsPerInchX()},
            {QStringLiteral("reportedPhysicalDpiY"), screen->physicalDotsPerInchY()},
            {QStringLiteral("reportedPhysicalMm"),
             QJsonArray{screen->physicalSize().width(), screen->physicalSize().height()}},
            {QStringLiteral("dpr"), screen->devicePixelRatio()}});
    }
    report.insert(QStringLiteral("screens"), screenArray);
    bool yaHei = false;
    const QStringList families = QFontDatabase().families();
    for (const QString &family : families)
        yaHei = yaHei || family.compare(QLatin1String("Microsoft YaHei UI"), Qt::CaseInsensitive) == 0;
    report.insert(QStringLiteral("requestedYaHeiUiAvailable"), yaHei);

    if (window) {
        QWindow *native = window->windowHandle();
        report.insert(QStringLiteral("window"), QJsonObject{
            {QStringLiteral("geometry"), RectToJson(window->geometry())},
            {QStringLiteral("frameGeometry"), RectToJson(window->frameGeometry())},
            {QStringLiteral("minimum"), SizeToJson(window->minimumSize())},
            {QStringLiteral("maximum"), SizeToJson(window->maximumSize())},
            {QStringLiteral("maximized"), window->isMaximized()},
            {QStringLiteral("fullScreen"), window->isFullScreen()},
            {QStringLiteral("logicalDpiX"), window->logicalDpiX()},
            {QStringLiteral("logicalDpiY"), window->logicalDpiY()},
            {QStringLiteral("dpr"), window->devicePixelRatioF()},
            {QStringLiteral("screenIndex"), native ? screens.indexOf(native->screen()) : -1}});
        // The window leads the list, named or not, unless it is hidden itself.
        QJsonArray entries;
        if (window->isVisibleTo(window))
            entries.append(WidgetEntry(window));
        CollectWidgets(window, window, &entries);
        report.insert(QStringLiteral("visibleNamedWidgetFonts"), entries);
    }
    // The Windows DPI-awareness functions do not exist here; their keys stay
    // absent rather than guessed.
    report.insert(QStringLiteral("windows"), QJsonObject{
        {QStringLiteral("awarenessCoverage"),
         QStringLiteral("0/1/2 is unaware/system/per-monitor; mode2 alone does not distinguish "
                        "V1/V2. Unsupported APIs stay absent, not guessed.")}});
    return report;
}
