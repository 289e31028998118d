// The page extras of a kept scenario state: what a page shows beside its
// field editors (the chosen reference industries, the sibling inputs of the
// VAT-burden pages) and the boxes and radio buttons that mirror a choice.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/transactions/industry_rates.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool IsVatBurdenPage(const QString &id)
{
    return id == QLatin1String("vat-sales") || id == QLatin1String("vat-credit");
}

// The input of the other VAT-burden scenario that the page shows too.
QString SiblingKey(const QString &id)
{
    return id == QLatin1String("vat-sales") ? QStringLiteral("sales") : QStringLiteral("credit");
}

}   // namespace

bool SmartTaxWorkspace::CaptureRetirementState(const QString &scenarioId, QVariantMap *state) const
{
    if (!RetirementUi::IsRetirementScenario(scenarioId) || !m_hosts->retirement)
        return false;
    *state = m_hosts->retirement->CaptureState();
    return true;
}

void SmartTaxWorkspace::CaptureLeadingExtras(const QString &scenarioId, QVariantMap &state) const
{
    if (scenarioId != QLatin1String("invoice-uplift"))
        return;
    if (auto burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden"))))
        state.insert(QStringLiteral("_invoiceVatIndustry"), burden->property("invoiceVatIndustry"));
}

void SmartTaxWorkspace::CaptureVatBurdenExtras(const QString &scenarioId, QVariantMap &state) const
{
    if (!IsVatBurdenPage(scenarioId))
        return;
    for (const QString &key : {SiblingKey(scenarioId), QStringLiteral("creditBase")}) {
        if (auto edit = qobject_cast<QLineEdit *>(m_fieldEditors.value(key)))
            state.insert(key, edit->text());
    }
    if (auto burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden"))))
        state.insert(QStringLiteral("_taxBurdenIndustryIndex"), burden->property("taxBurdenIndustryIndex"));
}

void SmartTaxWorkspace::MirrorRestoredChoice(const QString &key, QComboBox *combo)
{
    QWidget *row = m_fieldRows.value(key);
    if (!row)
        return;
    const int value = combo->currentData().toInt();
    const QString prefix = QStringLiteral("sampleChoice_") + key + QLatin1Char('_');
    for (QRadioButton *radio : row->findChildren<QRadioButton *>()) {
        if (!radio->objectName().startsWith(prefix))
            continue;
        const QSignalBlocker blocker(radio);
        radio->setChecked(radio->objectName() == prefix + QString::number(value));
    }
    if (key != QLatin1String("linked"))
        return;
    const struct {
        const char *name;
        int mode;
    } boxes[] = {{"sampleLinkedSocial", 1}, {"sampleLinkedBoth", 2}};
    for (const auto &box : boxes) {
        if (auto check = row->findChild<QCheckBox *>(QLatin1String(box.name))) {
            const QSignalBlocker blocker(check);
            check->setChecked(value == box.mode);
        }
    }
}

void SmartTaxWorkspace::ApplyPageExtras(const QString &scenarioId, const QVariantMap &state, bool invoiceTypePass)
{
    auto burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden")));
    if (!invoiceTypePass && burden && IsVatBurdenPage(scenarioId)) {
        // The industry stays only while the rate still is that industry's.
        const QList<IndustryRate> rates = TaxBurdenUi::IndustryBurdenRates();
        int index = state.value(QStringLiteral("_taxBurdenIndustryIndex"), -1).toInt();
        double rate = 0;
        if (index < 0 || index >= rates.size() || !ReadPlainNumber(burden->text(), &rate)
            || std::fabs(rate - rates.at(index).value) > 0.0000001)
            index = -1;
        burden->setProperty("taxBurdenIndustryIndex", index);
        if (auto reference = findChild<QToolButton *>(QStringLiteral("taxBurdenIndustryReference")))
            reference->setToolTip(index >= 0 ? Text("已选择：%1（历史参考值）").arg(rates.at(index).name)
                                             : Text("选择行业增值税税负率历史参考值"));
    }
    if (!invoiceTypePass && burden && scenarioId == QLatin1String("invoice-uplift"))
        burden->setProperty("invoiceVatIndustry", state.value(QStringLiteral("_invoiceVatIndustry"), -1));
    if (scenarioId == QLatin1String("income-forms")) {
        auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("extraSocial")));
        auto box = findChild<QCheckBox *>(QStringLiteral("smartTaxExtraSocialCheckbox"));
        if (combo && box) {
            const QSignalBlocker blocker(box);
            box->setChecked(combo->currentData().toInt() == 1);
        }
    }
}
