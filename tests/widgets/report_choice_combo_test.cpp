#include "widgets/report_choice_combo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QtTest>

class ReportChoiceComboTest : public QObject
{
    Q_OBJECT
private slots:
    void PlainItems()
    {
        ReportChoiceCombo combo;
        combo.addItems({QStringLiteral("一"), QStringLiteral("二")});
        QVERIFY(!combo.HasDetails());
        QStyleOptionViewItem option;
        option.initFrom(combo.view());
        const QSize row = combo.itemDelegate()->sizeHint(option, combo.model()->index(0, 0));
        QCOMPARE(row.width(), 240);
        QVERIFY(row.height() >= 34);
        combo.resize(120, 30);
        combo.show();
        combo.showPopup();
        QCOMPARE(combo.view()->window()->width(), 280);
        combo.hidePopup();
    }

    void DetailsMakeTwoLineRowsAndAWidePopup()
    {
        ReportChoiceCombo combo;
        combo.addItems({QStringLiteral("资产负债表.xlsx"), QStringLiteral("报表.pdf")});
        combo.SetItemDetails(0, QStringLiteral("资产负债表.xlsx"), QStringLiteral("Sheet1"), QStringLiteral("第一份"));
        combo.SetItemDetails(1, QStringLiteral("报表.pdf"), QString(), QStringLiteral("第二份"));
        QVERIFY(combo.HasDetails());
        QCOMPARE(combo.toolTip(), QStringLiteral("第一份\n工作表：Sheet1"));
        QCOMPARE(combo.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("第二份"));
        combo.setCurrentIndex(1);
        QCOMPARE(combo.toolTip(), QStringLiteral("第二份"));

        QStyleOptionViewItem option;
        option.initFrom(combo.view());
        QVERIFY(combo.itemDelegate()->sizeHint(option, combo.model()->index(0, 0)).height() >= 54);

        combo.resize(200, 30);
        combo.show();
        combo.showPopup();
        const QRect area = combo.screen()->availableGeometry().adjusted(8, 8, -8, -8);
        QWidget *popup = combo.view()->window();
        QCOMPARE(popup->width(), std::min(760, std::min(area.width(), 900)));
        QVERIFY(area.contains(popup->geometry()));
        combo.hidePopup();
    }

    void EmptyDisplayLineStillTwoLinesHigh()
    {
        ReportChoiceCombo combo;
        combo.addItem(QStringLiteral("x"));
        combo.SetItemDetails(0, QString(), QString(), QString());
        QStyleOptionViewItem option;
        option.initFrom(combo.view());
        QVERIFY(combo.itemDelegate()->sizeHint(option, combo.model()->index(0, 0)).height() >= 54);
    }

    void PaintsWithoutTheStyleFallingOver()
    {
        ReportChoiceCombo combo;
        combo.addItem(QString(200, QLatin1Char('a')));
        combo.SetItemDetails(0, QString(200, QLatin1Char('b')), QStringLiteral("表"), QStringLiteral("t"));
        combo.resize(160, 30);
        QImage image(combo.size(), QImage::Format_ARGB32);
        combo.render(&image);
        QImage row(400, 60, QImage::Format_ARGB32);
        row.fill(Qt::transparent);
        QPainter painter(&row);
        QStyleOptionViewItem option;
        option.initFrom(combo.view());
        option.rect = QRect(0, 0, 400, 60);
        combo.itemDelegate()->paint(&painter, option, combo.model()->index(0, 0));
        painter.end();
        // The current row is tinted and carries its check mark.
        QCOMPARE(row.pixelColor(200, 1), QColor(QStringLiteral("#dceaff")));
        QVERIFY(row.pixelColor(12, 31).blue() < 220);
    }
};

QTEST_MAIN(ReportChoiceComboTest)
#include "report_choice_combo_test.moc"
