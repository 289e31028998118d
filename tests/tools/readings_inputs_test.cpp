// tools/readings_inputs.py's choice of the variants the quick run reads, and
// the variant writers' other writers: each statement variant also as an
// .xls and printed by LibreOffice, each list as an .xls, and the OCR-like
// variants whose truth says what is right for them.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kLayouts = QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/");

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run Execute(const QStringList &arguments)
{
    QProcess process;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                           : QStringLiteral("python3");
    process.start(python, arguments);
    Run run;
    if (!process.waitForStarted(60000) || !process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList Lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A listing line as the statement writer's --list prints it.
QString Statement(const QString &name, const QString &grade)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"name", name}, {"kind", parts.first()},
                                                        {"source", "layouts/" + parts.at(1)}, {"grade", grade},
                                                        {"writer", name.section(QLatin1Char('.'), -1)}})
                                 .toJson(QJsonDocument::Compact));
}

// A listing line as the list writer's --list prints it.
QString List(const QString &name, const QString &path, const QString &source)
{
    const QString kind = name.section(QLatin1Char('/'), 0, 0).mid(QStringLiteral("lists-").size());
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"name", name}, {"kind", kind}, {"source", source},
                                                        {"path", path},
                                                        {"writer", name.endsWith(".xls") ? "xlwt" : "openpyxl"}})
                                 .toJson(QJsonDocument::Compact));
}

QStringList Choose(const QTemporaryDir &folder, const QStringList &listing)
{
    QFile file(folder.filePath(QStringLiteral("listing.jsonl")));
    if (!file.open(QIODevice::WriteOnly))
        return {QStringLiteral("cannot write the listing")};
    file.write(listing.join(QLatin1Char('\n')).toUtf8());
    file.close();
    const Run run = Execute({QStringLiteral(QRX_SOURCE_ROOT "/tools/readings_inputs.py"), QStringLiteral("--choose"),
                             file.fileName()});
    return run.exitCode == 0 ? Lines(run.out) : QStringList {run.err};
}

