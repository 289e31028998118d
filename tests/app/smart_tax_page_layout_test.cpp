// Every smart-tax scenario page in the main window at its default size
// (1248 × 828), at 1280 × 860 and at 1600 × 1000, opened one after another as
// a user goes through the catalogue, set up as the desktop sets up the
// application (Fusion, the UI font and the application style sheet): no
// horizontal scroll bar around the page, and every shown label, button and
// editor of the page lies inside the page with its whole text, clipped
// neither by the pane that holds it nor by a neighbour.
#include "app/main_window.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "update/update_client.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

int RowOf(MainWindow &window, const QString &id)
{
    for (int row = 0; row < window.ModuleList()->count(); ++row) {
        if (window.ModuleList()->item(row)->data(Qt::UserRole).toString() == id)
            return row;
    }
    return -1;
}

QString Name(const QWidget *widget)
{
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(widget))
        text = combo->currentText();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->text();
    if (text.size() > 24)
        text = text.left(24) + QStringLiteral("…");
    return QStringLiteral("%1#%2 \"%3\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                              widget->objectName(), text);
}

bool Checked(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QLabel *>(widget);
}

QRect Global(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The part of widget that its ancestors up to stop leave in view, once
// scrolled to: past a scroll area that scrolls in a direction, nothing cuts
// in that direction any more.
QRect Visible(const QWidget *widget, const QWidget *stop, bool scrolled = true)
{
    QRect shown = Global(widget);
    bool sideways = false;
    bool upDown = false;
    for (const QWidget *parent = widget->parentWidget(); parent && parent != stop; parent = parent->parentWidget()) {
        auto area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (scrolled && area && area->viewport() == parent) {
            sideways = sideways || area->horizontalScrollBar()->isVisible();
            upDown = upDown || area->verticalScrollBar()->isVisible();
        }
        QRect frame = Global(parent);
        if (sideways)
            frame.setLeft(-100000), frame.setRight(100000);
        if (upDown)
            frame.setTop(-100000), frame.setBottom(100000);
        shown &= frame;
    }
    return shown;
}

// A neighbour drawn over part of widget: what lies at its corners and its
// centre is neither the widget, one of its children nor one of its holders.
QString CoveredBy(QWidget *widget, const QRect &shown)
{
    QWidget *window = widget->window();
    const QRect inner = QRect(QPoint(0, 0), widget->size()).adjusted(3, 3, -3, -3);
    if (inner.width() <= 0 || inner.height() <= 0)
        return QString();
    for (const QPoint &point : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(),
                                inner.center()}) {
        if (!shown.contains(widget->mapToGlobal(point)))
            continue;   // scrolled out of view
        QWidget *top = window->childAt(widget->mapTo(window, point));
        if (!top || top == widget || widget->isAncestorOf(top) || top->isAncestorOf(widget))
            continue;
        // Where both stand in the window, so a fault seen only on another machine can be read.
        const auto where = [window](const QWidget *w) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("%1 %2 in %3; the covered one at %4")
            .arg(Name(top), where(top), top->parentWidget() ? Name(top->parentWidget()) : QString(), where(widget));
    }
    return QString();
}

bool TextCut(const QWidget *widget)
{
    if (auto label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || label->text().contains(QLatin1Char('<')))
            return false;
        if (label->wordWrap())
            return label->height() + 1 < label->heightForWidth(label->width());
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()),
                                                               label->text());
        const QMargins margins = label->contentsMargins();
        return label->width() - margins.left() - margins.right() - 2 * label->margin() + 1 < needed.width();
    }
    if (auto button = qobject_cast<const QPushButton *>(widget)) {
        if (button->text().isEmpty())
            return false;
        return button->width() + 2 < button->fontMetrics().horizontalAdvance(button->text());
    }
    return false;
}

}   // namespace

class SmartTaxPageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void EveryPageFits_data();
    void EveryPageFits();

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<UpdateClient> m_updates;
};

void SmartTaxPageLayoutTest::initTestCase()
{
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(historical);   // the icon font
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    m_window = std::make_unique<MainWindow>();
    m_updates = std::make_unique<UpdateClient>(m_window.get(), true, QString());   // the status bar of the desktop
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->ActivateModule(RowOf(*m_window, QStringLiteral("smart-tax")));
}

