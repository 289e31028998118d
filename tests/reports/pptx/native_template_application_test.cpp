#include "reports/pptx/native_template_application.h"

#include "package_reader.h"
#include "tests/support/outside_program.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

const QString kPrefix = QStringLiteral("PPT 模板编辑失败：");

// Writes the test deck (or one of its broken variants) with the fixture script.
bool MakeDeck(const QString &path, const QString &variant = QString(), const QString &argument = QString())
{
    QStringList arguments {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_template_deck.py"), path};
    if (!variant.isEmpty())
        arguments << variant;
    if (!argument.isEmpty())
        arguments << argument;
    QProcess process;
    process.start(PackageReader::Python(), arguments);
    if (!WaitForOutsideProgram(process) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return false;
    }
    return true;
}

// The show as an independent reader sees it: "<slide id> <target>" per slide.
QStringList ShowOrder(const QString &pptx, QString *error)
{
    QByteArray out;
    const QString script =
        QStringLiteral("import sys,zipfile,re\n"
                       "z=zipfile.ZipFile(sys.argv[1])\n"
                       "assert z.testzip() is None\n"
                       "p=z.read('ppt/presentation.xml').decode()\n"
                       "r=z.read('ppt/_rels/presentation.xml.rels').decode()\n"
                       "rels=dict(re.findall(r'<Relationship[^>]*?Id=\"([^\"]+)\"[^>]*?Target=\"([^\"]+)\"',r))\n"
                       "ids=re.findall(r'<p:sldId id=\"(\\d+)\" r:id=\"([^\"]+)\"',p)\n"
                       "print('\\n'.join(i+' '+rels[k] for i,k in ids))\n");
    if (!PackageReader::RunPython(script, {pptx}, &out, error))
        return {};
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Converts with LibreOffice Impress; the PDF's pages' texts, or empty with the error.
QStringList ImpressPages(const QString &pptx, const QString &workDir, QString *error)
{
    QStringList pages;
    if (!PackageReader::ImpressPageTexts(pptx, workDir, &pages, error))
        return {};
    return pages;
}

QByteArray Png(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

NativePicture Picture(int page, const QString &name)
{
    NativePicture picture;
    picture.page = page;
    picture.name = name;
    picture.png = Png(Qt::darkGreen);
    picture.x = 914400;
    picture.y = 4572000;
    picture.cx = 1828800;
    picture.cy = 1371600;
    return picture;
}

NativeTableFill Fill(int rows, const QString &prefix)
{
    NativeTableFill fill;
    fill.page = 1;
    fill.templateRow = 1;
    fill.trimRows = true;
    for (int i = 0; i < rows; ++i)
        fill.rows << QStringList {prefix + QString::number(i + 1), QString::number(100 + i), QString::number(200 + i)};
    return fill;
}

NativeTextBox TextBox(int page, const QString &text)
{
    NativeTextBox box;
    box.page = page;
    box.text = text;
    box.x = 457200;
    box.y = 5349240;
    box.cx = 11277600;
    box.cy = 1280160;
    box.colour = QStringLiteral("5C4400");
    box.fill = QStringLiteral("FFFBE6");
    return box;
}

NativeContinuationPage Continuation(int source, int anchor)
{
    NativeContinuationPage page;
    page.sourcePage = source;
    page.anchorPage = anchor;
    return page;
}

NativeTemplateEdits ReportEdits()
{
    NativeTemplateEdits edits;
    NativeTextReplacement cover;
    cover.strict = true;
    cover.replacements.insert(QStringLiteral("{{company}}"), {QStringLiteral("示例科技有限公司"), 3200});
    cover.replacements.insert(QStringLiteral("{{period}}"), {QStringLiteral("2024年"), 0});
    edits.texts << cover;
    NativeTextReplacement title;
    title.page = 1;
    title.replacements.insert(QStringLiteral("{{table_title}}"), {QStringLiteral("资产明细表"), 0});
    edits.texts << title;
    edits.tableFills << Fill(6, QStringLiteral("资产项"));
    NativeCellEdit header;
    header.page = 1;
    header.column = 2;
    header.text = QStringLiteral("本期末");
    header.fallbackColour = QStringLiteral("BDD7EE");
    edits.cellEdits << header;
    edits.pictures << Picture(2, QStringLiteral("fs.png"));
    edits.textBoxes << TextBox(0, QStringLiteral("报表自身的数字不一致\n资产总计<甲&乙>为 100.00"));
    edits.deletedPages << 4;

    // The table's overflow on a copy of the template's table page, right after it.
    NativeContinuationPage overflow = Continuation(1, 1);
    overflow.replacements.insert(QStringLiteral("{{table_title}}"), {QStringLiteral("资产明细表（续）"), 0});
    overflow.tableFills << Fill(2, QStringLiteral("续表项"));
    edits.continuations << overflow;
    // A copy of the edited picture page with its picture replaced.
    NativeContinuationPage pictures = Continuation(2, 2);
    pictures.copyEditedSource = true;
    pictures.removePictures = true;
    pictures.pictures << Picture(0, QStringLiteral("radar.png"));
    edits.continuations << pictures;
    return edits;
}

}   // namespace

Q_DECLARE_METATYPE(NativeTextBox)

class NativeTemplateApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_deck = m_dir.filePath(QStringLiteral("sw_test.pptx"));
        QVERIFY(MakeDeck(m_deck));
    }

    void FilledDeckOpensInImpress()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("税务风险评估报告.pptx"));
        const QByteArray before = ReadAll(m_deck);
        QString error = QStringLiteral("old");
        QVERIFY2(ApplyNativeTemplate(m_deck, output, ReportEdits(), error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(ReadAll(m_deck), before);

        const QStringList show = ShowOrder(output, &error);
        QCOMPARE(
            show,
            (QStringList {"256 slides/slide1.xml", "257 slides/slide2.xml", "260 slides/native-continuation-1.xml",
                          "258 slides/slide3.xml", "261 slides/native-continuation-2.xml", "259 slides/slide4.xml"}));
        const QStringList entries = PackageReader::EntryNames(output, &error);
        QCOMPARE(entries.mid(0, 4),
                 (QStringList {"[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml"}));
        QVERIFY(entries.contains(QStringLiteral("ppt/slides/slide5.xml")));   // dropped from the show only
        QVERIFY(entries.contains(QStringLiteral("ppt/media/native-report-1.png")));
        QVERIFY(entries.contains(QStringLiteral("ppt/media/native-report-2.png")));

        const QStringList pages = ImpressPages(output, dir.path(), &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 6);
        QVERIFY(pages.at(0).contains(QStringLiteral("示例科技有限公司")));
        QVERIFY(pages.at(0).contains(QStringLiteral("2024年")));
        QVERIFY2(pages.at(0).contains(QStringLiteral("报表自身的数字不一致")), qPrintable(pages.at(0)));
        QVERIFY2(pages.at(0).contains(QStringLiteral("资产总计<甲&乙>为 100.00")), qPrintable(pages.at(0)));
        QVERIFY(pages.at(1).contains(QStringLiteral("资产明细表")));
        QVERIFY(pages.at(1).contains(QStringLiteral("本期末")));
        QVERIFY(pages.at(1).contains(QStringLiteral("资产项6 105 205")));
        QVERIFY(!pages.at(1).contains(QStringLiteral("旧行")));
        QVERIFY(pages.at(2).contains(QStringLiteral("资产明细表（续）")));
        QVERIFY(pages.at(2).contains(QStringLiteral("续表项2 101 201")));
        QVERIFY(!pages.at(2).contains(QStringLiteral("旧行一")));
        QVERIFY(pages.at(3).contains(QStringLiteral("{{note}}")));
        QVERIFY(!pages.join(QString()).contains(QStringLiteral("末页")));
    }

    void CopiesKeepOrTakeTheEditedSource()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        QString error;
        QVERIFY2(ApplyNativeTemplate(m_deck, output, ReportEdits(), error), qPrintable(error));
        // The table copy is taken from the template: its own three rows, not the six of the source.
        const QString tableCopy = QString::fromUtf8(
            PackageReader::Entry(output, QStringLiteral("ppt/slides/native-continuation-1.xml"), &error));
        QCOMPARE(tableCopy.count(QStringLiteral("<a:tr ")), 3);
        QVERIFY(!tableCopy.contains(QStringLiteral("资产项")));
        // The picture copy is the edited source with only its new picture.
        const QString pictureCopy = QString::fromUtf8(
            PackageReader::Entry(output, QStringLiteral("ppt/slides/native-continuation-2.xml"), &error));
        QCOMPARE(pictureCopy.count(QStringLiteral("<p:pic>")), 1);
        QVERIFY(pictureCopy.contains(QStringLiteral("name=\"radar.png\"")));
        const QString pictureRels = QString::fromUtf8(
            PackageReader::Entry(output, QStringLiteral("ppt/slides/_rels/native-continuation-2.xml.rels"), &error));
        QVERIFY(pictureRels.contains(QStringLiteral("../media/native-report-1.png")));   // shared with the source
        QVERIFY(pictureRels.contains(QStringLiteral("../media/native-report-2.png")));
        const QString types =
            QString::fromUtf8(PackageReader::Entry(output, QStringLiteral("[Content_Types].xml"), &error));
        QVERIFY(types.contains(QStringLiteral("PartName=\"/ppt/slides/native-continuation-2.xml\"")));
    }

    void TwoThreadsApplyAtOnce()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.pptx"));
        const QString b = dir.filePath(QStringLiteral("b.pptx"));
        bool okA = false;
        bool okB = false;
        QString errorA;
        QString errorB;
        std::thread first([&] { okA = ApplyNativeTemplate(m_deck, a, ReportEdits(), errorA); });
        std::thread second([&] { okB = ApplyNativeTemplate(m_deck, b, ReportEdits(), errorB); });
        first.join();
        second.join();
        QVERIFY2(okA && okB, qPrintable(errorA + errorB));
        QCOMPARE(ReadAll(a), ReadAll(b));   // nothing shared between the runs
    }

    void EmptyEditsRepackTheTemplate()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        QString error;
        QVERIFY2(ApplyNativeTemplate(m_deck, output, NativeTemplateEdits(), error), qPrintable(error));
        QStringList expected = PackageReader::EntryNames(m_deck, &error);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(PackageReader::EntryNames(output, &error), expected);
        QCOMPARE(PackageReader::Entry(output, QStringLiteral("ppt/slides/slide2.xml"), &error),
                 PackageReader::Entry(m_deck, QStringLiteral("ppt/slides/slide2.xml"), &error));
    }

    void RefusesTemplates_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("detail");   // empty: accepted
        QTest::newRow("8192 entries") << "entries"
                                      << "8192"
                                      << "";
        QTest::newRow("8193 entries") << "entries"
                                      << "8193"
                                      << "无法读取模板 ZIP";
        QTest::newRow("no entries") << "empty-zip"
                                    << ""
                                    << "无法读取模板 ZIP";
        QTest::newRow("not a zip") << "text"
                                   << ""
                                   << "无法读取模板 ZIP";
        QTest::newRow("leading slash") << "name"
                                       << "/ppt/x.xml"
                                       << "无效或过大的模板部件";
        QTest::newRow("backslash") << "name"
                                   << "ppt\\x.xml"
                                   << "无效或过大的模板部件";
        QTest::newRow("colon") << "name"
                               << "ppt/c:x.xml"
                               << "无效或过大的模板部件";
        QTest::newRow("parent") << "name"
                                << "../x.xml"
                                << "无效或过大的模板部件";
        QTest::newRow("dot segment") << "name"
                                     << "ppt/./x.xml"
                                     << "无效或过大的模板部件";
        QTest::newRow("doubled slash") << "name"
                                       << "ppt//x.xml"
                                       << "无效或过大的模板部件";
        QTest::newRow("same name twice") << "duplicate-name"
                                         << ""
                                         << "无效或过大的模板部件";
        QTest::newRow("symbolic link") << "symlink"
                                       << ""
                                       << "无效或过大的模板部件";
        QTest::newRow("crc") << "crc"
                             << ""
                             << "模板部件校验失败：ppt/crc.bin";
        QTest::newRow("missing media") << "missing-media"
                                       << ""
                                       << "模板包含缺失的内部关系目标";
        QTest::newRow("external link") << "external-link"
                                       << ""
                                       << "";
        QTest::newRow("slide listed twice") << "duplicate-slide"
                                            << ""
                                            << "模板幻灯片关系无效";
        QTest::newRow("64 MiB") << "bytes"
                                << "67108864"
                                << "";
        QTest::newRow("64 MiB and one byte") << "bytes"
                                             << "67108865"
                                             << "模板不存在或超过大小限制";
    }
    void RefusesTemplates()
    {
        QFETCH(QString, variant);
        QFETCH(QString, argument);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        const QString deck = dir.filePath(QStringLiteral("t.pptx"));
        if (variant == QLatin1String("text")) {
            QFile file(deck);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not an archive\n");
        } else {
            QVERIFY(MakeDeck(deck, variant, argument));
        }
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        {
            QFile existing(output);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("earlier");
        }
        QString error;
        const bool ok = ApplyNativeTemplate(deck, output, NativeTemplateEdits(), error);
        if (detail.isEmpty()) {
            QVERIFY2(ok, qPrintable(error));
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(error, kPrefix + detail);
        QCOMPARE(ReadAll(output), QByteArray("earlier"));
    }

    void NeverWritesOverTheTemplate()
    {
        QTemporaryDir dir;
        const QString deck = dir.filePath(QStringLiteral("t.pptx"));
        QVERIFY(QFile::copy(m_deck, deck));
        QVERIFY(QFile::link(deck, dir.filePath(QStringLiteral("link.pptx"))));
        const QByteArray before = ReadAll(deck);
        for (const QString &output :
             {deck, dir.path() + QStringLiteral("/./sub/../t.pptx"), dir.filePath(QStringLiteral("link.pptx"))}) {
            QString error;
            QVERIFY(!ApplyNativeTemplate(deck, output, NativeTemplateEdits(), error));
            QCOMPARE(error, kPrefix + QStringLiteral("输出不能覆盖原模板"));
        }
        QCOMPARE(ReadAll(deck), before);
        QString error;
        QVERIFY(!ApplyNativeTemplate(dir.filePath(QStringLiteral("none.pptx")), dir.filePath(QStringLiteral("o.pptx")),
                                     NativeTemplateEdits(), error));
        QCOMPARE(error, kPrefix + QStringLiteral("模板不存在或超过大小限制"));
    }

    void DeletesSlidesFromTheShow_data()
    {
        QTest::addColumn<QVector<int>>("pages");
        QTest::addColumn<QString>("result");   // the slide ids left, or an error detail
        QTest::newRow("1, 1, 3") << QVector<int> {1, 1, 3} << "256 258 260";
        QTest::newRow("all") << QVector<int> {0, 1, 2, 3, 4} << "不能删除全部幻灯片";
        QTest::newRow("past the end") << QVector<int> {5} << "删除页码越界";
        QTest::newRow("negative") << QVector<int> {-1} << "删除页码越界";
    }
    void DeletesSlidesFromTheShow()
    {
        QFETCH(QVector<int>, pages);
        QFETCH(QString, result);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        NativeTemplateEdits edits;
        edits.deletedPages = pages;
        QString error;
        const bool ok = ApplyNativeTemplate(m_deck, output, edits, error);
        if (!result.at(0).isDigit()) {
            QVERIFY(!ok);
            QCOMPARE(error, kPrefix + result);
            QVERIFY(!QFile::exists(output));
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        QStringList ids;
        for (const QString &slide : ShowOrder(output, &error))
            ids << slide.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(ids.join(QLatin1Char(' ')), result);
        QVERIFY(PackageReader::EntryNames(output, &error).contains(QStringLiteral("ppt/slides/slide2.xml")));
    }

    void OrdersContinuationsAfterTheirAnchor()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        NativeTemplateEdits edits;
        // A deleted source can still be copied; the deleted slide's id is free again.
        edits.deletedPages << 4;
        NativeContinuationPage first = Continuation(4, 3);
        first.replacements.insert(QStringLiteral("末页"), {QStringLiteral("第一份"), 0});
        NativeContinuationPage second = first;
        second.replacements.insert(QStringLiteral("末页"), {QStringLiteral("第二份"), 0});
        edits.continuations << first << second;
        QString error;
        QVERIFY2(ApplyNativeTemplate(m_deck, output, edits, error), qPrintable(error));
        QCOMPARE(ShowOrder(output, &error).mid(3),
                 (QStringList {"259 slides/slide4.xml", "260 slides/native-continuation-1.xml",
                               "261 slides/native-continuation-2.xml"}));
        QVERIFY(PackageReader::Entry(output, QStringLiteral("ppt/slides/native-continuation-2.xml"), &error)
                    .contains("<a:t>第二份</a:t>"));
    }

    void RefusesContinuations_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("missingKey");
        QTest::addColumn<QString>("detail");
        const QString notes = QStringLiteral("续页含尚不支持复制的关系：http://schemas.openxmlformats.org/"
                                             "officeDocument/2006/relationships/notesSlide");
        QTest::newRow("deleted anchor") << "" << 0 << 4 << 1 << ""
                                        << "续页锚点已删除";
        QTest::newRow("source past the end") << "" << 5 << 0 << 1 << ""
                                             << "续页原模板页码越界";
        QTest::newRow("negative anchor") << "" << 0 << -1 << 1 << ""
                                         << "续页原模板页码越界";
        QTest::newRow("notes relationship") << "notes" << 3 << 3 << 1 << "" << notes;
        QTest::newRow("missing key") << "" << 3 << 3 << 1 << "{{nothing}}"
                                     << "第 6 页缺少文字替换目标";
        QTest::newRow("1000 copies") << "" << 3 << 3 << 1000 << ""
                                     << "";
        QTest::newRow("1001 copies") << "" << 3 << 3 << 1001 << ""
                                     << "续页数量超过限制";
        QTest::newRow("the last free slide id") << "max-slide-id" << 3 << 3 << 1 << "" << "";
        QTest::newRow("no slide id left") << "max-slide-id" << 3 << 3 << 2 << "" << "续页编号耗尽";
    }
    void RefusesContinuations()
    {
        QFETCH(QString, variant);
        QFETCH(int, source);
        QFETCH(int, anchor);
        QFETCH(int, count);
        QFETCH(QString, missingKey);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        QString deck = m_deck;
        if (!variant.isEmpty()) {
            deck = dir.filePath(QStringLiteral("t.pptx"));
            QVERIFY(MakeDeck(deck, variant));
        }
        NativeTemplateEdits edits;
        edits.deletedPages << 4;
        NativeContinuationPage page = Continuation(source, anchor);
        if (!missingKey.isEmpty())
            page.replacements.insert(missingKey, {QStringLiteral("x"), 0});
        for (int i = 0; i < count; ++i)
            edits.continuations << page;
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        QString error;
        const bool ok = ApplyNativeTemplate(deck, output, edits, error);
        if (detail.isEmpty()) {
            QVERIFY2(ok, qPrintable(error));
            QCOMPARE(ShowOrder(output, &error).size(), 4 + count);
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(error, kPrefix + detail);
        QVERIFY(!QFile::exists(output));
    }

    void RefusesTextBoxes_data()
    {
        QTest::addColumn<NativeTextBox>("box");
        QTest::addColumn<QString>("detail");
        QTest::newRow("fits") << TextBox(0, QStringLiteral("说明")) << "";
        NativeTextBox empty = TextBox(0, QString());
        QTest::newRow("no text") << empty << "无效文本框";
        NativeTextBox colour = TextBox(0, QStringLiteral("说明"));
        colour.colour = QStringLiteral("#5C4400");
        QTest::newRow("colour with a hash") << colour << "无效文本框";
        NativeTextBox flat = TextBox(0, QStringLiteral("说明"));
        flat.cy = 0;
        QTest::newRow("no height") << flat << "无效文本框";
        NativeTextBox font = TextBox(0, QStringLiteral("说明"));
        font.fontSize = 99;
        QTest::newRow("font too small") << font << "无效文本框";
        QTest::newRow("page past the end") << TextBox(5, QStringLiteral("说明")) << "原模板页码越界";
    }
    void RefusesTextBoxes()
    {
        QFETCH(NativeTextBox, box);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        NativeTemplateEdits edits;
        edits.textBoxes << box;
        const QString output = dir.filePath(QStringLiteral("out.pptx"));
        QString error;
        const bool ok = ApplyNativeTemplate(m_deck, output, edits, error);
        QCOMPARE(ok, detail.isEmpty());
        if (!ok)
            QCOMPARE(error, kPrefix + detail);
    }

    void StopsAtTheFirstFailingEdit()
    {
        QTemporaryDir dir;
        NativeTemplateEdits edits = ReportEdits();
        NativeTextReplacement strict;
        strict.page = 3;
        strict.strict = true;
        strict.replacements.insert(QStringLiteral("{{absent}}"), {QStringLiteral("x"), 0});
        edits.texts << strict;
        QString error;
        QVERIFY(!ApplyNativeTemplate(m_deck, dir.filePath(QStringLiteral("o.pptx")), edits, error));
        QCOMPARE(error, kPrefix + QStringLiteral("第 4 页缺少文字替换目标"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o.pptx"))));
    }

private:
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_deck;
};

QTEST_MAIN(NativeTemplateApplicationTest)
#include "native_template_application_test.moc"
