// The two VAT-burden scenarios on one page: the page's own scenario runs
// through the normal calculation thread, its sibling inline from a second
// button, and the burden and output-rate inputs serve both columns.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "platform/desktop/default_application.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/transactions/tax_burden_ui.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"
#include "widgets/footer_reading.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

// The Chinese literals are stored as plain char arrays, so they must reach this call as UTF-8
// bytes; another execution charset would garble the page's texts.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QColor kIdle(QStringLiteral("#315A80"));
const char kSalesCalculate[] = "计算当月能够开具的销项发票金额";
const char kCreditCalculate[] = "计算当月能够抵扣的进项税额";
const char kReportOne[] = "打开场景一完整报告";
const char kReportTwo[] = "打开场景二完整报告";
// Passed to ClearDualResult as the accessible description with an empty status, so it reaches
// assistive technology while the view's status stays blank.
const char kDualClearedNote[] = "结果已清空。输入参数仍保留。";

// The object name is the hook for style sheets. Callers that need a unit label overwrite it with
// "smartTaxSampleUnit" afterwards.
QLabel *FieldLabel(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("smartTaxFieldLabel"));
    return label;
}

QFrame *Separator(QWidget *parent)
{
    auto line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:#C7D9EE;border:0;"));
    return line;
}

// The horizontal line of a generated field row (its first inner layout).
QHBoxLayout *RowLine(QWidget *row)
{
    // Null comes back for a missing row, a row without layout or items, and a row whose first item
    // is a widget. The rows made by makeAmountRow are of that last kind, since their outer layout
    // is already the line; they add their own unit for that reason.
    if (!row || !row->layout() || row->layout()->count() == 0)
        return nullptr;
    return qobject_cast<QHBoxLayout *>(row->layout()->itemAt(0)->layout());
}

}   // namespace

bool SmartTaxWorkspace::IsVatDualPage(const QString &scenarioId)
{
    return scenarioId == QLatin1String("vat-sales") || scenarioId == QLatin1String("vat-credit");
}

