// Values the user takes from a dialog into the page: the industry reference
// rates of the VAT burden and invoice uplift pages and the balances of the
// company-closure page read from a statement file. Each dialog runs a nested
// event loop, so every write-back first checks that the page is still the one
// the dialog was opened for.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/transactions/industry_rates.h"
#include "smarttax/panels/transactions/margin_dialog.h"
#include "smarttax/panels/transactions/tax_burden_ui.h"
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"
#include "widgets/dialog_start_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace smarttax;

namespace {

// Literals in this file hold Chinese text as UTF-8 bytes; decoding them explicitly gives the same
// characters on each platform.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Both names are dynamic properties set on the "burden" editor. The value is an index into
// TaxBurdenUi::IndustryBurdenRates(), or -1 while the text comes from no chosen industry. Because
// it lives on the editor, it disappears together with it.
const char kInvoiceVatIndustry[] = "invoiceVatIndustry";
const char kTaxBurdenIndustry[] = "taxBurdenIndustryIndex";

bool IsTaxBurdenPage(const QString &id)
{
    return id == QLatin1String("vat-sales") || id == QLatin1String("vat-credit");
}

// The checked industry of an accepted dialog, else -1.
int SelectedIndustryIndex(QDialog *dialog, int result)
{
    // A cancelled dialog may still have a checked button, so the result is tested before the group
    // is read.
    if (result != QDialog::Accepted)
        return -1;
    // QButtonGroup::checkedId() is itself -1 when nothing is checked, so cancelling, a missing
    // group and an empty selection all reach the callers as an index below 0.
    auto group = dialog->findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions"));
    return group ? group->checkedId() : -1;
}

QString RateText(double rate)
{
    return QString::number(rate, 'g', 12);
}

}   // namespace

// Expects m_currentId and m_fieldEditors to describe the new page already. It can run again for
// the same editors, since valid properties are kept and the connections are unique.
void SmartTaxWorkspace::ConnectPageChoices()
{
    const QString id = m_currentId;
    UpdateAnnualPlanningHints();
    auto burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden")));
    // A restored page already carries the industry of its kept state.
    if (burden && id == QLatin1String("invoice-uplift")) {
        if (!burden->property(kInvoiceVatIndustry).isValid())
            burden->setProperty(kInvoiceVatIndustry, -1);
        // Listens to textChanged, which setText() also emits, so values written by code clear the
        // industry just as typing does. Qt::UniqueConnection works with member function slots but
        // not with lambdas, which is why the resets are methods.
        connect(burden, &QLineEdit::textChanged, this, &SmartTaxWorkspace::ResetInvoiceVatIndustry,
                Qt::UniqueConnection);
    } else if (burden && IsTaxBurdenPage(id)) {
        if (!burden->property(kTaxBurdenIndustry).isValid())
            burden->setProperty(kTaxBurdenIndustry, -1);
        connect(burden, &QLineEdit::textChanged, this, &SmartTaxWorkspace::ResetTaxBurdenIndustry,
                Qt::UniqueConnection);
    }
    if (id == QLatin1String("company-closure"))
        FinishClosureForm();
}

// The editor is found through sender(), so this does something only when run by a signal; a direct
// call finds no sender and returns.
void SmartTaxWorkspace::ResetInvoiceVatIndustry()
{
    if (auto burden = qobject_cast<QLineEdit *>(sender()))
        burden->setProperty(kInvoiceVatIndustry, -1);
}

void SmartTaxWorkspace::ResetTaxBurdenIndustry()
{
    auto burden = qobject_cast<QLineEdit *>(sender());
    if (!burden)
        return;
    // Once the text changes by itself, the rate no longer belongs to the industry picked earlier,
    // so the index and the tooltip naming that industry are both withdrawn.
    burden->setProperty(kTaxBurdenIndustry, -1);
    if (auto reference = findChild<QToolButton *>(QStringLiteral("taxBurdenIndustryReference")))
        reference->setToolTip(Text("选择行业增值税税负率历史参考值"));
}

