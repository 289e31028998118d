#include "update/stage_progress.h"

#include <QJsonDocument>
#include <QtTest>

class StageProgressTest : public QObject
{
    Q_OBJECT
private slots:
    void downloadText_data();
    void downloadText();
    void failureMessage_data();
    void failureMessage();
    void wholeNumbers_data();
    void wholeNumbers();
};

void StageProgressTest::downloadText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("half, KiB rate") << QByteArray(
        R"({"doneBytes":5242880,"totalBytes":10485760,"bytesPerSecond":524288})")
                                    << "正在下载更新 50%（5.00 / 10.00 MiB，512.0 KiB/s）";
    QTest::newRow("one MiB per second") << QByteArray(R"({"doneBytes":0,"totalBytes":1,"bytesPerSecond":1048576})")
                                        << "正在下载更新 0%（0.00 / 0.00 MiB，1.0 MiB/s）";
    QTest::newRow("just below one MiB") << QByteArray(R"({"doneBytes":0,"totalBytes":1,"bytesPerSecond":1048575})")
                                        << "正在下载更新 0%（0.00 / 0.00 MiB，1024.0 KiB/s）";
    QTest::newRow("total 0") << QByteArray(R"({"doneBytes":123,"totalBytes":0,"bytesPerSecond":0})")
                             << "正在下载更新 100%（0.00 / 0.00 MiB，0.0 KiB/s）";
    QTest::newRow("done beyond total") << QByteArray(R"({"doneBytes":3145728,"totalBytes":1048576})")
                                       << "正在下载更新 100%（3.00 / 1.00 MiB，0.0 KiB/s）";
    QTest::newRow("fractions truncated") << QByteArray(
        R"({"doneBytes":1048575.9,"totalBytes":2097152,"bytesPerSecond":"fast"})")
                                         << "正在下载更新 49%（1.00 / 2.00 MiB，0.0 KiB/s）";
    QTest::newRow("beyond a hundredth of the 64-bit range") << QByteArray(
        R"({"doneBytes":144115188075855872,"totalBytes":288230376151711744})")
                                         << "正在下载更新 50%（137438953472.00 / 274877906944.00 MiB，0.0 KiB/s）";
}

void StageProgressTest::downloadText()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QCOMPARE(DownloadProgressText(QJsonDocument::fromJson(line).object()), text);
}

void StageProgressTest::failureMessage_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("network") << "network"
                             << "网络中断，下载进度已保留。请联网后点击“检查更新”继续。";
    QTest::newRow("busy") << "busy"
                          << "更新服务器繁忙，请稍后重试。";
    QTest::newRow("disk") << "disk"
                          << "磁盘空间不足。请释放空间后重试。";
    QTest::newRow("locked") << "locked"
                            << "另一个窗口正在处理更新，请稍后重试。";
    QTest::newRow("withdrawn") << "withdrawn"
                               << "该版本已撤回或更换，请重新检查更新。";
    QTest::newRow("capitalised") << "Disk"
                                 << "未能验证更新，可继续使用当前版本。请稍后重试。";
    QTest::newRow("outcome word") << "staged"
                                  << "未能验证更新，可继续使用当前版本。请稍后重试。";
    QTest::newRow("empty") << ""
                           << "未能验证更新，可继续使用当前版本。请稍后重试。";
}

void StageProgressTest::failureMessage()
{
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(StageFailureMessage(reason), text);
}

void StageProgressTest::wholeNumbers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("number");
    QTest::newRow("30") << QByteArray("30") << qint64(30);
    QTest::newRow("2.5") << QByteArray("2.5") << qint64(0);
    QTest::newRow("text") << QByteArray("\"30\"") << qint64(0);
    QTest::newRow("negative") << QByteArray("-4") << qint64(-4);
}

void StageProgressTest::wholeNumbers()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, number);
    const QJsonObject object = QJsonDocument::fromJson("{\"v\":" + value + "}").object();
    QCOMPARE(WholeNumber(object.value(QStringLiteral("v"))), number);
    QCOMPARE(ShortVersion(QStringLiteral("2.0.0.1218")), QStringLiteral("2.0"));
}

QTEST_GUILESS_MAIN(StageProgressTest)
#include "stage_progress_test.moc"
