#include "common/mask_company_name.h"
#include "reportcenter/extended_length_path.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class CompanyNameAndPathTest : public QObject
{
    Q_OBJECT
private slots:
    void Masks_data();
    void Masks();
    void ExtendedPathIsAbsolute();
};

void CompanyNameAndPathTest::Masks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mask off") << QStringLiteral("北京某某科技有限公司") << false
                              << QStringLiteral("北京某某科技有限公司");
    QTest::newRow("mask off, empty") << QString() << false << QString();
    QTest::newRow("empty") << QString() << true << QString();
    QTest::newRow("two characters") << QStringLiteral("某某") << true << QStringLiteral("**");
    QTest::newRow("three characters") << QStringLiteral("某某司") << true
                                      << QStringLiteral("某******司");
    QTest::newRow("six characters") << QStringLiteral("北京某某公司") << true
                                    << QStringLiteral("北******司");
    QTest::newRow("seven characters") << QStringLiteral("北京某某有限公司").left(7) << true
                                      << QStringLiteral("北京******某有限公");
    QTest::newRow("ten characters") << QStringLiteral("北京某某科技有限公司") << true
                                    << QStringLiteral("北京******有限公司");
    // A character outside the basic plane counts once.
    QTest::newRow("surrogate pair") << QStringLiteral("𠀀甲乙") << true
                                    << QStringLiteral("𠀀******乙");
}

void CompanyNameAndPathTest::Masks()
{
    QFETCH(QString, name);
    QFETCH(bool, mask);
    QFETCH(QString, expected);
    QCOMPARE(MaskCompanyName(name, mask), expected);
}

void CompanyNameAndPathTest::ExtendedPathIsAbsolute()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString result = ExtendedLengthPath(QStringLiteral("report.docx"));
    QDir::setCurrent(before);
    QCOMPARE(result, QDir(dir.path()).absoluteFilePath(QStringLiteral("report.docx")));
    QCOMPARE(ExtendedLengthPath(QStringLiteral("/a/b/../c.docx")), QStringLiteral("/a/c.docx"));
}

QTEST_GUILESS_MAIN(CompanyNameAndPathTest)
#include "company_name_and_path_test.moc"