void SmartTaxPageLayoutTest::cleanupTestCase()
{
    m_updates.reset();
    m_window.reset();
}

void SmartTaxPageLayoutTest::EveryPageFits_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    const QList<QSize> sizes {QSize(1248, 828), QSize(1280, 860), QSize(1600, 1000)};
    for (const QSize &size : sizes) {
        for (const smarttax::SmartTaxScenario &scenario : smarttax::BuildScenarioCatalogue()) {
            const QString row = QStringLiteral("%1 %2x%3").arg(scenario.id).arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(row)) << scenario.id << size;
        }
    }
    // A little less height than the desktop gives, as when the window's status bar or header
    // takes a line more: the pages of the general layout scroll rather than cover their last line.
    for (const char *id : {"dividend", "equity-income", "corporate-income", "salary", "labor"})
        QTest::newRow(qPrintable(QStringLiteral("%1 1248x803").arg(QLatin1String(id)))) << QString::fromLatin1(id)
                                                                                     << QSize(1248, 803);
}

void SmartTaxPageLayoutTest::EveryPageFits()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    MainWindow &window = *m_window;
    window.resize(size);
    auto *workspace = window.findChild<SmartTaxWorkspace *>();
    QVERIFY(workspace);
    auto *area = qobject_cast<QScrollArea *>(workspace->parentWidget()->parentWidget());
    QVERIFY(area);
    if (!workspace->OpenScenario(id))
        QSKIP("not a page of the workspace");
    QTest::qWait(60);
    QCOMPARE(window.size(), size);
    // The page refits in posted events; on a loaded machine they may still be queued after
    // the first wait, so look again until the page has settled (a lasting fault stays).
    QWidget *detail = workspace->findChild<QWidget *>(QStringLiteral("smartTaxDetail"));
    QVERIFY(detail);
    int checked = 0;
    const auto findFaults = [&]() {
        QStringList faults;
        checked = 0;
        if (area->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("page %1 wide in a viewport of %2")
                          .arg(workspace->minimumSizeHint().width())
                          .arg(area->viewport()->width());
        const QRect viewport = Global(area->viewport());
        const auto widgets = detail->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!Checked(widget) || !widget->isVisible() || widget->window() != &window || widget->width() <= 0
                || qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
                || qobject_cast<QComboBox *>(widget->parentWidget()))
                continue;
            ++checked;
            const QRect whole = Global(widget);
            const QRect shown = Visible(widget, area->viewport());
            if (whole.left() < viewport.left() || whole.right() > viewport.right())
                faults << QStringLiteral("%1 outside the page sideways (%2..%3 of %4..%5)")
                              .arg(Name(widget))
                              .arg(whole.left()).arg(whole.right()).arg(viewport.left()).arg(viewport.right());
            else if (shown.width() + 1 < whole.width() || (shown.height() + 1 < whole.height()))
                faults << QStringLiteral("%1 cut by its pane (%2×%3 of %4×%5 shown)")
                              .arg(Name(widget))
                              .arg(shown.width()).arg(shown.height()).arg(whole.width()).arg(whole.height());
            else if (!area->verticalScrollBar()->isVisible() && whole.bottom() > viewport.bottom())
                faults << QStringLiteral("%1 below the page, which does not scroll").arg(Name(widget));
            else if (const QString over = CoveredBy(widget, Visible(widget, area->viewport(), false) & viewport);
                     !over.isEmpty())
                faults << QStringLiteral("%1 covered by %2").arg(Name(widget), over);
            else if (TextCut(widget))
                faults << QStringLiteral("%1 text cut (%2 px wide)").arg(Name(widget)).arg(widget->width());
        }
        return faults;
    };
    QStringList faults = findFaults();
    for (int round = 0; round < 40 && !faults.isEmpty(); ++round) {
        QTest::qWait(50);
        faults = findFaults();
    }
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(SmartTaxPageLayoutTest)
#include "smart_tax_page_layout_test.moc"