// Rebuilds the generated form of the current scenario into a shared block on top and two columns
// below. It needs m_currentId, the catalogue and the generated rows in m_fieldRows to be in place.
// The action row, result view and report button are moved here rather than copied, so
// ReturnVatDualWidgets has to take them back before the form goes, or they would be destroyed with
// it.
void SmartTaxWorkspace::ArrangeVatDualPage()
{
    const QString id = m_currentId;
    const bool salesPage = id == QLatin1String("vat-sales");
    QWidget *form = m_inputForm;

    // The generated sections give their rows up; this page places them.
    QList<QWidget *> sections;
    // The widgets are gathered before the layout is touched, because removing one inside this loop
    // would shift the indexes and skip its neighbour.
    for (int i = 0; i < m_formLayout->count(); ++i) {
        if (QWidget *widget = m_formLayout->itemAt(i)->widget())
            sections << widget;
    }
    // The rows move to the form first; left inside their sections they would be deleted along with
    // them. Changing the parent also hides a widget, which is why each row is shown again where it
    // is placed.
    for (auto it = m_fieldRows.constBegin(); it != m_fieldRows.constEnd(); ++it)
        it.value()->setParent(form);
    for (QWidget *section : qAsConst(sections)) {
        m_formLayout->removeWidget(section);
        section->hide();
        section->setParent(nullptr);
        // Deletion waits for the event loop, so a section still taking part in the current event
        // isn't destroyed under it.
        section->deleteLater();
    }
    m_fieldGrids.clear();

    m_inputTitle->hide();
    m_formLayout->setSpacing(5);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Held as a copy, because the click handler of the second button captures it by value and uses
    // it long after this method has returned. If the catalogue has no such id, it stays
    // default-constructed.
    SmartTaxScenario sibling;
    const QString siblingId = salesPage ? QStringLiteral("vat-credit") : QStringLiteral("vat-sales");
    for (const SmartTaxScenario &entry : qAsConst(m_catalogue)) {
        if (entry.id == siblingId) {
            sibling = entry;
            break;
        }
    }

    // The sibling's amount, which the page's own scenario does not have.
    const QString siblingKey = salesPage ? QStringLiteral("sales") : QStringLiteral("credit");
    // The scenario's id names the amount it works out, the key names the amount it takes in. On
    // "vat-sales" the page's own input is therefore "credit" and the added one is "sales"; on
    // "vat-credit" it is the other way round.
    const QString ownKey = salesPage ? QStringLiteral("credit") : QStringLiteral("sales");
    // Builds a row that looks like a generated one and enters it in the same three maps.
    // RunQuickCalculation and the height loop near the end look editors up by key there, so a row
    // left out of the maps would be ignored by both.
    const auto makeAmountRow = [&](const QString &key, const QString &labelText) {
        auto row = new QWidget(form);
        row->setObjectName(QStringLiteral("smartTaxField_") + key);
        auto line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto label = FieldLabel(labelText, row);
        label->setFixedWidth(320);
        auto edit = new QLineEdit(row);
        edit->setObjectName(QStringLiteral("smartTaxInput_") + key);
        edit->setAccessibleName(labelText);
        edit->setFixedHeight(26);
        label->setBuddy(edit);
        auto unit = FieldLabel(Text("元"), row);
        unit->setObjectName(QStringLiteral("smartTaxSampleUnit"));
        line->addWidget(label);
        line->addWidget(edit, 1);
        line->addWidget(unit);
        m_fieldRows.insert(key, row);
        m_fieldLabels.insert(key, label);
        m_fieldEditors.insert(key, edit);
        connect(edit, &QLineEdit::textChanged, this, &SmartTaxWorkspace::Invalidate);
        return edit;
    };
    const QString siblingLabel = siblingKey == QLatin1String("sales") ? Text("当月开具的增值税销项发票不含税金额")
                                                                      : Text("当月准备抵扣的进项发票税额");
    // A number is preset because RunQuickCalculation refuses text that doesn't convert, and blank
    // text doesn't. textChanged is already connected, so Invalidate runs once here, before the two
    // columns exist.
    makeAmountRow(siblingKey, siblingLabel)->setText(QStringLiteral("0.00"));

    // Top block: the burden formula and the two shared inputs.
    auto top = new QWidget(form);
    auto topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(3);
    auto header = new QHBoxLayout;
    auto headline = FieldLabel(Text("一般纳税人企业，需要关注增值税税负率指标，指标异常有可能引起税务侧的预警"), top);
    headline->setWordWrap(false);
    headline->setMinimumWidth(420);
    header->addWidget(headline);
    header->addStretch(1);
    topLayout->addLayout(header);
    // The button is made to look like a link for this page; ReturnVatDualWidgets undoes it by
    // setting an empty style sheet and releasing the fixed height.
    m_reportButton->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxOpenReport{background:transparent;border:0;color:#1768B3;text-decoration:"
                       "underline;font-weight:600;font-size:13px;padding:0;}"));
    m_reportButton->setFixedHeight(17);
    topLayout->addWidget(FieldLabel(Text("增值税税负率＝（销项税额－进项税额）÷ 不含税销售额"), top));
    const QList<QPair<QString, QString>> shared {{QStringLiteral("burden"), Text("本企业所在行业增值税税负率")},
                                                 {QStringLiteral("outputRate"), Text("本企业销项发票增值税税率")}};
    for (const auto &entry : shared) {
        QWidget *row = m_fieldRows.value(entry.first);
        if (!row)
            continue;
        if (QLabel *label = m_fieldLabels.value(entry.first)) {
            label->setText(entry.second);
            label->setFixedWidth(226);
        }
        if (QWidget *editor = m_fieldEditors.value(entry.first))
            editor->setFixedHeight(26);
        row->setParent(top);
        topLayout->addWidget(row);
        row->show();
    }
    // Adds the unit to a generated row, and does nothing when RowLine finds no line there. Only
    // the burden and the page's own amount need it, as the sibling's amount came with a unit.
    const auto appendUnit = [&](const QString &key, const QString &unitText) {
        if (QHBoxLayout *line = RowLine(m_fieldRows.value(key))) {
            auto unit = FieldLabel(unitText, m_fieldRows.value(key));
            unit->setObjectName(QStringLiteral("smartTaxSampleUnit"));
            line->addWidget(unit);
        }
    };
    appendUnit(QStringLiteral("burden"), QStringLiteral("%"));
    appendUnit(ownKey, Text("元"));
    auto reference = new QToolButton(top);
    reference->setObjectName(QStringLiteral("taxBurdenIndustryReference"));
    reference->setIcon(HintIcon());
    reference->setIconSize(QSize(18, 18));
    reference->setAccessibleName(Text("行业增值税税负率参考"));
    reference->setToolTip(Text("选择行业增值税税负率历史参考值"));
    // The hint button belongs beside the burden input, behind the percent sign appended above.
    // When that row has no usable line, it goes to the end of the headline so that it stays
    // reachable.
    if (QHBoxLayout *line = RowLine(m_fieldRows.value(QStringLiteral("burden")))) {
        reference->setParent(m_fieldRows.value(QStringLiteral("burden")));
        line->addWidget(reference);
    } else {
        header->addWidget(reference);
    }
    connect(reference, &QToolButton::clicked, this, &SmartTaxWorkspace::ChooseTaxBurdenIndustrySlot);
    m_formLayout->addWidget(top);

    // The two columns, each with its calculation and result.
    QPushButton *dualCalculate = nullptr;
    // Both pointers are filled in the branch for the sibling's column. Exactly one of the two
    // passes takes that branch, so neither is null when they are used after the loop.
    QPushButton *dualClear = nullptr;
    for (int scenarioNumber = 1; scenarioNumber <= 2; ++scenarioNumber) {
        m_formLayout->addWidget(Separator(form));
        const bool first = scenarioNumber == 1;
        auto column = new QWidget(form);
        column->setObjectName(first ? QStringLiteral("smartTaxVatScenarioOne")
                                    : QStringLiteral("smartTaxVatScenarioTwo"));
        // The column may not grow beyond its size hint in height; spare room goes to the stretch
        // below the columns.
        column->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 3, 0, 0);
        columnLayout->setSpacing(3);
        auto title = new QLabel(first ? Text("场景一：由进项控销项") : Text("场景二：由销项控进项"), column);
        title->setObjectName(QStringLiteral("smartTaxGroupTitle"));
        title->setWordWrap(false);
        title->setMinimumWidth(300);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        columnLayout->addWidget(title);
        auto description =
            FieldLabel(first ? Text("场景描述：已知当月准备抵扣的进项税额，推算当月的销项发票应该开具多少")
                             : Text("场景描述：已知当月已开具的增值税发票金额，推算当月应该抵扣多少进项"),
                       column);
        description->setWordWrap(true);
        columnLayout->addWidget(description);
        // Unlike the sibling's amount, this input starts blank. It is entered in the maps and
        // connected to Invalidate like the other inputs, so editing it also outdates the results.
        if (first) {
            auto optional = new QWidget(column);
            auto optionalLine = new QHBoxLayout(optional);
            optionalLine->setContentsMargins(0, 0, 0, 0);
            optionalLine->setSpacing(8);
            const QString text = Text("当月准备抵扣的进项发票不含税金额（选填）");
            auto label = FieldLabel(text, optional);
            label->setFixedWidth(320);
            auto edit = new QLineEdit(optional);
            edit->setObjectName(QStringLiteral("smartTaxInput_creditBase"));
            edit->setAccessibleName(text);
            edit->setFixedHeight(26);
            label->setBuddy(edit);
            auto unit = FieldLabel(Text("元"), optional);
            unit->setObjectName(QStringLiteral("smartTaxSampleUnit"));
            optionalLine->addWidget(label);
            optionalLine->addWidget(edit, 1);
            optionalLine->addWidget(unit);
            m_fieldRows.insert(QStringLiteral("creditBase"), optional);
            m_fieldLabels.insert(QStringLiteral("creditBase"), label);
            m_fieldEditors.insert(QStringLiteral("creditBase"), edit);
            connect(edit, &QLineEdit::textChanged, this, &SmartTaxWorkspace::Invalidate);
            columnLayout->addWidget(optional);
        }
        const QString amountKey = first ? QStringLiteral("credit") : QStringLiteral("sales");
        if (QWidget *row = m_fieldRows.value(amountKey)) {
            // The sibling's row got its text and sizes in makeAmountRow, so only the generated row
            // is relabelled here. On "vat-sales" that is "credit" in column one, while "sales" in
            // column two is left as built.
            if (amountKey != siblingKey) {
                if (QLabel *label = m_fieldLabels.value(amountKey)) {
                    label->setText(first ? Text("当月准备抵扣的进项发票税额")
                                         : Text("当月开具的增值税销项发票不含税金额"));
                    label->setFixedWidth(320);
                }
                if (QWidget *editor = m_fieldEditors.value(amountKey))
                    editor->setFixedHeight(26);
            }
            row->setParent(column);
            columnLayout->addWidget(row);
            row->show();
        }
        // True for the column of the page's own scenario. On "vat-sales" salesPage is true, so
        // pass 1 matches and pass 2 doesn't; on "vat-credit" pass 1 compares true with false, and
        // pass 2 compares false with false and matches.
        const bool own = first == salesPage;
        ResultBrowser *view = nullptr;
        if (own) {
            // The whole container of the calculate button moves, not the buttons one by one. Its
            // parent later tells ReturnVatDualWidgets whether a page has been arranged.
            QWidget *actions = m_calculateButton->parentWidget();
            actions->setParent(column);
            columnLayout->addWidget(actions);
            actions->show();
            m_calculateButton->setText(Text(first ? kSalesCalculate : kCreditCalculate));
            m_calculateButton->setAccessibleName(m_calculateButton->text());
            m_calculateButton->setFixedWidth(302);
            m_clearResultButton->setFixedWidth(100);
            view = m_resultBrowser;
            view->setParent(column);
        } else {
            auto buttons = new QHBoxLayout;
            buttons->setContentsMargins(0, 0, 0, 0);
            dualCalculate = new QPushButton(Text(first ? kSalesCalculate : kCreditCalculate), column);
            dualCalculate->setObjectName(QStringLiteral("smartTaxDualCalculate"));
            dualCalculate->setAccessibleName(dualCalculate->text());
            dualCalculate->setProperty("taxStyle", QStringLiteral("dualCalculate"));
            dualCalculate->setFixedWidth(302);
            dualClear = new QPushButton(Text("清空结果"), column);
            dualClear->setObjectName(QStringLiteral("smartTaxDualClear"));
            dualClear->setProperty("taxStyle", QStringLiteral("dualClear"));
            dualClear->setFixedWidth(100);
            buttons->addWidget(dualCalculate);
            buttons->addWidget(dualClear);
            buttons->addStretch(1);
            columnLayout->addLayout(buttons);
            m_dualActionRow = buttons;
            auto dual = new ResultBrowser(column);
            dual->setObjectName(QStringLiteral("smartTaxDualResult"));
            dual->setAccessibleName(first ? Text("由进项倒算销售额结果") : Text("由销项倒算进项结果"));
            dual->setFont(m_resultBrowser->font());
            dual->setFrameShape(QFrame::NoFrame);
            dual->setOpenLinks(false);
            dual->SetStatus(Text("尚未测算"), kIdle);
            StyleResultBrowser(dual, 0);
            // Cleared and marked with the page's inputs like the mode cards' views.
            m_optionViews << dual;
            view = dual;
        }
        view->setMinimumHeight(0);
        // With both scroll bars off, text beyond this height can't be reached by a bar, so the
        // height has to suit the result shown: 120 for column one, 70 for column two.
        view->setFixedHeight(first ? 120 : 70);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        columnLayout->addWidget(view);
        view->show();
        QPushButton *report = own ? m_reportButton : new QPushButton(column);
        if (!own) {
            report->setObjectName(QStringLiteral("smartTaxDualOpenReport"));
            report->setFlat(true);
            report->setEnabled(false);
            report->setProperty("taxStyle", QStringLiteral("dualReport"));
            report->setFixedHeight(17);
            report->hide();
        } else {
            report->setParent(column);
        }
        columnLayout->addWidget(report, 0, Qt::AlignLeft);
        m_formLayout->addWidget(column);
    }

    m_dualCalculate = dualCalculate;
    m_dualClear = dualClear;
    for (QPushButton *button : {m_calculateButton, m_clearResultButton, dualCalculate, dualClear}) {
        // The QSize serves as a pair: width holds the minimum height, height the maximum. A button
        // fixed at 40 is noted as (40, 40). The note must be taken before the next line lifts the
        // maximum.
        button->setProperty("vatOriginalHeight", QSize(button->minimumHeight(), button->maximumHeight()));
        button->setMaximumHeight(QWIDGETSIZE_MAX);
        button->installEventFilter(this);   // a font change re-fits the pair
    }
    // The page's own report bears the number of its column: on "vat-sales" it is scenario one and
    // the sibling's is two, on "vat-credit" the reverse.
    m_reportButton->setText(Text(salesPage ? kReportOne : kReportTwo));
    auto dualReport = form->findChild<QPushButton *>(QStringLiteral("smartTaxDualOpenReport"));
    dualReport->setText(Text(salesPage ? kReportTwo : kReportOne));
    m_formLayout->addStretch(1);
    m_formLayout->addWidget(Separator(form));
    m_reportButton->hide();

    auto footer = new QWidget(form);
    auto footerRow = new FooterReading::Row(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    for (const bool abnormal : {false, true}) {
        auto link = new QPushButton(abnormal ? Text("税负率异常指什么") : Text("增值税税负率计算方式"), footer);
        link->setObjectName(abnormal ? QStringLiteral("taxBurdenAbnormalHelp")
                                     : QStringLiteral("taxBurdenCalculationHelp"));
        MakeFooterReadingLink(link, 1);
        link->setFlat(true);
        link->setStyleSheet(QStringLiteral("color:#1768B3;border:0;text-decoration:underline;font-weight:600;"));
        footerRow->addWidget(link);
        footerRow->addStretch(1);
        connect(link, &QPushButton::clicked, this, [this, abnormal] { OpenTaxBurdenHelpSlot(abnormal); });
    }
    m_formLayout->addWidget(footer);

    // The sibling is captured by value, so the handler depends neither on this call's locals nor
    // on the catalogue.
    connect(dualCalculate, &QPushButton::clicked, this, [this, sibling] { RunQuickCalculation(sibling); });
    connect(dualClear, &QPushButton::clicked, this, [this] { ClearDualResult(QString(), Text(kDualClearedNote)); });
    connect(dualReport, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenHtmlInBrowserSlot);

    for (const char *key : {"burden", "outputRate", "creditBase", "credit", "sales"}) {
        if (QWidget *editor = m_fieldEditors.value(QLatin1String(key))) {
            // A min-height from a style sheet also acts on the widget's minimum size, so it is
            // zeroed and the fixed height is set again after it.
            editor->setStyleSheet(QStringLiteral("min-height:0px;"));
            editor->setFixedHeight(26);
        }
    }
    // Drops a report left from an earlier page, so that OpenHtmlInBrowserSlot has nothing to open
    // until this page has calculated.
    m_dualResultHtml.clear();
    m_detail->setProperty("layoutMode", QStringLiteral("vat-dual"));
    // The page is one column of both calculations: no result pane beside it.
    m_bodySplitter->widget(1)->hide();
    // Comes last, when both pairs of buttons and m_dualActionRow are in place, and takes the width
    // the form really has to show.
    ArrangeActionButtons(m_formScroll->viewport()->width());
}