QJsonArray Manifest(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("manifest.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QByteArray Head(const QString &path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

const QByteArray kCompoundFile = QByteArray::fromHex("d0cf11e0a1b11ae1");

} // namespace

class ReadingsInputsTest : public QObject
{
    Q_OBJECT

private slots:
    void QuickChoice_data();
    void QuickChoice();
    void QuickChoiceStable();
    void StatementWriters();
    void ListWriters();
    void BesideStatementShowsItsLines();
    void OcrTruth();
    void OcrTruthBesideAnEnglishColumn();
    void OcrKeptDeal();
    void GroupRowsBesideAnEnglishColumn();
    void SlipDifference_data();
    void SlipDifference();
    void ExpensesPrintedNegative();
    void ExactUnitPrints_data();
    void ExactUnitPrints();
};

// Each table row a listing and how many it chooses, with the names that
// must be among them: one variant stands for a kind's label whatever line
// it names, every writer and source grade of a kind, every label by every
// writer and every list side and path is read, a renamed line's every name,
// a slipped total's every name, a joined print's every source.
void ReadingsInputsTest::QuickChoice_data()
{
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("among");
    const QString sheets = QStringLiteral("breaks/forms-2019/balance.sheets-流动负债.heading.openpyxl");
    const QString other = QStringLiteral("breaks/forms-2006/balance.sheets-非流动负债.heading.openpyxl");
    QTest::newRow("one for a label of any line") << QStringList {Statement(sheets, "full"), Statement(other, "full")}
                                                 << 1 << QStringList {};
    const QString xls = QStringLiteral("breaks/forms-2006/balance.sheets-非流动负债.heading.xlwt");
    QTest::newRow("every writer") << QStringList {Statement(sheets, "full"), Statement(other, "full"), Statement(xls, "full")}
                                  << 2 << QStringList {xls};
    const QString corpus = QStringLiteral("breaks/S01.xlsx/balance.sheets-流动负债.heading.openpyxl");
    QTest::newRow("every source grade") << QStringList {Statement(sheets, "full"), Statement(other, "full"),
                                                        Statement(corpus, "corpus")}
                                        << 2 << QStringList {corpus};
    const QString continued = QStringLiteral("breaks/forms-2006/balance.sheets-非流动负债.heading.continued.openpyxl");
    QTest::newRow("every label") << QStringList {Statement(sheets, "full"), Statement(continued, "full")} << 2
                                 << QStringList {sheets, continued};
    // Notes under a statement are cut off it by a print's reader alone: the label by each writer.
    const QString under = QStringLiteral("notes/forms-2019/none.under.soffice");
    QTest::newRow("every label by every writer")
        << QStringList {Statement(QStringLiteral("notes/forms-2019/none.under.openpyxl"), "full"), Statement(under, "full"),
                        Statement(QStringLiteral("notes/forms-2019/none.sheet.soffice"), "full")}
        << 3 << QStringList {under};
    const QString total = QStringLiteral("names/forms-2019/资产总计=资产总额.openpyxl");
    const QString grand = QStringLiteral("names/forms-2019/负债和所有者权益(或股东权益)总计=负债和权益总计.openpyxl");
    QTest::newRow("every name of a line") << QStringList {Statement(total, "full"), Statement(grand, "full")} << 2
                                          << QStringList {total, grand};
    // A slip is about the name its total is printed under: each name, as a workbook and as a print.
    const QString slipped = QStringLiteral("slips/forms-2019/资产总额.openpyxl");
    const QString slippedPrint = QStringLiteral("slips/forms-2019/负债和权益总计.soffice");
    QTest::newRow("a slip under every name, sheet and print")
        << QStringList {Statement(QStringLiteral("slips/forms-2019/负债和权益总计.openpyxl"), "full"),
                        Statement(QStringLiteral("slips/forms-2006/负债和权益总计.openpyxl"), "full"),
                        Statement(slipped, "full"), Statement(slippedPrint, "full")}
        << 3 << QStringList {slipped, slippedPrint};
    // A cash-flow statement a print joins to the income statement: each source's print.
    const QString shaped = QStringLiteral("supplement/one-column/untitled.same.reportlab");
    QTest::newRow("a joined print of every source")
        << QStringList {Statement(QStringLiteral("supplement/forms-2019/untitled.same.reportlab"), "layout"),
                        Statement(shaped, "layout"),
                        Statement(QStringLiteral("supplement/one-column/untitled.same.xlwt"), "layout")}
        << 3 << QStringList {shaped};
    const QString sales = QStringLiteral("lists-row-kinds/sales/every-sum-on-both");
    const QString purchase = QStringLiteral("lists-row-kinds/purchase/every-sum-on-both");
    QTest::newRow("every side of a list") << QStringList {List(sales, "invoices", "make_invoice_layouts.py"),
                                                          List(purchase, "invoices", "make_invoice_layouts.py")}
                                          << 2 << QStringList {sales, purchase};
    const QString book = QStringLiteral("lists-columns/payroll/without-部门");
    const QString column = QStringLiteral("lists-columns/payroll/without-邮箱");
    const QString bookXls = QStringLiteral("lists-columns/payroll/without-邮箱.xls");
    QTest::newRow("a list's every writer, one column") << QStringList {List(book, "payroll", "make_payroll_layouts.py"),
                                                                       List(column, "payroll", "make_payroll_layouts.py"),
                                                                       List(bookXls, "payroll", "make_payroll_layouts.py")}
                                                       << 2 << QStringList {bookXls};
    const QString corpusList = QStringLiteral("lists-columns/invoice_lists/K00.xlsx/without-序号");
    QTest::newRow("a corpus list beside the generator's")
        << QStringList {List(QStringLiteral("lists-columns/sales/without-序号"), "invoices", "make_invoice_layouts.py"),
                        List(corpusList, "invoices", "corpus/invoice_lists")}
        << 2 << QStringList {corpusList};
}

void ReadingsInputsTest::QuickChoice()
{
    QFETCH(QStringList, listing);
    QFETCH(int, count);
    QFETCH(QStringList, among);
    QTemporaryDir folder;
    const QStringList chosen = Choose(folder, listing);
    QCOMPARE(chosen.size(), count);
    for (const QString &name : among)
        QVERIFY2(chosen.contains(name), qPrintable(name + " not among " + chosen.join(", ")));
}

// The choice is the same whatever the listing's order, and a variant of
// another kind added leaves every earlier choice as it was.
void ReadingsInputsTest::QuickChoiceStable()
{
    QStringList listing;
    for (const char *form : {"forms-2019", "forms-2006", "forms-small", "forms-2001", "forms-2018"})
        for (const char *line : {"流动负债", "非流动资产", "所有者权益"})
            listing << Statement(QStringLiteral("breaks/%1/balance.sheets-%2.heading.openpyxl").arg(form, line),
                                 QStringLiteral("full"));
    QTemporaryDir folder;
    const QStringList chosen = Choose(folder, listing);
    QCOMPARE(chosen.size(), 1);
    QStringList reversed(listing.rbegin(), listing.rend());
    QCOMPARE(Choose(folder, reversed), chosen);
    const QStringList more = Choose(folder, listing + QStringList {Statement(
                                                          QStringLiteral("units/forms-2019/title.openpyxl"), "full")});
    QCOMPARE(more.size(), 2);
    QVERIFY(more.contains(chosen.first()));
}

// Every label of a statement variant is also written as an .xls and, but
// where a print would not show what its truth rests on, printed by an
// office suite: the files are what they say, with the workbook's truth.
void ReadingsInputsTest::StatementWriters()
{
    QTemporaryDir folder;
    const Run listed = Execute({kLayouts + "make_statement_variants.py", QStringLiteral("--list")});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.err));
    QSet<QString> names;
    for (const QString &line : Lines(listed.out))
        names.insert(QJsonDocument::fromJson(line.toUtf8()).object().value(QStringLiteral("name")).toString());
    const QString stem = QStringLiteral("negatives/forms-2019/");
    for (const char *label : {"format-parentheses", "text-trailing-minus"})
        for (const char *writer : {"openpyxl", "xlwt", "soffice"})
            QVERIFY2(names.contains(stem + label + "." + writer), label);
    QVERIFY(names.contains(stem + "print-triangle.soffice"));
    QVERIFY(names.contains(stem + "format-hidden-minus.xlwt"));
    QVERIFY(!names.contains(stem + "format-hidden-minus.soffice"));
    QVERIFY(!names.contains(QStringLiteral("units/forms-2019/sheet-name.soffice")));

    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    const QStringList writers {QStringLiteral("openpyxl"), QStringLiteral("xlwt"), QStringLiteral("soffice")};
    for (const QString &writer : writers)
        wanted.write((QStringLiteral("control/forms-2019/as-written.") + writer + "\n").toUtf8());
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("variants"));
    const Run made = Execute({kLayouts + "make_statement_variants.py", out, QStringLiteral("--names"), wanted.fileName()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 3);
    const QHash<QString, QByteArray> magic {{"openpyxl", "PK"}, {"xlwt", kCompoundFile}, {"soffice", "%PDF"}};
    for (const QJsonValue &value : manifest) {
        const QJsonObject entry = value.toObject();
        const QString writer = entry.value(QStringLiteral("writer")).toString();
        const QString file = QDir(out).filePath(entry.value(QStringLiteral("files")).toArray().first().toString());
        QCOMPARE(Head(file, magic.value(writer).size()), magic.value(writer));
        QCOMPARE(entry.value(QStringLiteral("truth")), manifest.first().toObject().value(QStringLiteral("truth")));
    }
    QVERIFY(!QDir(out).exists(QStringLiteral("office")));
}

