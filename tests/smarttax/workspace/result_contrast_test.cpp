// Every result a page shows can be read: each piece of text of the result
// view, in its colour, against the background the view draws where it is
// laid out (the page's style sheet under the text's own backgrounds), has a
// contrast of at least 4.5:1. The property-rental page stores
// the text it shows, which is what 保存测算单 writes.

#include "smarttax/panels/transactions/property_rental_panel.h"
#include "smarttax/panels/salaries/widgets/severance_panel.h"
#include "smarttax/workspace/smart_tax_workspace.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cmath>

using namespace smarttax;

namespace {

QLineEdit *Input(QObject &parent, const char *key)
{
    return parent.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

double Luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double one = Luminance(a);
    const double two = Luminance(b);
    return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}

// The colour most of a rectangle of the image shows: what the text there
// stands on (glyphs cover the lesser part of a line's box).
QColor Ground(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most);
}

// The texts of the view that fall below 4.5:1: each piece of text in the
// colour it is given, against what the view draws around it where it is
// laid out.
QStringList Unreadable(QTextBrowser *view)
{
    view->ensurePolished();
    QCoreApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QColor text = view->palette().color(QPalette::Text);
    const QPointF scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    QAbstractTextDocumentLayout *layout = view->document()->documentLayout();
    QStringList faults;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft() - scroll;
        const QTextLayout *lines = block.layout();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString shown = fragment.text().remove(QChar::ObjectReplacementCharacter).trimmed();
            if (shown.isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor foreground = format.foreground().style() != Qt::NoBrush ? format.foreground().color() : text;
            const int first = fragment.position() - block.position();
            const int end = first + fragment.length();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const int from = std::max(first, line.textStart());
                const int to = std::min(end, line.textStart() + line.textLength());
                if (from >= to)
                    continue;
                const qreal left = line.cursorToX(from);
                const qreal right = line.cursorToX(to);
                const QRectF box = QRectF(origin.x() + line.x() + std::min(left, right), origin.y() + line.y(),
                                          std::abs(right - left), line.height());
                const QRect pixels = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect()
                                         .intersected(shot.rect());
                if (pixels.width() < 2 || pixels.height() < 2)
                    continue;   // out of sight
                const QColor ground = Ground(shot, pixels);
                const double ratio = Contrast(foreground, ground);
                if (ratio < 4.5)
                    faults << QStringLiteral("%1 on %2 (%3:1): %4")
                                  .arg(foreground.name(), ground.name(), QString::number(ratio, 'f', 2),
                                       block.text().mid(from, to - from).left(40));
            }
        }
    }
    return faults;
}

enum class Inputs { Severance, MultiSource, PropertyRental, VehicleRental, Filled };

}   // namespace

Q_DECLARE_METATYPE(Inputs)

class ResultContrastTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void EveryResultCanBeRead_data();
    void EveryResultCanBeRead();
    void PropertyRentalStoresTheShownText();
};

void ResultContrastTest::initTestCase()
{
    qputenv("QRX_REDUCE_MOTION", "1");
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    QVERIFY(!regions.isEmpty());
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
}

void ResultContrastTest::EveryResultCanBeRead_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Inputs>("inputs");
    // The two pages whose detail is written for the dark result style.
    QTest::newRow("离职补偿金") << "severance" << Inputs::Severance;
    QTest::newRow("多处取得收入") << "multi-source-income" << Inputs::MultiSource;
    // The pages of their own routes, and the result card and explanation
    // every other page shows.
    QTest::newRow("个人出租房屋") << "property-rental" << Inputs::PropertyRental;
    QTest::newRow("车辆出租") << "vehicle-rental" << Inputs::VehicleRental;
    QTest::newRow("年终奖 (the card)") << "bonus" << Inputs::Filled;
    QTest::newRow("老板收入 (the explanation)") << "boss-income" << Inputs::Filled;
    QTest::newRow("房产出售") << "property-sale" << Inputs::Filled;
}

void ResultContrastTest::EveryResultCanBeRead()
{
    QFETCH(QString, id);
    QFETCH(Inputs, inputs);
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(id));
    switch (inputs) {
    case Inputs::Severance: {
        auto panel = static_cast<SeveranceUi::Panel *>(workspace.findChild<QWidget *>(QStringLiteral("severancePanel")));
        QVERIFY(panel && panel->RegionCombo() && panel->RegionCombo()->count() > 1);
        panel->RegionCombo()->setCurrentIndex(1);
        Input(workspace, "averageSalary")->setText(QStringLiteral("10000"));
        break;
    }
    case Inputs::MultiSource: {
        Input(workspace, "gross")->setText(QStringLiteral("300000"));
        auto floor = workspace.findChild<QAbstractButton *>(QStringLiteral("multiSourceSalaryFloor_0"));
        QVERIFY(floor);
        floor->click();
        break;
    }
    case Inputs::PropertyRental:
        Input(workspace, "rent")->setText(QStringLiteral("5000"));
        break;
    case Inputs::VehicleRental: {
        Input(workspace, "rent")->setText(QStringLiteral("3000"));
        auto agreement = workspace.findChild<QCheckBox *>(QStringLiteral("vehicleRental_agreement"));
        QVERIFY(agreement);
        agreement->setChecked(true);
        break;
    }
    case Inputs::Filled:
        for (QLineEdit *edit : workspace.findChildren<QLineEdit *>())
            if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().isEmpty())
                edit->setText(QStringLiteral("100000"));
        break;
    }
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    auto view = workspace.findChild<QTextBrowser *>(QStringLiteral("smartTaxResult"));
    QVERIFY(view && view->isVisible());
    QVERIFY(view->toPlainText().trimmed().size() > 10);
    const QStringList faults = Unreadable(view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Fitted again to a new width, it stays readable.
    workspace.resize(1200, 900);
    QCoreApplication::processEvents();
    const QStringList refitted = Unreadable(view);
    QVERIFY2(refitted.isEmpty(), qPrintable(refitted.join(QLatin1Char('\n'))));
}

void ResultContrastTest::PropertyRentalStoresTheShownText()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-rental")));
    Input(workspace, "rent")->setText(QStringLiteral("5000"));
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    const QString shown = PropertyRentalPanel::RestyleResult(PropertyRentalPanel::BuildResultText(workspace.LastResult()));
    QCOMPARE(workspace.ResultHtml(), shown);
    // 保存测算单 writes it: the saved text reads as the page shows it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("测算单.html"));
    workspace.SetSavePathChooser([&path](const QString &, const QString &, const QString &, const QString &) {
        return path;
    });
    workspace.Export();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(saved.readAll()));
    auto view = workspace.findChild<QTextBrowser *>(QStringLiteral("smartTaxResult"));
    QCOMPARE(document.toPlainText(), view->toPlainText());
}

QTEST_MAIN(ResultContrastTest)
#include "result_contrast_test.moc"
