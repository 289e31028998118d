#include "smarttax/dialogs/equity_income_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

class EquityIncomeDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void OpensInTransferMode();
    void CompanyNatureFollowsTheInvestor();
    void SoleTargetOnlyForNaturalPersons();
    void GrossCheck_data();
    void GrossCheck();
    void PolishedResult();
    void EmbeddedEscapeGoesBack();
    void DiagramPainting();
};

namespace {

QString Name(const char *key)
{
    return QStringLiteral("calculatorInput_equity-income_") + QLatin1String(key);
}

QWidget *Diagram(QGQDlg &dialog)
{
    return dialog.findChild<QWidget *>(QStringLiteral("equityInvestmentDiagram"));
}

QRadioButton *Radio(QGQDlg &dialog, const char *key, int index)
{
    return dialog.findChild<QRadioButton *>(Name(key) + QStringLiteral("_choice_") + QString::number(index));
}

} // namespace

void EquityIncomeDialogTest::OpensInTransferMode()
{
    QGQDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("qgqDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("股权转让与分红计税"));
    QVERIFY(Radio(dialog, "mode", 1)->isChecked());
    QCOMPARE(Radio(dialog, "mode", 1)->text(), QStringLiteral("股权转让"));
    QVERIFY(dialog.findChild<QComboBox *>(Name("mode"))->isHidden());   // still the input, out of sight
    QCOMPARE(dialog.findChild<QLineEdit *>(Name("gross"))->accessibleName(), QStringLiteral("股权转让溢价所得（元）"));
    QVERIFY(Radio(dialog, "investor", 0)->isChecked());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!Radio(dialog, "target", i)->isHidden());
    QVERIFY(Radio(dialog, "incomeRate", 0)->parentWidget()->parentWidget()->isHidden());
    QCOMPARE(Diagram(dialog)->accessibleName(), QStringLiteral("个人股东投资有限公司"));
    QVERIFY(!dialog.findChild<QPushButton *>("calculatorShowAll_equity-income")->isVisibleTo(&dialog));
}

void EquityIncomeDialogTest::CompanyNatureFollowsTheInvestor()
{
    QGQDlg dialog;
    QWidget *natureRow = Radio(dialog, "incomeRate", 0)->parentWidget()->parentWidget();
    Radio(dialog, "investor", 1)->click();
    QCOMPARE(dialog.findChild<QComboBox *>(Name("investor"))->currentIndex(), 1);
    QVERIFY(!natureRow->isHidden());
    QCOMPARE(Radio(dialog, "incomeRate", 0)->text(), dialog.findChild<QComboBox *>(Name("incomeRate"))->itemText(0));
    Radio(dialog, "investor", 0)->click();
    QVERIFY(natureRow->isHidden());
    // A change by code moves the radios as well.
    dialog.findChild<QComboBox *>(Name("investor"))->setCurrentIndex(3);
    QVERIFY(Radio(dialog, "investor", 3)->isChecked() && !Radio(dialog, "investor", 0)->isChecked());
}

void EquityIncomeDialogTest::SoleTargetOnlyForNaturalPersons()
{
    QGQDlg dialog;
    Radio(dialog, "target", 2)->click();
    QCOMPARE(Diagram(dialog)->accessibleName(), QStringLiteral("个人股东投资个人独资企业"));
    Radio(dialog, "investor", 3)->click();
    QVERIFY(Radio(dialog, "target", 2)->isHidden());
    QCOMPARE(dialog.findChild<QComboBox *>(Name("target"))->currentIndex(), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!Radio(dialog, "target", i)->isChecked());
    QCOMPARE(Diagram(dialog)->accessibleName(), QStringLiteral("合伙企业股东投资请选择被投资者"));

    // Calculating without a target reports the incomplete input.
    dialog.findChild<QLineEdit *>(Name("gross"))->setText("1000");
    dialog.findChild<QPushButton *>("calculatorCalculate_equity-income")->click();
    bool reported = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        reported = reported || label->text() == QStringLiteral("请完整填写数值；没有金额请明确填 0。");
    QVERIFY(reported);
}