// Each list variant also as an Excel 97 .xls of the same cells, its truth the workbook's.
void ReadingsInputsTest::ListWriters()
{
    QTemporaryDir folder;
    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    wanted.write("lists-row-kinds/sales/every-sum-on-both\nlists-row-kinds/sales/every-sum-on-both.xls\n");
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("lists"));
    const Run made = Execute({kLayouts + "make_list_variants.py", out, QStringLiteral("--names"), wanted.fileName()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 2);
    const QJsonObject xls = manifest.at(1).toObject();
    QCOMPARE(xls.value(QStringLiteral("writer")).toString(), QStringLiteral("xlwt"));
    const QString file = QDir(out).filePath(xls.value(QStringLiteral("files")).toArray().first().toString());
    QCOMPARE(Head(file, 8), kCompoundFile);
    QCOMPARE(xls.value(QStringLiteral("truth")), manifest.at(0).toObject().value(QStringLiteral("truth")));
    // The .xls holds the workbook's cells: the sheet's 行类型 and its first goods line's amount.
    const Run cells = Execute({QStringLiteral("-c"), QStringLiteral(
        "import sys, xlrd, openpyxl\n"
        "x = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "w = openpyxl.load_workbook(sys.argv[2]).worksheets[0]\n"
        "def value(v):\n"
        "    return '' if v is None else v\n"
        "print(x.nrows == w.max_row and all(x.cell_value(r, c) == value(w.cell(r + 1, c + 1).value)\n"
        "      for r in range(x.nrows) for c in range(x.ncols)))"),
        file, QDir(out).filePath(manifest.at(0).toObject().value(QStringLiteral("files")).toArray().first().toString())});
    QVERIFY2(cells.exitCode == 0, qPrintable(cells.err));
    QCOMPARE(cells.out.trimmed(), QStringLiteral("True"));
}

