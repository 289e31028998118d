#include "smarttax/workspace/smart_tax_workspace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// The selected shareholder's editors of the equity board follow the table's
// current row and write into it.
class EquityEditorsTest : public QObject
{
    Q_OBJECT
private slots:
    void EditorsFollowTheCurrentRow();
    void EditorsWriteIntoTheCurrentRow();
    void ShareSetWithoutTypingReachesTheRow();
    void RemoveTakesTheSelectedShareholder();
    void RemoveMakesTheFollowingRowCurrent_data();
    void RemoveMakesTheFollowingRowCurrent();
    void RemoveWithoutCurrentRowAsksForOne();
};

namespace {

struct Board {
    SmartTaxWorkspace workspace;
    Board() { workspace.OpenScenario(QStringLiteral("equity-structure")); }
    template<typename T> T *Get(const char *name) { return workspace.findChild<T *>(QLatin1String(name)); }
    QTableWidget *Table() { return Get<QTableWidget>("smartTaxShareholders"); }
    QComboBox *RowKind(int row) { return qobject_cast<QComboBox *>(Table()->cellWidget(row, 0)); }
    QLineEdit *RowShare(int row) { return qobject_cast<QLineEdit *>(Table()->cellWidget(row, 1)); }
    QComboBox *RowRole(int row) { return qobject_cast<QComboBox *>(Table()->cellWidget(row, 2)); }
};

}   // namespace

void EquityEditorsTest::EditorsFollowTheCurrentRow()
{
    Board board;
    auto kind = board.Get<QComboBox>("smartTaxEquityType");
    auto share = board.Get<QLineEdit>("smartTaxEquityShare");
    auto role = board.Get<QComboBox>("smartTaxEquityRole");
    QVERIFY(kind && share && role);
    QCOMPARE(kind->accessibleName(), QStringLiteral("选中股东身份"));
    QCOMPARE(share->placeholderText(), QStringLiteral("输入比例"));
    QCOMPARE(role->itemText(1), QStringLiteral("GP 普通合伙人"));
    QVERIFY(board.Get<QWidget>("smartTaxEquityEditors")->isHidden());
    QStringList captions;
    for (QLabel *label : board.Get<QWidget>("smartTaxEquityEditors")->findChildren<QLabel *>())
        captions << label->text();
    QCOMPARE(captions, (QStringList {QStringLiteral("选中股东"), QStringLiteral("持股比例 %")}));
    auto line = qobject_cast<QHBoxLayout *>(board.Get<QWidget>("smartTaxEquityEditors")->layout());
    QVERIFY(line);
    QCOMPARE(line->spacing(), 6);
    QCOMPARE(line->stretch(line->indexOf(kind)), 2);
    QCOMPARE(line->stretch(line->indexOf(share)), 1);
    QCOMPARE(line->stretch(line->indexOf(role)), 2);
    const int start = board.Table()->rowCount();
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    QCOMPARE(board.Table()->rowCount(), start + 2);
    QCOMPARE(board.Table()->currentRow(), start + 1);   // the new shareholder is selected
    QVERIFY(kind->isEnabled());
    board.RowShare(start)->setText(QStringLiteral("60"));
    board.RowKind(start)->setCurrentIndex(2);
    board.Table()->setCurrentCell(start, 1);
    QCOMPARE(share->text(), QStringLiteral("60"));
    QCOMPARE(kind->currentIndex(), 2);
    board.Table()->setCurrentCell(-1, -1);
    QVERIFY(!kind->isEnabled());
    QVERIFY(!share->isEnabled());
    QVERIFY(!role->isEnabled());
}