// Serves the uplift page while "general" holds 0; OpenIndustryMarginSlot serves the value 1. Both
// write into the same "burden" editor.
void SmartTaxWorkspace::OpenMarginDialogSlot()
{
    auto general = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("general")));
    // QPointer turns null if the editor is destroyed while the dialog runs, so the test after
    // exec() does not touch a dead widget.
    QPointer<QLineEdit> burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden")));
    if (m_currentId != QLatin1String("invoice-uplift") || !general || general->currentData().toInt() != 0 || !burden)
        return;
    // Taken before exec() and compared afterwards: a different number means the page state moved
    // on while the dialog was open, and the choice is dropped.
    const quint64 generation = m_resultGeneration;
    InvoiceUpliftUi::MarginDialog dialog(burden->text(), this);
    const int result = dialog.exec();
    if (result != QDialog::Accepted || !burden || m_currentId != QLatin1String("invoice-uplift")
        || m_resultGeneration != generation)
        return;
    const QList<QPair<QString, QString>> margins = LoadIndustryMargins();
    const int row = dialog.selectedIndex;
    // The row must fit the list loaded after the dialog closed: with 5 margins, rows 0 to 4 pass.
    // A row without a margin text leaves the editor as it was.
    if (row < 0 || row >= margins.size() || margins.at(row).second.isEmpty())
        return;
    burden->setText(margins.at(row).second);   // the text change marks the result stale
}

void SmartTaxWorkspace::OpenIndustryMarginSlot()
{
    auto general = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("general")));
    QPointer<QLineEdit> burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden")));
    if (m_currentId != QLatin1String("invoice-uplift") || !general || general->currentData().toInt() != 1 || !burden)
        return;
    const quint64 generation = m_resultGeneration;
    // The industry taken earlier is handed to the dialog as its starting selection, with -1 for
    // none.
    const QVariant preset = burden->property(kInvoiceVatIndustry);
    TaxBurdenUi::IndustryDialog dialog(preset.isValid() ? preset.toInt() : -1, this);
    // exec() is an argument, so it finishes before SelectedIndustryIndex looks up the button
    // group; the dialog is on the stack and still exists then.
    const int index = SelectedIndustryIndex(&dialog, dialog.exec());
    const QList<IndustryRate> rates = TaxBurdenUi::IndustryBurdenRates();
    if (!burden || m_currentId != QLatin1String("invoice-uplift") || m_resultGeneration != generation || index < 0
        || index >= rates.size())
        return;
    burden->setText(RateText(rates.at(index).value));
    burden->setProperty(kInvoiceVatIndustry, index);   // after the text, whose change resets it
    // Called directly because setText() emits no textChanged when the new rate equals the old
    // text.
    Invalidate();
}

void SmartTaxWorkspace::ChooseTaxBurdenIndustrySlot()
{
    QPointer<QLineEdit> burden = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("burden")));
    if (!IsTaxBurdenPage(m_currentId) || !burden)
        return;
    // Two pages share this slot, so the exact id is kept: going from vat-sales to vat-credit would
    // still satisfy IsTaxBurdenPage.
    const QString page = m_currentId;
    const quint64 generation = m_resultGeneration;
    const QVariant preset = burden->property(kTaxBurdenIndustry);
    TaxBurdenUi::IndustryDialog dialog(preset.isValid() ? preset.toInt() : -1, this);
    const int index = SelectedIndustryIndex(&dialog, dialog.exec());
    const QList<IndustryRate> rates = TaxBurdenUi::IndustryBurdenRates();
    // A page rebuilt meanwhile has other editors: nothing is written there.
    if (!burden || m_currentId != page || m_resultGeneration != generation || index < 0 || index >= rates.size())
        return;
    {
        // With signals blocked, ResetTaxBurdenIndustry does not run and the index and tooltip set
        // below survive. Other textChanged listeners miss the change as well, hence the explicit
        // Invalidate() at the end.
        const QSignalBlocker blocker(burden.data());
        burden->setText(RateText(rates.at(index).value));
    }
    burden->setProperty(kTaxBurdenIndustry, index);
    if (auto reference = findChild<QToolButton *>(QStringLiteral("taxBurdenIndustryReference")))
        reference->setToolTip(Text("已选择：%1（历史参考值）").arg(rates.at(index).name));
    Invalidate();
}

