/*
 * Writes Word packages from JSON snapshots and compares the XML, the package entries, the error
 * texts and the file digest with expected values. Most tests build a snapshot with the DocxTest
 * helpers and hand it to WriteOk for the path of the package or to ErrorOf for the refusal.
 * DocumentXml, EntryNames and EntryData then read the package back, and ParagraphWith cuts out the
 * paragraph under test. Many expected values are literal XML, so a changed order of elements or
 * attributes fails a test even if the page would look the same.
 */
#include "docx_test_support.h"

#include "workers/docweave/docx_package.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DocxTest;

namespace {

QJsonObject OneChapter(const QJsonArray &blocks, const QString &id = QStringLiteral("financial"))
{
    return Snapshot(QJsonArray{Section(id, QStringLiteral("财务分析"), blocks)});
}

// The last paragraph (w:p … </w:p>) that holds the text.
QString ParagraphWith(const QString &xml, const QString &text)
{
    // A heading's text can stand in the table of contents and again in the body. Searching from
    // the end finds the body, unless the text occurs in the contents alone.
    const int at = xml.lastIndexOf(text);   // past the table of contents
    if (at < 0)
        return QString();
    // Looks backwards for a bare opening tag, so it relies on the writer giving w:p no attributes.
    const int start = xml.lastIndexOf(QLatin1String("<w:p>"), at);
    const int end = xml.indexOf(QLatin1String("</w:p>"), at);
    // The 6 is the length of the closing tag, which belongs to the result.
    return xml.mid(start, end + 6 - start);
}

} // namespace

class DocumentXmlWriterTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. Replacing the
    // pointer deletes the previous folder with its files, so the checks that list the folder see
    // the output of their own row only.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }
    void RefusesBadSnapshots_data();
    void RefusesBadSnapshots();
    void NineSectionsAreTheLimit();
    void GlobalContextTakesThePageBreak_data();
    void GlobalContextTakesThePageBreak();
    void StateLine();
    void BookmarksCountOverAllHeadings();
    void FinancialHeadingSpacingEndsAtFirstPicture();
    void ThirtyThousandBlocks();
    void KeepsWithClosingAndNotes();
    void RunLineBreaks();
    void RunFormatting();
    void CoverDefaultsAndTableOfContents();
    void PackageEntriesWithoutPictures();
    void PackageEntriesWithPictures();
    void ProofIsTheFileDigest();
    void MissingFolderLeavesNothing();

