// Every result a page shows can be read: every page of the catalogue, in
// the module page the main window places and under the program's style
// sheet, with its inputs filled and each of its calculate buttons pressed;
// each piece of text a press puts on the page (the result views, the
// panels' own views, their labels and output fields), in its colour,
// against what is drawn where it is laid out, has a contrast of at least
// 4.5:1. The property-rental page stores the text it shows, which is what
// 保存测算单 writes.

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/salaries/widgets/bonus_planning_panel.h"
#include "smarttax/panels/transactions/property_rental_panel.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/smart_tax_page.h"
#include "smarttax/workspace/equity_board.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/test_part.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace smarttax;

namespace {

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

QString Where(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w && names.size() < 3; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

QString Fault(const QWidget *widget, const QColor &text, const QColor &ground, double ratio, const QString &shown)
{
    return QStringLiteral("%1: %2 on %3 (%4:1): %5")
        .arg(Where(widget), text.name(), ground.name(), QString::number(ratio, 'f', 2), shown.simplified().left(40));
}

// The pieces of a laid-out document below 4.5:1: each fragment in the
// colour it is given (else the default), against what the image shows
// around it where it is laid out. origin: the document's place in the image.
QStringList UnreadableDocument(const QWidget *widget, QTextDocument *document, const QColor &text,
                               const QImage &shot, const QPointF &origin)
{
    const qreal scale = shot.devicePixelRatio();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QStringList faults;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QPointF blockOrigin = layout->blockBoundingRect(block).topLeft() + origin;
        const QTextLayout *lines = block.layout();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty())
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
                const QRectF box(blockOrigin.x() + line.x() + std::min(left, right), blockOrigin.y() + line.y(),
                                 std::abs(right - left), line.height());
                const QRect pixels =
                    QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect().intersected(shot.rect());
                if (pixels.width() < 2 || pixels.height() < 2)
                    continue;   // out of sight
                const QColor ground = Ground(shot, pixels);
                const double ratio = Contrast(foreground, ground);
                if (ratio < 4.5)
                    faults << Fault(widget, foreground, ground, ratio, block.text().mid(from, to - from));
            }
        }
    }
    return faults;
}

// A result view: its document as the viewport draws it.
QStringList UnreadableView(QTextEdit *view)
{
    view->ensurePolished();
    QCoreApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    const QPointF scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    return UnreadableDocument(view, view->document(), view->palette().color(QPalette::Text), shot, -scroll);
}

// A label or an output field: its text in its colour (a rich text piece by
// piece) against what its window draws under it.
QStringList UnreadableText(QWidget *widget)
{
    widget->ensurePolished();
    QWidget *window = widget->window();
    const QImage shot = window->grab().toImage();
    const QPoint place = widget->mapTo(window, QPoint(0, 0));
    const qreal scale = shot.devicePixelRatio();
    QString text;
    QColor colour;
    QRect area;
    bool rich = false;
    if (auto label = qobject_cast<QLabel *>(widget)) {
        text = label->text();
        colour = label->palette().color(label->foregroundRole());
        area = label->contentsRect();
        rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    } else if (auto edit = qobject_cast<QLineEdit *>(widget)) {
        text = edit->text();
        colour = edit->palette().color(QPalette::Text);
        area = edit->rect().adjusted(3, 3, -3, -3);
    }
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(widget->font());
        document.setHtml(text);
        document.setTextWidth(area.width());
        // Where the label lays it out: at the top of its contents, centred
        // or at the bottom.
        const int alignment = int(static_cast<QLabel *>(widget)->alignment());
        qreal top = area.top();
        if (alignment & Qt::AlignVCenter)
            top += (area.height() - document.size().height()) / 2;
        else if (alignment & Qt::AlignBottom)
            top += area.height() - document.size().height();
        return UnreadableDocument(widget, &document, colour, shot,
                                  QPointF(place.x() + area.left() - document.documentMargin(), place.y() + top));
    }
    const QRect pixels = QRectF(QPointF(place + area.topLeft()) * scale, QSizeF(area.size()) * scale)
                             .toAlignedRect()
                             .intersected(shot.rect());
    if (text.trimmed().isEmpty() || pixels.width() < 2 || pixels.height() < 2)
        return {};
    const QColor ground = Ground(shot, pixels);
    const double ratio = Contrast(colour, ground);
    return ratio < 4.5 ? QStringList{Fault(widget, colour, ground, ratio, text)} : QStringList{};
}

