// What the personal invoice page does: requests, results, the remembered
// business directions and labour variants, the dialogs and the links.
#include "smarttax/panels/entities/personal_invoice_text.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"

#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "widgets/footer_reading.h"
#include "widgets/dialog_start_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>

#include <cmath>
#include <limits>

namespace smarttax {
namespace {

const char kReferenceStyle[] =
    "QPushButton{background:transparent;border:none;color:#1768B3;text-decoration:underline;font-weight:600;"
    "padding:2px 0;font-size:12px;}QPushButton:disabled{color:#596572;text-decoration:none;}"
    "QPushButton:focus{border:1px solid #1768B3;}";

double Number(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

}   // namespace

// Index into savedLaborInputs and savedLaborSheets. Every id except "labor" maps to 1, even a
// business one, so ApplyScenario checks that the old scenario was a labour one before it saves
// under this index.
int PersonalInvoicePanel::LaborVariant() const
{
    return scenarioId == QLatin1String("labor") ? 0 : 1;
}

// Key of the section's text in displayHtml. Section 0 reads businessNet and not the radio button:
// while UpdateBusinessMode runs, the radio already shows the new direction but businessNet still
// names the one on screen. The two labour variants have separate keys as well, so a restored sheet
// finds its own text.
QString PersonalInvoicePanel::ModeKey(int section) const
{
    switch (section) {
    case 0:
        return businessNet ? QStringLiteral("business-net") : QStringLiteral("business-gross");
    case 1:
        return scenarioId == QLatin1String("labor") ? QStringLiteral("labor") : QStringLiteral("payments");
    case 2:
        return QStringLiteral("net");
    default:
        return QStringLiteral("settlement");
    }
}

// Turns the widgets' present state into one request. The field keys pass through as value names,
// so renaming a key in the constructor changes what the engine receives.
SmartTaxRequest PersonalInvoicePanel::BuildRequest(int section) const
{
    SmartTaxRequest request;
    const bool net = netRadio->isChecked();
    switch (section) {
    case 0:
        request.scenarioId = net ? QStringLiteral("personal-business-net") : QStringLiteral("personal-business");
        break;
    case 1: {
        const QLineEdit *payments = inputs[1].value(QStringLiteral("payments"));
        // A single payment is recognised by its text: under "labor", " 1 " keeps the id "labor",
        // while "3" and even "1.0" go out as "labor-payments". Under the "labor-payments" scenario
        // a 1 stays "labor-payments".
        const bool single = scenarioId == QLatin1String("labor") && payments
            && payments->text().trimmed() == QLatin1String("1");
        request.scenarioId = single ? QStringLiteral("labor") : QStringLiteral("labor-payments");
        break;
    }
    case 2:
        request.scenarioId = QStringLiteral("labor-net");
        break;
    default:
        request.scenarioId = QStringLiteral("labor-settlement");
        break;
    }
    request.values.insert(QStringLiteral("region"), regionCombo->currentData().toDouble());
    for (auto it = inputs[section].cbegin(); it != inputs[section].cend(); ++it)
        request.values.insert(it.key(), Number(it.value()->text()));
    if (section == 0) {
        // The form has one amount field for both directions. take() removes the neutral key, so
        // the request carries the number as either "gross" or "net" and nothing under "amount".
        const double amount = request.values.take(QStringLiteral("amount"));
        request.values.insert(net ? QStringLiteral("net") : QStringLiteral("gross"), amount);
        const bool assessed = assessedRadio->isChecked();
        request.values.insert(QStringLiteral("assessed"), assessed ? 1 : 0);
        // Both rate fields are in inputs[0], also the hidden one, so the loop above has read both.
        // The field not in use is overwritten with 0: with assessed profit, a rate of 10 and
        // leftover text "abc" in the cost field, the request holds profitRate 10 and
        // costOrProfitRate 0 instead of NaN.
        request.values.insert(assessed ? QStringLiteral("costOrProfitRate") : QStringLiteral("profitRate"), 0);
    }
    if (section == 1)
        request.values.insert(QStringLiteral("surchargeFactor"), surchargeCombo->currentData().toDouble());
    return request;
}

// An inactive page or a running calculation makes this return before anything is cleared, so the
// shown result survives an ignored call. Otherwise the old result goes first, and the request is
// stored because ShowResult needs it when the answer arrives.
void PersonalInvoicePanel::Calculate(int section)
{
    if (section < 0 || section >= kPersonalInvoiceSections)
        return;
    if (!pageActive || controllers[section]->IsBusy())
        return;
    ClearResult(section);
    activeSection = section;
    requests[section] = BuildRequest(section);
    controllers[section]->Start(requests[section]);
}

// Runs when a controller completes. Calculate has already emptied the section, so a failed result
// leaves only the message on screen, with copy and save still disabled.
void PersonalInvoicePanel::ShowResult(int section, const SmartTaxResult &result)
{
    if (!pageActive)
        return;
    QLabel *error = errorLines[section];
    if (!result.ok) {
        error->setText(result.message);
        error->show();
        return;
    }
    if (!SheetComposer) {
        error->setText(QStringLiteral("完整结果渲染接口未接入。"));
        error->show();
        return;
    }
    // Two texts come from one result: the full sheet, which is copied and saved, and the text
    // shown on the page. Both must be stored before RenderResult, which looks at sheetHtml to
    // decide whether to show anything and then reads displayHtml.
    sheetHtml[section] = SheetComposer(result, requests[section]);
    displayHtml.insert(ModeKey(section), PersonalInvoiceResultHtml(result, requests[section]));
    RenderResult(section);
    // Business sheets are remembered as soon as they exist, so that switching direction can bring
    // them back. Labour sheets are stored only when ApplyScenario leaves a labour variant.
    if (section == 0)
        savedBusinessSheets[netRadio->isChecked() ? 1 : 0] = sheetHtml[0];
    error->hide();
    saveButtons[section]->setEnabled(true);
    copyButtons[section]->setEnabled(true);
    if (SheetChangedHandler)
        SheetChangedHandler();
}

// Drops the section's result everywhere it is kept: the controller, the sheet, the displayed text,
// the remembered copy and the buttons. Inputs stay. The handler is told even when there was
// nothing to clear.
void PersonalInvoicePanel::ClearResult(int section)
{
    if (section < 0 || section >= kPersonalInvoiceSections)
        return;
    controllers[section]->Invalidate();
    // The sheet must be empty before the view is cleared and measured, because FitResultHeights
    // falls back to the minimum height only for a section without a sheet.
    sheetHtml[section].clear();
    displayHtml.remove(ModeKey(section));
    resultViews[section]->clear();
    FitResultHeights();
    // Only the direction on screen loses its remembered sheet, as businessNet selects the slot.
    if (section == 0)
        savedBusinessSheets[businessNet ? 1 : 0].clear();
    if (section == 1)
        savedLaborSheets[LaborVariant()].clear();
    saveButtons[section]->setEnabled(false);
    copyButtons[section]->setEnabled(false);
    errorLines[section]->hide();
    if (SheetChangedHandler)
        SheetChangedHandler();
}

void PersonalInvoicePanel::DropMessages()
{
    for (QLabel *error : errorLines)
        error->hide();
}

void PersonalInvoicePanel::RenderResult(int section)
{
    if (!sheetHtml[section].isEmpty())
        resultViews[section]->setHtml(displayHtml.value(ModeKey(section)));
    else
        resultViews[section]->clear();
    FitResultHeights();
}

// The views have no scroll bars, so each one is made as tall as its text, and never lower than its
// minimum. A document 180.4 high gives 181 + 16 = 197 when the minimum is smaller.
void PersonalInvoicePanel::FitResultHeights()
{
    for (int section = 0; section < kPersonalInvoiceSections; ++section) {
        QTextBrowser *view = resultViews[section];
        // The constructor creates the views one after another, and a size signal from an early one
        // may come before the later ones exist.
        if (!view)
            continue;
        int height = m_minimumHeights[section];
        if (!sheetHtml[section].isEmpty())
            height = qMax(height, static_cast<int>(std::ceil(view->document()->size().height())) + 16);
        // Setting the height can lay the document out again and lead back here through
        // documentSizeChanged. Skipping an unchanged height ends that cycle.
        if (view->minimumHeight() != height || view->maximumHeight() != height)
            view->setFixedHeight(height);
    }
}

// Serves both radio pairs. If the direction changed, the fields, profit mode and sheet of the old
// direction are stored and those of the new one restored. If only the profit mode changed, the
// result no longer fits the inputs and is cleared at the end.
void PersonalInvoicePanel::UpdateBusinessMode()
{
    const bool net = netRadio->isChecked();
    const bool changed = net != businessNet;
    if (changed) {
        const int old = businessNet ? 1 : 0;
        const int now = net ? 1 : 0;
        assessedByDirection[old] = assessedRadio->isChecked();
        // The old direction must be saved in full before the fields are overwritten below.
        for (auto it = inputs[0].cbegin(); it != inputs[0].cend(); ++it)
            savedBusinessInputs[old].insert(it.key(), it.value()->text());
        savedBusinessSheets[old] = sheetHtml[0];
        controllers[0]->Invalidate();
        for (auto it = inputs[0].cbegin(); it != inputs[0].cend(); ++it) {
            // With signals on, setText would reach InputEdited and ClearResult while businessNet
            // still names the old direction, and so wipe the sheet saved a moment ago.
            const bool blocked = it.value()->blockSignals(true);
            it.value()->setText(savedBusinessInputs[now].value(it.key()));
            it.value()->blockSignals(blocked);
        }
        businessNet = net;
        sheetHtml[0] = savedBusinessSheets[now];
        const bool assessedBlocked = assessedRadio->blockSignals(true);
        const bool actualBlocked = actualRadio->blockSignals(true);
        // Both buttons are set because Qt ignores unchecking the checked button of an exclusive
        // pair: to restore the unassessed mode, it is actualRadio's setChecked(true) that unchecks
        // the other. The signals are blocked since a toggle would enter this method again, find no
        // change of direction and clear the restored sheet.
        assessedRadio->setChecked(assessedByDirection[now]);
        actualRadio->setChecked(!assessedByDirection[now]);
        assessedRadio->blockSignals(assessedBlocked);
        actualRadio->blockSignals(actualBlocked);
        RenderResult(0);
        saveButtons[0]->setEnabled(!sheetHtml[0].isEmpty());
        copyButtons[0]->setEnabled(!sheetHtml[0].isEmpty());
        errorLines[0]->hide();
        if (SheetChangedHandler)
            SheetChangedHandler();
    }
    amountLabel->setText(net ? QStringLiteral("本次扣税后到手金额") : QStringLiteral("本次税前收入金额"));
    const bool assessed = assessedRadio->isChecked();
    rateLabel->setText(assessed ? QStringLiteral("利润率") : QStringLiteral("本期实际成本"));
    rateUnitLabel->setText(assessed ? QStringLiteral("%") : QStringLiteral("元"));
    inputs[0].value(QStringLiteral("profitRate"))->setVisible(assessed);
    inputs[0].value(QStringLiteral("costOrProfitRate"))->setVisible(!assessed);
    // ApplyScenario calls this a second time after the toggle signal has done the switch. That
    // call sees no change, and the applying check keeps it from clearing the restored result.
    if (!changed && !applying)
        ClearResult(0);
}

// Moves the page to another scenario while keeping what was typed and calculated in the one it
// leaves. The same id again changes nothing, and an id that matches no branch below makes section
// 1 active.
void PersonalInvoicePanel::ApplyScenario(const QString &id)
{
    if (id == scenarioId)
        return;
    const bool wasLabor = scenarioId == QLatin1String("labor") || scenarioId == QLatin1String("labor-payments");
    // Has to happen before scenarioId is replaced, because LaborVariant reads it to choose the
    // slot.
    if (wasLabor) {
        const int old = LaborVariant();
        for (auto it = inputs[1].cbegin(); it != inputs[1].cend(); ++it)
            savedLaborInputs[old].insert(it.key(), it.value()->text());
        savedLaborSheets[old] = sheetHtml[1];
    }
    scenarioId = id;
    // From here to the end, refilled fields do not count as edits. Without it the first setText
    // would go through InputEdited and clear the labour result.
    applying = true;
    if (id == QLatin1String("personal-business") || id == QLatin1String("personal-business-net")) {
        (id == QLatin1String("personal-business-net") ? netRadio : grossRadio)->setChecked(true);
        UpdateBusinessMode();
    }
    if (id == QLatin1String("labor") || id == QLatin1String("labor-payments")) {
        const int now = LaborVariant();
        for (auto it = inputs[1].cbegin(); it != inputs[1].cend(); ++it)
            it.value()->setText(savedLaborInputs[now].value(it.key()));
        sheetHtml[1] = savedLaborSheets[now];
        RenderResult(1);
        saveButtons[1]->setEnabled(!sheetHtml[1].isEmpty());
        copyButtons[1]->setEnabled(!sheetHtml[1].isEmpty());
    }
    if (id == QLatin1String("labor-net"))
        activeSection = 2;
    else if (id == QLatin1String("labor-settlement"))
        activeSection = 3;
    else if (id.startsWith(QLatin1String("personal-business")))
        activeSection = 0;
    else
        activeSection = 1;
    applying = false;
}

// An edit makes the section's result stale at once, so it is cleared and not left beside inputs it
// was not calculated from.
void PersonalInvoicePanel::InputEdited(int section, const QString &key)
{
    if (applying)
        return;
    if (section == 3) {
        // A typed amount is no longer the one a dialog confirmed.
        if (key == QLatin1String("special"))
            deductionChoice = DeductionChoice();
        else if (key == QLatin1String("social") || key == QLatin1String("fund"))
            socialChoice = SocialContributionChoice();
    }
    ClearResult(section);
}

// Writes an amount into a settlement field, for example 12345 cents as "123.45". Signals are
// blocked because InputEdited would reset the choice the dialog has just confirmed, so the caller
// has to clear the section's result itself.
void PersonalInvoicePanel::SetInputAmount(const QString &key, qint64 cents)
{
    QLineEdit *edit = inputs[3].value(key);
    if (!edit)
        return;
    const bool blocked = edit->blockSignals(true);
    edit->setText(QString::number(static_cast<double>(cents) / 100.0, 'f', 2));
    edit->blockSignals(blocked);
}

void PersonalInvoicePanel::EditSocialContribution()
{
    if (!pageActive)
        return;
    SocialContributionDialog dialog(socialChoice, this);
    // exec() runs its own event loop, in which the page can be hidden. SetPageActive then rejects
    // the dialog through this pointer, and pageActive is checked again afterwards. The pointer is
    // reset because the dialog lives on this stack frame.
    openDialog = &dialog;
    const int answer = dialog.exec();
    openDialog = nullptr;
    if (answer != QDialog::Accepted || !pageActive)
        return;
    socialChoice = dialog.Choice();
    const SocialContributionAmounts amounts = ComputeSocialContribution(socialChoice, 0);
    SetInputAmount(QStringLiteral("social"), amounts.employeeSocialCents);
    SetInputAmount(QStringLiteral("fund"), amounts.employeeHousingCents);
    ClearResult(3);
}

void PersonalInvoicePanel::EditDeductions()
{
    if (!pageActive)
        return;
    DeductionItemsDialog dialog(deductionChoice, this);
    openDialog = &dialog;
    const int answer = dialog.exec();
    openDialog = nullptr;
    if (answer != QDialog::Accepted || !pageActive)
        return;
    deductionChoice = dialog.Choice();
    SetInputAmount(QStringLiteral("special"), deductionChoice.amounts.monthlyCents);
    ClearResult(3);
}

// Deactivating drops running calculations and closes an open dialog, but leaves inputs and
// finished sheets alone. The flag is set first, so that code reached from the calls below already
// sees the page as inactive.
void PersonalInvoicePanel::SetPageActive(bool active)
{
    pageActive = active;
    if (!active) {
        for (CalculatorController *controller : controllers)
            controller->Invalidate();
        if (openDialog)
            openDialog->reject();
    }
    // Comes last because the BusyChanged handler enables a button without looking at pageActive;
    // this loop settles the final state.
    for (int section = 0; section < kPersonalInvoiceSections; ++section)
        calculateButtons[section]->setEnabled(active && !controllers[section]->IsBusy());
}

// Offers the full sheet both as HTML and as plain text, so that a target without rich text can
// paste it too. The clipboard takes ownership of the mime data.
void PersonalInvoicePanel::CopyResult(int section)
{
    if (!pageActive || sheetHtml[section].isEmpty())
        return;
    QTextDocument document;
    document.setHtml(sheetHtml[section]);
    auto mime = new QMimeData;
    mime->setHtml(sheetHtml[section]);
    mime->setText(document.toPlainText());
    QApplication::clipboard()->setMimeData(mime);
}

void PersonalInvoicePanel::SaveResult(int section)
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("保存测算单"), DialogStartFolder(), QStringLiteral("HTML测算单 (*.html)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveSheet(section, path, &error)) {
        errorLines[section]->setText(error);
        errorLines[section]->show();
    }
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed write
// leaves an existing file as it was. The length compared is that of the UTF-8 bytes, not of the
// characters. The error pointer may be null.
bool PersonalInvoicePanel::SaveSheet(int section, const QString &path, QString *error) const
{
    if (section < 0 || section >= kPersonalInvoiceSections || sheetHtml[section].isEmpty()) {
        if (error)
            *error = QStringLiteral("当前区域尚无有效结果。");
        return false;
    }
    const QByteArray bytes = sheetHtml[section].toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Finds the button by a name built from resourceId, so repeated calls do not add duplicates. A
// later call updates the help id, the enabled state and the tooltip; the caption on the button and
// the action stay those of the first call.
void PersonalInvoicePanel::AddReferenceButton(const QString &resourceId, const QString &caption, bool available,
                                              const std::function<void()> &action, const QString &originalHelpId)
{
    const QString name = QStringLiteral("personalInvoiceReference_") + resourceId;
    auto button = referenceRow->findChild<QPushButton *>(name);
    if (!button) {
        button = new QPushButton(caption, referenceRow);
        button->setObjectName(name);
        MakeFooterReadingLink(button, 0);
        button->setProperty("resourceId", resourceId);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QString::fromLatin1(kReferenceStyle));
        referenceLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (pageActive && action)
                action();
        });
    }
    if (!originalHelpId.isEmpty())
        button->setProperty("originalHelpId", originalHelpId);
    button->setEnabled(available);
    button->setToolTip(available ? caption : QStringLiteral("资料文件缺失，请检查完整资料包。"));
}

