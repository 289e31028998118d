#include "reports/orchestration/native_tax_presentation.h"

#include "reports/orchestration/report_routes.h"
#include "reports/orchestration/vavorari_report_generation.h"
#include "tests/reports/pptx/package_reader.h"
#include "tests/support/outside_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// The angle brackets in the company name are deliberate: slide text is XML, so the name survives
// to the cover only if it is escaped. The balance sheet balances in both columns, 4e6 = 1e6 + 3e6
// and 4.4e6 = 1.1e6 + 3.3e6.
FinancialStatementSet Statements()
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("测试<贸易>有限公司");
    set.unit = QStringLiteral("元");
    set.reportDate = QDate(2024, 12, 31);
    for (const auto &entry :
         QList<QPair<QString, QPair<double, double>>> {{QStringLiteral("货币资金"), {1e6, 1.3e6}},
                                                       {QStringLiteral("资产总计"), {4e6, 4.4e6}},
                                                       {QStringLiteral("负债合计"), {1e6, 1.1e6}},
                                                       {QStringLiteral("所有者权益(或股东权益)合计"), {3e6, 3.3e6}}}) {
        StatementItem item;
        item.name = entry.first;
        item.opening = entry.second.first;
        item.closing = entry.second.second;
        set.items << item;
    }
    set.figures.Line(IncomeLine::Revenue) = IncomeLineAmounts {5e6, 4e6};
    return set;
}