// What the texts of the page read: the views' documents, the labels, the
// output fields.
QHash<QWidget *, QString> Texts(QWidget *page)
{
    QHash<QWidget *, QString> texts;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto view = qobject_cast<QTextEdit *>(widget))
            texts.insert(widget, view->toHtml());
        else if (auto label = qobject_cast<QLabel *>(widget))
            texts.insert(widget, label->text());
        else if (auto edit = qobject_cast<QLineEdit *>(widget); edit && edit->isReadOnly())
            texts.insert(widget, edit->text());
    }
    return texts;
}

// The cells of the page's tables, by table and place.
QHash<QPair<QTableWidget *, int>, QString> Cells(QWidget *page)
{
    QHash<QPair<QTableWidget *, int>, QString> cells;
    for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
        if (!table->isVisible())
            continue;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem *item = table->item(row, column))
                    cells.insert({table, row * table->columnCount() + column}, item->text());
    }
    return cells;
}

QStringList UnreadableCell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    const QRect rect = table->visualItemRect(item).adjusted(2, 2, -2, -2);
    const QImage shot = table->viewport()->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRect pixels =
        QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale).toAlignedRect().intersected(shot.rect());
    if (item->text().trimmed().isEmpty() || pixels.width() < 2 || pixels.height() < 2)
        return {};
    const QVariant brush = item->data(Qt::ForegroundRole);
    const QColor colour =
        brush.isValid() ? brush.value<QBrush>().color() : table->palette().color(QPalette::Text);
    const QColor ground = Ground(shot, pixels);
    const double ratio = Contrast(colour, ground);
    return ratio < 4.5 ? QStringList{Fault(table, colour, ground, ratio, item->text())} : QStringList{};
}

void Settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Whether nothing runs for a page: the workspace's calculation, a panel's
// calculator job, the bonus plan, any thread or timer below the workspace
// (a result's step-by-step reveal among them).
bool Idle(const SmartTaxWorkspace &workspace)
{
    if (workspace.IsCalculating())
        return false;
    for (const CalculatorController *controller : workspace.findChildren<CalculatorController *>())
        if (controller->IsBusy())
            return false;
    for (const QWidget *widget : workspace.findChildren<QWidget *>()) {
        const auto *panel = dynamic_cast<const smarttax::BonusPlanningPanel *>(widget);
        if (panel && panel->IsCalculating())
            return false;
    }
    for (const QThread *thread : workspace.findChildren<QThread *>())
        if (thread->isRunning())
            return false;
    for (const QTimer *timer : workspace.findChildren<QTimer *>())
        if (timer->isActive())
            return false;
    return true;
}

// Waits for the state, not for a time: until nothing runs, once the work
// queued meanwhile (a zero-delay step that starts a reveal) had its turn.
// The limit only stops a run that would never end.
bool WaitUntilIdle(const SmartTaxWorkspace &workspace)
{
    for (int round = 0; round < 100; ++round) {
        if (!QTest::qWaitFor([&workspace] { return Idle(workspace); }, 240000))
            return false;
        Settle();
        if (Idle(workspace))
            return true;
    }
    return false;
}

// The buttons a user presses to calculate a page: the page's own, or the
// calculate buttons of the panel it shows, in their order.
QList<QPushButton *> CalculateButtons(QWidget *page)
{
    static const QRegularExpression calculate(QStringLiteral("^(开始|出具|计|测|评|单独测算|批量测算)|测算$"));
    QList<QPushButton *> buttons;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        const QString text = button->text().remove(QRegularExpression(QStringLiteral("\\s")));
        if (button->isVisible() && button->isEnabled() && calculate.match(text).hasMatch()
            && !text.contains(QStringLiteral("帮助")))
            buttons << button;
    }
    return buttons;
}

template <typename T> T *Child(QObject &parent, const QString &name)
{
    return parent.findChild<T *>(name);
}

