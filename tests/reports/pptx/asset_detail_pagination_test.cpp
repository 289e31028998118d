#include "reports/pptx/asset_detail_pagination.h"

#include <QtTest>

namespace {

QStringList Row(const QString &last = QStringLiteral("说明"))
{
    return {QStringLiteral("存货"), QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("上升"), last};
}

// A last cell of n short lines: (n + 1) × 15.6 + 7.2 pixels high.
QString Lines(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral("短");
    return lines.join(QLatin1Char('\n'));
}

QList<QStringList> Repeat(int n, const QStringList &row)
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows << row;
    return rows;
}

}   // namespace

class AssetDetailPaginationTest : public QObject
{
    Q_OBJECT
private slots:
    void Failures_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("error");
        QTest::newRow("no rows") << QList<QStringList> {} << QStringLiteral("资产明细行数无效");
        QTest::newRow("sixteen rows") << Repeat(16, Row()) << QStringLiteral("资产明细行数无效");
        QTest::newRow("four cells last") << QList<QStringList> {Row(), Row().mid(0, 4)}
                                         << QStringLiteral("资产明细列数无效");
        QTest::newRow("twenty-five lines")
            << QList<QStringList> {Row(Lines(25))} << QStringLiteral("单项资产明细超过单页容量");
    }
    void Failures()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, error);
        QList<AssetDetailPage> pages {AssetDetailPage {Row()}};
        QString message;
        QVERIFY(!PaginateAssetDetailRows(rows, pages, message));
        QCOMPARE(message, error);
        QCOMPARE(pages.size(), 1);
    }

    void Pages_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("six short rows") << Repeat(6, Row()) << QList<int> {5, 1};
        // 20 lines: 334.8 px, alone on a page with anything of minimum height.
        QTest::newRow("twenty lines fit") << QList<QStringList> {Row(Lines(20))} << QList<int> {1};
        QTest::newRow("tall rows") << QList<QStringList> {Row(Lines(11)), Row(Lines(8)), Row(Lines(5))}
                                   << QList<int> {2, 1};
        QTest::newRow("empty cells") << Repeat(1, QStringList {QString(), QString(), QString(), QString(), QString()})
                                     << QList<int> {1};
    }
    void Pages()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, sizes);
        QList<AssetDetailPage> pages;
        QString error = QStringLiteral("old");
        QVERIFY2(PaginateAssetDetailRows(rows, pages, error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QList<int> got;
        for (const AssetDetailPage &page : pages)
            got << page.size();
        QCOMPARE(got, sizes);
    }
};

QTEST_MAIN(AssetDetailPaginationTest)
#include "asset_detail_pagination_test.moc"
