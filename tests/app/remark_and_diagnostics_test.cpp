#include "app/diagnostics_report.h"
#include "widgets/remark_icon.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QtTest>

class RemarkAndDiagnosticsTest : public QObject
{
    Q_OBJECT
private slots:
    void PopupPlacement_data();
    void PopupPlacement();
    void LongRemarkOpensOnePopup();
    void ReportWithoutWindow();
    void ReportWithWindow();
    void ReportListsOpenDialogs();
    void ReportSkipsAHiddenWindow();
    void ReportStopsAt256Widgets();
    void FontProbeUnits();
};

void RemarkAndDiagnosticsTest::PopupPlacement_data()
{
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QRect>("popup");
    const QRect wide(4, 4, 1912, 1032);
    QTest::newRow("room on the right") << QRect(100, 100, 16, 16) << wide << 20 << QRect(116, 100, 590, 52);
    QTest::newRow("room only on the left") << QRect(1800, 100, 16, 16) << wide << 20 << QRect(1210, 100, 590, 52);
    QTest::newRow("narrow area: below") << QRect(200, 100, 16, 16) << QRect(4, 4, 392, 800) << 20
                                        << QRect(4, 116, 392, 52);
    QTest::newRow("narrow area, more room above") << QRect(200, 700, 16, 16) << QRect(4, 4, 392, 800)
                                                  << 20 << QRect(4, 648, 392, 52);
    QTest::newRow("height capped at two thirds") << QRect(100, 100, 16, 16) << QRect(0, 0, 1920, 300)
                                                 << 1000 << QRect(116, 100, 590, 200);
}

void RemarkAndDiagnosticsTest::PopupPlacement()
{
    QFETCH(QRect, icon);
    QFETCH(QRect, area);
    QFETCH(int, textHeight);
    QFETCH(QRect, popup);
    QCOMPARE(RemarkPopupGeometry(icon, area, textHeight), popup);
}

void RemarkAndDiagnosticsTest::LongRemarkOpensOnePopup()
{
    QWidget window;
    auto icon = new RemarkIcon(&window);
    icon->setProperty("fullRemarkText", QStringLiteral("很长的说明文字"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(icon->size(), QSize(16, 16));
    QVERIFY(icon->property("remarkIcon").toBool());
    icon->ShowFullRemark();
    QPlainTextEdit *popup = icon->Popup();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("fullHoverRemark"));
    QVERIFY(popup->isReadOnly());
    QCOMPARE(popup->toPlainText(), QStringLiteral("很长的说明文字"));
    icon->ShowFullRemark();
    QCOMPARE(icon->Popup(), popup);
    icon->hide();   // hiding the icon closes and deletes the pop-up
    QTRY_VERIFY(!icon->Popup());
}

void RemarkAndDiagnosticsTest::ReportWithoutWindow()
{
    qunsetenv("QT_SCALE_FACTOR");
    const QJsonObject report = DiagnosticsReport(nullptr);
    QCOMPARE(report.size(), 16);
    QCOMPARE(report.value("windowReadabilityFactor").toDouble(), 1.0);
    const QJsonObject environment = report.value("effectiveEnvironment").toObject();
    QCOMPARE(environment.size(), 9);
    QVERIFY(environment.value("QT_SCALE_FACTOR").isNull());
    QVERIFY(report.value("windows").toObject().contains("awarenessCoverage"));
    QCOMPARE(report.value("schemaVersion").toInt(), 1);
}

void RemarkAndDiagnosticsTest::ReportWithWindow()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));
    window.setProperty("windowReadabilityFactor", 1.25);
    auto central = new QWidget;
    window.setCentralWidget(central);
    auto unnamed = new QLabel(QStringLiteral("a"), central);
    Q_UNUSED(unnamed);
    auto list = new QLabel(QStringLiteral("b"), central);
    list->setObjectName(QStringLiteral("moduleList"));
    auto other = new QLabel(QStringLiteral("c"), central);
    other->setObjectName(QStringLiteral("somethingElse"));
    auto browser = new QTextBrowser(central);
    browser->setObjectName(QStringLiteral("reader"));
    auto hiddenBox = new QWidget(central);
    hiddenBox->setObjectName(QStringLiteral("box"));
    auto inside = new QLabel(QStringLiteral("d"), hiddenBox);
    inside->setObjectName(QStringLiteral("workspaceBrand"));
    hiddenBox->hide();
    window.show();
    const QJsonObject report = DiagnosticsReport(&window);
    QCOMPARE(report.size(), 18);
    QCOMPARE(report.value("windowReadabilityFactor").toDouble(), 1.25);
    const QJsonArray entries = report.value("visibleNamedWidgetFonts").toArray();
    QStringList roles;
    QJsonObject browserEntry;
    QJsonObject labelEntry;
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        roles.append(object.value("objectRole").toString());
        if (object.value("class").toString() == QLatin1String("QTextBrowser"))
            browserEntry = object;
        if (object.value("objectRole").toString() == QLatin1String("moduleList"))
            labelEntry = object;
    }
    QCOMPARE(roles.first(), QStringLiteral("mainWindow"));
    QCOMPARE(roles.count(QStringLiteral("moduleList")), 1);
    QVERIFY(!roles.contains(QStringLiteral("workspaceBrand")));   // inside a hidden container
    QVERIFY(browserEntry.contains("documentDefaultFont"));
    QVERIFY(!labelEntry.contains("documentDefaultFont"));
    // Of the four labels, the unnamed one and the hidden one are not listed.
    int labels = 0;
    for (const QJsonValue &entry : entries)
        labels += entry.toObject().value("class").toString() == QLatin1String("QLabel");
    QCOMPARE(labels, 2);
}