// The OCR-like variants: a digit of an income line's amount read as a
// letter is refused naming the line and the letter (the closure page may
// read the balance sheet); a glyph of a group's total read as its
// look-alike reads right under the name printed.
// The income statement set beside a balance sheet that hides rows: the
// rows stay hidden, and none of the income statement's lines is on them
// (a print would leave those lines out that its truth holds).
void ReadingsInputsTest::BesideStatementShowsItsLines()
{
    QTemporaryDir folder;
    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    wanted.write("beside/hidden-rows/statements.openpyxl\n");
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("variants"));
    const Run made = Execute({kLayouts + "make_statement_variants.py", out, QStringLiteral("--names"), wanted.fileName()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 1);
    const QString file =
        QDir(out).filePath(manifest.first().toObject().value(QStringLiteral("files")).toArray().first().toString());
    // The hidden rows' cells, and those of them from the income statement's
    // title's column on.
    const Run cells = Execute({QStringLiteral("-c"), QStringLiteral(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "title = min(c.column for row in ws.iter_rows() for c in row if c.value == '利润表')\n"
        "hidden = [r for r, d in ws.row_dimensions.items() if d.hidden]\n"
        "held = [c for r in hidden for c in ws[r] if c.value not in (None, '')]\n"
        "print(len(held), len([c for c in held if c.column >= title]))"), file});
    QVERIFY2(cells.exitCode == 0, qPrintable(cells.err));
    const QStringList counts = cells.out.simplified().split(QLatin1Char(' '));
    QCOMPARE(counts.size(), 2);
    QVERIFY(counts.at(0).toInt() > 0);
    QCOMPARE(counts.at(1), QStringLiteral("0"));
}

