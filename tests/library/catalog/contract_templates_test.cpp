#include "library/catalog/contract_templates.h"

#include "common/zip_package.h"
#include "library/content/published_content_registry.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kShipped = QStringLiteral(QRX_SOURCE_ROOT "/resources/library");

const char kInvalidPart[] = "模板正文无效。";
const char kBadValue[] = "填写内容过长或含不支持的控制字符。";
const char kPlaceholderValue[] = "填写内容不能包含模板占位符“$VALUE”，请改写后再试。";
const char kUnfilled[] = "仍有未填写的模板位置，请补齐或明确留空。";
const char kMismatch[] = "模板位置与字段清单不一致，无法生成。";
const char kChanged[] = "原模板已变化，请重新打开并核对。";
const char kTarget[] = "请选择可写目录中的 DOCX 文件名。";
const char kInLibrary[] = "请另存到资料库以外的工作目录，不能覆盖原模板。";
const char kSaveFailed[] = "保存失败，请检查文件是否被占用及目录权限。";

QByteArray Document(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
           + body + "</w:body></w:document>";
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QJsonArray Definitions()
{
    return QJsonDocument::fromJson(ReadFile(QStringLiteral(QRX_SOURCE_ROOT "/resources/contracts/templates.json")))
        .array();
}

QString TemplatePath(const QString &title)
{
    // The file names come from the business definitions.
    const QJsonObject business =
        QJsonDocument::fromJson(ReadFile(QStringLiteral(QRX_SOURCE_ROOT "/resources/contracts/business.json"))).object();
    for (const QJsonValue &kind : business)
        if (kind.toObject().value(QStringLiteral("title")).toString() == title)
            return kShipped + QStringLiteral("/templates/") + kind.toObject().value(QStringLiteral("template")).toString();
    return QString();
}

QString RunPython(const QString &script, const QStringList &arguments, bool *ok)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList {QStringLiteral("-c"), script} + arguments);
    *ok = WaitForOutsideProgram(python) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    return QString::fromUtf8(python.readAll());
}

}   // namespace

using Values = QMap<QString, QString>;
Q_DECLARE_METATYPE(Values)

class ContractTemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    void LoadRefusesBrokenPackages_data();
    void LoadRefusesBrokenPackages();
    void PublishedDefinitions();
    void Fill_data();
    void Fill();
    void FillRefuses_data();
    void FillRefuses();
    void ValueLimits_data();
    void ValueLimits();
    void WellFormedXml_data();
    void WellFormedXml();
    void ShippedTemplatesFillAndOpen();
    void ShippedCardsNameTheirTemplate();
    void BuildWithoutTemplate();
    void Save_data();
    void Save();
    void SaveAfterTheTemplateChanged();
    void BuildKeepsOtherPartsByteForByte();
};

namespace {

// Python's zipfile writes the package; kind names how it is broken.
bool MakePackage(const QString &path, const QString &kind)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import sys, zipfile, struct\n"
                      "path, kind = sys.argv[1], sys.argv[2]\n"
                      "doc = ('<?xml version=\"1.0\" encoding=\"UTF-8\"?>' + ('<!DOCTYPE d>' if kind == 'doctype' else '') +\n"
                      "       '<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>'\n"
                      "       '<w:p><w:r><w:t>甲方：$VALUE1</w:t></w:r></w:p></w:body></w:document>').encode()\n"
                      "with zipfile.ZipFile(path, 'w', zipfile.ZIP_STORED) as z:\n"
                      "    z.writestr('[Content_Types].xml', '<Types/>')\n"
                      "    z.writestr('word/document.xml', doc)\n"
                      "    if kind == 'symlink':\n"
                      "        i = zipfile.ZipInfo('word/link.xml'); i.create_system = 3; i.external_attr = 0o120777 << 16\n"
                      "        z.writestr(i, 'document.xml')\n"
                      "    if kind == 'big':\n"
                      "        z.writestr('word/media/big.bin', b'\\0' * (8 * 1024 * 1024 + 1), zipfile.ZIP_DEFLATED)\n"
                      "    if kind == 'total':\n"
                      "        z.writestr('word/media/a.bin', b'\\0' * (5 * 1024 * 1024), zipfile.ZIP_DEFLATED)\n"
                      "        z.writestr('word/media/b.bin', b'\\0' * (3 * 1024 * 1024), zipfile.ZIP_DEFLATED)\n"
                      "    if kind == 'repeated':\n"
                      "        z.writestr('word/document.xml', doc)\n"
                      "data = bytearray(open(path, 'rb').read())\n"
                      "if kind == 'length':\n"
                      "    # The central directory's uncompressed size of the content types, one more.\n"
                      "    at = data.find(b'PK\\x01\\x02')\n"
                      "    size = struct.unpack_from('<I', data, at + 24)[0]\n"
                      "    struct.pack_into('<I', data, at + 24, size + 1)\n"
                      "if kind == 'notzip':\n"
                      "    data = bytearray(b'not a zip archive at all')\n"
                      "open(path, 'wb').write(bytes(data))\n"),
                  path, kind});
    return WaitForOutsideProgram(python) && python.exitCode() == 0;
}