// Runs the other column's calculation directly in the click handler, so the window waits for it.
// Values are fetched by the sibling's field keys from the editors both scenarios share. Unusable
// input or a failed calculation ends in ClearDualResult, so an outdated figure doesn't stay beside
// new input.
void SmartTaxWorkspace::RunQuickCalculation(const SmartTaxScenario &sibling)
{
    SmartTaxRequest request;
    request.scenarioId = sibling.id;
    request.unit = m_currentUnit;
    for (const ScenarioField &field : sibling.fields) {
        // A field without an editor on this page gives null, fails both casts and is left out of
        // the request.
        QWidget *editor = m_fieldEditors.value(field.key);
        if (auto combo = qobject_cast<QComboBox *>(editor)) {
            request.values.insert(field.key, combo->currentData().toDouble());
        } else if (auto line = qobject_cast<QLineEdit *>(editor)) {
            bool number = false;
            // The conversion follows the C locale and knows no group separators: " 1234.50 " is
            // accepted after trimming, while "1,234.50" and blank text are refused.
            const double value = line->text().trimmed().toDouble(&number);
            if (!number) {
                const QLabel *label = m_fieldLabels.value(field.key);
                // The label on the page comes first because ArrangeVatDualPage rewrites some of
                // them; the catalogue's name is the fallback. The first bad field ends the run, so
                // one message appears at a time.
                const QString message = Text("请填写有效的") + (label ? label->text() : field.label);
                ClearDualResult(message, message);
                return;
            }
            request.values.insert(field.key, value);
        }
    }
    const SmartTaxResult result = RunScenarioCalculation(request);
    if (!result.ok) {
        ClearDualResult(result.message, QString());
        return;
    }
    auto view = m_inputForm->findChild<ResultBrowser *>(QStringLiteral("smartTaxDualResult"));
    auto report = m_inputForm->findChild<QPushButton *>(QStringLiteral("smartTaxDualOpenReport"));
    if (!view || !report)
        return;
    // This is the full report for the browser; the view below gets the shorter TaxBurdenUi
    // rendering. A sheet is composed only when the calculation brought no HTML of its own.
    m_dualResultHtml = result.html.isEmpty()
        ? ComposeCalculationSheetHtml(result, sibling, QDateTime::currentDateTime())
        : result.html;
    view->SetStatus(QString(), kIdle);
    StyleResultBrowser(view, 1);
    view->setHtml(TaxBurdenUi::ResultHtml(result, sibling.id == QLatin1String("vat-sales")));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->moveCursor(QTextCursor::Start);
    view->StartReveal();
    // Enabled once the report text is stored; ClearDualResult empties the text and disables the
    // button together, which keeps the two in step.
    report->setEnabled(true);
}

