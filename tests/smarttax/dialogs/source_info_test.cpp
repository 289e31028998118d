#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/dialogs/source_info_dialog.h"

#include <QBoxLayout>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// This test runs from a folder of its own, so the assets it lays out beside
// itself are no other test's.
class SourceInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void Titles_data();
    void Titles();
    void ShippedTopics_data();
    void ShippedTopics();
    void Headings();
    void MissingNotesAndAnimation();
    void EmptyEntries();
    void FindWraps();
    void ReplayAfterLastFrame();

private:
    static QString Assets() { return QCoreApplication::applicationDirPath() + QStringLiteral("/assets/smart-tax"); }
    void Publish(const QString &key, const QByteArray &bytes);
    void WriteHover(const QJsonObject &hover);
    void LayShippedAssets();

    QTemporaryDir m_dir;
};

namespace {

QJsonObject Topic(const QList<QPair<QString, QString>> &entries)
{
    QJsonArray array;
    for (const auto &entry : entries)
        array.append(QJsonObject{{"field", entry.first}, {"text", entry.second}});
    return QJsonObject{{"entries", array}};
}

int StretchOf(QDialog &dialog, QWidget *widget)
{
    auto *layout = qobject_cast<QBoxLayout *>(dialog.layout());
    return layout ? layout->stretch(layout->indexOf(widget)) : -1;
}

bool CopyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir() ? !CopyTree(info.filePath(), target) : (QFile::remove(target), !QFile::copy(info.filePath(), target)))
            return false;
    }
    return true;
}

} // namespace

void SourceInfoTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir(Assets()).removeRecursively();
}

void SourceInfoTest::cleanup()
{
    PublishedContentRegistry::Instance().entries.clear();
    QDir(Assets()).removeRecursively();
}

void SourceInfoTest::cleanupTestCase()
{
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/assets")).removeRecursively();
}

void SourceInfoTest::Publish(const QString &key, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(key);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    AddPublishedItem(PublishedContentRegistry::Instance(), key, bytes, m_dir.filePath(QStringLiteral("content")));
}

void SourceInfoTest::WriteHover(const QJsonObject &hover)
{
    QVERIFY(QDir().mkpath(Assets()));
    QFile file(Assets() + QStringLiteral("/source-hover.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(hover).toJson());
}

void SourceInfoTest::LayShippedAssets()
{
    const QString shipped = QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax");
    QVERIFY(CopyTree(shipped + QStringLiteral("/info"), Assets() + QStringLiteral("/info")));
    for (const char *name : {"source-info.json", "source-hover.json"})
        QVERIFY(QFile::copy(shipped + QLatin1Char('/') + QLatin1String(name), Assets() + QLatin1Char('/') + QLatin1String(name)));
}

void SourceInfoTest::Titles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("individual business costs") << "qgthcbdlg" << "个体户成本包含哪些？";
    QTest::newRow("salary against labour") << "qgzvslwbcdlg" << "工资与劳务报酬的差异";
    QTest::newRow("salary parts") << "qgzzcdlg" << "工资收入组成";
    QTest::newRow("capital reduction") << "djzlcdlg" << "减资流程";
    QTest::newRow("mixed holdings") << "qgqfhzrjsdlg" << "混合持股分红汇总";
    QTest::newRow("keys compare exactly") << "QGTHCBDLG" << "";
}

void SourceInfoTest::Titles()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QCOMPARE(LegacyTopicTitle(key), title);
}

void SourceInfoTest::ShippedTopics_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("replay");
    QTest::newRow("qgthcbdlg") << "qgthcbdlg" << true;
    QTest::newRow("qgzvslwbcdlg") << "qgzvslwbcdlg" << true;
    QTest::newRow("qgzzcdlg") << "qgzzcdlg" << true;
    QTest::newRow("djzlcdlg") << "djzlcdlg" << false;
    QTest::newRow("qgqfhzrjsdlg") << "qgqfhzrjsdlg" << true;
}

void SourceInfoTest::ShippedTopics()
{
    QFETCH(QString, key);
    QFETCH(bool, replay);
    LayShippedAssets();

    SourceInfoDialog dialog(key, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("sourceInfo_") + key);
    QCOMPARE(dialog.windowTitle(), LegacyTopicTitle(key));
    auto *view = dialog.findChild<QLabel *>("sourceInfoAnimation");
    QVERIFY(view);
    QVERIFY(view->movie() && view->movie()->isValid());
    QCOMPARE(StretchOf(dialog, view), 2);
    QCOMPARE(dialog.findChild<QPushButton *>("sourceInfoReplay") != nullptr, replay);
    const QString text = dialog.findChild<QTextBrowser *>("sourceInfoText")->toPlainText();
    QVERIFY(text.startsWith(LegacyTopicTitle(key)));
    QVERIFY2(!text.contains(QStringLiteral("提示 ")), qPrintable(text));   // every shipped note has its heading
    QVERIFY(!dialog.findChild<QLineEdit *>("sourceInfoSearch")->isHidden());
}