// Publishes a fill definition for the file's digest.
void PublishDefinition(const QString &path, const QJsonArray &fields)
{
    PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    QJsonObject item {{QStringLiteral("kind"), QStringLiteral("contract")},
                      {QStringLiteral("state"), QStringLiteral("published")},
                      {QStringLiteral("sha256"), Sha256Hex(ReadFile(path))},
                      {QStringLiteral("title"), QStringLiteral("发布合同")}};
    if (!fields.isEmpty())
        item.insert(QStringLiteral("catalog"), QJsonObject {{QStringLiteral("fields"), fields}});
    registry.entries.insert(QStringLiteral("contract-") + QFileInfo(path).baseName(), item);
}

const QJsonArray kOneField {QJsonObject {{QStringLiteral("id"), QStringLiteral("$VALUE1")}, {QStringLiteral("label"), QStringLiteral("甲方")}}};

}   // namespace

void ContractTemplatesTest::LoadRefusesBrokenPackages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("intact") << "intact" << QString();
    QTest::newRow("symbolic link entry") << "symlink" << QStringLiteral("模板包结构无效或超过读取范围。");
    QTest::newRow("entry of 8 MiB + 1") << "big" << QStringLiteral("模板包结构无效或超过读取范围。");
    QTest::newRow("total above 8 MiB") << "total" << QStringLiteral("模板包结构无效或超过读取范围。");
    QTest::newRow("repeated name") << "repeated" << QStringLiteral("模板包结构无效或超过读取范围。");
    QTest::newRow("wrong length") << "length" << QStringLiteral("模板包内容损坏。");
    QTest::newRow("doctype") << "doctype" << QStringLiteral("模板正文无法读取。");
    QTest::newRow("not a zip") << "notzip" << QStringLiteral("模板正文无法读取。");
}

void ContractTemplatesTest::LoadRefusesBrokenPackages()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(kind + QStringLiteral(".docx"));
    QVERIFY(MakePackage(path, kind));
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
    PublishDefinition(path, kOneField);
    ContractTemplateData data;
    QString error;
    QCOMPARE(data.Load(path, &error), message.isEmpty());
    QCOMPARE(error, message);
    if (message.isEmpty()) {
        QCOMPARE(data.title, QStringLiteral("发布合同"));
        QCOMPARE(data.fields.size(), 1);
        QCOMPARE(data.fields.first().context, QStringLiteral("甲方：〔甲方〕"));
    } else {
        QVERIFY(data.parts.isEmpty() && data.fields.isEmpty() && data.path.isEmpty());
    }
    // A byte changed: no definition any more.
    QByteArray bytes = ReadFile(path);
    bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x20);
    QVERIFY(WriteFile(path, bytes));
    QVERIFY(!data.Load(path, &error));
    QCOMPARE(error, QStringLiteral("模板缺失或格式不匹配，请使用软件随附的模板。"));
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
}