// Every empty amount of the page: contributions and deductions of a month,
// any other amount 10,000 yuan.
void FillEmptyAmounts(QWidget *page)
{
    static const QHash<QString, QString> monthly{{QStringLiteral("social"), QStringLiteral("1000")},
                                                 {QStringLiteral("fund"), QStringLiteral("500")},
                                                 {QStringLiteral("special"), QStringLiteral("2000")}};
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || !edit->text().trimmed().isEmpty()
            || qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
            || qobject_cast<QComboBox *>(edit->parentWidget())
            || edit->objectName().contains(QStringLiteral("Search")))
            continue;
        const QString key = edit->objectName().section(QLatin1Char('_'), -1);
        edit->setText(monthly.value(key, QStringLiteral("10000")));
    }
}

// What a user does on a page beyond filling its amounts, before pressing
// calculate; empty when it went well, else what failed.
using Preparation = std::function<QString(SmartTaxWorkspace &)>;

QString SetInput(SmartTaxWorkspace &workspace, const char *key, const char *text)
{
    auto edit = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_") + QLatin1String(key));
    if (!edit)
        return QStringLiteral("no input ") + QLatin1String(key);
    edit->setText(QString::fromUtf8(text));
    return QString();
}

QString Click(SmartTaxWorkspace &workspace, const char *name)
{
    auto button = Child<QAbstractButton>(workspace, QLatin1String(name));
    if (!button)
        return QStringLiteral("no button ") + QLatin1String(name);
    button->click();
    return QString();
}

// The four ways of an individual business, side by side on one panel: the
// fixed levy needs its monthly quota.
QString IndividualBusiness(SmartTaxWorkspace &workspace)
{
    auto quota = Child<QLineEdit>(workspace, QStringLiteral("individualInput_individual-fixed_assessedMonthly"));
    if (!quota)
        return QStringLiteral("no monthly quota");
    quota->setText(QStringLiteral("30000"));
    return QString();
}

const QHash<QString, Preparation> &Preparations()
{
    static const QHash<QString, Preparation> preparations{
        {QStringLiteral("salary"),
         [](SmartTaxWorkspace &workspace) { return SetInput(workspace, "salary", "120000"); }},
        {QStringLiteral("allocation"),
         [](SmartTaxWorkspace &workspace) {
             return SetInput(workspace, "gross", "240000") + SetInput(workspace, "deductions", "0");
         }},
        {QStringLiteral("severance"),
         [](SmartTaxWorkspace &workspace) {
             auto region = Child<QComboBox>(workspace, QStringLiteral("severanceRegion"));
             if (!region || region->count() < 2)
                 return QStringLiteral("no region to choose");
             region->setCurrentIndex(1);
             return SetInput(workspace, "averageSalary", "10000");
         }},
        {QStringLiteral("multi-source-income"),
         [](SmartTaxWorkspace &workspace) {
             return SetInput(workspace, "gross", "300000") + Click(workspace, "multiSourceSalaryFloor_0");
         }},
        {QStringLiteral("vehicle-rental"),
         [](SmartTaxWorkspace &workspace) {
             auto agreement = Child<QCheckBox>(workspace, QStringLiteral("vehicleRental_agreement"));
             if (!agreement)
                 return QStringLiteral("no agreement to tick");
             agreement->setChecked(true);
             return SetInput(workspace, "rent", "3000");
         }},
        {QStringLiteral("property-rental"),
         [](SmartTaxWorkspace &workspace) { return SetInput(workspace, "rent", "5000"); }},
        {QStringLiteral("annual-planning"),
         [](SmartTaxWorkspace &workspace) {
             workspace.SetLinkedBothSlot(true);
             return SetInput(workspace, "gross", "300000");
         }},
        {QStringLiteral("internet-labor"),
         [](SmartTaxWorkspace &workspace) {
             workspace.EditInternetLaborSocial();
             workspace.EditInternetLaborDeductions();
             return Click(workspace, "internetLaborQuickApply");
         }},
        {QStringLiteral("individual-profit"), IndividualBusiness},
        {QStringLiteral("individual-levy"), IndividualBusiness},
        {QStringLiteral("individual-fixed"), IndividualBusiness},
        {QStringLiteral("individual-books"), IndividualBusiness},
        {QStringLiteral("retirement-age"), [](SmartTaxWorkspace &workspace) { return Click(workspace, "retirementRegion"); }},
        {QStringLiteral("pension"), [](SmartTaxWorkspace &workspace) { return Click(workspace, "retirementRegion"); }},
        {QStringLiteral("equity-structure"),
         [](SmartTaxWorkspace &workspace) {
             const QList<EquityKindCard *> kinds = workspace.findChildren<EquityKindCard *>();
             if (kinds.isEmpty())
                 return QStringLiteral("no shareholder kind");
             kinds.first()->click();
             auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxShareholders"));
             auto share = table && table->rowCount() == 1 ? qobject_cast<QLineEdit *>(table->cellWidget(0, 1)) : nullptr;
             if (!share)
                 return QStringLiteral("no shareholder row");
             share->setText(QStringLiteral("100"));
             if (auto confirmed = Child<QCheckBox>(workspace, QStringLiteral("smartTaxOwnershipConfirmed")))
                 confirmed->setChecked(true);
             return QString();
         }},
        {QStringLiteral("batch-planning"),
         [](SmartTaxWorkspace &workspace) {
             auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"));
             if (!table || table->rowCount() < 1)
                 return QStringLiteral("no people table");
             for (int row = 0; row < table->rowCount(); ++row) {
                 table->item(row, 0)->setText(QString::number(100000 * (row + 1)));
                 table->item(row, 4)->setText(QStringLiteral("员工%1").arg(row + 1));
             }
             return QString();
         }},
        {QStringLiteral("people-planning"),
         [](SmartTaxWorkspace &workspace) {
             workspace.AddRecord();
             return QString();
         }},
        {QStringLiteral("monthly-payroll"),
         [](SmartTaxWorkspace &workspace) {
             auto panel = workspace.findChild<MonthlyPayrollPanel *>();
             auto table = Child<QTableWidget>(workspace, QStringLiteral("monthlyEmployeeTable"));
             if (!panel || !table)
                 return QStringLiteral("no payroll table");
             panel->AddEmployee();
             table->item(0, 0)->setText(QStringLiteral("张三"));
             table->item(0, 6)->setText(QStringLiteral("10000"));
             return QString();
         }},
        {QStringLiteral("capital-reduction"),
         [](SmartTaxWorkspace &workspace) {
             auto panel = workspace.findChild<CapitalReductionPanel *>();
             if (!panel)
                 return QStringLiteral("no capital-reduction panel");
             const QMap<QString, double> holder{{QStringLiteral("ownerType"), 0},
                                                {QStringLiteral("investment"), 600000},
                                                {QStringLiteral("paid"), 600000},
                                                {QStringLiteral("reduction"), 0},
                                                {QStringLiteral("received"), 150000}};
             panel->ReplaceShareholders({holder, holder}, {QStringLiteral("甲"), QStringLiteral("乙")});
             return QString();
         }},
    };
    return preparations;
}

