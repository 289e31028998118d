#include "workers/docweave/document_xml_writer.h"

#include "workers/docweave/docx_fixed_parts.h"
#include "workers/docweave/docx_write_context.h"
#include "workers/docweave/docx_xml.h"
#include "workers/docweave/docx_zip_writer.h"
#include "workers/docweave/image_block_writer.h"
#include "workers/docweave/table_block_writer.h"
#include "workers/docweave/word_parts_file.h"
#include "workers/docweave/word_safe_text.h"

#include <QBuffer>
#include <QHash>
#include <QJsonArray>

namespace {

constexpr int kSectionLimit = 9;
constexpr int kBlockLimit = 30000;

QString Text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

QString PlainParagraph(const QString &style, const QString &extra, const QString &text)
{
    return DocxXml::Paragraph(style, extra, DocxXml::Run(text));
}

QString HeadingParagraphXml(DocxWriteContext *context, const QString &text, int level, bool pageBreak,
                            bool spacing)
{
    const int n = ++context->bookmarkCounter;
    QString properties;
    if (pageBreak)
        properties += QLatin1String("<w:pageBreakBefore/>");
    properties += QStringLiteral("<w:numPr><w:ilvl w:val=\"%1\"/><w:numId w:val=\"1\"/></w:numPr>").arg(level - 1);
    if (spacing)
        properties += QStringLiteral("<w:spacing w:before=\"%1\" w:after=\"80\" w:line=\"240\" w:lineRule=\"auto\"/>")
                          .arg(level == 1 ? 0 : 160);
    const QString content = QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"report_%1\"/>").arg(n)
        + DocxXml::Run(text) + QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(n);
    return DocxXml::Paragraph(QStringLiteral("Heading%1").arg(level), properties, content);
}

void WriteCover(DocxWriteContext *context, const QJsonObject &cover)
{
    const QJsonValue title = cover.value(QLatin1String("title"));
    const QJsonValue subtitle = cover.value(QLatin1String("subtitle"));
    context->Append(PlainParagraph(QStringLiteral("Title"), QStringLiteral("<w:spacing w:before=\"1300\" w:after=\"400\"/>"),
                                   title.isString() ? title.toString() : QStringLiteral("企业综合\n分析报告")));
    context->Append(PlainParagraph(QStringLiteral("Company"), QStringLiteral("<w:spacing w:after=\"300\"/>"),
                                   Text(cover, "company")));
    context->Append(PlainParagraph(QStringLiteral("Subtitle"), QString(),
                                   subtitle.isString() ? subtitle.toString()
                                                       : QStringLiteral("经营分析 · 财税风险 · 科目建议 · 股权结构")));
    for (const QJsonValue &field : cover.value(QLatin1String("fields")).toArray()) {
        const QJsonObject object = field.toObject();
        context->Append(PlainParagraph(QStringLiteral("Normal"), QString(),
                                       Text(object, "label") + QStringLiteral("：") + Text(object, "value")));
    }
    context->Append(PlainParagraph(QStringLiteral("Context"), QStringLiteral("<w:spacing w:before=\"1600\"/>"),
                                   Text(cover, "note")));
    context->Append(QLatin1String("<w:p><w:pPr>") + DocxXml::SectionProperties(DocxXml::SectionKind::Cover)
                    + QLatin1String("</w:pPr></w:p>"));
}

void WriteTableOfContents(DocxWriteContext *context, const QJsonArray &sections)
{
    context->Append(PlainParagraph(QStringLiteral("TOCHeading"), QString(), QStringLiteral("目录")));
    context->Append(PlainParagraph(QStringLiteral("Context"), QString(),
                                   QStringLiteral("目录列至二级。首次打开或修改正文后，请选择“更新整个目录”以显示当前页码。")));
    context->Append(DocxXml::Paragraph(
        QStringLiteral("Normal"), QString(),
        QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r>"
                       "<w:r><w:instrText xml:space=\"preserve\"> TOC \\o \"1-2\" \\h \\z \\u </w:instrText></w:r>"
                       "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>")));
    for (const QJsonValue &value : sections) {
        const QJsonObject section = value.toObject();
        context->Append(PlainParagraph(QStringLiteral("TOC1"), QString(), Text(section, "number") + Text(section, "title")));
        for (const QJsonValue &blockValue : section.value(QLatin1String("blocks")).toArray()) {
            const QJsonObject block = blockValue.toObject();
            if (Text(block, "kind") == QLatin1String("heading") && block.value(QLatin1String("level")).toInt(0) == 2
                && block.value(QLatin1String("level")).isDouble())
                context->Append(PlainParagraph(QStringLiteral("TOC2"), QString(), Text(block, "number") + Text(block, "text")));
        }
    }
    context->Append(DocxXml::Paragraph(QStringLiteral("Normal"), QString(),
                                       QStringLiteral("<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")));
}