// A dialog the window has open is one of its visible descendants; a closed
// one is not.
void RemarkAndDiagnosticsTest::ReportListsOpenDialogs()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));
    auto open = new QDialog(&window);
    open->setObjectName(QStringLiteral("openCalculator"));
    auto search = new QLabel(QStringLiteral("x"), open);
    search->setObjectName(QStringLiteral("librarySearch"));
    auto closed = new QDialog(&window);
    closed->setObjectName(QStringLiteral("closedCalculator"));
    window.show();
    open->show();
    QStringList classes;
    QStringList roles;
    const QJsonArray entries = DiagnosticsReport(&window).value("visibleNamedWidgetFonts").toArray();
    for (const QJsonValue &entry : entries) {
        classes.append(entry.toObject().value("class").toString());
        roles.append(entry.toObject().value("objectRole").toString());
    }
    QCOMPARE(classes.count(QStringLiteral("QDialog")), 1);
    QVERIFY(roles.contains(QStringLiteral("librarySearch")));
    QVERIFY(classes.indexOf(QStringLiteral("QDialog")) < roles.indexOf(QStringLiteral("librarySearch")));
}

// A window that is hidden itself is no visible candidate; its own named
// children still are, since nothing hides them below the window.
void RemarkAndDiagnosticsTest::ReportSkipsAHiddenWindow()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));
    auto central = new QWidget;
    window.setCentralWidget(central);
    (new QLabel(QStringLiteral("b"), central))->setObjectName(QStringLiteral("moduleList"));
    window.show();
    window.hide();
    QStringList roles;
    const QJsonArray entries = DiagnosticsReport(&window).value("visibleNamedWidgetFonts").toArray();
    for (const QJsonValue &entry : entries)
        roles.append(entry.toObject().value("objectRole").toString());
    QCOMPARE(roles, QStringList{QStringLiteral("moduleList")});
}

void RemarkAndDiagnosticsTest::ReportStopsAt256Widgets()
{
    QWidget window;
    for (int i = 0; i < 300; ++i)
        (new QWidget(&window))->setObjectName(QStringLiteral("w%1").arg(i));
    window.show();
    QCOMPARE(DiagnosticsReport(&window).value("visibleNamedWidgetFonts").toArray().size(), 256);
}

void RemarkAndDiagnosticsTest::FontProbeUnits()
{
    QFont pixels(QStringLiteral("Microsoft YaHei UI"));
    pixels.setPixelSize(13);
    const QJsonObject probe = FontProbe(pixels, nullptr);
    QCOMPARE(probe.value("requestedPointSizeF").toDouble(), -1.0);
    QCOMPARE(probe.value("requestedPixelSize").toInt(), 13);
    QVERIFY(!probe.value("sampleGlyphFamilies").toArray().isEmpty());
    QFont points(QStringLiteral("Microsoft YaHei UI"), 10);
    QCOMPARE(FontProbe(points, nullptr).value("requestedPixelSize").toInt(), -1);
}

QTEST_MAIN(RemarkAndDiagnosticsTest)
#include "remark_and_diagnostics_test.moc"
