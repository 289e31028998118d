#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QString ReadResource(const QString &name)
{
    // A resource that cannot be opened yields a null string, not a failure here; the callers' own
    // checks then fail on the empty text.
    QFile file(QStringLiteral(":/historical/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Every front-end package the reports carry ships the licence text its
// manifest declares, with the package's own copyright lines.
class FrontendLicencesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void PackagesWithoutLicenceFile_data();
    void PackagesWithoutLicenceFile();

private:
    QJsonArray m_provenance;
};

void FrontendLicencesTest::initTestCase()
{
    // Needed when the resource is linked from a static library, where nothing else pulls its
    // initialiser in; it must run before the first ":/historical/" path is opened.
    Q_INIT_RESOURCE(historical);
    m_provenance = QJsonDocument::fromJson(ReadResource("provenance.json").toUtf8()).array();
    QVERIFY(!m_provenance.isEmpty());
}

void FrontendLicencesTest::PackagesWithoutLicenceFile_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("texts");      // first lines of the licence texts
    QTest::addColumn<QStringList>("copyrights"); // lines from the package
    const QString mit = QStringLiteral("Permission is hereby granted, free of charge, to any person obtaining a copy");
    const QString isc = QStringLiteral("Permission to use, copy, modify, and/or distribute this software for any");
    const QString ofl = QStringLiteral("SIL OPEN FONT LICENSE\nVersion 1.1 - 26 February 2007");
    QTest::newRow("echarts-wordcloud") << "echarts-wordcloud" << "2.1.0" << QStringList{isc, mit}
                                       << QStringList{"Copyright 2011 - 2019 Tim Guan-tin Chien and contributors."};
    QTest::newRow("echarts-themes-js") << "echarts-themes-js" << "1.0.2" << QStringList{mit}
                                       << QStringList{"Copyright (c) 2018 C.W."};
    QTest::newRow("font-awesome 4.7") << "font-awesome" << "4.7.0" << QStringList{ofl, mit}
                                      << QStringList{"Copyright Dave Gandy 2016. All rights reserved.",
                                                     "Font Awesome 4.7.0 by @davegandy - http://fontawesome.io - @fontawesome"};
    QTest::newRow("tailwindcss-cdn") << "tailwindcss-cdn" << "3.4.10" << QStringList{isc} << QStringList();
}

void FrontendLicencesTest::PackagesWithoutLicenceFile()
{
    QFETCH(QString, package);
    QFETCH(QString, version);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, copyrights);
    const QString file = QStringLiteral("licenses/%1-LICENSE.txt").arg(package);
    const QString licence = ReadResource(file);
    for (const QString &text : texts)
        QVERIFY2(licence.contains(text), qPrintable(licence));
    for (const QString &line : copyrights)
        QVERIFY2(licence.contains(line), qPrintable(line));
    // Only the first text picks the disclaimer: a row beginning with "SIL" expects "THE FONT
    // SOFTWARE IS PROVIDED", the others "THE SOFTWARE IS PROVIDED". A row therefore needs at least
    // one text.
    QVERIFY(licence.contains(QStringLiteral("THE ") + (texts.first().startsWith('S') ? "FONT SOFTWARE" : "SOFTWARE")
                             + QStringLiteral(" IS PROVIDED \"AS IS\"")));

    QJsonObject entry;
    // With no matching entry the object stays empty and the package comparison below fails.
    for (const QJsonValue &value : m_provenance) {
        if (value.toObject().value("file").toString() == file)
            entry = value.toObject();
    }
    QCOMPARE(entry.value("package").toString(), package);
    QCOMPARE(entry.value("version").toString(), version);
    QCOMPARE(entry.value("licenceTexts").toArray().size(), texts.size());
    QCOMPARE(entry.value("copyrightFrom").toArray().size(), copyrights.size());
}

QTEST_GUILESS_MAIN(FrontendLicencesTest)
#include "frontend_licences_test.moc"
