// The invoice uplift page built into the workspace's own scenario page: its
// seven rows arranged with the two reference choosers beside the burden
// rate, the reading links after the result actions with the contract button
// first, and the result in the page's light style.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/transactions/invoice_uplift_page.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace smarttax;
using namespace smarttax::workspace;

void SmartTaxWorkspace::BuildInvoiceUpliftPanel()
{
    if (m_invoiceUpliftFields)
        return;
    DropGenericFieldSections();   // the rows go to the uplift arrangement alone
    QWidget *fields = ArrangeTaxBurdenFields(
        m_inputForm, m_fieldRows, m_fieldEditors, m_fieldLabels, HintIcon(), [this] { OpenMarginDialogSlot(); },
        [this] { OpenIndustryMarginSlot(); });
    m_invoiceUpliftFields = fields;
    if (fields) {
        m_formLayout->addWidget(fields);
        fields->show();
    }
    ShowUpliftReferenceButtons();

    QWidget *resultPane = m_resultBrowser->parentWidget();
    const QList<QPushButton *> links = AddTaxBurdenReadingLinks(resultPane);
    QHBoxLayout *row = ResultActionRow(resultPane, m_copyButton);
    if (row) {
        // The links share the row's width instead of its trailing stretch.
        const int last = row->count() - 1;
        if (last >= 0 && row->itemAt(last)->spacerItem()) {
            delete row->takeAt(last);
            row->setProperty("upliftStretchTaken", true);
        }
        row->setSpacing(8);
    }
    for (int i = 0; i < links.size(); ++i) {
        if (i == 0)
            BindDocumentButton(links.at(i), QStringLiteral("kpjdht"));
        if (row && row->indexOf(links.at(i)) < 0)
            row->addWidget(links.at(i), 1);
        m_invoiceUpliftLinks << links.at(i);
    }
}

void SmartTaxWorkspace::LeaveInvoiceUpliftPanel()
{
    if (!m_invoiceUpliftFields && m_invoiceUpliftLinks.isEmpty()) {
        // Another page is left before the next one styles the view: its
        // policies are the ones this page gives back.
        m_invoiceUpliftVertical = m_resultBrowser->verticalScrollBarPolicy();
        m_invoiceUpliftHorizontal = m_resultBrowser->horizontalScrollBarPolicy();
        return;
    }
    m_resultBrowser->setVerticalScrollBarPolicy(m_invoiceUpliftVertical);
    m_resultBrowser->setHorizontalScrollBarPolicy(m_invoiceUpliftHorizontal);
    for (const QPointer<QPushButton> &link : qAsConst(m_invoiceUpliftLinks)) {
        if (link) {
            link->hide();
            link->setParent(nullptr);
            link->deleteLater();
        }
    }
    m_invoiceUpliftLinks.clear();
    QHBoxLayout *row = ResultActionRow(m_resultBrowser->parentWidget(), m_copyButton);
    if (row && row->property("upliftStretchTaken").toBool()) {
        row->addStretch(1);
        row->setProperty("upliftStretchTaken", QVariant());
    }
    m_invoiceUpliftFields = nullptr;   // in the form, gone with it
}

bool SmartTaxWorkspace::FinishInvoiceUpliftCalculation(const SmartTaxResult &result)
{
    ShowHostedPageResult(result, 0, RestyleTaxBurdenResult(DarkenResultHtml(result.html)),
                         QTextOption::WrapAtWordBoundaryOrAnywhere);
    return true;
}
