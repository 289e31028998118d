/*
 * Drives a ReadingView around a QTextBrowser through its named buttons and fields, and checks the
 * stored zoom, text search, change of document, side margins and narrow layout. initTestCase
 * points QSettings at a temporary folder, and init removes the stored zoom before each test, so a
 * percentage saved by one test does not reach the next. Controls are found by object name, which
 * ties the tests to the names the view gives them.
 */
#include "widgets/reading_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

namespace {

// The Chinese search term occurs exactly twice, in the first and the last paragraph; the wrapping
// tests count on that. The &nbsp; and the neighbouring paragraphs "end of one" and "start of two"
// serve FindRules.
const char kHtml[] =
    "<h2><a name=\"first\"></a>第一节</h2><p>应纳税额 1,234.50 元，Tax due.</p>"
    "<p>second&nbsp;line here</p><p>end of one</p><p>start of two</p>"
    "<p>应纳税额再次出现</p>";

QToolButton *Control(ReadingView &view, const char *name)
{
    // Null for an unknown name, and callers use the result at once, so the name has to match the
    // view's.
    return view.findChild<QToolButton *>(QString::fromLatin1(name));
}

QLabel *Status(ReadingView &view)
{
    return view.findChild<QLabel *>(QStringLiteral("readingMatchStatus"));
}

} // namespace

class ReadingViewTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void StoredZoomIsClamped_data();
    void StoredZoomIsClamped();
    void ZoomSteps();
    void FindsAndWraps();
    void ReturnKeys();
    void FindRules_data();
    void FindRules();
    void SameDocumentKeepsState();
    void SideMargins_data();
    void SideMargins();
    void PixelFragmentsZoomInPoints();
    void NarrowViewMovesToolsDown();

private:
    // The folder goes when the test object is destroyed, and the settings with it.
    QTemporaryDir m_settings;
};