void ReadingsInputsTest::OcrTruth()
{
    QTemporaryDir folder;
    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    wanted.write("ocr/forms-2019/amount-letter.openpyxl\nocr/forms-2019/subtotal-glyph.openpyxl\n");
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("variants"));
    const Run made = Execute({kLayouts + "make_statement_variants.py", out, QStringLiteral("--names"), wanted.fileName()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 2);
    for (const QJsonValue &value : manifest) {
        const QJsonObject entry = value.toObject();
        const QJsonObject truth = entry.value(QStringLiteral("truth")).toObject();
        const QString file = QDir(out).filePath(entry.value(QStringLiteral("files")).toArray().first().toString());
        // Every text of the workbook, to find what the truth names in it.
        const Run texts = Execute({QStringLiteral("-c"), QStringLiteral(
            "import sys, openpyxl\n"
            "book = openpyxl.load_workbook(sys.argv[1])\n"
            "print('\\n'.join(str(c.value) for ws in book for row in ws.iter_rows() for c in row if isinstance(c.value, str)))"),
            file});
        QVERIFY2(texts.exitCode == 0, qPrintable(texts.err));
        const QStringList cells = Lines(texts.out);
        if (entry.value(QStringLiteral("name")).toString().contains(QStringLiteral("amount-letter"))) {
            QVERIFY(truth.value(QStringLiteral("refuse")).toBool());
            QCOMPARE(truth.value(QStringLiteral("closurePage")).toString(), QStringLiteral("either"));
            const QJsonArray words = truth.value(QStringLiteral("refusalWords")).toArray();
            QCOMPARE(words.size(), 2);
            const QString letter = words.at(1).toString();
            QVERIFY(QStringLiteral("OlSB").contains(letter));
            // The line's amount is a text with the letter among its digits.
            const QRegularExpression amount(QStringLiteral("^[0-9][0-9,]*") + letter + QStringLiteral("|^[0-9][0-9,.]*")
                                            + letter + QStringLiteral("[0-9,.]*$"));
            QVERIFY(std::any_of(cells.begin(), cells.end(), [&](const QString &cell) { return amount.match(cell).hasMatch(); }));
            QVERIFY(std::any_of(cells.begin(), cells.end(), [&](const QString &cell) {
                return cell.contains(words.at(0).toString());
            }));
        } else {
            QVERIFY(!truth.contains(QStringLiteral("refuse")));
            QVERIFY(truth.value(QStringLiteral("balance")).toObject().contains(QStringLiteral("流动资产合讦")));
            QVERIFY(!truth.value(QStringLiteral("balance")).toObject().contains(QStringLiteral("流动资产合计")));
            QCOMPARE(truth.value(QStringLiteral("aliases")).toObject().value(QStringLiteral("流动资产合讦")).toString(),
                     QStringLiteral("流动资产合计"));
            QVERIFY(cells.contains(QStringLiteral("流动资产合讦")));
        }
    }
}

// A statement whose English names stand in a column of their own, the
// amounts beside them: the misread amount's refusal is held to name its
// row's Chinese words, as the import quotes a line, not the English.
void ReadingsInputsTest::OcrTruthBesideAnEnglishColumn()
{
    QTemporaryDir folder;
    const QString corpus = folder.filePath(QStringLiteral("corpus"));
    QVERIFY(QDir().mkpath(corpus));
    const Run book = Execute({QStringLiteral("-c"), QStringLiteral(
        "import json, os, sys, openpyxl\n"
        "book = openpyxl.Workbook()\n"
        "sheet = book.active\n"
        "rows = [['资产负债表'], ['项目', 'Items', '期末余额', '年初余额'],\n"
        "        ['货币资金', 'Cash and', 1865000.0, 1500000.0], ['资产总计', 'Total asse', 1865000.0, 1500000.0],\n"
        "        ['利润表'], ['项目', 'Items', '本期金额', '上期金额'],\n"
        "        ['一、营业收入', 'I. Revenue', 1865000.0, 1600000.0], ['减：营业成本', 'Less: Cost', 1200000.0, 1000000.0],\n"
        "        ['四、净利润', 'IV. Net pro', 665000.0, 600000.0]]\n"
        "for row in rows:\n"
        "    sheet.append(row)\n"
        "book.save(os.path.join(sys.argv[1], 'E01.xlsx'))\n"
        "truth = {'E01.xlsx': {'company': '甲乙有限公司', 'reportDate': '2024-12-31', 'unit': '元',\n"
        "         'balance': {'货币资金': [1865000.0, 1500000.0], '资产总计': [1865000.0, 1500000.0]},\n"
        "         'income': {'Revenue': [1865000.0, 1600000.0], 'CostOfRevenue': [1200000.0, 1000000.0],\n"
        "                    'NetProfit': [665000.0, 600000.0]}}}\n"
        "json.dump(truth, open(os.path.join(sys.argv[1], 'truth.json'), 'w', encoding='utf-8'), ensure_ascii=False)\n"),
        corpus});
    QVERIFY2(book.exitCode == 0, qPrintable(book.err));
    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    wanted.write("ocr/E01.xlsx/amount-letter.openpyxl\n");
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("variants"));
    const Run made = Execute({kLayouts + "make_statement_variants.py", out, QStringLiteral("--names"), wanted.fileName(),
                              QStringLiteral("--corpus"), corpus});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 1);
    const QJsonObject truth = manifest.at(0).toObject().value(QStringLiteral("truth")).toObject();
    QVERIFY(truth.value(QStringLiteral("refuse")).toBool());
    const QJsonArray words = truth.value(QStringLiteral("refusalWords")).toArray();
    QCOMPARE(words.size(), 2);
    QCOMPARE(words.at(0).toString(), QStringLiteral("营业收入"));
}

