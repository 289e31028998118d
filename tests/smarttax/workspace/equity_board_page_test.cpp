#include "smarttax/workspace/smart_tax_workspace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QtTest>

// The equity-structure page around its board: the preview, the result view
// under the board with its report link, and the reading links of the footer.
class EquityBoardPageTest : public QObject
{
    Q_OBJECT
private slots:
    void BoardHeadingAndNote();
    void TargetFieldSitsByTheTargetButton();
    void ResultSitsUnderTheBoard();
    void ReportLinkSitsOnTheResult();
    void FooterCarriesTheReadingLinks();
    void LeavingGivesTheResultBack();
};

namespace {

struct Page {
    SmartTaxWorkspace workspace;
    Page()
    {
        workspace.resize(1500, 1000);
        workspace.show();
        workspace.OpenScenario(QStringLiteral("equity-structure"));
    }
    template<typename T> T *Get(const char *name) { return workspace.findChild<T *>(QLatin1String(name)); }
};

bool IsInside(QWidget *widget, QWidget *ancestor)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

}   // namespace

void EquityBoardPageTest::BoardHeadingAndNote()
{
    Page page;
    auto board = page.Get<QWidget>("smartTaxEquityBoard");
    QVERIFY(board);
    auto title = board->findChild<QLabel *>(QStringLiteral("smartTaxGroupTitle"));
    QVERIFY(title && !title->wordWrap());
    QCOMPARE(title->styleSheet(), QStringLiteral("color:#164B82;font-size:16px;font-weight:700;padding-top:0px;"));
    auto note = board->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
    QVERIFY(note && !note->wordWrap());
    QVERIFY(note->text().startsWith(QStringLiteral("注意填写的股权比例之和需为100%")));
    QCOMPARE(note->toolTip(), note->text());
    QCOMPARE(note->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    auto preview = page.Get<QWidget>("smartTaxOwnershipPreview");
    QCOMPARE(preview->minimumHeight(), 60);
    QCOMPARE(preview->maximumHeight(), 60);
}

void EquityBoardPageTest::TargetFieldSitsByTheTargetButton()
{
    Page page;
    auto target = page.Get<QWidget>("smartTaxEquityTarget");
    auto editor = page.Get<QComboBox>("smartTaxInput_targetType");
    QVERIFY(target && editor);
    QVERIFY(target->isAncestorOf(editor));
    QVERIFY(target->isAncestorOf(page.Get<QWidget>("smartTaxEquityTargetChoice")));
    QCOMPARE(target->minimumHeight(), 52);
    // No generic field section above the board.
    auto form = page.Get<QWidget>("smartTaxInputForm");
    QVERIFY(form->findChildren<QWidget *>(QStringLiteral("smartTaxFieldSection")).isEmpty());
    for (QLabel *label : form->findChildren<QLabel *>(QStringLiteral("smartTaxFieldLabel"))) {
        if (target->isAncestorOf(label))
            QVERIFY(label->isHidden());
    }
}

void EquityBoardPageTest::ResultSitsUnderTheBoard()
{
    Page page;
    auto form = page.Get<QWidget>("smartTaxInputForm");
    auto result = page.Get<QTextBrowser>("smartTaxResult");
    auto calculate = page.Get<QPushButton>("primaryButton");
    QVERIFY(IsInside(result, form));
    QVERIFY(IsInside(calculate, form));
    QCOMPARE(result->minimumHeight(), 100);
    QCOMPARE(result->maximumHeight(), 100);
    QVERIFY(!result->isHidden());
    // In the form's order: board, actions, result, footer.
    QLayout *layout = form->layout();
    const auto position = [layout](QWidget *widget) {
        for (int i = 0; i < layout->count(); ++i) {
            for (QWidget *w = widget; w; w = w->parentWidget()) {
                if (layout->itemAt(i)->widget() == w)
                    return i;
            }
        }
        return -1;
    };
    const int board = position(page.Get<QWidget>("smartTaxEquityBoard"));
    QVERIFY(board >= 0);
    QVERIFY(position(calculate) > board);
    QVERIFY(position(result) > position(calculate));
    QVERIFY(position(page.Get<QWidget>("smartTaxEquityFooter")) > position(result));
    auto splitter = page.Get<QSplitter>("smartTaxBodySplitter");
    QVERIFY(splitter->widget(1)->isHidden());
}

void EquityBoardPageTest::ReportLinkSitsOnTheResult()
{
    Page page;
    auto result = page.Get<QTextBrowser>("smartTaxResult");
    auto report = page.Get<QPushButton>("smartTaxOpenReport");
    QCOMPARE(report->parentWidget(), result->viewport());
    QCOMPARE(report->text(), QStringLiteral("打开股权分析完整报告"));
    QCOMPARE(report->minimumSize(), QSize(176, 20));
    QCOMPARE(report->maximumSize(), QSize(176, 20));
    QCOMPARE(report->styleSheet(),
             QStringLiteral("QPushButton#smartTaxOpenReport{background:transparent;border:0;color:#E8F4FF;"
                            "text-decoration:underline;font-size:13px;padding:0;}"));
    auto corner = qobject_cast<QHBoxLayout *>(result->viewport()->layout());
    QVERIFY(corner);
    QCOMPARE(corner->contentsMargins(), QMargins(0, 8, 12, 0));
    QCOMPARE(corner->alignment(), Qt::AlignRight | Qt::AlignTop);
    // The top-right corner of the view.
    QCOMPARE(corner->itemAt(0)->alignment(), Qt::AlignRight | Qt::AlignTop);
    // A finished analysis opens the report itself; the link stays hidden meanwhile.
    QVERIFY(report->isHidden());
}

void EquityBoardPageTest::FooterCarriesTheReadingLinks()
{
    Page page;
    auto footer = page.Get<QWidget>("smartTaxEquityFooter");
    QVERIFY(footer && !footer->isHidden());
    QCOMPARE(footer->minimumHeight(), 30);
    QCOMPARE(footer->maximumHeight(), 30);
    QCOMPARE(footer->layout()->contentsMargins(), QMargins(140, 0, 160, 0));
    QStringList texts;
    QStringList ids;
    for (QPushButton *link : footer->findChildren<QPushButton *>()) {
        texts << link->text();
        ids << link->property("resourceId").toString();
    }
    QCOMPARE(texts, (QStringList {QStringLiteral("股权杠杆指什么?"), QStringLiteral("存在问题的6种股权设计模式"),
                                  QStringLiteral("股权9条生命线")}));
    QCOMPARE(ids, (QStringList {QStringLiteral("original:gqgg"), QStringLiteral("original:gqsjywt"),
                                QStringLiteral("original:gqsmx")}));
}

void EquityBoardPageTest::LeavingGivesTheResultBack()
{
    Page page;
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    auto result = page.Get<QTextBrowser>("smartTaxResult");
    auto report = page.Get<QPushButton>("smartTaxOpenReport");
    QVERIFY(!IsInside(result, page.Get<QWidget>("smartTaxInputForm")));
    QVERIFY(report->parentWidget() != result->viewport());
    QCOMPARE(report->text(), QStringLiteral("打开完整报告"));
    QCOMPARE(report->maximumWidth(), QWIDGETSIZE_MAX);
    QVERIFY(result->maximumHeight() > 100);
    QVERIFY(!page.Get<QWidget>("smartTaxEquityFooter"));
    QVERIFY(!page.Get<QSplitter>("smartTaxBodySplitter")->widget(1)->isHidden());
    // Back on the page the view takes its place under the board again.
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("equity-structure")));
    QCOMPARE(page.Get<QPushButton>("smartTaxOpenReport")->parentWidget(), result->viewport());
    QCOMPARE(result->maximumHeight(), 100);
}

QTEST_MAIN(EquityBoardPageTest)
#include "equity_board_page_test.moc"