void ContractTemplatesTest::PublishedDefinitions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.docx"));
    QVERIFY(MakePackage(path, QStringLiteral("intact")));
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
    QVERIFY(!HasContractTemplateDefinition(path));
    PublishDefinition(path, kOneField);
    QVERIFY(HasContractTemplateDefinition(path));
    QCOMPARE(FindContractTemplateDefinition(Sha256Hex(ReadFile(path))).value(QStringLiteral("title")).toString(),
             QStringLiteral("发布合同"));
    // Withdrawn: no definition.
    PublishedContentRegistry::Instance().entries[QStringLiteral("contract-p")].insert(QStringLiteral("state"),
                                                                                     QStringLiteral("unavailable"));
    QVERIFY(!HasContractTemplateDefinition(path));
    // A published item without fields makes even a shipped template unfillable.
    const QString shipped = TemplatePath(QStringLiteral("收据"));
    QVERIFY(HasContractTemplateDefinition(shipped));
    PublishDefinition(shipped, QJsonArray());
    QVERIFY(!HasContractTemplateDefinition(shipped));
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
    QVERIFY(HasContractTemplateDefinition(shipped));
}

void ContractTemplatesTest::Fill_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QByteArray>("filled");   // the body after filling
    QTest::addColumn<QStringList>("paragraphs");

    QTest::newRow("bold and plain")
        << QByteArray("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>甲方：$VAL</w:t></w:r><w:r><w:t>UE3（盖章）</w:t></w:r></w:p>")
        << Values {{"$VALUE3", "张三"}}
        << QByteArray("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">甲方：张三</w:t></w:r>"
                      "<w:r><w:t xml:space=\"preserve\">（盖章）</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("甲方：张三（盖章）")};
    QTest::newRow("three runs")
        << QByteArray("<w:p><w:r><w:t>a$V</w:t></w:r><w:r><w:t>ALU</w:t></w:r><w:r><w:t xml:space=\"preserve\">E1 b</w:t></w:r></w:p>")
        << Values {{"$VALUE1", "X"}}
        << QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">aX</w:t></w:r><w:r><w:t xml:space=\"preserve\"></w:t></w:r>"
                      "<w:r><w:t xml:space=\"preserve\"> b</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("aX b")};
    QTest::newRow("two in one run")
        << QByteArray("<w:p><w:r><w:t>$VALUE1年$VALUE2月</w:t></w:r></w:p>")
        << Values {{"$VALUE1", "2026"}, {"$VALUE2", "3"}}
        << QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">2026年3月</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("2026年3月")};
    QTest::newRow("twelve beside one")
        << QByteArray("<w:p><w:r><w:t>$VALUE1/$VALUE12</w:t></w:r></w:p>")
        << Values {{"$VALUE1", "a"}, {"$VALUE12", "b"}}
        << QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">a/b</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("a/b")};
    QTest::newRow("empty value keeps the run")
        << QByteArray("<w:p><w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t>[$VALUE1]</w:t></w:r></w:p>")
        << Values {{"$VALUE1", ""}}
        << QByteArray("<w:p><w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">[]</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("[]")};
    QTest::newRow("escaping")
        << QByteArray("<w:p><w:r><w:t>&apos;$VALUE1&apos;</w:t></w:r></w:p>")
        << Values {{"$VALUE1", "<A&B> \"座\""}}
        << QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">'&lt;A&amp;B&gt; &quot;座&quot;'</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("'<A&B> \"座\"'")};
    QTest::newRow("paragraph without placeholder stays")
        << QByteArray("<w:p w:rsidR=\"00A1\"><w:r><w:t>It&apos;s &#x5EA7;</w:t></w:r></w:p>"
                      "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>$VALUE1</w:t></w:r></w:p><w:p></w:p>")
        << Values {{"$VALUE1", "v"}}
        << QByteArray("<w:p w:rsidR=\"00A1\"><w:r><w:t>It&apos;s &#x5EA7;</w:t></w:r></w:p>"
                      "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t xml:space=\"preserve\">v</w:t></w:r></w:p><w:p></w:p>")
        << QStringList {QStringLiteral("It's 座"), QStringLiteral("v"), QString()};
    // A text box: the outer paragraph match ends at the inner one's end tag,
    // so the run after it belongs to no paragraph and its placeholder is not
    // seen.
    QTest::newRow("text box")
        << QByteArray("<w:p><w:r><w:t>$VALUE1</w:t></w:r><w:r><w:txbxContent><w:p><w:r><w:t>in</w:t></w:r></w:p>"
                      "</w:txbxContent></w:r><w:r><w:t>$VALUE2</w:t></w:r></w:p>")
        << Values {{"$VALUE1", "v"}}
        << QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">v</w:t></w:r><w:r><w:txbxContent><w:p><w:r>"
                      "<w:t xml:space=\"preserve\">in</w:t></w:r></w:p></w:txbxContent></w:r><w:r><w:t>$VALUE2</w:t></w:r></w:p>")
        << QStringList {QStringLiteral("vin")};
}