// Answers what a page asks while it is prepared and calculated as a user
// who goes ahead would: the contributions are confirmed, the first region
// taken, the deductions as they stand, a question answered yes; any other
// window is closed.
class Answerer : public QObject
{
public:
    Answerer()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }

private:
    // Each answer is given from a timer of its own: an answer that asks a
    // question in turn (a confirmation's own box) is answered meanwhile.
    void Answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        QAbstractButton *answer = nullptr;
        for (const char *name : {"socialConfirm", "deductionConfirm", "retirementRegion_0"}) {
            auto button = modal->findChild<QPushButton *>(QLatin1String(name));
            if (button && button->isEnabled()) {
                answer = button;
                break;
            }
        }
        if (auto box = qobject_cast<QMessageBox *>(modal); box && !answer)
            answer = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->defaultButton();
        QTimer::singleShot(0, modal, [answer = QPointer<QAbstractButton>(answer), modal = QPointer<QWidget>(modal)] {
            if (answer)
                answer->click();
            // A window its answer did not close is closed, as a user would.
            auto dialog = qobject_cast<QDialog *>(modal.data());
            if (dialog && QApplication::activeModalWidget() == dialog)
                dialog->reject();
        });
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
};

}   // namespace

class ResultContrastTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void EveryResultCanBeRead_data();
    void EveryResultCanBeRead();
    void PropertyRentalStoresTheShownText();

private:
    QTemporaryDir m_dir;
    DesktopOpener m_desktop;
};

