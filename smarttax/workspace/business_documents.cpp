// Business documents of a scenario page: the values a result hands to its
// contracts and receipts, the buttons bound to them and the tax-proof sample.

#include "smarttax/workspace/business_documents.h"

#include "library/contracts/business_contract_dialog.h"

#include "smarttax/workspace/materials_section.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QLatin1String kOriginal("original:");
const char kNeedsResult[] = "请先完成本次测算";
const char kMissingTemplate[] = "资料包缺少对应模板";

QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

}   // namespace

namespace smarttax::workspace {

bool IsResultDocument(const QString &kind)
{
    return kind == QLatin1String("kpjdht") || kind == QLatin1String("zfht") || kind == QLatin1String("zcht")
        || kind.endsWith(QLatin1String("-receipt")) || kind == QLatin1String("tax-proof");
}

QString DocumentAmountText(double amount)
{
    QString text = TwoDecimals(amount);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    else if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QVariantMap BuildDocumentValues(const QString &scenarioId, const SmartTaxResult &result, const QString &leaseMonthsText)
{
    QVariantMap values;
    const QMap<QString, double> &inputs = result.figures;
    QMap<QString, double> rows;
    for (const SmartTaxResultRow &row : result.rows)
        rows.insert(row.key, row.amount);
    if (scenarioId == QLatin1String("invoice-uplift")) {
        const int invoiceType = int(inputs.value(QStringLiteral("invoiceType")));
        values.insert(QStringLiteral("gross"), DocumentAmountText(inputs.value(QStringLiteral("gross"))));
        values.insert(QStringLiteral("uplift"), TwoDecimals(result.upliftRate));
        values.insert(QStringLiteral("chooseInvoice"), inputs.value(QStringLiteral("general")) == 1);
        values.insert(QStringLiteral("invoice"),
                      invoiceType == 2 || invoiceType == 3 ? Text("增值税专用发票")
                          : invoiceType == 4               ? Text("免税发票")
                                                           : Text("普通发票"));
        return values;
    }
    const bool property = scenarioId == QLatin1String("property-rental");
    if (!property && scenarioId != QLatin1String("vehicle-rental"))
        return values;
    const int months = int(std::trunc(inputs.value(QStringLiteral("months"))));
    if (!inputs.contains(QStringLiteral("months")) || months <= 0)
        return values;
    const bool receipt = property && inputs.value(QStringLiteral("receipt")) == 1
        && (!inputs.contains(QStringLiteral("rent")) || inputs.value(QStringLiteral("rent")) < 1010);
    const double rent =
        !property || receipt ? inputs.value(QStringLiteral("rent")) : rows.value(QStringLiteral("gross")) / months;
    values.insert(QStringLiteral("rent"), TwoDecimals(rent));
    values.insert(QStringLiteral("cycle"), QString::number(months));
    values.insert(QStringLiteral("receipt"), receipt);
    if (!property)
        return values;
    if (!leaseMonthsText.isNull())   // the page's lease-months editor, when it has one
        values.insert(QStringLiteral("leaseMonths"), leaseMonthsText);
    values.insert(QStringLiteral("invoice"),
                  receipt                                                    ? Text("收据（不开发票）")
                      : inputs.value(QStringLiteral("ordinaryInvoice")) == 1 ? Text("普通发票")
                                                                             : Text("专用发票"));
    for (const char *key : {"vat", "surcharge", "property", "stamp", "incomeTax", "tax"})
        values.insert(QLatin1String(key), rows.value(QLatin1String(key)));
    return values;
}

QString ComposeTaxProofHtml(const QVariantMap &values, const QDate &start)
{
    const int months =
        values.value(QStringLiteral("receipt")).toBool() ? 1 : values.value(QStringLiteral("cycle")).toInt();
    const QDate end = start.addMonths(months).addDays(-1);
    QString html =
        Text("<p>税款所属期　%1 至 %2</p><table cellpadding='5'><tr><th>税种</th><th>本期测算税额（元）</th></tr>")
            .arg(start.toString(QStringLiteral("yyyy-MM-dd")), end.toString(QStringLiteral("yyyy-MM-dd")));
    const QList<QPair<const char *, const char *>> taxes {{"vat", "增值税"},           {"surcharge", "附加税"},
                                                          {"property", "房产税"},      {"stamp", "印花税"},
                                                          {"incomeTax", "个人所得税"}, {"tax", "合计"}};
    for (const auto &tax : taxes)
        html += QStringLiteral("<tr><td>%1</td><td align='right'>%2</td></tr>")
                    .arg(Text(tax.second), TwoDecimals(values.value(QLatin1String(tax.first)).toDouble()));
    return html + QStringLiteral("</table>");
}

DocumentButtonState ResultDocumentButtonState(const QString &kind, bool available, bool haveValues,
                                              const QVariantMap &values, const QString &buttonText)
{
    const bool allowed =
        kind == QLatin1String("house-receipt") ? values.value(QStringLiteral("receipt")).toBool() : true;
    DocumentButtonState state;
    state.enabled = haveValues && allowed && available;
    state.tooltip = !available ? Text(kMissingTemplate)
        : !haveValues          ? Text(kNeedsResult)
        : allowed              ? buttonText
                               : Text("勾选收据入账且月租低于 1,010 元时可生成房租收据");
    return state;
}

}   // namespace smarttax::workspace

bool SmartTaxWorkspace::HaveDocumentValues() const
{
    return !m_documentValues.isEmpty() && m_documentGeneration == m_resultGeneration
        && m_documentScenarioId == m_currentId;
}

void SmartTaxWorkspace::BindDocumentButton(QPushButton *button, const QString &kind)
{
    button->setProperty("businessDocument", kind);
    FooterReading::AttachLinkStyle(button);
    // The tax-proof sample needs no template; the contracts and receipts are
    // filled into the library's templates.
    const bool available = kind == QLatin1String("tax-proof") || BusinessTemplateExists(kind, LibraryRoot());
    button->setProperty("documentAvailable", available);
    if (available) {
        button->setEnabled(!IsResultDocument(kind));
        button->setToolTip(IsResultDocument(kind) ? Text(kNeedsResult) : button->text());
    } else {
        button->setEnabled(false);
        button->setToolTip(Text(kMissingTemplate));
    }
    connect(
        button, &QPushButton::clicked, this, [this, kind] { OpenBusinessDocument(kind); }, Qt::UniqueConnection);
    if (IsResultDocument(kind))
        RefreshDocumentButtons();
}

void SmartTaxWorkspace::RefreshDocumentButtons()
{
    const bool haveValues = HaveDocumentValues();
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const QString kind = button->property("businessDocument").toString();
        if (kind.isEmpty() || !IsResultDocument(kind))
            continue;
        const DocumentButtonState state = ResultDocumentButtonState(
            kind, button->property("documentAvailable").toBool(), haveValues, m_documentValues, button->text());
        button->setEnabled(state.enabled);
        button->setToolTip(state.tooltip);
    }
}