// A layout's OCR variants of the deal before the reports kind joined it are
// written still beside those of the deal now: the inputs whose faults the
// known list holds stay read.
void ReadingsInputsTest::OcrKeptDeal()
{
    const Run listed = Execute({kLayouts + "make_statement_variants.py", QStringLiteral("--list")});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.err));
    QSet<QString> names;
    for (const QString &line : Lines(listed.out))
        names.insert(QJsonDocument::fromJson(line.toUtf8()).object().value(QStringLiteral("name")).toString());
    for (const char *name : {"ocr/forms-2019-yuan/subtotal-glyph.openpyxl", "ocr/forms-2019-yuan/amount-letter.openpyxl",
                             "ocr/forms-2018-zero/subtotal-glyph.soffice", "ocr/unit-人民币/item-glyph.xlwt"})
        QVERIFY2(names.contains(QString::fromUtf8(name)), name);
}

// A balance sheet whose names have their English in a column of their own
// is written with group rows by every writer, whatever the deal gives its
// source; the deal's other variants stay as they were.
void ReadingsInputsTest::GroupRowsBesideAnEnglishColumn()
{
    const Run listed = Execute({kLayouts + "make_statement_variants.py", QStringLiteral("--list")});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.err));
    QSet<QString> names;
    for (const QString &line : Lines(listed.out))
        names.insert(QJsonDocument::fromJson(line.toUtf8()).object().value(QStringLiteral("name")).toString());
    for (const char *writer : {"openpyxl", "reportlab", "xlwt", "soffice"})
        QVERIFY2(names.contains(QStringLiteral("arrangements/bilingual-column/group-rows.") + writer), writer);
    QVERIFY(names.contains(QStringLiteral("arrangements/bilingual-column/watermark.reportlab")));
    QVERIFY(!names.contains(QStringLiteral("arrangements/bilingual-row/group-rows.openpyxl")));
}

// A slipped total's print is refused naming the difference its printed
// figure shows against the sum of its printed lines: the slip itself where
// the print's figures are exact, the slip and the total's own rounding
// where the print rounds (a whole-yuan print whose total was 1 off its
// rounded lines before the slip).
void ReadingsInputsTest::SlipDifference_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("difference");
    QTest::newRow("a print in yuan with cents") << "slips/forms-2019/资产合计.reportlab" << "1,000.00";
    QTest::newRow("whole yuan, the total rounded up")
        << "slips/forms-2006-yuan/负债和所有者权益(或股东权益)合计.reportlab" << "1,001";
    QTest::newRow("whole yuan, the total rounded down") << "slips/forms-group-2018-yuan/资产合计.reportlab" << "999";
}

