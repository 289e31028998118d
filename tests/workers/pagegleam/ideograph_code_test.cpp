#include "workers/pagegleam/ideograph_code.h"

#include <QtTest>

class IdeographCodeTest : public QObject
{
    Q_OBJECT
private slots:
    void RadicalsReadAsTheirIdeographs_data();
    void RadicalsReadAsTheirIdeographs();
};

void IdeographCodeTest::RadicalsReadAsTheirIdeographs_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("read");
    // As a browser's print of 货币资金, 长期借款, 工资, 无形资产 gives them.
    QTest::newRow("Kangxi 金") << 0x2FA6 << 0x91D1;
    QTest::newRow("Kangxi 工") << 0x2F2F << 0x5DE5;
    QTest::newRow("Kangxi 无") << 0x2F46 << 0x65E0;
    QTest::newRow("first Kangxi, 一") << 0x2F00 << 0x4E00;
    QTest::newRow("last Kangxi, 龠") << 0x2FD5 << 0x9FA0;
    QTest::newRow("simplified 长") << 0x2ED3 << 0x957F;
    QTest::newRow("simplified 页") << 0x2EDA << 0x9875;
    QTest::newRow("simplified 龟, the supplement's last") << 0x2EF3 << 0x9F9F;
    QTest::newRow("母, by its compatibility form") << 0x2E9F << 0x6BCD;
    // A traditional radical a font draws 食 by (a browser's print of 成都锦程食品).
    QTest::newRow("radical 食") << 0x2EDD << 0x98DF;
    QTest::newRow("radical 亻, its ideograph") << 0x2E85 << 0x4EBB;
    // One whose ideograph is beyond the Basic Multilingual Plane stays.
    QTest::newRow("radical 𠘨") << 0x2E87 << 0x2E87;
    QTest::newRow("an ideograph") << 0x91D1 << 0x91D1;
    QTest::newRow("a digit") << 0x0031 << 0x0031;
    QTest::newRow("an ideographic space") << 0x3000 << 0x3000;
}

void IdeographCodeTest::RadicalsReadAsTheirIdeographs()
{
    QFETCH(int, code);
    QFETCH(int, read);
    QCOMPARE(int(StandardIdeograph(char16_t(code))), read);
}

QTEST_GUILESS_MAIN(IdeographCodeTest)
#include "ideograph_code_test.moc"