void SmartTaxWorkspace::UpdateDocumentData(const SmartTaxResult &result)
{
    const QString id = m_currentId;
    if (id != QLatin1String("invoice-uplift") && id != QLatin1String("vehicle-rental")
        && id != QLatin1String("property-rental"))
        return;
    m_documentValues.clear();
    auto lease = findChild<QLineEdit *>(QStringLiteral("propertyRentalLeaseMonths"));
    const QVariantMap values = BuildDocumentValues(id, result, lease ? lease->text() : QString());
    if (values.isEmpty())
        return;   // no months: nothing to fill, the generation stays
    m_documentValues = values;
    m_documentScenarioId = id;
    m_documentGeneration = m_resultGeneration;
    RefreshDocumentButtons();
}

BusinessDocumentContext SmartTaxWorkspace::CaptureDocumentContext(const QString &kind) const
{
    return {kind, m_currentId, m_resultGeneration, IsResultDocument(kind)};
}

bool SmartTaxWorkspace::IsDocumentContextValid(const BusinessDocumentContext &context) const
{
    if (m_currentId != context.scenarioId)
        return false;
    if (!context.needsResult)
        return true;
    return m_resultGeneration == context.resultGeneration && m_documentGeneration == context.resultGeneration
        && !property("contractClientChanged").toBool() && m_documentScenarioId == context.scenarioId
        && !m_documentValues.isEmpty()
        && (context.kind != QLatin1String("house-receipt")
            || m_documentValues.value(QStringLiteral("receipt")).toBool());
}