void ReadingsInputsTest::SlipDifference()
{
    QFETCH(QString, name);
    QFETCH(QString, difference);
    QTemporaryDir folder;
    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    wanted.write(name.toUtf8() + "\n");
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("variants"));
    const Run made = Execute({kLayouts + "make_statement_variants.py", out, QStringLiteral("--names"), wanted.fileName()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 1);
    const QJsonObject truth = manifest.at(0).toObject().value(QStringLiteral("truth")).toObject();
    QVERIFY(truth.value(QStringLiteral("refuse")).toBool());
    const QJsonArray words = truth.value(QStringLiteral("refusalWords")).toArray();
    QVERIFY(!words.isEmpty());
    QCOMPARE(words.last().toString(), difference);
}

// An ERP's export printing every expense negative: each expense's figure,
// a group's 营业总成本 and its lines and an expense's parts (利息费用), is
// printed negative, each total the plain sum of its lines as printed; the
// truth keeps the expenses' figures and lets the read notes say the
// convention.
void ReadingsInputsTest::ExpensesPrintedNegative()
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("variants"));
    // The group form's own layout written by its workbook maker, as the
    // statement variants' writer writes a variant, with its manifest.
    const Run made = Execute({QStringLiteral("-c"), QStringLiteral(
        "import json, os, sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import make_statement_variants as writer, variant_conventions, variant_sources\n"
        "source = next(s for s in variant_sources.layout_sources() if s.name == 'layouts/forms-group-2019')\n"
        "label, kind, make = variant_conventions.conventions_makers(source)[0]\n"
        "os.makedirs(sys.argv[2])\n"
        "sheets, truth = make()\n"
        "name = writer.write_variant(sys.argv[2], 'expenses', kind, sheets, sys.argv[2])\n"
        "json.dump([{'name': label, 'files': [name], 'truth': truth}],\n"
        "          open(os.path.join(sys.argv[2], 'manifest.json'), 'w', encoding='utf-8'), ensure_ascii=False)\n"),
        kLayouts, out});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 1);
    const QJsonObject truth = manifest.at(0).toObject().value(QStringLiteral("truth")).toObject();
    QVERIFY(truth.value(QStringLiteral("readNotedWords")).toArray().contains(QStringLiteral("费用按负数列示")));
    const QString file =
        QDir(out).filePath(manifest.at(0).toObject().value(QStringLiteral("files")).toArray().first().toString());
    // name: the line's first figure, and the sums the totals print against
    // their lines' plain sums, as the sheet holds them.
    const Run cells = Execute({QStringLiteral("-c"), QStringLiteral(
        "import sys, openpyxl\n"
        "rows = [r for ws in openpyxl.load_workbook(sys.argv[1]).worksheets for r in ws.iter_rows(values_only=True)]\n"
        "lines = [(str(r[0]), next((v for v in r[1:] if isinstance(v, (int, float))), None)) for r in rows if r and r[0]]\n"
        "start = next(n for n, (name, _) in enumerate(lines) if '营业总收入' in name)\n"
        "end = next(n for n, (name, _) in enumerate(lines) if '营业利润' in name)\n"
        "for name, value in lines[start:end + 1]:\n"
        "    print('%s\\t%s' % (name, value))\n"), file});
    QVERIFY2(cells.exitCode == 0, qPrintable(cells.err));
    QHash<QString, double> figure;
    for (const QString &line : Lines(cells.out))
        figure.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1).toDouble());
    const QJsonObject income = truth.value(QStringLiteral("income")).toObject();
    const double cost = income.value(QStringLiteral("CostOfRevenue")).toArray().first().toDouble();
    QVERIFY(cost > 0.0);
    QCOMPARE(figure.value(QStringLiteral("其中：营业成本")), -cost);
    QVERIFY(figure.value(QStringLiteral("二、营业总成本")) < 0.0);
    QVERIFY(figure.value(QStringLiteral("其中：利息费用")) < 0.0);
    QVERIFY(figure.value(QStringLiteral("利息收入")) > 0.0);
    QVERIFY(figure.value(QStringLiteral("一、营业总收入")) > 0.0);
}