// Runs the Python script that writes the template deck to path. The exit code is looked at only
// after the wait has succeeded; a failed wait and a non-zero exit both give false.
bool MakeDeck(const QString &path)
{
    QProcess process;
    process.start(PackageReader::Python(),
                  {QStringLiteral(QRX_SOURCE_ROOT "/tests/reports/pptx/make_template_deck.py"), path});
    return WaitForOutsideProgram(process) && process.exitCode() == 0;
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stand-ins for the deck builders of the native presentation family: each
// records its call, and some address the test deck (cover texts, the table
// with an overflow slide, a picture, the last slide dropped), so the route's
// staging and application are seen on a real template.
struct Builders {
    // One entry per builder call, in call order, with the arguments of interest appended as
    // numbers.
    QStringList calls;
    QString failing;   // this builder fails with "分项失败"

    // Overwrites the table's entries with lambdas that hold this object's address, so the object
    // must live as long as the table may be called. A test that wants its own version of one
    // builder has to assign it after Install(), or it is replaced here.
    void Install()
    {
        NativeTaxDeckBuilders &table = NativeTaxDeckBuilderTable();
        table.BuildNativeScoreSummary = [this](const TaxRiskScore &, NativeTemplateEdits &, QString &error) {
            return Step(QStringLiteral("score"), error);
        };
        // This signature has no error parameter, so the title page cannot stop the build. The two
        // flags are recorded as digits: tax on and hide off reads "title 1 0".
        table.BuildNativeTitlePage = [this](const FinancialStatementSet &set, bool tax, bool hide,
                                            NativeTemplateEdits &deck) {
            calls << QStringLiteral("title %1 %2").arg(tax).arg(hide);
            NativeTextReplacement cover;
            cover.strict = true;
            cover.replacements.insert(QStringLiteral("{{company}}"), {set.companyName, 0});
            cover.replacements.insert(QStringLiteral("{{period}}"),
                                      {QStringLiteral("%1年").arg(set.reportDate.year()), 0});
            deck.texts << cover;
        };
        // Parallel to the members list below: position i names the builder at position i. A new
        // section needs an entry at the same place in both lists, or calls are recorded under the
        // wrong name.
        const QStringList sections {"burden", "accounts", "revenue", "equity", "assets", "payable", "profit"};
        // Pointers into the table itself, so assigning through them in the loop installs the
        // builder; a list of values would only change copies.
        QList<NativeTaxDeckBuilders::Section *> members {
            &table.BuildTaxBurdenPages,    &table.BuildCurrentAccountsPages, &table.BuildRevenueCostExpensePages,
            &table.BuildOwnersEquityPages, &table.BuildAssetRiskPages,       &table.BuildTaxesPayablePages,
            &table.BuildProfitGainsPages};
        for (int i = 0; i < members.size(); ++i) {
            // Captured by value in the lambda, because this variable is gone by the time the
            // builder is called.
            const QString name = sections.at(i);
            *members.at(i) = [this, name](const FinancialStatementSet &, const NativePresentationOptions &options,
                                          NativeTemplateEdits &deck, QString &error) {
                // With Options(7) the accounts builder records "accounts 3 1 2 7". The region
                // index is not part of the record.
                calls << name
                        + QStringLiteral(" %1 %2 %3 %4")
                              .arg(options.industryIndex)
                              .arg(options.taxpayerTypeIndex)
                              .arg(options.enterpriseSizeIndex)
                              .arg(options.styleIndex);
                if (name == QLatin1String("accounts"))
                    AddAccounts(deck);
                // Pages count from zero, so 4 is the last of the five template slides.
                if (name == QLatin1String("profit"))
                    deck.deletedPages << 4;
                // The call is already recorded, so Step gets an empty call and only the name to
                // compare. It comes after the edits above, which means a failing section has
                // already changed the deck it was handed.
                return Step(QString(), error, name);
            };
        }
        table.BuildTaxHealthPictures = [this](const TaxRiskScore &, int style, NativeTemplateEdits &deck,
                                              QString &error) {
            calls << QStringLiteral("health %1").arg(style);
            NativePicture gauge;
            gauge.page = 2;
            gauge.name = QStringLiteral("fs.png");
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::blue);
            // The buffer writes straight into gauge.png, so the image has to be saved before gauge
            // is appended to the deck, which takes a copy.
            QBuffer buffer(&gauge.png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            // In EMU, with 914400 to the inch: one inch from the left and the top, 2 by 1.5 inches
            // in size. That is the 4:3 shape of the 64 by 48 image, so it is not stretched.
            gauge.x = gauge.y = 914400;
            gauge.cx = 1828800;
            gauge.cy = 1371600;
            deck.pictures << gauge;
            return Step(QString(), error, QStringLiteral("health"));
        };
        // The two table fillers record the page they are given and leave the edits alone. Like the
        // title page, they have no way to report an error.
        table.FillNativeSummaryTable = [this](const FinancialStatementSet &, int page, int, NativeTemplateEdits &) {
            calls << QStringLiteral("summary %1").arg(page);
        };
        table.FillNativeBalanceSheetTable = [this](const FinancialStatementSet &, int page, int,
                                                   NativeTemplateEdits &) {
            calls << QStringLiteral("balance %1").arg(page);
        };
    }

    // Records the call unless it is empty, then decides whether this builder is the failing one.
    // The score builder is matched by its call text, the others by name because their call text
    // carries option numbers. With failing left empty nothing matches and every builder succeeds.
    // The error is written only on failure.
    bool Step(const QString &call, QString &error, const QString &name = QString())
    {
        if (!call.isEmpty())
            calls << call;
        if ((name.isEmpty() ? call : name) != failing)
            return true;
        error = QStringLiteral("分项失败");
        return false;
    }

    // Fills the table on page 1 with six rows and puts a seventh on an overflow slide. Row i holds
    // i and 2 * i, so row 7 reads 7 and 14.
    static void AddAccounts(NativeTemplateEdits &deck)
    {
        NativeTableFill fill;
        fill.page = 1;
        fill.templateRow = 1;
        fill.trimRows = true;
        for (int i = 1; i <= 6; ++i)
            fill.rows << QStringList {QStringLiteral("往来%1").arg(i), QString::number(i), QString::number(i * 2)};
        deck.tableFills << fill;
        // Takes page 1 as its source and gets its own title and row. In the finished deck this
        // added slide makes up for the one the profit section deletes.
        NativeContinuationPage more;
        more.sourcePage = 1;
        more.anchorPage = 1;
        more.replacements.insert(QStringLiteral("{{table_title}}"), {QStringLiteral("往来款项（续）"), 0});
        // Copied from the first fill to keep the same page, template row and trimming; only the
        // rows are replaced.
        NativeTableFill rest = fill;
        rest.rows = {QStringList {QStringLiteral("往来7"), QStringLiteral("7"), QStringLiteral("14")}};
        more.tableFills << rest;
        deck.continuations << more;
    }
};

// Industry, taxpayer type and size get different values, so two indexes passed in the wrong order
// show up in the recorded calls.
NativePresentationOptions Options(int style)
{
    NativePresentationOptions options;
    options.industryIndex = 3;
    options.taxpayerTypeIndex = 1;
    options.enterpriseSizeIndex = 2;
    options.regionIndex = 0;
    options.styleIndex = style;
    return options;
}

// Returns the number of pages, or -1 with the reason in error. On success error is reused for the
// cover's text, which is empty if there are no pages, so callers must check the count before
// reading it as a message.
int ImpressPageCount(const QString &pptx, const QString &workDir, QString *error)
{
    QStringList pages;
    if (!PackageReader::ImpressPageTexts(pptx, workDir, &pages, error))
        return -1;
    *error = pages.value(0);   // the cover's text
    return pages.size();
}

}   // namespace