bool WriteParagraphBlock(DocxWriteContext *context, const QJsonObject &block, bool nextIsClosing)
{
    const QString role = Text(block, "role");
    QString properties;
    if (nextIsClosing || role == QLatin1String("report-header") || role == QLatin1String("lead-in"))
        properties += QLatin1String("<w:keepNext/>");
    if (role == QLatin1String("lead-in") || role == QLatin1String("metric") || role == QLatin1String("list-item"))
        properties += QLatin1String("<w:keepLines/>");
    if (role == QLatin1String("closing"))
        properties += QLatin1String("<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"exact\"/>");
    else if (role == QLatin1String("report-header"))
        properties += QLatin1String("<w:spacing w:after=\"60\" w:line=\"240\" w:lineRule=\"auto\"/>");
    else if (nextIsClosing)
        properties += QLatin1String("<w:spacing w:after=\"0\"/>");
    const bool contextStyle = role == QLatin1String("closing") || role == QLatin1String("report-header");
    context->Append(DocxXml::Paragraph(contextStyle ? QStringLiteral("Context") : QStringLiteral("Normal"), properties,
                                       DocxXml::ParagraphRuns(block)));
    return true;
}

bool NextIsClosing(const QJsonArray &blocks, int index, bool lastSection, bool hasNotes, bool appendix)
{
    if (index + 1 < blocks.size()) {
        if (appendix && Text(blocks.at(index).toObject(), "kind") == QLatin1String("paragraph"))
            return true;
        return Text(blocks.at(index + 1).toObject(), "role") == QLatin1String("closing");
    }
    return lastSection && hasNotes;
}

bool WriteSections(DocxWriteContext *context, const QJsonObject &snapshot)
{
    const QJsonArray sections = snapshot.value(QLatin1String("sections")).toArray();
    const QString globalContext = Text(snapshot, "globalContext");
    const bool hasNotes = !snapshot.value(QLatin1String("documentNotes")).toArray().isEmpty();
    for (int i = 0; i < sections.size(); ++i) {
        const QJsonObject section = sections.at(i).toObject();
        const QString id = Text(section, "id");
        context->financial = id == QLatin1String("financial");
        context->financialOrTax = context->financial || id == QLatin1String("tax");
        context->appendix = id == QLatin1String("appendix");
        context->sectionImageCounter = 0;

        bool headingBreaks = true;
        if (i == 0 && !globalContext.isEmpty()) {
            context->Append(PlainParagraph(QStringLiteral("Context"), QStringLiteral("<w:pageBreakBefore/><w:keepNext/>"),
                                           globalContext));
            headingBreaks = false;
        }
        context->Append(HeadingParagraphXml(context, Text(section, "title"), 1, headingBreaks, context->financial));

        const QJsonValue label = section.value(QLatin1String("statusLabel"));
        const QString state = label.isString() ? label.toString() : ChapterStateLabel(Text(section, "status"));
        const QString chapterContext = Text(section, "context");
        QString line = state;
        if (!state.isEmpty() && !chapterContext.isEmpty())
            line += QStringLiteral(" ｜ ");
        line += chapterContext;
        context->Append(PlainParagraph(
            QStringLiteral("Context"),
            context->financial ? QStringLiteral("<w:spacing w:line=\"240\" w:lineRule=\"auto\"/>") : QString(), line));
        const QString notice = Text(section, "notice");
        if (!notice.isEmpty())
            context->Append(PlainParagraph(QStringLiteral("Context"), QString(), notice));

        const QJsonArray blocks = section.value(QLatin1String("blocks")).toArray();
        const bool lastSection = i == sections.size() - 1;
        for (int b = 0; b < blocks.size(); ++b) {
            if (++context->blockCounter > kBlockLimit)
                return context->Fail(QStringLiteral("Word内容超过支持范围，未截断输出。"));
            const QJsonObject block = blocks.at(b).toObject();
            const QString kind = Text(block, "kind");
            const bool nextIsClosing = NextIsClosing(blocks, b, lastSection, hasNotes, context->appendix);
            bool ok;
            if (kind == QLatin1String("heading")) {
                const QJsonValue levelValue = block.value(QLatin1String("level"));
                const int level = levelValue.isDouble() ? levelValue.toInt(0) : 0;
                if (level < 2 || level > 9)
                    return context->Fail(QStringLiteral("Word标题层级无效。"));
                const bool spacing = context->financial && context->sectionImageCounter == 0;
                context->Append(HeadingParagraphXml(context, Text(block, "text"), level, false, spacing));
                ok = true;
            } else if (kind == QLatin1String("paragraph")) {
                ok = WriteParagraphBlock(context, block, nextIsClosing);
            } else if (kind == QLatin1String("image")) {
                ok = WriteImageBlock(context, block, nextIsClosing);
            } else if (kind == QLatin1String("table")) {
                ok = WriteTableBlock(context, block, nextIsClosing);
            } else {
                return context->Fail(QStringLiteral("Word包含尚不支持的内容块，未保存不完整报告。"));
            }
            if (!ok)
                return false;
            if (!context->stream->IsOk())
                return context->Fail(QStringLiteral("Word正文超过支持范围。"));
        }
        if (!context->error.isEmpty())
            return false;
    }
    for (const QJsonValue &note : snapshot.value(QLatin1String("documentNotes")).toArray())
        context->Append(PlainParagraph(QStringLiteral("Context"), QStringLiteral("<w:spacing w:before=\"0\" w:after=\"0\"/>"),
                                       note.toString()));
    context->Append(DocxXml::SectionProperties(DocxXml::SectionKind::Body));
    context->Append(QLatin1String("</w:body></w:document>"));
    return true;
}