void EquityIncomeDialogTest::GrossCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fine");
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("grouped") << "1,000" << false;
    QTest::newRow("three decimals") << "12.345" << false;
    QTest::newRow("above a trillion") << "1000000000001" << false;
    QTest::newRow("one decimal") << "12.3" << true;
    QTest::newRow("blanks around") << " 12.3 " << true;
    QTest::newRow("a trillion") << "1000000000000" << true;
}

void EquityIncomeDialogTest::GrossCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, fine);
    QGQDlg dialog;
    dialog.findChild<QLineEdit *>(Name("gross"))->setText(text);
    QCOMPARE(dialog.CheckGrossAmount().isEmpty(), fine);
    if (!fine)
        QCOMPARE(dialog.CheckGrossAmount(),
            QStringLiteral("请填写大于 0 且不超过一万亿元的金额，最多两位小数；转让模式填写溢价所得。"));
}

void EquityIncomeDialogTest::PolishedResult()
{
    QGQDlg dialog;
    Radio(dialog, "mode", 0)->click();
    dialog.findChild<QLineEdit *>(Name("gross"))->setText("100000");
    dialog.findChild<QPushButton *>("calculatorCalculate_equity-income")->click();
    auto *output = dialog.findChild<QPlainTextEdit *>("calculatorOutput_equity-income");
    QTRY_VERIFY(!output->toPlainText().isEmpty());
    const QString text = output->toPlainText();
    QVERIFY2(!text.contains(QStringLiteral("本次参数（金额：元）")), qPrintable(text));
    for (const char *heading : {"股权分红与转让", "计算过程与说明"})
        QVERIFY(!text.startsWith(QString::fromUtf8(heading)));
    QVERIFY2(text.contains(QStringLiteral("需缴个税：20000 元")), qPrintable(text));   // 20 % of the dividend

    // Every number green and demi-bold, the rest unchanged.
    const int at = text.indexOf(QStringLiteral("需缴个税：20000 元")) + 5;
    QTextCursor cursor(output->document());
    cursor.setPosition(at + 1);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(QStringLiteral("#087F5B")));
    QCOMPARE(cursor.charFormat().fontWeight(), 63);
    QCOMPARE(output->textCursor().position(), 0);

    QStringList labels;
    for (QLabel *label : dialog.findChild<QWidget *>("calculatorPage_equity-income")->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("计算完成。")), qPrintable(labels.join('|')));
}

void EquityIncomeDialogTest::EmbeddedEscapeGoesBack()
{
    QWidget host;
    auto *dialog = new QGQDlg(&host);
    PrepareCalculatorWindow(dialog);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy back(dialog, &QGQDlg::BackRequested);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(back.count(), 1);
    QVERIFY(dialog->isVisible());
}

void EquityIncomeDialogTest::DiagramPainting()
{
    QGQDlg dialog;
    QWidget *diagram = Diagram(dialog);
    diagram->resize(360, 132);
    QImage picture = diagram->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    auto pixel = [&](int x, int y) { return QColor(picture.pixel(int(x * ratio), int(y * ratio))); };
    // Width 360: mid 180, the target box from x 60 to 299, the icon at x 86.
    QCOMPARE(pixel(70, 96), QColor(QStringLiteral("#E8F1FF")));
    QCOMPARE(pixel(55, 96), QColor(QStringLiteral("#F3F7FC")));
    QCOMPARE(pixel(180, 70), QColor(QStringLiteral("#1F6FEB")));   // the arrow at full length
    QVERIFY(pixel(108, 40) != QColor(QStringLiteral("#F3F7FC")));  // the natural-person icon

    // No investor: no icon.
    dialog.findChild<QComboBox *>(Name("investor"))->setCurrentIndex(-1);
    QCOMPARE(diagram->accessibleName(), QStringLiteral("请选择投资者投资有限公司"));
    picture = diagram->grab().toImage();
    QCOMPARE(pixel(108, 40), QColor(QStringLiteral("#F3F7FC")));
}

QTEST_MAIN(EquityIncomeDialogTest)
#include "equity_income_dialog_test.moc"