void SourceInfoTest::Headings()
{
    Publish("source-info", QJsonDocument(QJsonObject{{"qgzzcdlg", Topic({{"a", "甲\n乙"}, {"b", "丙"}, {"c", "<丁>"}})}}).toJson());
    WriteHover(QJsonObject{{"qgzzcdlg",
        QJsonObject{{"bindings", QJsonArray{QJsonObject{{"field", "a"}, {"label", "旧"}},
                                     QJsonObject{{"field", "c"}, {"label", "第三"}},
                                     QJsonObject{{"field", "a"}, {"label", "第一"}}}}}}});
    const QString html = SourceInfoHtml(QStringLiteral("qgzzcdlg"));
    QCOMPARE(html,
        QStringLiteral("<h2>工资收入组成</h2><p>以下说明仅供参考，不参与本页计算。请按适用期间核对政策。</p>"
                       "<h3>第一 <span title=\"甲\n乙\" style=\"color:#276386\">ⓘ</span></h3><p>甲<br>乙</p>"
                       "<h3>提示 2 <span title=\"丙\" style=\"color:#276386\">ⓘ</span></h3><p>丙</p>"
                       "<h3>第三 <span title=\"&lt;丁&gt;\" style=\"color:#276386\">ⓘ</span></h3><p>&lt;丁&gt;</p>"));

    // Without the bindings file every note is numbered.
    QFile::remove(Assets() + QStringLiteral("/source-hover.json"));
    const QString numbered = SourceInfoHtml(QStringLiteral("qgzzcdlg"));
    QVERIFY(numbered.contains(QStringLiteral("<h3>提示 1 ")) && numbered.contains(QStringLiteral("<h3>提示 3 ")));
}

void SourceInfoTest::MissingNotesAndAnimation()
{
    // No notes anywhere: title only, no animation, no find row.
    {
        SourceInfoDialog dialog(QStringLiteral("qgthcbdlg"), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("个体户成本包含哪些？"));
        QVERIFY(!dialog.findChild<QLabel *>("sourceInfoAnimation"));
        QVERIFY(dialog.findChild<QLineEdit *>("sourceInfoSearch")->isHidden());
        QCOMPARE(dialog.findChild<QTextBrowser *>("sourceInfoText")->toPlainText(), QStringLiteral("暂未找到相关说明。"));
    }
    // Notes but no GIF: the view says so, in the animation's place.
    Publish("source-info", QJsonDocument(QJsonObject{{"qgthcbdlg", Topic({{"a", "甲"}})}, {"other", Topic({{"a", "乙"}})}}).toJson());
    SourceInfoDialog dialog(QStringLiteral("qgthcbdlg"), nullptr);
    auto *view = dialog.findChild<QLabel *>("sourceInfoAnimation");
    QVERIFY(view);
    QCOMPARE(view->text(), QStringLiteral("此说明的动画暂不可用。"));
    QVERIFY(!dialog.findChild<QPushButton *>("sourceInfoReplay"));
    // A key outside the topics: no title, no animation, no notes.
    SourceInfoDialog other(QStringLiteral("other"), nullptr);
    QVERIFY(other.windowTitle().isEmpty());
    QVERIFY(!other.findChild<QLabel *>("sourceInfoAnimation"));
    QCOMPARE(other.findChild<QTextBrowser *>("sourceInfoText")->toPlainText(), QStringLiteral("暂未找到相关说明。"));
}

void SourceInfoTest::EmptyEntries()
{
    LayShippedAssets();
    Publish("source-info", QJsonDocument(QJsonObject{{"djzlcdlg", QJsonObject{{"entries", QJsonArray()}}}}).toJson());
    SourceInfoDialog dialog(QStringLiteral("djzlcdlg"), nullptr);
    auto *view = dialog.findChild<QLabel *>("sourceInfoAnimation");
    QVERIFY(view && view->movie());
    QCOMPARE(StretchOf(dialog, view), 4);
    QVERIFY(dialog.findChild<QLineEdit *>("sourceInfoSearch")->isHidden());
    QCOMPARE(dialog.findChild<QTextBrowser *>("sourceInfoText")->toPlainText(), QStringLiteral("减资流程\n以下说明仅供参考，不参与本页计算。请按适用期间核对政策。"));
}

void SourceInfoTest::FindWraps()
{
    Publish("source-info", QJsonDocument(QJsonObject{{"qgzzcdlg", Topic({{"a", "首项"}, {"b", "次项"}})}}).toJson());
    SourceInfoDialog dialog(QStringLiteral("qgzzcdlg"), nullptr);
    auto *edit = dialog.findChild<QLineEdit *>("sourceInfoSearch");
    auto *text = dialog.findChild<QTextBrowser *>("sourceInfoText");
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    edit->setText(QStringLiteral("首项"));
    dialog.FindNext();
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("首项"));   // found after wrapping
    edit->setText(QStringLiteral("没有"));
    dialog.FindNext();
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(text->textCursor().position(), 0);
}

void SourceInfoTest::ReplayAfterLastFrame()
{
    LayShippedAssets();
    SourceInfoDialog dialog(QStringLiteral("qgzzcdlg"), nullptr);
    auto *view = dialog.findChild<QLabel *>("sourceInfoAnimation");
    auto *replay = dialog.findChild<QPushButton *>("sourceInfoReplay");
    QVERIFY(view && replay);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(replay->isHidden());
    QTRY_VERIFY(!replay->isHidden());
    QMovie *movie = view->movie();
    QCOMPARE(movie->state(), QMovie::Paused);   // rests on its last frame
    const QSize area = view->contentsRect().size();
    QVERIFY(movie->scaledSize().width() <= area.width() && movie->scaledSize().height() <= area.height());
    replay->click();
    QTRY_VERIFY(replay->isHidden());
}

QTEST_MAIN(SourceInfoTest)
#include "source_info_test.moc"