void ContractTemplatesTest::Fill()
{
    QFETCH(QByteArray, body);
    QFETCH(Values, values);
    QFETCH(QByteArray, filled);
    QFETCH(QStringList, paragraphs);
    QByteArray out;
    QStringList texts;
    QString error;
    QVERIFY2(FillDocumentPart(Document(body), values, &out, &texts, &error), qPrintable(error));
    QCOMPARE(QString::fromUtf8(out), QString::fromUtf8(Document(filled)));
    QCOMPARE(texts, paragraphs);
    QVERIFY(error.isEmpty());
}

void ContractTemplatesTest::FillRefuses_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("twelve with only one defined")
        << Document("<w:p><w:r><w:t>$VALUE1 $VALUE12</w:t></w:r></w:p>") << Values {{"$VALUE1", "a"}}
        << QString::fromUtf8(kUnfilled);
    QTest::newRow("no placeholder") << Document("<w:p><w:r><w:t>text</w:t></w:r></w:p>") << Values()
                                    << QString::fromUtf8(kMismatch);
    QTest::newRow("field not in the text")
        << Document("<w:p><w:r><w:t>$VALUE1</w:t></w:r></w:p>") << Values {{"$VALUE1", "a"}, {"$VALUE2", "b"}}
        << QString::fromUtf8(kMismatch);
    QTest::newRow("placeholder over two paragraphs")
        << Document("<w:p><w:r><w:t>$VALUE1 $VAL</w:t></w:r></w:p><w:p><w:r><w:t>UE2</w:t></w:r></w:p>")
        << Values {{"$VALUE1", "a"}, {"$VALUE2", "b"}} << QString::fromUtf8(kMismatch);
    QTest::newRow("not xml") << QByteArray("<w:document><w:p>") << Values {{"$VALUE1", "a"}}
                             << QString::fromUtf8(kInvalidPart);
    QTest::newRow("doctype")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e \"$VALUE1\">]><d><w:p xmlns:w=\"w\"><w:t>&e;</w:t></w:p></d>")
        << Values {{"$VALUE1", "a"}} << QString::fromUtf8(kInvalidPart);
    QTest::newRow("unknown entity") << Document("<w:p><w:r><w:t>&nbsp;$VALUE1</w:t></w:r></w:p>")
                                    << Values {{"$VALUE1", "a"}} << QString::fromUtf8(kInvalidPart);
    QTest::newRow("above 8 MiB")
        << Document("<w:p><w:r><w:t>$VALUE1</w:t></w:r></w:p>" + QByteArray(8 * 1024 * 1024, ' '))
        << Values {{"$VALUE1", "a"}} << QString::fromUtf8(kInvalidPart);
}

void ContractTemplatesTest::FillRefuses()
{
    QFETCH(QByteArray, xml);
    QFETCH(Values, values);
    QFETCH(QString, message);
    QByteArray out = "stale";
    QStringList texts {QStringLiteral("stale")};
    QString error;
    QVERIFY(!FillDocumentPart(xml, values, &out, &texts, &error));
    QCOMPARE(error, message);
    QVERIFY(out.isEmpty());
}

void ContractTemplatesTest::ValueLimits_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    const QString bad = QString::fromUtf8(kBadValue);
    QTest::newRow("2000") << QString(2000, QChar(0x5B57)) << true << QString();
    QTest::newRow("2001") << QString(2001, QChar(0x5B57)) << false << bad;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false << bad;
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false << bad;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false << bad;
    QTest::newRow("nul") << QString(QChar(0)) << false << bad;
    QTest::newRow("unit separator") << QString(QChar(0x1F)) << false << bad;
    QTest::newRow("placeholder") << QStringLiteral("见$VALUE3") << false << QString::fromUtf8(kPlaceholderValue);
    QTest::newRow("bare placeholder word") << QStringLiteral("$VALUE") << false << QString::fromUtf8(kPlaceholderValue);
    QTest::newRow("lower-case placeholder") << QStringLiteral("$value3") << true << QString();
    QTest::newRow("space") << QStringLiteral(" ") << true << QString();
}