// Empties the second result and shows the status in its place. An empty description leaves the
// previous accessible description as it was. The stored report is dropped first, so that happens
// even where the view isn't found.
void SmartTaxWorkspace::ClearDualResult(const QString &status, const QString &description)
{
    m_dualResultHtml.clear();
    auto view = m_inputForm->findChild<ResultBrowser *>(QStringLiteral("smartTaxDualResult"));
    if (auto report = m_inputForm->findChild<QPushButton *>(QStringLiteral("smartTaxDualOpenReport")))
        report->setEnabled(false);
    if (!view)
        return;
    // The reveal started by RunQuickCalculation is ended before the text it works on is removed.
    view->FinishReveal();
    view->clear();
    StyleResultBrowser(view, 0);
    view->SetStatus(status, kIdle);
    if (!description.isEmpty())
        view->setAccessibleDescription(description);
}

void SmartTaxWorkspace::OpenHtmlInBrowserSlot()
{
    // The second scenario's report is a convenience beside the page's own:
    // where it cannot be written or opened, nothing is said.
    if (m_dualResultHtml.isEmpty())
        return;
    // One folder is made at the first use and kept for later reports. QTemporaryDir removes it
    // with its contents when the member is destroyed, so the files last until then.
    if (!m_reportFolder)
        m_reportFolder =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zembrak-smart-tax-XXXXXX"));
    if (!m_reportFolder->isValid())
        return;
    // A fresh name for each click keeps a report already open in the browser from being
    // overwritten by the next one.
    const QString path = m_reportFolder->filePath(QUuid::createUuid().toString() + QStringLiteral(".html"));
    QSaveFile file(path);
    const QByteArray bytes = m_dualResultHtml.toUtf8();
    // QSaveFile puts the file in place only at commit. After a failed or short write the method
    // returns without it, and the partial data is discarded, so the browser isn't handed half a
    // report.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return;
    const QUrl url = QUrl::fromLocalFile(path);
    // An opener that has been set replaces the desktop's default application.
    if (m_urlOpener)
        m_urlOpener(url);
    else
        OpenWithDefaultApplication(url);
}