// The forms' figures in a unit kept exact: every line rounded to the unit,
// each total its printed lines' exact sum, the two sides equal, 净利润 its
// parts' sum; one total a unit of its last place off is the truth's break.
void ReadingsInputsTest::ExactUnitPrints_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("slipped");
    QTest::addColumn<QString>("difference");
    QTest::newRow("万元") << "wanyuan" << 2 << "income.reportlab" << "0.01";
    QTest::newRow("千元") << "thousands" << 2 << "income.reportlab" << "0.01";
    QTest::newRow("whole 元") << "yuan" << 0 << "income.reportlab" << "1";
}

void ReadingsInputsTest::ExactUnitPrints()
{
    QFETCH(QString, unit);
    QFETCH(int, places);
    QFETCH(QString, slipped);
    QFETCH(QString, difference);
    QTemporaryDir folder;
    QFile wanted(folder.filePath(QStringLiteral("names.txt")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    const QString exact = QStringLiteral("slips/forms-2019/exact-%1.openpyxl").arg(unit);
    const QString slip = QStringLiteral("slips/forms-2019/exact-%1.%2").arg(unit, slipped);
    wanted.write(exact.toUtf8() + "\n" + slip.toUtf8() + "\n");
    wanted.close();
    const QString out = folder.filePath(QStringLiteral("variants"));
    const Run made = Execute({kLayouts + "make_statement_variants.py", out, QStringLiteral("--names"), wanted.fileName()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    const QJsonArray manifest = Manifest(out);
    QCOMPARE(manifest.size(), 2);
    for (const QJsonValue &entry : manifest) {
        const QJsonObject truth = entry.toObject().value(QStringLiteral("truth")).toObject();
        if (entry.toObject().value(QStringLiteral("name")).toString() == slip) {
            QVERIFY(truth.value(QStringLiteral("refuse")).toBool());
            QCOMPARE(truth.value(QStringLiteral("refusalWords")).toArray().last().toString(), difference);
            continue;
        }
        QVERIFY(!truth.contains(QStringLiteral("noted")));
        const QString file =
            QDir(out).filePath(entry.toObject().value(QStringLiteral("files")).toArray().first().toString());
        // Each sum as the sheet holds it: what it is off, in its unit's last place.
        const Run sums = Execute({QStringLiteral("-c"), QStringLiteral(
            "import sys, openpyxl\n"
            "places = int(sys.argv[2])\n"
            "rows = [r for ws in openpyxl.load_workbook(sys.argv[1]).worksheets for r in ws.iter_rows(values_only=True)]\n"
            "figures = {}\n"
            "for r in rows:\n"
            "    cells = list(r)\n"
            "    for n, cell in enumerate(cells):\n"
            "        if isinstance(cell, str) and cell.strip():\n"
            "            amount = next((v for v in cells[n + 1:n + 4] if isinstance(v, (int, float))), None)\n"
            "            if amount is not None:\n"
            "                figures.setdefault(''.join(cell.split()), amount)\n"
            "def line(words):\n"
            "    return next(v for k, v in figures.items() if all(w in k for w in words.split()))\n"
            "ok = all(round(v, places) == v for v in figures.values())\n"
            "print('rounded' if ok else 'unrounded')\n"
            "print(float(round(line('流动资产合计') + line('非流动资产合计') - line('资产总计'), 6)))\n"
            "print(float(round(line('资产总计') - line('负债和所有者权益 总计'), 6)))\n"
            "print(float(round(line('持续经营净利润') + line('终止经营净利润') - line('净利润 四、'), 6)))\n"), file,
            QString::number(places)});
        QVERIFY2(sums.exitCode == 0, qPrintable(sums.err));
        QCOMPARE(Lines(sums.out), QStringList({QStringLiteral("rounded"), QStringLiteral("0.0"),
                                               QStringLiteral("0.0"), QStringLiteral("0.0")}));
    }
}

QTEST_GUILESS_MAIN(ReadingsInputsTest)
#include "readings_inputs_test.moc"