void SmartTaxWorkspace::OpenBusinessDocument(const QString &kind)
{
    const BusinessDocumentContext context = CaptureDocumentContext(kind);
    if (!IsDocumentContextValid(context)) {
        ShowInputError(Text("请核对资料权限并重新测算。"), QString());
        return;
    }
    if (kind != QLatin1String("tax-proof")) {
        if (!BusinessTemplateExists(kind, LibraryRoot())) {
            ShowInputError(Text(kMissingTemplate), QString());
            return;
        }
        // The check sees this workspace as it is now, never captures it.
        const QPointer<SmartTaxWorkspace> self(this);
        const std::function<bool()> check = [self, context]() {
            return self && self->IsDocumentContextValid(context);
        };
        BusinessContractDialog dialog(kind, LibraryRoot(), context.needsResult ? m_documentValues : QVariantMap(),
                                      this, check);
        dialog.exec();
        if (property("contractClientChanged").toBool()) {
            setProperty("contractClientChanged", QVariant());
            ClearResult();
        }
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("businessContract_tax-proof"));
    dialog.setWindowTitle(Text("完税证明 · 测算示例"));
    dialog.resize(520, 360);
    auto layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(Text("房屋出租完税证明（测算示例）"), &dialog));
    auto form = new QFormLayout;
    auto date = new QDateEdit(&dialog);
    date->setObjectName(QStringLiteral("taxProofStart"));
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date->setCalendarPopup(true);
    const QDate today = QDate::currentDate();
    date->setDate(QDate(today.year(), today.month(), 1));
    form->addRow(Text("本期起始日期"), date);
    layout->addLayout(form);
    auto view = new QTextBrowser(&dialog);
    view->setObjectName(QStringLiteral("taxProofSample"));
    layout->addWidget(view, 1);
    const QVariantMap values = m_documentValues;
    const auto render = [view, values](const QDate &start) { view->setHtml(ComposeTaxProofHtml(values, start)); };
    render(date->date());
    connect(date, &QDateEdit::dateChanged, &dialog, render);
    auto close = new QPushButton(Text("关闭"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    dialog.exec();
}

QPushButton *SmartTaxWorkspace::AddFooterLinks(const QString &text, const QString &materialId, QWidget *parent)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("smartTaxFooterLink"));
    MakeFooterReadingLink(button, 1);
    button->setProperty("resourceId", materialId);
    button->setFixedHeight(24);
    button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxFooterLink{background:transparent;border:0;color:#1768B3;text-decoration:"
                       "underline;font-size:%1px;font-weight:600;padding:0 1px;}QPushButton#smartTaxFooterLink:"
                       "disabled{color:#526D88;text-decoration:none;}QPushButton#smartTaxFooterLink:focus{border:1px "
                       "solid #1768B3;}")
            .arg(text.size() <= 16 ? 14 : 12));
    if (materialId.startsWith(kOriginal)) {
        AddFooterReadingLink(button, materialId.mid(kOriginal.size()));
    } else if (materialId == QLatin1String("contract-category")) {
        BindDocumentButton(button, QStringLiteral("jjht"));
    } else if (!materialId.isEmpty()) {
        const bool available = HasMaterial(materialId);
        button->setEnabled(available);
        button->setToolTip(available ? text : Text("当前资料包缺少文章：") + text);
        connect(button, &QPushButton::clicked, this, [this, materialId] { OpenMaterial(materialId); });
    } else {
        button->setEnabled(false);
        button->setToolTip(Text("当前资料包缺少文章：") + text);
    }
    return button;
}