void ReadingViewTest::initTestCase()
{
    // QSettings() without arguments finds its file from the organisation, the application and the
    // default format, so all of this has to be set before the first one is built.
    QCoreApplication::setOrganizationName(QStringLiteral("ReadingViewTest"));
    QCoreApplication::setApplicationName(QStringLiteral("reading"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void ReadingViewTest::init()
{
    // Runs before every data row as well, so the "missing" row really finds no value.
    QSettings().remove(QStringLiteral("reading/zoomPercent"));
}

void ReadingViewTest::StoredZoomIsClamped_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("zoom");
    QTest::newRow("missing") << QVariant() << 100;
    QTest::newRow("50") << QVariant(50) << 80;
    QTest::newRow("250") << QVariant(250) << 200;
    // Text that is no number reads as 0 and is raised to the lower limit of 80; it does not fall
    // back to the 100 used for a missing value.
    QTest::newRow("not a number") << QVariant(QStringLiteral("big")) << 80;
    // Inside the limits a value is kept as it is, not rounded to a step of ten.
    QTest::newRow("85") << QVariant(85) << 85;
}

void ReadingViewTest::StoredZoomIsClamped()
{
    QFETCH(QVariant, stored);
    QFETCH(int, zoom);
    // An invalid QVariant stands for a missing key, so nothing is written for it.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("reading/zoomPercent"), stored);
    // Built after the value is stored, since the view takes its first zoom from the settings.
    ReadingView view(new QTextBrowser);
    QCOMPARE(view.ZoomPercent(), zoom);
    QCOMPARE(Control(view, "readingZoomReset")->text(), QString::number(zoom) + QLatin1Char('%'));
}

void ReadingViewTest::ZoomSteps()
{
    QSettings().setValue(QStringLiteral("reading/zoomPercent"), 85);
    ReadingView view(new QTextBrowser);
    Control(view, "readingZoomIn")->click();
    QCOMPARE(view.ZoomPercent(), 95);
    view.SetZoomPercent(195);
    Control(view, "readingZoomIn")->click();
    // A step is ten points, so 195 would become 205 and is held at 200.
    QCOMPARE(view.ZoomPercent(), 200);
    QVERIFY(!Control(view, "readingZoomIn")->isEnabled());
    // The limited value is what gets stored.
    QCOMPARE(QSettings().value(QStringLiteral("reading/zoomPercent")).toInt(), 200);
    view.SetZoomPercent(10);
    QCOMPARE(view.ZoomPercent(), 80);
    QVERIFY(!Control(view, "readingZoomOut")->isEnabled());
    QCOMPARE(Control(view, "readingZoomOut")->toolTip(), QStringLiteral("缩小正文字号，最低 80%"));
}

void ReadingViewTest::FindsAndWraps()
{
    ReadingView view(new QTextBrowser);
    view.SetDocument(QString::fromUtf8(kHtml), QStringLiteral("doc"));
    view.OpenFind();
    auto query = view.findChild<QLineEdit *>(QStringLiteral("readingQuery"));
    query->setText(QStringLiteral("应纳税额"));
    // Setting the text has already searched; no key or button was needed.
    const int first = view.CurrentMatch().selectionStart();
    QCOMPARE(Status(view)->text(), QStringLiteral("已找到；Enter 下一处，Shift+Enter 上一处"));
    Control(view, "readingNext")->click();
    QVERIFY(view.CurrentMatch().selectionStart() > first);
    Control(view, "readingNext")->click();
    // With two matches, the second step forward passes the end and returns to the first.
    QCOMPARE(view.CurrentMatch().selectionStart(), first);
    QCOMPARE(Status(view)->text(), QStringLiteral("已循环到另一端的匹配项"));
    Control(view, "readingPrevious")->click();   // before the first: wraps to the last
    QVERIFY(view.CurrentMatch().selectionStart() > first);
    QCOMPARE(Status(view)->text(), QStringLiteral("已循环到另一端的匹配项"));
    query->setText(QStringLiteral("不存在"));
    // A failed search drops the earlier match rather than leaving it selected.
    QVERIFY(view.CurrentMatch().isNull());
    QCOMPARE(Status(view)->text(), QStringLiteral("未找到匹配内容"));
    query->clear();
    QVERIFY(!Control(view, "readingNext")->isEnabled());
}

void ReadingViewTest::ReturnKeys()
{
    ReadingView view(new QTextBrowser);
    view.SetDocument(QString::fromUtf8(kHtml), QStringLiteral("doc"));
    view.OpenFind();
    auto query = view.findChild<QLineEdit *>(QStringLiteral("readingQuery"));
    query->setText(QStringLiteral("应纳税额"));
    const int first = view.CurrentMatch().selectionStart();
    QTest::keyClick(query, Qt::Key_Return);
    const int second = view.CurrentMatch().selectionStart();
    QVERIFY(second > first);
    QTest::keyClick(query, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(view.CurrentMatch().selectionStart(), first);
    // The keypad's Enter arrives with KeypadModifier set, so a handler that accepts only an empty
    // modifier set would miss it.
    QTest::keyClick(query, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(view.CurrentMatch().selectionStart(), second);
    QCOMPARE(query->text(), QStringLiteral("应纳税额"));
}

void ReadingViewTest::FindRules_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::newRow("capitals") << QStringLiteral("TAX DUE") << true;
    QTest::newRow("amount as written") << QStringLiteral("1,234.50") << true;
    // The text is matched as written: the comma in 1,234.50 is not skipped.
    QTest::newRow("amount without separator") << QStringLiteral("1234.50") << false;
    // The two words stand at the end and start of neighbouring paragraphs, and a match does not
    // cross that border.
    QTest::newRow("across paragraphs") << QStringLiteral("one start") << false;
    // The document holds a non-breaking space here and the query an ordinary one.
    QTest::newRow("non-breaking space") << QStringLiteral("second line") << true;
}

void ReadingViewTest::FindRules()
{
    QFETCH(QString, query);
    QFETCH(bool, found);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(kHtml));
    QCOMPARE(!FindInDocument(&document, query, 0, false).isNull(), found);
    // characterCount() includes the final paragraph separator, so one less is the last position a
    // cursor can take. Searching back from there must agree with searching on from 0.
    QCOMPARE(!FindInDocument(&document, query, document.characterCount() - 1, true).isNull(), found);
}

void ReadingViewTest::SameDocumentKeepsState()
{
    ReadingView view(new QTextBrowser);
    view.SetDocument(QString::fromUtf8(kHtml), QStringLiteral("doc"));
    view.OpenFind();
    view.findChild<QLineEdit *>(QStringLiteral("readingQuery"))->setText(QStringLiteral("Tax"));
    auto row = view.findChild<QWidget *>(QStringLiteral("readingFindRow"));
    view.SetDocument(QString::fromUtf8(kHtml), QStringLiteral("doc"));
    // Same text and same key: the find row and the match survive the second call.
    QVERIFY(!row->isHidden());
    QVERIFY(!view.CurrentMatch().isNull());
    view.SetDocument(QString::fromUtf8(kHtml), QString());
    // The text is still the same, but the key differs, so this counts as another document and the
    // search is closed.
    QVERIFY(row->isHidden());
    QVERIFY(view.CurrentMatch().isNull());
}

void ReadingViewTest::SideMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<int>("margin");
    // A margin of 200 on both sides leaves 1240 - 400 = 840 for the text. A view of 800 is already
    // narrower than that and gets none.
    QTest::newRow("1240 wide") << 1240 << false << 200;
    QTest::newRow("800 wide") << 800 << false << 0;
    QTest::newRow("full width") << 1240 << true << 0;
}

void ReadingViewTest::SideMargins()
{
    QFETCH(int, width);
    QFETCH(bool, fullWidth);
    QFETCH(int, margin);
    auto browser = new QTextBrowser;
    ReadingView view(browser);
    view.setProperty("fullWidth", fullWidth);
    view.resize(width, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // left() is measured within the browser's parent; the retry allows for a layout that settles
    // after the window is shown.
    QTRY_COMPARE(browser->geometry().left(), margin);
}

void ReadingViewTest::PixelFragmentsZoomInPoints()
{
    auto browser = new QTextBrowser;
    ReadingView view(browser);
    view.SetDocument(QStringLiteral("<p><span style=\"font-size:16px\">大字</span></p>"), QStringLiteral("px"));
    auto sizeAtStart = [browser] {
        QTextCursor cursor(browser->document());
        // charFormat() describes the character before the cursor, so position 1 gives the first
        // one. fontPointSize() would be 0 for a size held in pixels.
        cursor.setPosition(1);
        return cursor.charFormat().fontPointSize();
    };
    // 16 pixels at 96 per inch are 16 * 72 / 96 = 12 points; at 150% that makes 18.
    QCOMPARE(sizeAtStart(), 12.0);
    view.SetZoomPercent(150);
    QCOMPARE(sizeAtStart(), 18.0);
}

void ReadingViewTest::NarrowViewMovesToolsDown()
{
    // A child without a layout above it can be made narrower than its hints.
    QWidget host;
    auto view = new ReadingView(new QTextBrowser, &host);
    // Six long titles make the tools too wide for a view of 300 but not for one of 2000.
    for (int i = 0; i < 6; ++i)
        view->AddSectionLink(QStringLiteral("第%1节很长的标题").arg(i), QStringLiteral("s%1").arg(i));
    host.resize(2000, 400);
    view->setGeometry(0, 0, 2000, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!view->IsNarrowLayout());
    view->setGeometry(0, 0, 300, 400);
    // No retry is needed: a visible widget gets its resize event within setGeometry().
    QVERIFY(view->IsNarrowLayout());
    view->setGeometry(0, 0, 2000, 400);
    // The change works both ways, so widening the view brings the wide layout back.
    QVERIFY(!view->IsNarrowLayout());
}

QTEST_MAIN(ReadingViewTest)
#include "reading_view_test.moc"
