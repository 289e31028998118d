// The 票据处理 page, each of its tabs, and the 财税体检 page in the main
// window at its default size (1248 × 828) and at the client sizes the window
// takes on the small screens it opens on (1240 × 790 on a 1248 × 828 screen,
// 1248 × 690 on a 1366 × 768 laptop with a 40 px panel), set up as the
// desktop sets up the application (Fusion, the UI font and the application
// style sheet): every control is inside the page, with no horizontal
// scrollbar.
#include "app/main_window.h"
#include "update/update_client.h"
#include "vavorari/vavorari_workspace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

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
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return widget->objectName();
}

// Where widget lies in the viewport of area, or an empty rectangle when it
// is not shown.
QRect InViewport(const QWidget *widget, const QScrollArea *area)
{
    if (!widget->isVisibleTo(area->viewport()))
        return QRect();
    return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
}

} // namespace

class InvoicePageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void EveryControlFits_data();
    void EveryControlFits();
};

void InvoicePageLayoutTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(historical);   // the icon font
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void InvoicePageLayoutTest::EveryControlFits_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QSize>("size");
    for (const QSize &size : {QSize(1248, 828), QSize(1240, 790), QSize(1248, 690)}) {
        // The rows at the default size keep their first names.
        const QString at = size == QSize(1248, 828) ? QString()
                                                     : QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
        for (const char *tab : {"票据批量处理", "进销项分析", "发放工资条"})
            QTest::newRow(qPrintable(QString::fromUtf8(tab) + at))
                << QStringLiteral("purchase-sales-invoices") << QString::fromUtf8(tab) << size;
        QTest::newRow(qPrintable(QStringLiteral("财税体检") + at))
            << QStringLiteral("financial-statements") << QString() << size;
    }
}

void InvoicePageLayoutTest::EveryControlFits()
{
    QFETCH(QString, module);
    QFETCH(QString, tab);
    QFETCH(QSize, size);
    MainWindow window;
    UpdateClient updates(&window, true, QString());   // the status bar of the desktop
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ActivateModule(RowOf(window, module));
    auto *workspace = window.findChild<VavorariWorkspace *>();
    QVERIFY(workspace);
    auto *area = qobject_cast<QScrollArea *>(workspace->parentWidget()->parentWidget());
    QVERIFY(area);
    QWidget *page = workspace;
    if (!tab.isEmpty()) {
        auto *tabs = workspace->findChild<QTabWidget *>(QStringLiteral("invoiceWorkflowTabs"));
        QVERIFY(tabs);
        int index = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == tab)
                index = i;
        }
        QVERIFY(index >= 0);
        tabs->setCurrentIndex(index);
        page = tabs->widget(index);
    }
    QTest::qWait(50);
    QCOMPARE(window.size(), size);
    QVERIFY2(!area->horizontalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("page %1 wide in a viewport of %2")
                            .arg(workspace->minimumSizeHint().width())
                            .arg(area->viewport()->width())));

    // A page that cannot be made as short as its view scrolls up and down; its
    // controls then need only lie within it sideways.
    QRect viewport = area->viewport()->rect();
    if (workspace->minimumSizeHint().height() > viewport.height())
        viewport = QRect(viewport.left(), -100000, viewport.width(), 200000);
    QStringList outside;
    const auto controls = page->findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *control : controls) {
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QComboBox *>(control)
            && !qobject_cast<QTableWidget *>(control))
            continue;
        if (!control->isVisibleTo(page) || control->window() != &window
            || qobject_cast<QAbstractItemView *>(control->parentWidget()))   // a view's own corner button
            continue;
        ++checked;
        const QRect where = InViewport(control, area);
        if (!viewport.contains(where))
            outside << QStringLiteral("%1 %6 at %2,%3 %4×%5").arg(Name(control)).arg(where.x()).arg(where.y())
                           .arg(where.width()).arg(where.height()).arg(control->metaObject()->className() + QStringLiteral("#") + control->objectName());
        auto *table = qobject_cast<QTableWidget *>(control);
        if (table && table->objectName() == QLatin1String("invoiceBatchFilesTable")) {
            // every column of the file list is inside the table, with room for its header
            QHeaderView *header = table->horizontalHeader();
            for (int column = 0; column < table->columnCount(); ++column) {
                const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
                const QString text = table->horizontalHeaderItem(column)->text();
                if (right > header->viewport()->width() || header->sectionSize(column) < header->fontMetrics().horizontalAdvance(text))
                    outside << QStringLiteral("column %1 of %2 (ends at %3 of %4)")
                                   .arg(text, table->objectName()).arg(right).arg(header->viewport()->width());
            }
        }
    }
    QVERIFY(checked > 5);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("\n"))));
}

QTEST_MAIN(InvoicePageLayoutTest)
#include "invoice_page_layout_test.moc"
