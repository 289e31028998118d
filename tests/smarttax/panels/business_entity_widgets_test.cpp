#include "smarttax/panels/entities/widgets/business_entity_industry_combo.h"
#include "smarttax/panels/entities/widgets/business_entity_result_browser.h"

#include <QBuffer>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

using namespace smarttax;

namespace {

// A PNG of the given size, made here.
QString PngDataUri(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

double FirstImageWidth(QTextBrowser &browser)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat().width();
    return -1;
}

}   // namespace

class BusinessEntityWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void popupChoosesIndustry();
    void picturesFitTheWidth();
    void resultWithoutPictures();
};

void BusinessEntityWidgetsTest::popupChoosesIndustry()
{
    QWidget host;
    auto combo = new BusinessEntityIndustryCombo(&host);
    for (int i = 0; i < 47; ++i)
        combo->addItem(QStringLiteral("行业%1").arg(i), i);
    combo->setCurrentIndex(7);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Space);
    QFrame *popup = combo->Popup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->objectName(), QStringLiteral("entityIndustryPopup"));
    QCOMPARE(popup->findChildren<QPushButton *>().size(), 47);
    auto current = popup->findChild<QPushButton *>(QStringLiteral("entityIndustryOption_7"));
    QVERIFY(current->isChecked());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(popup->width(), qMin(850, area.width() - 24));
    QCOMPARE(popup->height(), qMin(610, area.height() - 24));
    QVERIFY(area.contains(popup->geometry().topLeft()));

    popup->findChild<QPushButton *>(QStringLiteral("entityIndustryOption_40"))->click();
    QCOMPARE(combo->currentIndex(), 40);
    QVERIFY(!popup->isVisible());

    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 41);
    QVERIFY(!combo->Popup()->isVisible());
}

void BusinessEntityWidgetsTest::picturesFitTheWidth()
{
    BusinessEntityResultBrowser browser;
    browser.document()->setDocumentMargin(4);
    browser.resize(700 + 8 + 2 + browser.frameWidth() * 2, 400);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    const int viewport = browser.viewport()->width();
    browser.SetResultHtml(QStringLiteral("<p>说明</p><p><img width='600' src='%1'></p>").arg(PngDataUri(855, 300)));
    QCOMPARE(browser.DecodedImageCount(), 1);
    const double available = viewport - 2 * 4 - 2;
    QCOMPARE(FirstImageWidth(browser), std::floor(qMin(855.0, available)));

    browser.resize(1200, 400);
    QTRY_COMPARE(FirstImageWidth(browser), 855.0);
}

void BusinessEntityWidgetsTest::resultWithoutPictures()
{
    BusinessEntityResultBrowser browser;
    browser.SetResultHtml(QStringLiteral("<p>没有图片</p><img src='file:///none.png'>"));
    QCOMPARE(browser.DecodedImageCount(), 0);
    browser.FitImages();
}

QTEST_MAIN(BusinessEntityWidgetsTest)
#include "business_entity_widgets_test.moc"
