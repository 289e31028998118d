#include "library/catalog/business_contracts.h"
#include "library/catalog/contract_templates.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class BusinessContractsTest : public QObject
{
    Q_OBJECT
private slots:
    void Kind_data();
    void Kind();
    void TemplatePath_data();
    void TemplatePath();
    void Definitions_data();
    void Definitions();
    void Notes();
    void TemplateFiles();
};

void BusinessContractsTest::Kind_data()
{
    QTest::addColumn<QString>("documentId");
    QTest::addColumn<QString>("kind");
    QTest::newRow("house receipt") << "house-receipt"
                                   << "singlesj";
    QTest::newRow("vehicle receipt") << "vehicle-receipt"
                                     << "singlesj";
    QTest::newRow("loan by a company") << "jkht-company"
                                       << "jkht";
    QTest::newRow("loan by a person") << "jkht-person"
                                      << "jkht";
    QTest::newRow("labour") << "ldht"
                            << "ldht";
    QTest::newRow("receipt in capitals") << "house-RECEIPT"
                                         << "house-RECEIPT";
    QTest::newRow("loan in capitals") << "JKHT-person"
                                      << "JKHT-person";
}

void BusinessContractsTest::Kind()
{
    QFETCH(QString, documentId);
    QFETCH(QString, kind);
    QCOMPARE(BusinessContractKind(documentId), kind);
}

void BusinessContractsTest::TemplatePath_data()
{
    QTest::addColumn<QString>("documentId");
    QTest::addColumn<QString>("name");   // empty: no template
    QTest::newRow("zfht") << "zfht" << QStringLiteral("租房合同.docx");
    QTest::newRow("vehicle receipt") << "vehicle-receipt" << QStringLiteral("收据.docx");
    QTest::newRow("house receipt") << "house-receipt" << QStringLiteral("收据.docx");
    QTest::newRow("ldht") << "ldht" << QStringLiteral("劳动合同（算税填充模板）.docx");
    QTest::newRow("jkht-company") << "jkht-company" << QStringLiteral("借款合同.docx");
    QTest::newRow("kpjdht") << "kpjdht" << QStringLiteral("开票加点销售合同.docx");
    QTest::newRow("zcht") << "zcht" << QStringLiteral("租车协议.docx");
    QTest::newRow("receipt in capitals") << "House-Receipt" << QString();
    QTest::newRow("tax proof") << "tax-proof" << QString();
    QTest::newRow("unknown") << "nothing" << QString();
}

void BusinessContractsTest::TemplatePath()
{
    QFETCH(QString, documentId);
    QFETCH(QString, name);
    const QString root = QStringLiteral("/srv/资料");
    QCOMPARE(BusinessContractTemplatePath(documentId, root),
             name.isEmpty() ? QString() : root + QStringLiteral("/templates/") + name);
}

void BusinessContractsTest::Definitions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<int>("placeholders");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("sample");   // "$VALUEn=token"
    QTest::newRow("ldht") << "ldht" << QStringLiteral("劳动合同") << QStringList {"单位", "员工"} << 46 << 46
                          << "$VALUE10=birth";
    QTest::newRow("lwht") << "lwht" << QStringLiteral("劳务合同") << QStringList {"单位", "兼职人员"} << 26 << 26
                          << "$VALUE15=upper.fee";
    QTest::newRow("jjht") << "jjht" << QStringLiteral("居间合同") << QStringList {"销售单位", "居间人"} << 26 << 26
                          << "$VALUE18=penalty";
    QTest::newRow("jkht") << "jkht" << QStringLiteral("借款合同") << QStringList {"出借方", "借款单位"} << 45 << 46
                          << "$VALUE46=prefix";
    QTest::newRow("xsht") << "xsht" << QStringLiteral("销售合同") << QStringList {"买方", "卖方"} << 50 << 51
                          << "$VALUE41=a.name";
    QTest::newRow("kpjdht") << "kpjdht" << QStringLiteral("开票加点销售合同") << QStringList {"销售方", "购买方"} << 27
                            << 28 << "$VALUE28=upper.total";
    QTest::newRow("zcht") << "zcht" << QStringLiteral("租车协议") << QStringList {"出租方", "承租单位"} << 34 << 35
                          << "$VALUE35=a.bank";
    QTest::newRow("zfht") << "zfht" << QStringLiteral("租房合同") << QStringList {"出租方", "承租单位"} << 45 << 45
                          << "$VALUE45=depositClause";
    QTest::newRow("singlesj") << "singlesj" << QStringLiteral("收据") << QStringList {"出租方", "承租单位"} << 15 << 15
                              << "$VALUE10=rentMonth";
}

void BusinessContractsTest::Definitions()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, roles);
    QFETCH(int, placeholders);
    QFETCH(int, highest);
    QFETCH(QString, sample);
    const QJsonObject definition = BusinessContractDefinition(kind);
    QCOMPARE(definition.value(QLatin1String("title")).toString(), title);
    QCOMPARE(definition.value(QLatin1String("roles")).toVariant().toStringList(), roles);
    const QJsonObject tokens = definition.value(QLatin1String("tokens")).toObject();
    QCOMPARE(tokens.size(), placeholders);
    int top = 0;
    for (const QString &placeholder : tokens.keys()) {
        QVERIFY2(placeholder.startsWith(QLatin1String("$VALUE")), qPrintable(placeholder));
        top = std::max(top, placeholder.mid(6).toInt());
        QVERIFY(!tokens.value(placeholder).toString().isEmpty());
    }
    QCOMPARE(top, highest);
    const QStringList pair = sample.split(QLatin1Char('='));
    QCOMPARE(tokens.value(pair.at(0)).toString(), pair.at(1));
    QVERIFY(BusinessContractDefinition(kind.toUpper()).isEmpty());
}

void BusinessContractsTest::Notes()
{
    const QJsonObject ldht =
        BusinessContractDefinition(QStringLiteral("ldht")).value(QLatin1String("notes")).toObject();
    QCOMPARE(ldht.keys(), (QStringList {"hours", "term", "trial"}));
    QVERIFY(ldht.value(QLatin1String("term")).toString().startsWith(QStringLiteral("固定期限：\n单位和员工")));
    QVERIFY(ldht.value(QLatin1String("trial")).toString().endsWith(QStringLiteral("\n即双方可以约定试用期为“0”")));
    QCOMPARE(BusinessContractDefinition(QStringLiteral("zcht"))
                 .value(QLatin1String("notes"))
                 .toObject()
                 .value(QLatin1String("model")),
             QJsonValue(QStringLiteral("如：\n大众帕萨特\n丰田卡罗拉")));
    QVERIFY(!BusinessContractDefinition(QStringLiteral("lwht")).contains(QLatin1String("notes")));
}

void BusinessContractsTest::TemplateFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("收据.docx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 a template of no definition");
    file.close();
    QCOMPARE(ReadTemplateFile(path), QByteArray("PK\x03\x04 a template of no definition"));
    QVERIFY(!HasContractTemplateDefinition(path));
    QVERIFY(ReadTemplateFile(dir.filePath(QStringLiteral("none.docx"))).isEmpty());
    QVERIFY(!HasContractTemplateDefinition(dir.filePath(QStringLiteral("none.docx"))));
    // A file above 8 MiB reads as empty.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(8 * 1024 * 1024 + 1));
    file.close();
    QVERIFY(ReadTemplateFile(path).isEmpty());
    QVERIFY(FindContractTemplateDefinition(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(BusinessContractsTest)
#include "business_contracts_test.moc"