void ContractTemplatesTest::ValueLimits()
{
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QByteArray out;
    QStringList texts;
    QString error;
    QCOMPARE(FillDocumentPart(Document("<w:p><w:r><w:t>$VALUE1</w:t></w:r></w:p>"), {{"$VALUE1", value}}, &out, &texts,
                              &error),
             accepted);
    if (accepted)
        QCOMPARE(texts, QStringList {value});
    else
        QCOMPARE(error, message);
}

void ContractTemplatesTest::WellFormedXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("document") << Document("<w:p/>") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("trailing garbage") << QByteArray("<a/><b/>") << false;
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE a><a/>") << false;
    QTest::newRow("undeclared entity") << QByteArray("<a>&x;</a>") << false;
    QTest::newRow("character reference") << QByteArray("<a>&#x41;</a>") << true;
}

void ContractTemplatesTest::WellFormedXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, wellFormed);
    QCOMPARE(IsWellFormedXml(xml), wellFormed);
}

// Every shipped template loads, fills every field, reads back in python-docx
// with the values in place and converts in LibreOffice.
void ContractTemplatesTest::ShippedTemplatesFillAndOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QJsonArray definitions = Definitions();
    QCOMPARE(definitions.size(), 9);
    QStringList written;
    for (const QJsonValue &value : definitions) {
        const QString title = value.toObject().value(QStringLiteral("title")).toString();
        const QString path = TemplatePath(title);
        QVERIFY2(HasContractTemplateDefinition(path), qPrintable(path));
        ContractTemplateData data;
        QString error;
        QVERIFY2(data.Load(path, &error), qPrintable(title + QLatin1Char(' ') + error));
        QCOMPARE(data.title, title);
        QCOMPARE(data.path, QFileInfo(path).canonicalFilePath());
        QCOMPARE(data.digest, Sha256Hex(ReadFile(path)));
        QCOMPARE(data.fields.size(), value.toObject().value(QStringLiteral("fields")).toArray().size());
        Values values;
        for (const ContractTemplateField &field : data.fields) {
            QVERIFY2(field.context.contains(QStringLiteral("〔%1〕").arg(field.label)), qPrintable(field.id));
            values.insert(field.id, QStringLiteral("填%1项").arg(field.id.mid(6)));
        }
        QByteArray docx;
        QStringList paragraphs;
        QVERIFY2(data.BuildDocument(values, &docx, &paragraphs, &error), qPrintable(error));
        QVERIFY(!paragraphs.join(QString()).contains(QLatin1String("$VALUE")));
        if (title == QStringLiteral("租房合同")) {
            // The rent voucher and the deposit are sentences of their own.
            QVERIFY(paragraphs.contains(QStringLiteral("填32项")));
            QVERIFY(paragraphs.contains(QStringLiteral("填45项")));
        }
        const QString target = dir.filePath(title + QStringLiteral(".docx"));
        QVERIFY2(data.SaveDocument(docx, target, kShipped, &error), qPrintable(error));
        written << target;

        bool ok = false;
        const QString out = RunPython(
            QStringLiteral("import sys, docx\n"
                           "d = docx.Document(sys.argv[1])\n"
                           "texts = [p.text for p in d.paragraphs]\n"
                           "for t in d.tables:\n"
                           "    for r in t.rows:\n"
                           "        for c in r.cells:\n"
                           "            texts += [p.text for p in c.paragraphs]\n"
                           "whole = '\\n'.join(texts)\n"
                           "missing = [v for v in sys.argv[2:] if v not in whole]\n"
                           "print('MISSING', missing if missing else '', '$VALUE' in whole)\n"),
            QStringList {target} + values.values(), &ok);
        QVERIFY2(ok, qPrintable(out));
        QCOMPARE(out.trimmed(), QStringLiteral("MISSING  False"));
    }

    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(QStringLiteral("soffice"),
                 QStringList {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                              QStringLiteral("--outdir"), dir.filePath(QStringLiteral("pdf"))}
                     + written);
    QVERIFY(office.waitForStarted(20000));
    if (!WaitForOutsideProgram(office)) {
        office.kill();
        office.waitForFinished(5000);
        QFAIL("soffice did not finish");
    }
    for (const QString &target : written) {
        const QString pdf = dir.filePath(QStringLiteral("pdf/") + QFileInfo(target).completeBaseName() + QStringLiteral(".pdf"));
        QVERIFY2(ReadFile(pdf).startsWith("%PDF"), qPrintable(pdf + QLatin1Char(' ') + QString::fromUtf8(office.readAll())));
    }
}