void SmartTaxWorkspace::OpenTaxBurdenHelpSlot(bool abnormal)
{
    TaxBurdenUi::HelpDialog dialog(abnormal, this);
    dialog.exec();
}

// Passes through two nested event loops, the file chooser and the import dialog, and checks the
// page again after each one.
void SmartTaxWorkspace::ImportClosureBalanceSlot()
{
    const quint64 generation = m_resultGeneration;
    const auto samePage = [this, generation] {
        return m_resultGeneration == generation && m_currentId == QLatin1String("company-closure");
    };
    QFileDialog::Options options;
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        options |= QFileDialog::DontUseNativeDialog;
    // An installed chooser replaces the file dialog entirely; it receives the same title and
    // filter and returns a path, empty for a cancelled choice.
    const QString path = m_openPathChooser
        ? m_openPathChooser(Text("选择注销时点的财报"), QStringLiteral("Financial statements (*.xlsx *.xls *.pdf)"))
        : QFileDialog::getOpenFileName(this, Text("选择注销时点的财报"), DialogStartFolder(),
                                       QStringLiteral("Financial statements (*.xlsx *.xls *.pdf)"), nullptr, options);
    if (path.isEmpty() || !samePage())
        return;
    // The dialog is a child of the workspace and may be destroyed with it during exec(). Heap
    // allocation with a QPointer lets the code notice that instead of deleting it twice.
    QPointer<ClosureBalanceImportDialog> dialog = new ClosureBalanceImportDialog(this);
    if (!dialog->StartRead(path)) {
        delete dialog.data();
        return;
    }
    const int result = dialog->exec();
    if (!dialog)
        return;
    // Everything needed later is copied out before the dialog is deleted.
    const QMap<QString, double> values = dialog->Values();
    const QString error = dialog->ErrorText();
    const QStringList notes = dialog->Notes();
    const QStringList readNotes = dialog->ReadNotes();
    delete dialog.data();
    const auto showStatus = [this](const QString &text) {
        if (auto status = findChild<QLabel *>(QStringLiteral("closureImportStatus"))) {
            status->setText(text);
            status->show();
        }
        m_statusLabel->setText(text);
    };
    if (result == QDialog::Accepted) {
        // samePage() is split here into its two halves: on another page the import ends silently,
        // while on the closure page with changed input the user is told that nothing was filled
        // in.
        if (m_currentId != QLatin1String("company-closure"))
            return;
        if (m_resultGeneration != generation) {
            showStatus(Text("输入已变化，本次导入未回填，请重新导入。"));
            return;
        }
        for (const ScenarioField &field : CurrentScenario().fields) {
            if (field.kind != FieldKind::Amount)
                continue;
            // Amount fields the file did not supply are overwritten with 0.00, not left alone; a
            // value of 1234.5 is written as "1234.50".
            if (auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(field.key)))
                line->setText(QString::number(values.value(field.key, 0.0), 'f', 2));
        }
        Invalidate();
        QString done = Text("已按元回填18项，金额四舍五入到分，空白或缺项已填0。");
        if (!notes.isEmpty())
            done += Text("但报表自身的数字不一致，请核对原表：") + notes.join(Text("；")) + Text("。");
        if (!readNotes.isEmpty())
            done += Text("请留意：") + readNotes.join(Text("；")) + Text("。");
        showStatus(done);
        return;
    }
    // Reached when the dialog was not accepted; a plain cancel without an error text leaves the
    // status unchanged.
    if (samePage() && !error.isEmpty())
        showStatus(error);
}

// An empty function brings back the ordinary file dialog.
void SmartTaxWorkspace::SetOpenPathChooser(std::function<QString(const QString &, const QString &)> chooser)
{
    m_openPathChooser = std::move(chooser);
}