// Rebuilds the material menu from scratch. A menu entry clicks a hidden mirror button, which in
// turn clicks the button passed in. Text, tooltip and enabled state are copied at the time of the
// call, so a later change to a source button needs another call.
void PersonalInvoicePanel::AddMaterialLinks(const QList<QPushButton *> &buttons)
{
    // The mirrors are children of the materials widget but were never put in its layout, so
    // emptying the layout below would not remove them.
    for (QPushButton *old : materials->findChildren<QPushButton *>(QStringLiteral("personalInvoiceMaterialLink")))
        delete old;
    while (QLayoutItem *item = materialsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto drop = new QPushButton(QStringLiteral("本场景资料"), materials);
    drop->setProperty("secondary", true);
    auto menu = new QMenu(drop);
    drop->setMenu(menu);
    materialsLayout->addWidget(drop, 0, 0, Qt::AlignLeft);
    for (QPushButton *given : buttons) {
        if (!given)
            continue;
        auto mirror = new QPushButton(given->text(), materials);
        mirror->setObjectName(QStringLiteral("personalInvoiceMaterialLink"));
        mirror->setProperty("secondary", true);
        mirror->setProperty("resourceId", given->property("resourceId"));
        mirror->setProperty("resourceCategory", given->property("resourceCategory"));
        mirror->setEnabled(given->isEnabled());
        mirror->setToolTip(given->toolTip());
        mirror->hide();
        QAction *entry = menu->addAction(given->text());
        entry->setEnabled(mirror->isEnabled());
        connect(entry, &QAction::triggered, mirror, &QPushButton::click);
        // The source buttons belong to the caller. The QPointer turns null when one is destroyed,
        // and the click then does nothing.
        const QPointer<QPushButton> target(given);
        connect(mirror, &QPushButton::clicked, this, [this, target] {
            if (pageActive && target)
                target->click();
        });
    }
    materials->setVisible(!buttons.isEmpty());
}

}   // namespace smarttax