void ContractTemplatesTest::ShippedCardsNameTheirTemplate()
{
    // A card and the fill dialog it opens speak of the same document.
    const QJsonArray entries = QJsonDocument::fromJson(ReadFile(kShipped + QStringLiteral("/index.json")))
                                   .object().value(QStringLiteral("entries")).toArray();
    int fillable = 0;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString path = kShipped + QLatin1Char('/') + entry.value(QStringLiteral("path")).toString();
        const QJsonObject definition = FindContractTemplateDefinition(Sha256Hex(ReadTemplateFile(path)));
        if (definition.isEmpty())
            continue;
        ++fillable;
        const QString title = entry.value(QStringLiteral("title")).toString();
        QVERIFY2(title.startsWith(definition.value(QStringLiteral("title")).toString()), qPrintable(title));
    }
    QVERIFY(fillable >= 9);
}

void ContractTemplatesTest::BuildWithoutTemplate()
{
    ContractTemplateData data;
    QByteArray docx = "stale";
    QStringList paragraphs;
    QString error;
    QVERIFY(!data.BuildDocument({}, &docx, &paragraphs, &error));
    QCOMPARE(error, QStringLiteral("请先选择有效模板。"));
    QVERIFY(docx.isEmpty());
    QString loadError;
    QVERIFY(!data.Load(QStringLiteral("/nonexistent/收据.docx"), &loadError));
    QCOMPARE(loadError, QStringLiteral("模板缺失或格式不匹配，请使用软件随附的模板。"));
    QVERIFY(!data.MatchesFile());
}

void ContractTemplatesTest::Save_data()
{
    QTest::addColumn<QString>("target");   // relative to the work folder; "@lib/" inside the library copy
    QTest::addColumn<QString>("message");  // empty: saved
    QTest::newRow("docx") << "out/收据_已填写.docx" << QString();
    QTest::newRow("capital extension") << "out/x.DOCX" << QString();
    QTest::newRow("over an existing file") << "out/existing.docx" << QString();
    QTest::newRow("not docx") << "out/x.doc" << QString::fromUtf8(kTarget);
    QTest::newRow("no extension") << "out/x" << QString::fromUtf8(kTarget);
    QTest::newRow("missing folder") << "none/x.docx" << QString::fromUtf8(kTarget);
    QTest::newRow("library root") << "@lib/x.docx" << QString::fromUtf8(kInLibrary);
    QTest::newRow("library subfolder") << "@lib/templates/x.docx" << QString::fromUtf8(kInLibrary);
    QTest::newRow("the template") << "@lib/templates/收据.docx" << QString::fromUtf8(kInLibrary);
    QTest::newRow("library root in other case") << "@LIB/x.docx" << QString::fromUtf8(kInLibrary);
    QTest::newRow("link to the template") << "out/link.docx" << QString::fromUtf8(kInLibrary);
    QTest::newRow("a folder") << "out/folder.docx" << QString::fromUtf8(kSaveFailed);
}

