// What the scenario pages open on the desktop, through an xdg-open first on
// PATH: a web link and the library's files, each as it is asked for, and
// where no application takes it, a failure naming what was not opened.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "tests/support/desktop_opener.h"
#include "tests/support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

class DesktopLinksTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void OpensAndNamesWhatFailed_data();
    void OpensAndNamesWhatFailed();

private:
    QTemporaryDir m_root;
    std::unique_ptr<ScopedEnvironment> m_environment;
    DesktopOpener m_desktop;
};

namespace {

const char kIndex[] = R"({
  "schemaVersion": 1,
  "entries": [
    {"id": "rental-article", "title": "车辆租赁怎么交税", "collection": "articles",
     "path": "articles/租车 税费.pdf", "format": "pdf", "scenarios": ["vehicle-rental"]},
    {"id": "article-3-25-1", "title": "月租金定多少合适", "collection": "articles",
     "path": "articles/3-25-1.pdf", "format": "pdf"}
  ]
})";

bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The button of the page that opens the target: by object name, or by text
// among the buttons of that name.
QPushButton *Button(SmartTaxWorkspace &workspace, const QString &name, const QString &text)
{
    for (QPushButton *button : workspace.findChildren<QPushButton *>(name)) {
        if (text.isEmpty() || button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

void DesktopLinksTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(Write(m_root.filePath(QStringLiteral("library/index.json")), kIndex));
    QVERIFY(Write(m_root.filePath(QStringLiteral("library/articles/租车 税费.pdf")), "%PDF-1.4 rental"));
    QVERIFY(Write(m_root.filePath(QStringLiteral("library/articles/3-25-1.pdf")), "%PDF-1.4 rent"));
    m_environment = std::make_unique<ScopedEnvironment>();
    m_environment->Set("QRX_LIBRARY_PATH", QFile::encodeName(m_root.filePath(QStringLiteral("library"))));
    QSettings().remove(QStringLiteral("smart-tax/housingRentalRegulationUrl"));
    QVERIFY(m_desktop.Install(m_root.filePath(QStringLiteral("desktop"))));
}

void DesktopLinksTest::OpensAndNamesWhatFailed_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("button");   // object name
    QTest::addColumn<QString>("text");     // among buttons of that name; empty: the first
    QTest::addColumn<QString>("target");   // address, or file below the library
    QTest::addColumn<QString>("failure");  // %1: what was not opened
    QTest::newRow("regulation link")
        << "property-rental" << "propertyRentalFooter_6" << QString() << "https://flk.npc.gov.cn/"
        << "无法打开默认浏览器，请稍后在浏览器中访问：%1";
    QTest::newRow("material of the page")
        << "vehicle-rental" << "smartTaxMaterialLink" << "车辆租赁怎么交税" << "articles/租车 税费.pdf"
        << "文件未能打开，请从“合同下载”另存为副本，或检查对应的文档软件。\n%1";
    QTest::newRow("article of a page link")
        << "vehicle-rental" << "vehicleRentalLink" << "月租金定多少合适？" << "articles/3-25-1.pdf"
        << "文章未能打开，请检查资料包和本机 PDF 阅读器。\n%1";
}

void DesktopLinksTest::OpensAndNamesWhatFailed()
{
    QFETCH(QString, scenario);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, failure);
    const bool web = target.startsWith(QLatin1String("https:"));
    const QUrl url = web ? QUrl(target)
                         : QUrl::fromLocalFile(QFileInfo(m_root.filePath(QStringLiteral("library/") + target))
                                                   .canonicalFilePath());
    const QString named = web ? target : QDir::toNativeSeparators(url.toLocalFile());

    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(scenario));
    workspace.BuildMaterialsMenu();
    QPushButton *link = Button(workspace, button, text);
    QVERIFY(link);
    QVERIFY(link->isEnabled());

    m_desktop.Clear();
    link->click();
    QCOMPARE(m_desktop.Opened(), QList<QUrl> {url});
    QCOMPARE(workspace.LastInputError(), QString());

    m_desktop.Fail(true);
    link->click();
    QCOMPARE(m_desktop.Opened().size(), 2);
    QCOMPARE(workspace.LastInputError(), failure.arg(named));
}

QTEST_MAIN(DesktopLinksTest)
#include "desktop_links_test.moc"