bool SnapshotIsValid(const QJsonObject &snapshot)
{
    const QJsonValue version = snapshot.value(QLatin1String("schemaVersion"));
    if (!version.isDouble() || version.toInt(0) != 1)
        return false;
    const QJsonValue sections = snapshot.value(QLatin1String("sections"));
    if (!sections.isArray() || sections.toArray().isEmpty())
        return false;
    for (const char *key : {"cover", "sections", "globalContext", "documentNotes"}) {
        if (!IsWordSafeJsonValue(snapshot.value(QLatin1String(key))))
            return false;
    }
    return true;
}

bool AddFixedParts(DocxWriteContext *context, QString *error)
{
    const QMap<QString, QByteArray> parts = DocxFixedParts(context->imageRelationships);
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        QByteArray bytes = it.value();
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::ReadOnly) || !context->zip.AddFile(it.key(), &buffer)) {
            *error = QStringLiteral("Word文件封装失败或超限。");
            return false;
        }
    }
    if (!context->zip.Finish()) {
        *error = QStringLiteral("Word文件封装失败。");
        return false;
    }
    return true;
}

} // namespace

QString ChapterStateLabel(const QString &status)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("template"), QStringLiteral("填写模板")},
        {QStringLiteral("ready"), QStringLiteral("已生成")},
        {QStringLiteral("missing"), QStringLiteral("缺少资料")},
        {QStringLiteral("error"), QStringLiteral("生成失败")},
        {QStringLiteral("partial"), QStringLiteral("部分资料已展示")},
        {QStringLiteral("inapplicable"), QStringLiteral("不适用")},
    };
    return labels.value(status);
}

bool WriteDocumentXml(DocxWriteContext *context, const QJsonObject &snapshot, QString *error)
{
    error->clear();
    if (!SnapshotIsValid(snapshot)) {
        *error = QStringLiteral("Word内容快照无效。");
        return false;
    }
    if (snapshot.value(QLatin1String("sections")).toArray().size() > kSectionLimit) {
        *error = QStringLiteral("Word章节数量无效。");
        return false;
    }
    if (!context->documentFile.isOpen() && !context->documentFile.open()) {
        *error = QStringLiteral("无法创建 Word 正文。");
        return false;
    }
    context->stream.reset(new XmlPartStream(&context->documentFile));
    context->Append(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
        " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
        " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
        " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>"));
    WriteCover(context, snapshot.value(QLatin1String("cover")).toObject());
    WriteTableOfContents(context, snapshot.value(QLatin1String("sections")).toArray());
    if (!WriteSections(context, snapshot)) {
        *error = context->error;
        return false;
    }
    const bool allPartsUsed = context->imageParts == nullptr || context->imageParts->ImageCount() == context->imageCounter;
    context->stream->Flush();
    if (!allPartsUsed || !context->stream->IsOk() || !context->documentFile.flush()
        || !context->zip.AddFile(QStringLiteral("word/document.xml"), &context->documentFile)) {
        *error = QStringLiteral("Word正文写入失败或报告超限。");
        return false;
    }
    return AddFixedParts(context, error);
}