void ContractTemplatesTest::Save()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString library = dir.filePath(QStringLiteral("lib"));
    QVERIFY(QDir().mkpath(library + QStringLiteral("/templates")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out/folder.docx"))));
    const QString templatePath = library + QStringLiteral("/templates/收据.docx");
    QVERIFY(QFile::copy(TemplatePath(QStringLiteral("收据")), templatePath));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("out/existing.docx")), "old"));
    QVERIFY(QFile::link(templatePath, dir.filePath(QStringLiteral("out/link.docx"))));

    ContractTemplateData data;
    QString error;
    QVERIFY2(data.Load(templatePath, &error), qPrintable(error));
    Values values;
    for (const ContractTemplateField &field : data.fields)
        values.insert(field.id, QString());
    QByteArray docx;
    QStringList paragraphs;
    QVERIFY(data.BuildDocument(values, &docx, &paragraphs, &error));

    QString path = target;
    if (path.startsWith(QLatin1String("@lib/")))
        path = library + path.mid(4);
    else if (path.startsWith(QLatin1String("@LIB/")))
        path = dir.filePath(QStringLiteral("LIB")) + path.mid(4);
    else
        path = dir.filePath(path);
    if (target.startsWith(QLatin1String("@LIB/")))
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("LIB"))));   // the same name in capitals
    const QByteArray before = ReadFile(path);
    const bool saved = data.SaveDocument(docx, path, library, &error);
    QCOMPARE(error, message);
    QCOMPARE(saved, message.isEmpty());
    if (saved)
        QCOMPARE(ReadFile(path), docx);
    else
        QCOMPARE(ReadFile(path), before);
    QCOMPARE(ReadFile(templatePath), ReadFile(TemplatePath(QStringLiteral("收据"))));
    // Nothing built is never saved.
    QVERIFY(!data.SaveDocument(QByteArray(), dir.filePath(QStringLiteral("out/empty.docx")), library, &error));
    QCOMPARE(error, QString::fromUtf8(kTarget));
}

void ContractTemplatesTest::SaveAfterTheTemplateChanged()
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("收据.docx"));
    QVERIFY(QFile::copy(TemplatePath(QStringLiteral("收据")), templatePath));
    QVERIFY(QFile::setPermissions(templatePath, QFile::ReadOwner | QFile::WriteOwner));
    ContractTemplateData data;
    QString error;
    QVERIFY(data.Load(templatePath, &error));
    QVERIFY(data.MatchesFile());
    QByteArray bytes = ReadFile(templatePath);
    bytes[bytes.size() - 30] = char(bytes.at(bytes.size() - 30) ^ 1);
    QVERIFY(WriteFile(templatePath, bytes));
    QVERIFY(!data.MatchesFile());
    // Building still works from memory; saving is refused.
    Values values;
    for (const ContractTemplateField &field : data.fields)
        values.insert(field.id, QStringLiteral("x"));
    QByteArray docx;
    QStringList paragraphs;
    QVERIFY(data.BuildDocument(values, &docx, &paragraphs, &error));
    QVERIFY(!data.SaveDocument(docx, dir.filePath(QStringLiteral("out.docx")), QString(), &error));
    QCOMPARE(error, QString::fromUtf8(kChanged));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out.docx"))));
    // The changed file no longer has a definition.
    ContractTemplateData again;
    QVERIFY(!again.Load(templatePath, &error));
    QCOMPARE(error, QStringLiteral("模板缺失或格式不匹配，请使用软件随附的模板。"));
    QVERIFY(QFile::remove(templatePath));
    QVERIFY(!data.MatchesFile());
}

void ContractTemplatesTest::BuildKeepsOtherPartsByteForByte()
{
    // Only the main text changes; every other part is copied as read.
    ContractTemplateData data;
    QString error;
    QVERIFY(data.Load(TemplatePath(QStringLiteral("收据")), &error));
    Values values;
    for (const ContractTemplateField &field : data.fields)
        values.insert(field.id, QStringLiteral("值"));
    QByteArray docx;
    QStringList paragraphs;
    QVERIFY(data.BuildDocument(values, &docx, &paragraphs, &error));
    QMap<QString, QByteArray> parts;
    QCOMPARE(ReadZipPackage(docx, 1 << 23, 1 << 23, &parts), ZipReadResult::Ok);
    QCOMPARE(parts.keys(), data.parts.keys());
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        if (it.key() != QLatin1String("word/document.xml"))
            QCOMPARE(it.value(), data.parts.value(it.key()));
    }
    QVERIFY(parts.value(QStringLiteral("word/document.xml")).contains("值"));
}

QTEST_GUILESS_MAIN(ContractTemplatesTest)
#include "contract_templates_test.moc"
