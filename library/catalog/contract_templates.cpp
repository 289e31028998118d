#include "library/catalog/contract_templates.h"

#include "common/zip_package.h"
#include "library/content/published_content_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

// The definitions ride in this static library: registered by hand so the
// linker keeps them (outside any namespace, as the macro needs).
static void InitContractResources()
{
    Q_INIT_RESOURCE(contracts);
}

namespace {

const qint64 kLimit = 8 * 1024 * 1024;   // template file, one part, all parts, the filled XML
const int kValueLimit = 2000;
const char kDocumentPart[] = "word/document.xml";

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QJsonArray BuiltInDefinitions()
{
    InitContractResources();
    QFile file(QStringLiteral(":/contracts/templates.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

bool Fail(QString *error, const char *message)
{
    if (error)
        *error = Text(message);
    return false;
}

// The common entity and character references decoded by hand; false for
// any other form, which the XML reader then decodes.
bool DecodeSimpleText(const QStringRef &escaped, QString *text)
{
    text->reserve(escaped.size());
    for (int i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c == QLatin1Char('<'))
            return false;
        if (c != QLatin1Char('&')) {
            *text += c;
            continue;
        }
        const int end = escaped.indexOf(QLatin1Char(';'), i);
        if (end < 0)
            return false;
        const QStringRef name = escaped.mid(i + 1, end - i - 1);
        if (name == QLatin1String("amp"))
            *text += QLatin1Char('&');
        else if (name == QLatin1String("lt"))
            *text += QLatin1Char('<');
        else if (name == QLatin1String("gt"))
            *text += QLatin1Char('>');
        else if (name == QLatin1String("quot"))
            *text += QLatin1Char('"');
        else if (name == QLatin1String("apos"))
            *text += QLatin1Char('\'');
        else
            return false;
        i = end;
    }
    return true;
}

// Group 2 of a text run as characters, as an element's text would read.
QString DecodeRunText(const QStringRef &escaped)
{
    QString text;
    if (DecodeSimpleText(escaped, &text))
        return text;
    QXmlStreamReader reader(QStringLiteral("<r>") + escaped + QStringLiteral("</r>"));
    reader.readNextStartElement();
    return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

QString EscapeRunText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

struct Run {
    int start;
    int length;
    QString openTag;
    int plainOffset;
    QString text;
};

bool CaseInsensitiveBelow(const QString &path, const QString &root)
{
    return path.startsWith(root + QLatin1Char('/'), Qt::CaseInsensitive);
}

}   // namespace

QByteArray ReadTemplateFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLimit)
        return {};
    const QByteArray bytes = file.read(kLimit + 1);
    return bytes.size() > kLimit ? QByteArray() : bytes;
}

bool IsWellFormedXml(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
    }
    return !reader.hasError();
}

QJsonObject FindContractTemplateDefinition(const QString &digest)
{
    const PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    for (auto it = registry.entries.constBegin(); it != registry.entries.constEnd(); ++it) {
        const QJsonObject &item = it.value();
        if (item.value(QLatin1String("kind")).toString() != QLatin1String("contract")
            || !PublishedContentRegistry::IsInEffect(item, registry.asOf)
            || item.value(QLatin1String("sha256")).toString() != digest)
            continue;
        QJsonObject catalog = item.value(QLatin1String("catalog")).toObject();
        if (catalog.value(QLatin1String("fields")).toArray().isEmpty())
            return {};   // published without fill fields: the file cannot be filled
        catalog.insert(QStringLiteral("title"), item.value(QLatin1String("title")));
        return catalog;
    }
    // Read afresh at every look-up.
    for (const QJsonValue &definition : BuiltInDefinitions()) {
        const QJsonObject object = definition.toObject();
        if (object.value(QLatin1String("sha256")).toString() == digest)
            return object;
    }
    return {};
}

bool HasContractTemplateDefinition(const QString &templatePath)
{
    return !FindContractTemplateDefinition(Sha256Hex(ReadTemplateFile(templatePath))).isEmpty();
}