private:
    // Gives an empty path if the write failed, after logging the reason, which the caller's own
    // check would not show.
    QString WriteOk(const QJsonObject &snapshot)
    {
        QString error;
        const QString path = Write(snapshot, m_dir->path(), &error);
        if (path.isEmpty())
            qWarning() << error;
        return path;
    }
    // The fixed text for a successful write makes a wrongly accepted snapshot visible in the
    // comparison, where an empty error would tell nothing.
    QString ErrorOf(const QJsonObject &snapshot)
    {
        QString error;
        const QString path = Write(snapshot, m_dir->path(), &error);
        return path.isEmpty() ? error : QStringLiteral("(written)");
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void DocumentXmlWriterTest::RefusesBadSnapshots_data()
{
    QTest::addColumn<QJsonObject>("snapshot");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Word内容快照无效。");
    // Starts from a snapshot of the usual form and spoils one value, so that the refusal can be
    // put down to that value.
    QJsonObject version2 = OneChapter(QJsonArray{Paragraph(QStringLiteral("a"))});
    version2.insert(QStringLiteral("schemaVersion"), 2);
    QTest::newRow("schema version 2") << version2 << invalid;
    QTest::newRow("no sections") << Snapshot(QJsonArray()) << invalid;
    // XML 1.0 has no place for U+0001, U+0007, U+FFFF or half of a surrogate pair, not even as an
    // escaped reference. These rows put one of them in a title, a chart id, a paragraph and a
    // table cell, since each text reaches the writer by a different field.
    QTest::newRow("control character in a title")
        << Snapshot(QJsonArray{Section(QStringLiteral("tax"), QStringLiteral("税务") + QChar(0x0001), QJsonArray())})
        << invalid;
    QJsonObject image = Image(QtPng(4, 4));
    image.insert(QStringLiteral("chartId"), QString(QChar(0xD800)));
    QTest::newRow("lone surrogate in a chart id") << OneChapter(QJsonArray{image}) << invalid;
    QTest::newRow("U+FFFF in a paragraph") << OneChapter(QJsonArray{Paragraph(QString(QChar(0xFFFF)))}) << invalid;
    QTest::newRow("U+0007 in a table cell")
        << OneChapter(QJsonArray{Table({{QStringLiteral("a") + QChar(7)}})}) << invalid;
    // Level 1 is refused in a block because the section title holds the top level: it is listed as
    // TOC1, and a level 2 block as TOC2.
    QTest::newRow("heading level 1") << OneChapter(QJsonArray{Heading(1, QStringLiteral("x"))})
                                     << QStringLiteral("Word标题层级无效。");
    QTest::newRow("heading level 10") << OneChapter(QJsonArray{Heading(10, QStringLiteral("x"))})
                                      << QStringLiteral("Word标题层级无效。");
    // The level must be a JSON number; the text "2" is not converted, although the number 2 would
    // be accepted.
    QJsonObject stringLevel = Heading(2, QStringLiteral("x"));
    stringLevel.insert(QStringLiteral("level"), QStringLiteral("2"));
    QTest::newRow("heading level as text") << OneChapter(QJsonArray{stringLevel}) << QStringLiteral("Word标题层级无效。");
    // An unknown block refuses the whole document. Leaving the block out would give a report that
    // looks complete but is not.
    QTest::newRow("unknown block kind")
        << OneChapter(QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("chart")}}})
        << QStringLiteral("Word包含尚不支持的内容块，未保存不完整报告。");
    QTest::newRow("table row not an array")
        << OneChapter(QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("table")},
                                             {QStringLiteral("rows"), QJsonArray{QStringLiteral("x")}}}})
        << QStringLiteral("Word表格结构无效。");
}

void DocumentXmlWriterTest::RefusesBadSnapshots()
{
    QFETCH(QJsonObject, snapshot);
    QFETCH(QString, message);
    QCOMPARE(ErrorOf(snapshot), message);
    // Nothing is left beside the destination.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void DocumentXmlWriterTest::NineSectionsAreTheLimit()
{
    QJsonArray sections;
    for (int i = 0; i < 9; ++i)
        sections.append(Section(QStringLiteral("s%1").arg(i), QStringLiteral("章节%1").arg(i), QJsonArray()));
    // Nine sections pass and the same array with one more is refused, so the two calls pin the
    // limit from both sides. The sections have no blocks, which is allowed.
    QVERIFY(!WriteOk(Snapshot(sections)).isEmpty());
    sections.append(Section(QStringLiteral("s9"), QStringLiteral("章节9"), QJsonArray()));
    QCOMPARE(ErrorOf(Snapshot(sections)), QStringLiteral("Word章节数量无效。"));
}

void DocumentXmlWriterTest::GlobalContextTakesThePageBreak_data()
{
    QTest::addColumn<QString>("globalContext");
    QTest::newRow("empty") << QString();
    QTest::newRow("given") << QStringLiteral("本报告的背景说明");
}

void DocumentXmlWriterTest::GlobalContextTakesThePageBreak()
{
    QFETCH(QString, globalContext);
    QJsonObject snapshot = OneChapter(QJsonArray{Paragraph(QStringLiteral("正文"))}, QStringLiteral("tax"));
    snapshot.insert(QStringLiteral("globalContext"), globalContext);
    const QString xml = DocumentXml(WriteOk(snapshot));
    const QString heading = ParagraphWith(xml, QStringLiteral("财务分析</w:t>"));
    // The page break belongs to whichever paragraph comes first after the table of contents.
    // Without a global context that is the section heading; with one it is the context paragraph,
    // and the heading must then lose the break, or the context would stand alone on its page.
    QCOMPARE(heading.contains(QLatin1String("<w:pageBreakBefore/>")), globalContext.isEmpty());
    if (!globalContext.isEmpty()) {
        QCOMPARE(ParagraphWith(xml, globalContext),
                 QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Context\"/><w:pageBreakBefore/><w:keepNext/></w:pPr>"
                                "<w:r><w:t xml:space=\"preserve\">本报告的背景说明</w:t></w:r></w:p>"));
    }
}