// Gives the shared widgets back to the input and result panes and undoes the sizes, texts and
// styles set on them. It may be called when nothing was arranged: the flag and the gutters are
// still reset, then it stops.
void SmartTaxWorkspace::ReturnVatDualWidgets()
{
    m_pageLayoutOwned = false;   // the next page lays itself out anew
    // The side gutters that narrowed the VAT form are the next page's only
    // where its own layout widens them.
    for (const char *name : {"leftGutter", "rightGutter"}) {
        if (auto gutter = m_detail->findChild<QWidget *>(QLatin1String(name)))
            gutter->setFixedWidth(0);
    }
    QWidget *actions = m_calculateButton->parentWidget();
    QWidget *inputPane = m_formScroll->parentWidget();
    // The action row's place is the sign: directly in the input pane means it was never moved or
    // is already back, so a second call doesn't insert the widgets twice.
    if (actions->parentWidget() == inputPane)
        return;   // not arranged
    auto inputLayout = static_cast<QVBoxLayout *>(inputPane->layout());
    actions->setParent(inputPane);
    // Looked up from the scroll area rather than by a fixed index, so the row lands right under
    // the form whatever else the pane holds.
    inputLayout->insertWidget(inputLayout->indexOf(m_formScroll) + 1, actions);
    actions->show();
    QWidget *resultPane = m_bodySplitter->widget(1);
    auto resultLayout = static_cast<QVBoxLayout *>(resultPane->layout());
    m_resultBrowser->setParent(resultPane);
    resultLayout->insertWidget(1, m_resultBrowser, 1);
    // setFixedHeight had set minimum and maximum to the same value, 120 or 70, so both have to be
    // released for the view to stretch again.
    m_resultBrowser->setMinimumHeight(120);
    m_resultBrowser->setMaximumHeight(QWIDGETSIZE_MAX);
    m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_resultBrowser->show();
    QHBoxLayout *resultActions = ResultActionRow(resultPane, m_copyButton);
    if (resultActions && m_exportButton->parentWidget() != resultPane)   // from the equity result's corner
        resultActions->insertWidget(resultActions->indexOf(m_copyButton) + 1, m_exportButton);
    m_reportButton->setParent(resultPane);
    // The offsets give the order copy, export, report: with copy at index 0, export sits at 1 and
    // the report goes to 2.
    if (resultActions)
        resultActions->insertWidget(resultActions->indexOf(m_copyButton) + 2, m_reportButton);
    // Deleting a layout doesn't delete the widgets it arranged, and deleting null does nothing, so
    // pages that never set a layout there pass through unharmed.
    delete m_resultBrowser->viewport()->layout();   // the equity result's corner, now empty
    m_reportButton->setStyleSheet(QString());
    m_reportButton->setMinimumSize(0, 0);
    m_reportButton->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_reportButton->setText(Text("打开完整报告"));
    m_reportButton->show();
    m_calculateButton->setText(Text("开始计算"));
    m_calculateButton->setAccessibleName(m_calculateButton->text());
    m_calculateButton->setFixedWidth(180);
    m_clearResultButton->setText(Text("清空结果"));
    m_clearResultButton->setMinimumWidth(0);
    m_clearResultButton->setMaximumWidth(QWIDGETSIZE_MAX);
    // The row lies in a column of the form being left and goes with it, so the pointer mustn't
    // outlive this call.
    m_dualActionRow = nullptr;
    if (auto row = qobject_cast<QBoxLayout *>(actions->layout())) {
        row->setDirection(QBoxLayout::LeftToRight);
        // A spacing of -1 hands the distance back to the parent layout or the style.
        row->setSpacing(-1);
    }
    for (QPushButton *button : {m_calculateButton, m_clearResultButton}) {
        button->removeEventFilter(this);
        // Only the VAT pages noted the height; the equity and closure pages
        // that borrow this return leave it as it is.
        const QVariant original = button->property("vatOriginalHeight");
        // width() is the minimum height from the noted pair, so (40, 40) gives back 40.
        if (original.isValid())
            button->setMinimumHeight(original.toSize().width());
    }
    for (QPushButton *button : {m_calculateButton, m_clearResultButton})
        button->setProperty("vatOriginalHeight", QVariant());
    m_inputTitle->show();
    m_formLayout->setSpacing(20);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultPane->show();
    // The report belonged to the page being left; emptied, it can't be opened from the next one.
    m_dualResultHtml.clear();
}
