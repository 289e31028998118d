#include "widgets/financial_metric_layout.h"

#include <QWidget>
#include <QtTest>

namespace {

// A container with eight plain cards under a fresh layout of spacing 6.
struct Grid {
    QWidget container;
    FinancialMetricLayout *layout = new FinancialMetricLayout;
    QList<QWidget *> cards;

    explicit Grid(int count = 8, QSize minimum = QSize())
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        container.setLayout(layout);
        for (int i = 0; i < count; ++i) {
            auto *card = new QWidget(&container);
            if (minimum.isValid())
                card->setMinimumSize(minimum);
            layout->addWidget(card);
            cards << card;
        }
    }
};

}   // namespace

class FinancialMetricLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void ColumnsByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("four columns") << 642 << 2 * 92 + 6;
        QTest::newRow("two columns") << 641 << 4 * 92 + 3 * 6;
        QTest::newRow("two columns at the edge") << 318 << 4 * 92 + 3 * 6;
        QTest::newRow("one column") << 317 << 8 * 92 + 7 * 6;
    }
    void ColumnsByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        Grid grid;
        QCOMPARE(grid.layout->heightForWidth(width), height);
    }

    void CellsShareTheRectangle()
    {
        Grid grid;
        grid.layout->setGeometry(QRect(10, 20, 701, 190));
        // A = 701 - 18 = 683; columns get 170, 171, 171, 171 pixels.
        QCOMPARE(grid.cards[0]->geometry(), QRect(10, 20, 170, 92));
        QCOMPARE(grid.cards[1]->geometry(), QRect(10 + 6 + 170, 20, 171, 92));
        QCOMPARE(grid.cards[3]->geometry().right(), 10 + 701 - 1);
        QCOMPARE(grid.cards[4]->geometry().top(), 20 + 92 + 6);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(grid.cards[i]->geometry().left() - grid.cards[i - 1]->geometry().right() - 1, 6);
    }

    void ShortRectangleKeepsCellHeight()
    {
        Grid grid;
        grid.layout->setGeometry(QRect(0, 0, 700, 50));
        QCOMPARE(grid.cards[4]->geometry(), QRect(0, 92 + 6, 170, 92));
    }

    void LargerCardsWidenTheCell()
    {
        Grid grid(2, QSize(200, 100));
        QCOMPARE(grid.layout->CellSize(), QSize(200, 100));
        QCOMPARE(grid.layout->sizeHint(), QSize(4 * 200 + 18, 100));
        QCOMPARE(grid.layout->minimumSize(), QSize(200, 100));
    }

    void EmptyLayout()
    {
        Grid grid(0);
        QCOMPARE(grid.layout->minimumSize().height(), 0);
        QCOMPARE(grid.layout->heightForWidth(800), 0);
        grid.layout->setGeometry(QRect(0, 0, 800, 200));
        QVERIFY(grid.layout->itemAt(0) == nullptr);
        QVERIFY(grid.layout->takeAt(-1) == nullptr);
    }
};

QTEST_MAIN(FinancialMetricLayoutTest)
#include "financial_metric_layout_test.moc"