void DocumentXmlWriterTest::StateLine()
{
    QJsonObject partial = Section(QStringLiteral("tax"), QStringLiteral("税务分析"), QJsonArray(), QStringLiteral("partial"));
    // With an empty context the line is the label for "partial" alone, without the separator. The
    // closing w:t tag in the check proves that nothing follows.
    partial.insert(QStringLiteral("context"), QString());
    QJsonObject labelled = Section(QStringLiteral("invoices"), QStringLiteral("进销项"), QJsonArray());
    // A given label is written as it stands, followed by the separator and the context of the
    // section.
    labelled.insert(QStringLiteral("statusLabel"), QStringLiteral("自定标签"));
    const QString xml = DocumentXml(WriteOk(Snapshot(QJsonArray{partial, labelled})));
    QVERIFY(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\">部分资料已展示</w:t>")));
    QVERIFY(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\">自定标签 ｜ 企业：测试 · 资料期间：2025年</w:t>")));
}

// Section titles count as headings too. The order here is 一, 甲, 乙, 二, 丙, which gives the numbers 1
// to 5. The count must not start again in the second section, since bookmark ids and names have to
// be unique in the document.
void DocumentXmlWriterTest::BookmarksCountOverAllHeadings()
{
    const QJsonArray first{Heading(2, QStringLiteral("甲")), Heading(3, QStringLiteral("乙"))};
    const QJsonArray second{Heading(2, QStringLiteral("丙"))};
    const QString xml = DocumentXml(WriteOk(Snapshot(QJsonArray{Section(QStringLiteral("tax"), QStringLiteral("一"), first),
                                                                Section(QStringLiteral("closure"), QStringLiteral("二"), second)})));
    const QRegularExpression bookmark(QStringLiteral("<w:bookmarkStart w:id=\"(\\d+)\" w:name=\"report_(\\d+)\"/>"));
    QStringList ids;
    for (auto it = bookmark.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        // The id and the number in the name must agree.
        QCOMPARE(match.captured(1), match.captured(2));
        ids.append(match.captured(1));
    }
    QCOMPARE(ids, (QStringList{"1", "2", "3", "4", "5"}));
    // Level and numbering come from the style and numbering instance 1, never from the text.
    QVERIFY(ParagraphWith(xml, QStringLiteral("乙</w:t>"))
                .startsWith(QLatin1String("<w:p><w:pPr><w:pStyle w:val=\"Heading3\"/><w:numPr><w:ilvl w:val=\"2\"/>"
                                          "<w:numId w:val=\"1\"/></w:numPr></w:pPr>")));
}

void DocumentXmlWriterTest::FinancialHeadingSpacingEndsAtFirstPicture()
{
    // The same kind of heading stands before and after the picture, so the picture alone can
    // explain the difference. The title gets 0 before it, the first heading 160, and the heading
    // after the picture has no spacing of its own and falls back on its style.
    const QJsonArray blocks{Heading(2, QStringLiteral("前")), Image(QtPng(20, 10)), Heading(2, QStringLiteral("后"))};
    const QString xml = DocumentXml(WriteOk(OneChapter(blocks)));
    QVERIFY(ParagraphWith(xml, QStringLiteral("财务分析</w:t>"))
                .contains(QLatin1String("<w:spacing w:before=\"0\" w:after=\"80\" w:line=\"240\" w:lineRule=\"auto\"/>")));
    QVERIFY(ParagraphWith(xml, QStringLiteral("前</w:t>"))
                .contains(QLatin1String("<w:spacing w:before=\"160\" w:after=\"80\" w:line=\"240\" w:lineRule=\"auto\"/>")));
    QVERIFY(!ParagraphWith(xml, QStringLiteral("后</w:t>")).contains(QLatin1String("<w:spacing")));
}