void ResultContrastTest::initTestCase()
{
    // The program's look: its style, font and style sheet.
    Q_INIT_RESOURCE(styles);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The reports the equity and closure pages open go to a recorded desktop.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_desktop.Install(m_dir.filePath(QStringLiteral("desktop"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    qputenv("QRX_REDUCE_MOTION", "1");
    // The regions, deduction rules and minimum wages the program ships.
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    const QString rules = QFINDTESTDATA("../../../resources/smarttax/deduction-items/rules.json");
    const QString wages = QFINDTESTDATA("../../../resources/salary-data/minimum-wage/regions.json");
    QVERIFY(!regions.isEmpty() && !rules.isEmpty() && !wages.isEmpty());
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
    qputenv("QRX_DEDUCTION_RULES_DATA", QFile::encodeName(rules));
    qputenv("QRX_MINIMUM_WAGE_DATA", QFile::encodeName(wages));
}

void ResultContrastTest::EveryResultCanBeRead_data()
{
    QTest::addColumn<QString>("id");
    int place = 0;
    for (const SmartTaxScenario &page : BuildScenarioCatalogue())
        if (InTestPart(place++))
            QTest::newRow(qPrintable(page.id)) << page.id;
}

void ResultContrastTest::EveryResultCanBeRead()
{
    QFETCH(QString, id);
    Answerer answerer;
    SmartTaxPage module(nullptr, nullptr);
    module.resize(1500, 1000);
    module.show();
    QVERIFY(QTest::qWaitForWindowExposed(&module));
    QApplication::setActiveWindow(&module);
    SmartTaxWorkspace &workspace = *module.Workspace();
    QVERIFY(workspace.OpenScenario(id));
    QVERIFY(WaitUntilIdle(workspace));
    auto page = Child<QWidget>(workspace, QStringLiteral("smartTaxDetail"));
    QVERIFY(page);
    if (const Preparation prepare = Preparations().value(id)) {
        const QString failed = prepare(workspace);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(WaitUntilIdle(workspace));
    }
    FillEmptyAmounts(page);
    Settle();

    // Each calculate button pressed in turn; a page that calculates as its
    // inputs change is given a new figure.
    QList<std::function<void()>> presses;
    for (QPushButton *button : CalculateButtons(page))
        presses << [button = QPointer<QPushButton>(button)] {
            if (button && button->isVisible() && button->isEnabled())
                button->click();
        };
    if (id == QLatin1String("procurement"))
        presses << [&workspace] {
            if (auto price = Child<QLineEdit>(workspace, QStringLiteral("procurementSalePrice")))
                price->setText(QStringLiteral("180000.00"));
        };
    QVERIFY2(!presses.isEmpty(), "no calculate button");
    QStringList faults;
    int results = 0;
    for (const std::function<void()> &press : qAsConst(presses)) {
        const QHash<QWidget *, QString> before = Texts(page);
        const auto cellsBefore = Cells(page);
        press();
        QVERIFY(WaitUntilIdle(workspace));
        // Each text the press put on the page, read as it is drawn.
        const QHash<QWidget *, QString> after = Texts(page);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) == it.value())
                continue;
            if (auto view = qobject_cast<QTextEdit *>(it.key())) {
                if (view->toPlainText().trimmed().isEmpty())
                    continue;
                ++results;
                faults << UnreadableView(view);
            } else if (!it.value().trimmed().isEmpty()) {
                ++results;
                faults << UnreadableText(it.key());
            }
        }
        const auto cellsAfter = Cells(page);
        for (auto it = cellsAfter.cbegin(); it != cellsAfter.cend(); ++it) {
            if (cellsBefore.value(it.key()) == it.value() || it.value().trimmed().isEmpty())
                continue;
            QTableWidget *table = it.key().first;
            ++results;
            faults << UnreadableCell(table, it.key().second / table->columnCount(),
                                     it.key().second % table->columnCount());
        }
    }
    QVERIFY2(results > 0, "no calculate press put a text on the page");
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Fitted again to a new width, the page stays readable.
    module.resize(1200, 900);
    Settle();
    QStringList refitted;
    for (QWidget *widget : page->findChildren<QWidget *>())
        if (auto view = qobject_cast<QTextEdit *>(widget); view && view->isVisible() && view->isReadOnly())
            refitted << UnreadableView(view);
    refitted.removeDuplicates();
    QVERIFY2(refitted.isEmpty(), qPrintable(refitted.join(QLatin1Char('\n'))));
}

void ResultContrastTest::PropertyRentalStoresTheShownText()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-rental")));
    QVERIFY(SetInput(workspace, "rent", "5000").isEmpty());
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