void EquityEditorsTest::EditorsWriteIntoTheCurrentRow()
{
    Board board;
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    const int row = board.Table()->currentRow();
    QVERIFY(row >= 0);
    auto share = board.Get<QLineEdit>("smartTaxEquityShare");
    QTest::keyClicks(share, QStringLiteral("33.33"));
    QCOMPARE(board.RowShare(row)->text(), QStringLiteral("33.33"));
    board.Get<QComboBox>("smartTaxEquityType")->setCurrentIndex(1);
    QCOMPARE(board.RowKind(row)->currentIndex(), 1);
    board.Get<QComboBox>("smartTaxEquityRole")->setCurrentIndex(1);
    QCOMPARE(board.RowRole(row)->currentIndex(), 1);
    // Without a current row an edit changes nothing.
    board.Table()->setCurrentCell(-1, -1);
    QTest::keyClicks(share, QStringLiteral("9"));
    QCOMPARE(board.RowShare(row)->text(), QStringLiteral("33.33"));
}

void EquityEditorsTest::ShareSetWithoutTypingReachesTheRow()
{
    // Assistive tools and pastes set the editor's text without key strokes.
    Board board;
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    const int row = board.Table()->currentRow();
    QVERIFY(row >= 0);
    auto share = board.Get<QLineEdit>("smartTaxEquityShare");
    share->setText(QStringLiteral("45.5"));
    QCOMPARE(board.RowShare(row)->text(), QStringLiteral("45.5"));
    QCOMPARE(share->text(), QStringLiteral("45.5"));
    board.Table()->setCurrentCell(-1, -1);
    share->setText(QStringLiteral("10"));
    QCOMPARE(board.RowShare(row)->text(), QStringLiteral("45.5"));
}

void EquityEditorsTest::RemoveTakesTheSelectedShareholder()
{
    Board board;
    const int start = board.Table()->rowCount();
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    board.RowShare(start)->setText(QStringLiteral("70"));
    board.RowShare(start + 1)->setText(QStringLiteral("30"));
    board.Table()->setCurrentCell(start, 1);
    board.Get<QPushButton>("smartTaxRemoveShareholder")->click();
    QCOMPARE(board.Table()->rowCount(), start + 1);
    QCOMPARE(board.RowShare(start)->text(), QStringLiteral("30"));
    QCOMPARE(board.Get<QLineEdit>("smartTaxEquityShare")->text(), QStringLiteral("30"));
}

void EquityEditorsTest::RemoveMakesTheFollowingRowCurrent_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("currentShare");
    QTest::newRow("last of three") << 2 << QStringLiteral("20");
    QTest::newRow("middle of three") << 1 << QStringLiteral("30");
}

void EquityEditorsTest::RemoveMakesTheFollowingRowCurrent()
{
    QFETCH(int, removed);
    QFETCH(QString, currentShare);
    Board board;
    while (board.Table()->rowCount() > 0) {
        board.Table()->setCurrentCell(0, 1);
        board.Get<QPushButton>("smartTaxRemoveShareholder")->click();
    }
    const QStringList shares {QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("30")};
    for (const QString &text : shares) {
        board.Get<QPushButton>("smartTaxAddShareholder")->click();
        board.RowShare(board.Table()->rowCount() - 1)->setText(text);
    }
    board.Table()->setCurrentCell(removed, 1);
    board.Get<QPushButton>("smartTaxRemoveShareholder")->click();
    QCOMPARE(board.Table()->rowCount(), 2);
    QCOMPARE(board.Table()->currentRow(), qMin(removed, 1));
    QCOMPARE(board.RowShare(board.Table()->currentRow())->text(), currentShare);
    QCOMPARE(board.Get<QLineEdit>("smartTaxEquityShare")->text(), currentShare);
}

void EquityEditorsTest::RemoveWithoutCurrentRowAsksForOne()
{
    Board board;
    board.Get<QPushButton>("smartTaxAddShareholder")->click();
    const int rows = board.Table()->rowCount();
    board.Table()->setCurrentCell(-1, -1);
    board.Get<QPushButton>("smartTaxRemoveShareholder")->click();
    QCOMPARE(board.Table()->rowCount(), rows);
    QCOMPARE(board.Get<QLabel>("smartTaxStatus")->text(), QStringLiteral("请先点击要删除的股东行。"));
}

QTEST_MAIN(EquityEditorsTest)
#include "equity_editors_test.moc"