void DocumentXmlWriterTest::ThirtyThousandBlocks()
{
    QJsonArray blocks;
    for (int i = 0; i < 15000; ++i)
        blocks.append(Paragraph(QStringLiteral("p")));
    // A copy, so the block added to it below leaves the first section at 15000. The limit holds
    // for the sum over the sections: 15000 + 15000 passes, 15000 + 15001 is refused, and neither
    // section comes near 30000 by itself.
    QJsonArray last = blocks;
    QVERIFY(!WriteOk(Snapshot(QJsonArray{Section(QStringLiteral("a"), QStringLiteral("a"), blocks),
                                         Section(QStringLiteral("b"), QStringLiteral("b"), last)}))
                 .isEmpty());
    last.append(Paragraph(QStringLiteral("p")));
    QCOMPARE(ErrorOf(Snapshot(QJsonArray{Section(QStringLiteral("a"), QStringLiteral("a"), blocks),
                                         Section(QStringLiteral("b"), QStringLiteral("b"), last)})),
             QStringLiteral("Word内容超过支持范围，未截断输出。"));
}

void DocumentXmlWriterTest::KeepsWithClosingAndNotes()
{
    // The paragraph before the closing line is kept on the same page with it and loses its space
    // after. The last paragraph is kept with the document notes that follow it. Without these
    // marks a closing line or a note could end up alone on a new page.
    const QJsonArray blocks{Paragraph(QStringLiteral("结论段")), Paragraph(QStringLiteral("财务状况分析报告 © 2025"), QStringLiteral("closing")),
                            Paragraph(QStringLiteral("最后一段"))};
    QJsonObject snapshot = OneChapter(blocks, QStringLiteral("tax"));
    snapshot.insert(QStringLiteral("documentNotes"), QJsonArray{QStringLiteral("附注一")});
    const QString xml = DocumentXml(WriteOk(snapshot));
    QVERIFY(ParagraphWith(xml, QStringLiteral("结论段"))
                .startsWith(QLatin1String("<w:p><w:pPr><w:pStyle w:val=\"Normal\"/><w:keepNext/><w:spacing w:after=\"0\"/></w:pPr>")));
    QVERIFY(ParagraphWith(xml, QStringLiteral("财务状况分析报告"))
                .startsWith(QLatin1String("<w:p><w:pPr><w:pStyle w:val=\"Context\"/><w:spacing w:before=\"0\" w:after=\"0\""
                                          " w:line=\"240\" w:lineRule=\"exact\"/></w:pPr>")));
    QVERIFY(ParagraphWith(xml, QStringLiteral("最后一段")).contains(QLatin1String("<w:keepNext/>")));
    QVERIFY(ParagraphWith(xml, QStringLiteral("附注一"))
                .startsWith(QLatin1String("<w:p><w:pPr><w:pStyle w:val=\"Context\"/><w:spacing w:before=\"0\" w:after=\"0\"/>")));
}

void DocumentXmlWriterTest::RunLineBreaks()
{
    // A carriage return with a line feed is one break, and a lone carriage return is one as well.
    // The input therefore gives three texts and two breaks, all inside a single run.
    const QString xml = DocumentXml(WriteOk(OneChapter(QJsonArray{Paragraph(QStringLiteral("a\r\nb\rc"))})));
    QVERIFY(xml.contains(QLatin1String("<w:r><w:t xml:space=\"preserve\">a</w:t><w:br/><w:t xml:space=\"preserve\">b</w:t>"
                                       "<w:br/><w:t xml:space=\"preserve\">c</w:t></w:r>")));
}

