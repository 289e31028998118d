#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/equity_board.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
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
    void DropsOnTheFirstRowsSeat_data();
    void DropsOnTheFirstRowsSeat();
    void FocusedRowEditorBecomesCurrent();
    void RoleEditorOnlyForAPartnership();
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

// Drops a payload on a seat as a drag would; true when the seat took it.
bool DropOn(EquitySlotButton *seat, const char *format, const QByteArray &payload)
{
    QMimeData data;
    data.setData(QLatin1String(format), payload);
    QDropEvent drop(QPointF(seat->rect().center()), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    drop.setAccepted(false);
    QDragEnterEvent enter(seat->rect().center(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(seat, &enter);
    if (!enter.isAccepted())
        return false;
    QApplication::sendEvent(seat, &drop);
    return drop.isAccepted();
}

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

void EquityBoardPageTest::DropsOnTheFirstRowsSeat_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("accepted");
    // seat -> (kind, share) after the drop; -1 for a free seat
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("status");
    const QByteArray slot(kEquitySlotFormat);
    const QByteArray kind(kEquityKindFormat);
    // The first table row sits on seat 0 (有限公司, 60), the second on seat 4 (自然人, 40).
    QTest::newRow("shareholder onto the first row's seat")
        << slot << QByteArray("4") << 0 << false << QList<int> {1, -1, 0} << QStringList {"60", "", "40"}
        << QStringLiteral("该席位已有股东，请选择空位。");
    QTest::newRow("kind onto the first row's seat")
        << kind << QByteArray("3") << 0 << true << QList<int> {3, -1, 0} << QStringList {"60", "", "40"} << QString();
    QTest::newRow("first row's shareholder to a free seat")
        << slot << QByteArray("0") << 7 << true << QList<int> {-1, 1, 0} << QStringList {"", "60", "40"} << QString();
    QTest::newRow("first row's shareholder onto the second's seat")
        << slot << QByteArray("0") << 4 << false << QList<int> {1, -1, 0} << QStringList {"60", "", "40"}
        << QStringLiteral("该席位已有股东，请选择空位。");
}

void EquityBoardPageTest::DropsOnTheFirstRowsSeat()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, payload);
    QFETCH(int, seat);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, shares);
    QFETCH(QString, status);
    Page page;
    auto seats = page.workspace.findChildren<EquitySlotButton *>();
    QCOMPARE(seats.size(), 10);
    page.workspace.findChildren<EquityKindCard *>().at(1)->click();
    QVERIFY(DropOn(seats.at(4), kEquityKindFormat, "0"));
    auto table = page.Get<QTableWidget>("smartTaxShareholders");
    QCOMPARE(table->rowCount(), 2);
    qobject_cast<QLineEdit *>(table->cellWidget(0, 1))->setText(QStringLiteral("60"));
    qobject_cast<QLineEdit *>(table->cellWidget(1, 1))->setText(QStringLiteral("40"));
    QCOMPARE(page.workspace.ShareholderRowForSlot(0), 0);
    auto statusLabel = page.Get<QLabel>("smartTaxStatus");
    statusLabel->clear();

    QCOMPARE(DropOn(seats.at(seat), format.constData(), payload), accepted);
    QCOMPARE(table->rowCount(), 2);
    const QList<int> watched {0, 7, 4};
    for (int i = 0; i < watched.size(); ++i) {
        EquitySlotButton *button = seats.at(watched.at(i));
        QCOMPARE(button->Occupied(), kinds.at(i) >= 0);
        if (kinds.at(i) >= 0) {
            QCOMPARE(button->OccupantKind(), kinds.at(i));
            QCOMPARE(button->Share(), shares.at(i));
        }
    }
    // No two rows ever share a seat.
    QSet<int> taken;
    for (int row = 0; row < table->rowCount(); ++row)
        taken << table->cellWidget(row, 0)->property("slotIndex").toInt();
    QCOMPARE(taken.size(), table->rowCount());
    if (!status.isEmpty())
        QCOMPARE(statusLabel->text(), status);
}

void EquityBoardPageTest::FocusedRowEditorBecomesCurrent()
{
    Page page;
    auto targetType = page.Get<QComboBox>("smartTaxInput_targetType");
    targetType->setCurrentIndex(targetType->findData(1.0));   // the role column shows
    for (int i = 0; i < 3; ++i)
        page.workspace.findChildren<EquityKindCard *>().at(i)->click();
    auto table = page.Get<QTableWidget>("smartTaxShareholders");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->currentRow(), 2);
    auto seats = page.workspace.findChildren<EquitySlotButton *>();
    // Each editor of a row, on focus, makes its cell the current one.
    const QList<QPair<int, int>> cells {{0, 1}, {1, 0}, {2, 2}, {0, 0}};
    for (const auto &cell : cells) {
        table->setCurrentCell(cell.first == 2 ? 1 : 2, 1);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(table->cellWidget(cell.first, cell.second), &focusIn);
        QCOMPARE(table->currentRow(), cell.first);
        QCOMPARE(table->currentColumn(), cell.second);
        QVERIFY(seats.at(cell.first)->Selected());
    }
}

void EquityBoardPageTest::RoleEditorOnlyForAPartnership()
{
    Page page;
    page.workspace.findChildren<EquityKindCard *>().at(0)->click();
    auto targetType = page.Get<QComboBox>("smartTaxInput_targetType");
    auto role = page.Get<QComboBox>("smartTaxEquityRole");
    auto table = page.Get<QTableWidget>("smartTaxShareholders");
    QVERIFY(targetType && role);
    QCOMPARE(targetType->currentData().toInt(), 0);
    QVERIFY(role->isHidden());
    QVERIFY(table->isColumnHidden(2));
    targetType->setCurrentIndex(targetType->findData(1.0));
    QVERIFY(!role->isHidden());
    QVERIFY(!table->isColumnHidden(2));
    // The target button switches back to a limited company.
    QTest::keyClick(page.Get<QPushButton>("smartTaxEquityTargetChoice"), Qt::Key_Space);
    QCOMPARE(targetType->currentData().toInt(), 0);
    QVERIFY(role->isHidden());
    QVERIFY(table->isColumnHidden(2));
}

QTEST_MAIN(EquityBoardPageTest)
#include "equity_board_page_test.moc"