// Tests work on copies of the one generated deck, so its bytes can serve as the reference for what
// was staged.
class NativeTaxPresentationTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. If a check fails here, Qt Test does not go on to the test
    // functions.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_deck = m_dir.filePath(QStringLiteral("deck.pptx"));
        QVERIFY(MakeDeck(m_deck));
    }
    // Runs after every test function and every data row. By then a test's local Builders object is
    // destroyed, and the lambdas left in the table would point at it. FailsWithoutTheBuilders also
    // relies on finding the table empty.
    void cleanup()
    {
        NativeTaxDeckBuilderTable() = NativeTaxDeckBuilders();
        ReportRouteTable() = ReportRoutes();
    }

    // The prefix follows the tax flag and the rest of the name follows the style. Styles 11 and 5
    // have no native template and give an empty name.
    void NamesTemplates_data()
    {
        QTest::addColumn<bool>("tax");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("tax commercial") << true << 6 << "sw_commercial.pptx";
        QTest::newRow("tax dark") << true << 7 << "sw_dark.pptx";
        QTest::newRow("tax white") << true << 10 << "sw_white.pptx";
        QTest::newRow("financial red") << false << 8 << "cw_red.pptx";
        QTest::newRow("financial green") << false << 9 << "cw_green.pptx";
        QTest::newRow("color") << true << 11 << "";
        QTest::newRow("random html theme") << true << 5 << "";
    }
    void NamesTemplates()
    {
        QFETCH(bool, tax);
        QFETCH(int, style);
        QFETCH(QString, name);
        QCOMPARE(NativeTemplateFileName(tax, style), name);
    }

    void BuildsTheDeckInOrder()
    {
        Builders builders;
        builders.Install();
        const FinancialStatementSet statements = Statements();
        NativeTemplateEdits edits;
        // Starts with stale text, so the check below proves that a successful build clears the
        // error.
        QString error = QStringLiteral("old");
        QVERIFY2(BuildNativeTaxDeck(statements, TaxRiskScore(), Options(7), edits, error), qPrintable(error));
        QVERIFY(error.isEmpty());
        // The options reach every section unchanged, and the two table fillers come last, after
        // the pictures.
        QCOMPARE(builders.calls,
                 (QStringList {"score", "title 1 0", "burden 3 1 2 7", "accounts 3 1 2 7", "revenue 3 1 2 7",
                               "equity 3 1 2 7", "assets 3 1 2 7", "payable 3 1 2 7", "profit 3 1 2 7", "health 7",
                               "summary 104", "balance 105"}));
        QCOMPARE(edits.texts.size(), 1);
        QCOMPARE(edits.texts.first().replacements.value(QStringLiteral("{{company}}")).text, statements.companyName);
        QCOMPARE(edits.continuations.size(), 1);
        QCOMPARE(edits.pictures.size(), 1);
        QCOMPARE(edits.deletedPages, QVector<int> {4});
    }

    // Column labels that are missing or say too little must be replaced before any section builder
    // sees the statements.
    void UnnamedColumnsReachTheBuildersNamed()
    {
        Builders builders;
        builders.Install();
        QStringList labels;
        NativeTaxDeckBuilderTable().BuildTaxBurdenPages =
            [&labels](const FinancialStatementSet &set, const NativePresentationOptions &, NativeTemplateEdits &,
                      QString &) {
                labels << set.openingLabel << set.closingLabel << set.figures.currentLabel
                       << set.figures.comparisonLabel;
                return true;
            };
        FinancialStatementSet statements = Statements();
        statements.openingLabel.clear();
        // Not empty, but it does not say which balance is meant, so it is replaced like a missing
        // label.
        statements.closingLabel = QStringLiteral("金额");
        statements.figures.currentLabel.clear();
        // Whitespace counts as no label. The cumulative flag set next selects 本年累计金额 as the
        // replacement.
        statements.figures.comparisonLabel = QStringLiteral(" ");
        statements.figures.comparisonCumulative = true;
        NativeTemplateEdits edits;
        QString error;
        QVERIFY2(BuildNativeTaxDeck(statements, TaxRiskScore(), Options(7), edits, error), qPrintable(error));
        QCOMPARE(labels, (QStringList {QStringLiteral("期初余额"), QStringLiteral("期末余额"), QStringLiteral("本期金额"),
                                       QStringLiteral("本年累计金额")}));
    }

    // Failures at the start, in the middle and near the end of the chain. The last number in a
    // recorded call is the style, 6 here; the score builder is given no options, so its entry has
    // none.
    void StopsAtTheFirstFailingBuilder_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("lastCall");
        QTest::newRow("score summary") << "score"
                                       << "score";
        QTest::newRow("fourth section") << "equity"
                                        << "equity 3 1 2 6";
        QTest::newRow("health pictures") << "health"
                                         << "health 6";
    }
    void StopsAtTheFirstFailingBuilder()
    {
        QFETCH(QString, failing);
        QFETCH(QString, lastCall);
        Builders builders;
        builders.failing = failing;
        builders.Install();
        NativeTemplateEdits edits;
        edits.deletedPages << 9;   // the caller's edits stay as they were
        QString error;
        QVERIFY(!BuildNativeTaxDeck(Statements(), TaxRiskScore(), Options(6), edits, error));
        QCOMPARE(error, QStringLiteral("分项失败"));
        // Nothing may be called after the failing builder, so its own entry is the last one.
        QCOMPARE(builders.calls.last(), lastCall);
        // By the time the health pictures fail, the profit section has already asked for page 4 to
        // be deleted. Finding only 9 here shows that a failed build does not pass partial edits on
        // to the caller.
        QCOMPARE(edits.deletedPages, QVector<int> {9});
        QVERIFY(edits.texts.isEmpty());
    }

    void RefusesStylesWithoutTemplates_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("5") << 5;
        QTest::newRow("11") << 11;
    }
    // The style is checked before any builder is called, which is why the list of calls stays
    // empty.
    void RefusesStylesWithoutTemplates()
    {
        QFETCH(int, style);
        Builders builders;
        builders.Install();
        NativeTemplateEdits edits;
        QString error;
        QVERIFY(!BuildNativeTaxDeck(Statements(), TaxRiskScore(), Options(style), edits, error));
        QCOMPARE(error, QStringLiteral("原生税务报告候选仅支持五套固定模板"));
        QVERIFY(builders.calls.isEmpty());
    }

    void BuildsOneDeckAtATime()
    {
        std::atomic_bool busy {false};
        std::atomic_bool overlapped {false};
        std::atomic_int built {0};
        Builders builders;
        builders.Install();
        NativeTaxDeckBuilderTable().BuildTaxBurdenPages =
            [&](const FinancialStatementSet &, const NativePresentationOptions &, NativeTemplateEdits &, QString &) {
                // exchange sets the flag and returns its former value in one step. True means the
                // other thread is still inside this builder.
                if (busy.exchange(true))
                    overlapped = true;
                QThread::msleep(20);   // gives the other thread its chance to enter
                busy = false;
                return true;
            };
        // Only counts successes; the checks are left to the main thread, where a failing one can
        // return from the test function.
        auto build = [&] {
            for (int i = 0; i < 5; ++i) {
                NativeTemplateEdits edits;
                QString error;
                if (BuildNativeTaxDeck(Statements(), TaxRiskScore(), Options(8), edits, error))
                    ++built;
            }
        };
        std::thread first(build);
        std::thread second(build);
        // Both threads use this function's locals by reference, so they must finish before
        // anything is checked: a failed check returns and destroys those locals.
        first.join();
        second.join();
        // Two threads with five builds each, all of which must succeed.
        QCOMPARE(built.load(), 10);
        QVERIFY(!overlapped);
    }

    void FailsWithoutTheBuilders()
    {
        NativeTemplateEdits edits;
        QString error;
        QVERIFY(!BuildNativeTaxDeck(Statements(), TaxRiskScore(), Options(6), edits, error));
        QCOMPARE(error, QStringLiteral("原生税务报告组件未安装"));
    }

    // The template is copied into a resources folder next to the output. Three runs cover no copy
    // yet, an identical copy and a differing one.
    void StagesTheTemplateBesideTheReport()
    {
        QTemporaryDir templates;
        QTemporaryDir report;
        // The copy must carry the name that the tax flag and style 7 lead to, or the template is
        // not found.
        QVERIFY(QFile::copy(m_deck, templates.filePath(QStringLiteral("sw_dark.pptx"))));
        const QString output = report.filePath(QStringLiteral("税务风险评估报告.pptx"));
        QString error;
        QVERIFY2(WriteNativePresentation(templates.path(), output, true, 7, NativeTemplateEdits(), error),
                 qPrintable(error));
        const QString staged = report.filePath(QStringLiteral("resources/sw_dark.pptx"));
        QCOMPARE(ReadAll(staged), ReadAll(m_deck));
        QVERIFY(QFile::exists(output));
        // An identical copy is used again.
        QVERIFY(QFile::remove(output));
        QVERIFY2(WriteNativePresentation(templates.path(), output, true, 7, NativeTemplateEdits(), error),
                 qPrintable(error));
        QVERIFY(QFile::exists(output));
        // One byte different is refused.
        QFile copy(staged);
        QVERIFY(copy.open(QIODevice::Append));
        copy.write("x");
        // Closing writes the buffered byte to disk, so the next run sees the longer file.
        copy.close();
        QVERIFY(!WriteNativePresentation(templates.path(), output, true, 7, NativeTemplateEdits(), error));
        QCOMPARE(error, QStringLiteral("报告资源目录中存在不同版本的模板：sw_dark.pptx"));
    }

    // In outputName, "link" stands for a link to the template and "@" for the template's own path;
    // other values are plain file names in the report folder.
    void RefusesStaging_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("present");   // template file written into the folder ("!" = empty)
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("expected");   // %1 = template folder
        // Style 8 with the tax flag set looks for sw_red.pptx, while the same style without it is
        // cw_red.pptx in NamesTemplates.
        QTest::newRow("missing template") << 8 << ""
                                          << "out.pptx"
                                          << "无法读取 PPT 模板：%1/sw_red.pptx";
        QTest::newRow("empty template") << 8 << "!sw_red.pptx"
                                        << "out.pptx"
                                        << "PPT 模板读取失败";
        QTest::newRow("color") << 11 << ""
                               << "out.pptx"
                               << "PPT 仅支持商业、暗黑、红色、绿色、白色模板";
        // The output path differs from the template's, but writing through the link would replace
        // the template, so comparing path names alone is not enough.
        QTest::newRow("output links to the template") << 10 << "sw_white.pptx"
                                                      << "link"
                                                      << "报告输出不能覆盖模板资源";
        QTest::newRow("template in its place") << 10 << "sw_white.pptx"
                                               << "@"
                                               << "报告输出不能覆盖模板资源";
    }
    void RefusesStaging()
    {
        QFETCH(int, style);
        QFETCH(QString, present);
        QFETCH(QString, outputName);
        QFETCH(QString, expected);
        QTemporaryDir templates;
        QTemporaryDir report;
        // The leading "!" is cut off to get the file name, and opening it for writing creates it
        // with no content.
        if (present.startsWith(QLatin1Char('!'))) {
            QFile empty(templates.filePath(present.mid(1)));
            QVERIFY(empty.open(QIODevice::WriteOnly));
        } else if (!present.isEmpty()) {
            QVERIFY(QFile::copy(m_deck, templates.filePath(present)));
        }
        QString output = outputName == QLatin1String("@") ? templates.filePath(present) : report.filePath(outputName);
        if (outputName == QLatin1String("link"))
            QVERIFY(QFile::link(templates.filePath(present), output));
        QString error;
        QVERIFY(!WriteNativePresentation(templates.path(), output, true, style, NativeTemplateEdits(), error));
        // arg() is called only when the text has a %1, since Qt prints a warning when there is no
        // marker to replace.
        QCOMPARE(error, expected.contains(QLatin1String("%1")) ? expected.arg(templates.path()) : expected);
        // A refused run must leave the template as it was, which matters most where the output is
        // the template itself or a link to it.
        if (!present.isEmpty() && !present.startsWith(QLatin1Char('!')))
            QCOMPARE(ReadAll(templates.filePath(present)), ReadAll(m_deck));
    }

    void TaxPresentationOnTheNativeTemplate()
    {
        // Removed however the test ends: the tests sharing its lock expect no
        // templates there.
        struct ProgramTemplates {
            QString folder =
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/ppt"));
            QString installed = QDir(folder).filePath(QStringLiteral("sw_white.pptx"));
            // A failed QVERIFY returns from the test at once, so the removal belongs in a
            // destructor. rmpath takes away only folders that are empty, so other resources beside
            // the program stay.
            ~ProgramTemplates()
            {
                QFile::remove(installed);
                QDir(QCoreApplication::applicationDirPath()).rmpath(QStringLiteral("resources/ppt"));
            }
        } templates;
        QVERIFY(QDir().mkpath(templates.folder));
        // QFile::copy does not overwrite, so a template left by an interrupted run would make the
        // copy fail. The result is ignored because the file is normally absent.
        QFile::remove(templates.installed);
        QVERIFY(QFile::copy(m_deck, templates.installed));
        Builders builders;
        builders.Install();

        QTemporaryDir root;
        QString folder;
        QString error;
        const bool ok =
            GenerateVavorariReports(Statements(), FinancialRuleResults(), TaxRiskScore(),
                                    QStringLiteral("分析参数：其他行业"), folder, error, root.path(), 9, 5, 5, 1, 2, 0,
                                    QString(), QStringLiteral("white"), ReportSelection {false, true, false, true});
        QVERIFY2(ok, qPrintable(error));
        // Entry 2 is the first section, after the score and the title. Its numbers are industry 9,
        // taxpayer type 1, size 2 and style 10, the style that belongs to sw_white.pptx.
        QCOMPARE(builders.calls.at(2), QStringLiteral("burden 9 1 2 10"));
        const QString pptx = QDir(folder).filePath(QStringLiteral("税务风险评估报告.pptx"));
        QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("resources/sw_white.pptx"))), ReadAll(m_deck));
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.png")}).isEmpty());   // no generic chart pictures

        QTemporaryDir work;
        const int pages = ImpressPageCount(pptx, work.path(), &error);
        QVERIFY2(pages >= 0, qPrintable(error));
        QCOMPARE(pages, 5);   // five template slides, one dropped, one overflow slide added
        // After a successful count error holds the cover's text. The angle brackets in the name
        // have to come back unchanged.
        QVERIFY2(error.contains(QStringLiteral("测试<贸易>有限公司")), qPrintable(error));

        // Without the deck builders the route fails and leaves no folder.
        NativeTaxDeckBuilderTable() = NativeTaxDeckBuilders();
        QVERIFY(!GenerateVavorariReports(Statements(), FinancialRuleResults(), TaxRiskScore(), QString(), folder, error,
                                         root.path(), 9, 5, 5, 1, 2, 0, QString(), QStringLiteral("white"),
                                         ReportSelection {false, true, true, true}));
        QCOMPARE(error, QStringLiteral("原生税务报告组件未安装"));
        // The one folder left is from the first, successful run; the failed run must not add a
        // second.
        QCOMPARE(QDir(QDir(root.path()).filePath(QStringLiteral("财税分析报告")))
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 1);
    }

private:
    // Deletes its folder, and the generated deck in it, when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_deck;
};

// Creates an application object, which applicationDirPath() needs to find the program's folder.
QTEST_MAIN(NativeTaxPresentationTest)
#include "native_tax_presentation_test.moc"