void DocumentXmlWriterTest::RunFormatting()
{
    QJsonObject block = Paragraph(QStringLiteral("全部"));
    // Runs take the place of the block's text, so 全部 must not appear at all. Of the three colours
    // only the six plain hex digits are written. The one with a leading # and the one with five
    // digits are dropped, while their runs keep the text and any other formatting.
    block.insert(QStringLiteral("runs"),
                 QJsonArray{QJsonObject{{"text", "粗"}, {"bold", true}, {"color", "17212b"}},
                            QJsonObject{{"text", "<斜>"}, {"italic", true}, {"color", "#17212B"}},
                            QJsonObject{{"text", "短"}, {"color", "17212"}}});
    QJsonObject empty = Paragraph(QStringLiteral("只用文字"));
    // An empty list of runs counts as none, and the text of the block is used, so the paragraph
    // does not come out blank.
    empty.insert(QStringLiteral("runs"), QJsonArray());
    const QString xml = DocumentXml(WriteOk(OneChapter(QJsonArray{block, empty})));
    QVERIFY(xml.contains(QStringLiteral("<w:r><w:rPr><w:b/><w:color w:val=\"17212b\"/></w:rPr><w:t xml:space=\"preserve\">粗</w:t></w:r>"
                                       "<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">&lt;斜&gt;</w:t></w:r>"
                                       "<w:r><w:t xml:space=\"preserve\">短</w:t></w:r>")));
    QVERIFY(!xml.contains(QStringLiteral("全部")));
    QVERIFY(xml.contains(QStringLiteral("<w:r><w:t xml:space=\"preserve\">只用文字</w:t></w:r>")));
}

void DocumentXmlWriterTest::CoverDefaultsAndTableOfContents()
{
    QJsonObject section = Section(QStringLiteral("tax"), QStringLiteral("税务分析"),
                                  QJsonArray{Heading(2, QStringLiteral("税负"), QStringLiteral("（一）")),
                                             Heading(3, QStringLiteral("细项"), QStringLiteral("1. "))});
    section.insert(QStringLiteral("number"), QStringLiteral("二、"));
    QJsonObject snapshot = Snapshot(QJsonArray{section});
    // The cover has fields but no titles, so the title, broken over two lines, and the line of
    // topics below must come from the writer's defaults.
    snapshot.insert(QStringLiteral("cover"),
                    QJsonObject{{"fields", QJsonArray{QJsonObject{{"label", "出具日期"}, {"value", "2025年01月02日"}}}}});
    const QString xml = DocumentXml(WriteOk(snapshot));
    QVERIFY(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\">企业综合</w:t><w:br/><w:t xml:space=\"preserve\">分析报告</w:t>")));
    QVERIFY(xml.contains(QStringLiteral("经营分析 · 财税风险 · 科目建议 · 股权结构")));
    QVERIFY(xml.contains(QStringLiteral("出具日期：2025年01月02日")));
    // The numbers are written out in the table of contents only; body headings get theirs from
    // Word's numbering. The search from the end therefore lands on the contents entry here.
    QVERIFY(ParagraphWith(xml, QStringLiteral("二、税务分析")).contains(QLatin1String("TOC1")));
    QVERIFY(ParagraphWith(xml, QStringLiteral("（一）税负")).contains(QLatin1String("TOC2")));
    // Holds for two reasons: the contents stop at level 2, and the body heading does not repeat
    // its number as text.
    QVERIFY(!xml.contains(QStringLiteral("1. 细项")));
    QVERIFY(xml.contains(QLatin1String("<w:instrText xml:space=\"preserve\"> TOC \\o \"1-2\" \\h \\z \\u </w:instrText>")));
    // The first section properties sit in a paragraph and end the front part; the second close the
    // body. The order matters, because Word applies such properties to the content before them.
    QCOMPARE(Count(xml, QStringLiteral("<w:sectPr>")), 2);
    QVERIFY(xml.contains(QLatin1String("<w:titlePg/></w:sectPr></w:pPr></w:p>")));
    QVERIFY(xml.endsWith(QLatin1String("<w:pgNumType w:fmt=\"decimal\"/></w:sectPr></w:body></w:document>")));
}