bool FillDocumentPart(const QByteArray &xml, const QMap<QString, QString> &values, QByteArray *filled,
                      QStringList *paragraphs, QString *error)
{
    filled->clear();
    paragraphs->clear();
    if (error)
        error->clear();
    if (xml.size() > kLimit || !IsWellFormedXml(xml))
        return Fail(error, "模板正文无效。");
    for (const QString &value : values) {
        bool bad = value.size() > kValueLimit;
        for (int i = 0; !bad && i < value.size(); ++i)
            bad = value.at(i).unicode() < 0x20;
        if (bad)
            return Fail(error, "填写内容过长或含不支持的控制字符。");
        // Said apart: the user must see that the text itself is the problem, not its length.
        if (value.contains(QLatin1String("$VALUE")))
            return Fail(error, "填写内容不能包含模板占位符“$VALUE”，请改写后再试。");
    }

    static const QRegularExpression paragraphPattern(QStringLiteral("<w:p(?:\\s[^>]*)?>.*?</w:p>"),
                                                     QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression runPattern(QStringLiteral("(<w:t(?:\\s[^>]*)?>)(.*?)</w:t>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression placeholderPattern(QStringLiteral("\\$VALUE[0-9]+"));

    QString document = QString::fromUtf8(xml);
    struct Rewrite {
        int start;
        int length;
        QString xml;
    };
    QList<Rewrite> rewrites;
    QSet<QString> found;
    QStringList texts;

    QRegularExpressionMatchIterator paragraphsFound = paragraphPattern.globalMatch(document);
    while (paragraphsFound.hasNext()) {
        const QRegularExpressionMatch paragraph = paragraphsFound.next();
        const QString paragraphXml = paragraph.captured(0);
        QList<Run> runs;
        QString plain;
        QRegularExpressionMatchIterator runsFound = runPattern.globalMatch(paragraphXml);
        while (runsFound.hasNext()) {
            const QRegularExpressionMatch run = runsFound.next();
            Run item {run.capturedStart(0), run.capturedLength(0), run.captured(1), plain.size(),
                      DecodeRunText(run.capturedRef(2))};
            plain += item.text;
            runs.append(item);
        }

        QList<QRegularExpressionMatch> placeholders;
        QRegularExpressionMatchIterator placeholdersFound = placeholderPattern.globalMatch(plain);
        while (placeholdersFound.hasNext())
            placeholders.append(placeholdersFound.next());
        for (int p = placeholders.size() - 1; p >= 0; --p) {
            const QString id = placeholders.at(p).captured(0);
            found.insert(id);
            const auto value = values.constFind(id);
            if (value == values.constEnd()) {
                paragraphs->clear();
                return Fail(error, "仍有未填写的模板位置，请补齐或明确留空。");
            }
            const int a = placeholders.at(p).capturedStart(0);
            const int b = placeholders.at(p).capturedEnd(0);
            for (int r = runs.size() - 1; r >= 0; --r) {
                Run &run = runs[r];
                const int lo = std::max(a, run.plainOffset);
                const int hi = std::min(b, run.plainOffset + run.text.size());
                if (lo < hi)
                    run.text.replace(lo - run.plainOffset, hi - lo, lo == a ? value.value() : QString());
            }
        }

        QString paragraphText;
        for (const Run &run : runs)
            paragraphText += run.text;
        texts.append(paragraphText);

        if (!placeholders.isEmpty()) {
            QString rewritten = paragraphXml;
            for (int r = runs.size() - 1; r >= 0; --r) {
                const Run &run = runs.at(r);
                QString tag = run.openTag;
                if (!tag.contains(QLatin1String("xml:space=")))
                    tag.insert(tag.size() - 1, QStringLiteral(" xml:space=\"preserve\""));
                rewritten.replace(run.start, run.length, tag + EscapeRunText(run.text) + QStringLiteral("</w:t>"));
            }
            rewrites.append({paragraph.capturedStart(0), paragraph.capturedLength(0), rewritten});
        }
    }

    if (found.isEmpty() || found != QSet<QString>(values.keyBegin(), values.keyEnd()))
        return Fail(error, "模板位置与字段清单不一致，无法生成。");
    for (int i = rewrites.size() - 1; i >= 0; --i)
        document.replace(rewrites.at(i).start, rewrites.at(i).length, rewrites.at(i).xml);
    const QByteArray bytes = document.toUtf8();
    if (!IsWellFormedXml(bytes))
        return Fail(error, "填写内容无法保存为有效文档。");
    *filled = bytes;
    *paragraphs = texts;
    return true;
}

bool ContractTemplateData::Load(const QString &templatePath, QString *error)
{
    path.clear();
    title.clear();
    digest.clear();
    parts.clear();
    fields.clear();
    if (error)
        error->clear();

    const QByteArray bytes = ReadTemplateFile(templatePath);
    const QString fileDigest = Sha256Hex(bytes);
    const QJsonObject definition = FindContractTemplateDefinition(fileDigest);
    if (definition.isEmpty())
        return Fail(error, "模板缺失或格式不匹配，请使用软件随附的模板。");

    QMap<QString, QByteArray> read;
    switch (ReadZipPackage(bytes, kLimit, kLimit, &read)) {
    case ZipReadResult::Ok:
        break;
    case ZipReadResult::Structure:
        return Fail(error, "模板包结构无效或超过读取范围。");
    case ZipReadResult::Corrupt:
        return Fail(error, "模板包内容损坏。");
    case ZipReadResult::Unreadable:
        return Fail(error, "模板正文无法读取。");
    }
    const QByteArray documentXml = read.value(QLatin1String(kDocumentPart));
    if (!IsWellFormedXml(documentXml))
        return Fail(error, "模板正文无法读取。");

    QList<ContractTemplateField> loaded;
    QMap<QString, QString> samples;
    for (const QJsonValue &value : definition.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = value.toObject();
        const QString id = field.value(QLatin1String("id")).toString();
        const QString label = field.value(QLatin1String("label")).toString();
        if (id.isEmpty() || label.isEmpty() || samples.contains(id))
            return Fail(error, "模板字段配置无效。");
        samples.insert(id, QStringLiteral("〔%1〕").arg(label));
        loaded.append({id, label, QString()});
    }

    QByteArray sampleXml;
    QStringList sampleTexts;
    if (!FillDocumentPart(documentXml, samples, &sampleXml, &sampleTexts, error))
        return false;
    for (ContractTemplateField &field : loaded) {
        const QString marker = samples.value(field.id);
        for (const QString &text : sampleTexts) {
            if (text.contains(marker)) {
                field.context = text;
                break;
            }
        }
    }

    path = QFileInfo(templatePath).canonicalFilePath();
    digest = fileDigest;
    title = definition.value(QLatin1String("title")).toString();
    parts = read;
    fields = loaded;
    return true;
}

bool ContractTemplateData::MatchesFile() const
{
    return !path.isEmpty() && Sha256Hex(ReadTemplateFile(path)) == digest;
}

bool ContractTemplateData::BuildDocument(const QMap<QString, QString> &values, QByteArray *docx,
                                         QStringList *paragraphs, QString *error) const
{
    docx->clear();
    paragraphs->clear();
    if (error)
        error->clear();
    if (path.isEmpty())
        return Fail(error, "请先选择有效模板。");
    QByteArray filled;
    if (!FillDocumentPart(parts.value(QLatin1String(kDocumentPart)), values, &filled, paragraphs, error))
        return false;
    QMap<QString, QByteArray> written = parts;
    written.insert(QLatin1String(kDocumentPart), filled);
    if (!BuildZipPackage(written, docx)) {
        docx->clear();
        paragraphs->clear();
        return Fail(error, "无法生成文档工作副本。");
    }
    return true;
}

bool ContractTemplateData::SaveDocument(const QByteArray &docx, const QString &target, const QString &libraryRoot,
                                        QString *error) const
{
    if (error)
        error->clear();
    if (!MatchesFile())
        return Fail(error, "原模板已变化，请重新打开并核对。");
    const QFileInfo targetInfo(target);
    const QString folder = QFileInfo(targetInfo.absolutePath()).canonicalFilePath();
    if (docx.isEmpty() || folder.isEmpty() || targetInfo.suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) != 0)
        return Fail(error, "请选择可写目录中的 DOCX 文件名。");
    const QString existing = targetInfo.exists() ? targetInfo.canonicalFilePath() : QString();
    const QString canonicalTarget = !existing.isEmpty() ? existing : folder + QLatin1Char('/') + targetInfo.fileName();

    const QString root = libraryRoot.isEmpty() ? QString() : QFileInfo(libraryRoot).canonicalFilePath();
    bool refused = canonicalTarget.compare(path, Qt::CaseInsensitive) == 0;
    if (!refused && !root.isEmpty())
        refused = folder.compare(root, Qt::CaseInsensitive) == 0 || CaseInsensitiveBelow(folder, root)
                  || CaseInsensitiveBelow(canonicalTarget, root);
    if (refused)
        return Fail(error, "请另存到资料库以外的工作目录，不能覆盖原模板。");

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(docx) != docx.size() || !file.commit())
        return Fail(error, "保存失败，请检查文件是否被占用及目录权限。");
    return true;
}