void DocumentXmlWriterTest::PackageEntriesWithoutPictures()
{
    const QString path = WriteOk(OneChapter(QJsonArray{Paragraph(QStringLiteral("a"))}));
    // Compares the order of the entries as well as their names, so a new part or another order of
    // writing must be entered here.
    QCOMPARE(EntryNames(path),
             (QStringList{"word/document.xml", "[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                          "word/footer1.xml", "word/numbering.xml", "word/settings.xml", "word/styles.xml"}));
    const QString rels = QString::fromUtf8(EntryData(path, QStringLiteral("word/_rels/document.xml.rels")));
    // One each for the footer, numbering, settings and styles.
    QCOMPARE(Count(rels, QStringLiteral("<Relationship ")), 4);
    const QString numbering = QString::fromUtf8(EntryData(path, QStringLiteral("word/numbering.xml")));
    // w:ilvl 4 is the fifth level. %4 and %5 stand for the counters of the fourth and fifth
    // levels, so the third such heading under the second of level 4 reads （2.3）.
    QVERIFY(numbering.contains(QStringLiteral("<w:lvl w:ilvl=\"4\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
                                             "<w:pStyle w:val=\"Heading5\"/><w:suff w:val=\"space\"/>"
                                             "<w:lvlText w:val=\"（%4.%5）\"/>")));
    QVERIFY(numbering.contains(QStringLiteral("<w:lvlText w:val=\"%1、\"/>")));
    QVERIFY(numbering.contains(QStringLiteral("<w:lvlText w:val=\"（%2）\"/>")));
}

void DocumentXmlWriterTest::PackageEntriesWithPictures()
{
    const QString path = WriteOk(OneChapter(QJsonArray{Image(QtPng(30, 20), QStringLiteral("图一")), Image(QtPng(10, 10))}));
    const QStringList names = EntryNames(path);
    // Pictures are written before the document that refers to them. Two pictures and the eight
    // entries of a package without any make ten.
    QCOMPARE(names.mid(0, 3), (QStringList{"word/media/image1.png", "word/media/image2.png", "word/document.xml"}));
    QCOMPARE(names.size(), 10);
    const QString rels = QString::fromUtf8(EntryData(path, QStringLiteral("word/_rels/document.xml.rels")));
    const int image2 = rels.indexOf(QLatin1String("Id=\"rIdImage2\""));
    QVERIFY(rels.indexOf(QLatin1String("Id=\"rIdImage1\"")) < image2);
    QVERIFY(image2 < rels.indexOf(QLatin1String("Id=\"rIdStyles\"")));
    // The PNG must be stored byte for byte, not encoded again.
    QCOMPARE(EntryData(path, QStringLiteral("word/media/image2.png")), QtPng(10, 10));
}

void DocumentXmlWriterTest::ProofIsTheFileDigest()
{
    const QString destination = m_dir->filePath(QStringLiteral("ready.docx"));
    WordPackageProof proof;
    QString error;
    // Calls the writer directly, because WriteOk does not hand out the proof.
    QVERIFY(WriteDocxFile(OneChapter(QJsonArray{Paragraph(QStringLiteral("a"))}), destination, &error, &proof));
    QFile file(destination);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(proof.size, qint64(bytes.size()));
    // The digest is taken from the finished file on disk, so bytes written after the writer
    // computed its own would show up as a difference.
    QCOMPARE(proof.sha256, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    // Only the package is left; both temporary files are gone.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("ready.docx")});
}

void DocumentXmlWriterTest::MissingFolderLeavesNothing()
{
    WordPackageProof proof;
    // A value other than zero, so the test can tell that a failed write clears the proof and does
    // not merely leave it untouched.
    proof.size = 5;
    QString error;
    QVERIFY(!WriteDocxFile(OneChapter(QJsonArray{Paragraph(QStringLiteral("a"))}),
                           m_dir->filePath(QStringLiteral("missing/ready.docx")), &error, &proof));
    QCOMPARE(error, QStringLiteral("无法创建Word输出。"));
    QCOMPARE(proof.size, qint64(0));
}

QTEST_MAIN(DocumentXmlWriterTest)
#include "document_xml_writer_test.moc"
