/*
 * Lets the user fill in a contract template row by row, check the resulting text and save it as a
 * DOCX copy, while a registry keeps closed dialogs so that entries survive reopening. The
 * constructor loads the template and makes one table row per field, and row numbers index the
 * template's field list from then on. Review turns the rows into document bytes and a preview, and
 * SaveCopy writes exactly those bytes. Any edit discards them through UpdateProgress, so a review
 * must come before each save of changed values. OpenTemplate reuses or creates a dialog, and Prune
 * reduces surplus ones to their remembered row values.
 */
#include "library/contracts/contract_template_dialog.h"
#include "widgets/dialog_start_folder.h"
#include "widgets/plain_tool_tip.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Column 0 holds the read-only field label.
const int kValueColumn = 1;
const int kBlankColumn = 2;

}   // namespace

ContractTemplateDialog::ContractTemplateDialog(const QString &templatePath, const QString &libraryRoot,
                                               QWidget *parent)
    : QDialog(parent), m_libraryRoot(libraryRoot)
{
    setObjectName(QStringLiteral("contractTemplateDialog"));
    resize(960, 740);

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(Text("填写原模板中的内容；不适用项请明确勾选“留空”。日期、金额及其大写需按原文逐项核对，"
                                  "系统不自动计算或改写条款。"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_context = new QLabel(this);
    m_context->setObjectName(QStringLiteral("contractFieldContext"));
    // The context comes from the template, so plain text keeps any markup-like characters in it
    // from being interpreted.
    m_context->setTextFormat(Qt::PlainText);
    m_context->setWordWrap(true);
    m_context->setMaximumHeight(100);
    m_context->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_context);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_fields = new QTableWidget(0, 3, splitter);
    m_fields->setObjectName(QStringLiteral("contractFields"));
    m_fields->setHorizontalHeaderLabels({Text("填写项"), Text("内容"), Text("留空")});
    m_fields->setAccessibleName(Text("模板填写项、内容和明确留空"));
    m_fields->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_fields->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    m_fields->horizontalHeader()->setSectionResizeMode(kBlankColumn, QHeaderView::Fixed);
    m_fields->setColumnWidth(kBlankColumn, 60);
    m_fields->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fields->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_preview = new QPlainTextEdit(splitter);
    m_preview->setObjectName(QStringLiteral("contractPreview"));
    m_preview->setReadOnly(true);
    m_preview->setAccessibleName(Text("已填写合同正文核对"));
    m_preview->setPlaceholderText(Text("填写完成后，点击“核对已填写正文”。此处核对文字，文档分页和版式以另存的 DOCX 为准。"));
    splitter->addWidget(m_fields);
    splitter->addWidget(m_preview);
    layout->addWidget(splitter, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("contractStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(Text("清空填写"), this);
    clear->setObjectName(QStringLiteral("contractClear"));
    m_review = new QPushButton(Text("核对已填写正文"), this);
    m_review->setObjectName(QStringLiteral("contractGenerate"));
    auto *back = new QPushButton(Text("返回"), this);
    m_save = new QPushButton(Text("另存 DOCX…"), this);
    m_save->setObjectName(QStringLiteral("contractSave"));
    m_save->setEnabled(false);
    buttons->addWidget(clear);
    buttons->addWidget(m_review);
    buttons->addStretch();
    buttons->addWidget(back);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
    // Buttons in a QDialog are auto-default, so Enter pressed while filling the table could
    // trigger one. The loop reaches only buttons that already exist, so it has to follow their
    // creation.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    QString error;
    // A failed load still gives a usable window: the table stays empty, review is disabled and the
    // status line shows the error.
    const bool loaded = m_template.Load(templatePath, &error);
    m_review->setEnabled(loaded);
    setWindowTitle(loaded ? Text("填写 %1").arg(m_template.title) : Text("填写合同或收据"));
    if (loaded) {
        m_fields->setRowCount(m_template.fields.size());
        for (int row = 0; row < m_template.fields.size(); ++row) {
            const ContractTemplateField &field = m_template.fields.at(row);
            auto *label = new QTableWidgetItem(field.label);
            label->setFlags(label->flags() & ~Qt::ItemIsEditable);
            label->setToolTip(PlainToolTip(field.context));
            auto *value = new QTableWidgetItem(QString());
            value->setData(Qt::UserRole, field.id);
            auto *blank = new QTableWidgetItem;
            blank->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            blank->setCheckState(Qt::Unchecked);
            m_fields->setItem(row, 0, label);
            m_fields->setItem(row, kValueColumn, value);
            m_fields->setItem(row, kBlankColumn, blank);
        }
        UpdateProgress();
    } else {
        m_status->setText(error);
    }

    // Connected only after the rows are complete. The itemChanged handler reads the value and
    // check items of every row, and these would still be null while the table is being filled.
    connect(m_fields, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { ShowFieldContext(row); });
    connect(m_fields, &QTableWidget::itemChanged, this, &ContractTemplateDialog::BlankToggled);
    connect(clear, &QPushButton::clicked, this, &ContractTemplateDialog::ClearValues);
    connect(m_review, &QPushButton::clicked, this, &ContractTemplateDialog::Review);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &ContractTemplateDialog::SaveCopy);
    // Comes after the connections so that the first field's context is displayed at once.
    m_fields->setCurrentCell(0, kValueColumn);
}

// Hiding drops the reviewed bytes and the preview but keeps the typed values, so a dialog shown
// again needs a new review before it can save.
void ContractTemplateDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    UpdateProgress();
}

// Returns text and blank mark in row order, without field ids. The pairs therefore fit only a
// template with the same fields in the same order, which OpenTemplate checks by digest and row
// count.
QList<QPair<QString, bool>> ContractTemplateDialog::RowValues() const
{
    QList<QPair<QString, bool>> rows;
    for (int row = 0; row < m_fields->rowCount(); ++row)
        rows.append({m_fields->item(row, kValueColumn)->text(),
                     m_fields->item(row, kBlankColumn)->checkState() == Qt::Checked});
    return rows;
}

// Meant for a fresh dialog, since it sets blank marks but never removes them. Signals must stay
// on: ticking a box makes BlankToggled lock the value cell. Surplus values or rows are ignored.
void ContractTemplateDialog::SetRowValues(const QList<QPair<QString, bool>> &values)
{
    for (int row = 0; row < values.size() && row < m_fields->rowCount(); ++row) {
        m_fields->item(row, kValueColumn)->setText(values.at(row).first);
        if (values.at(row).second)
            m_fields->item(row, kBlankColumn)->setCheckState(Qt::Checked);
    }
}

// Keeps the rule that saving is possible only while m_reviewed matches the table. A row counts as
// done if it has non-space text or is marked blank: with "abc", an unticked "  " and a ticked
// empty row, the status shows 2 / 3.
void ContractTemplateDialog::UpdateProgress()
{
    m_reviewed.clear();
    m_preview->clear();
    m_save->setEnabled(false);
    int done = 0;
    for (int row = 0; row < m_fields->rowCount(); ++row) {
        if (!m_fields->item(row, kValueColumn)->text().trimmed().isEmpty()
            || m_fields->item(row, kBlankColumn)->checkState() == Qt::Checked)
            ++done;
    }
    m_status->setText(Text("已填写或明确留空 %1 / %2 项。内容修改后需重新核对，再另存工作副本。")
                          .arg(done)
                          .arg(m_fields->rowCount()));
}

void ContractTemplateDialog::ClearValues()
{
    {
        // Without the blocker each change would run BlankToggled and a full recount. Because that
        // handler is silenced, the editable flag is restored by hand here, and the single update
        // follows once the block ends.
        const QSignalBlocker blocker(m_fields);
        for (int row = 0; row < m_fields->rowCount(); ++row) {
            QTableWidgetItem *value = m_fields->item(row, kValueColumn);
            value->setText(QString());
            value->setFlags(value->flags() | Qt::ItemIsEditable);
            m_fields->item(row, kBlankColumn)->setCheckState(Qt::Unchecked);
        }
    }
    UpdateProgress();
}

// Receives text edits as well as checkbox changes, so both invalidate the review.
void ContractTemplateDialog::BlankToggled(QTableWidgetItem *item)
{
    if (item && item->column() == kBlankColumn) {
        // Changing the flags emits itemChanged too, which would re-enter this handler. Text in a
        // locked cell is kept and becomes editable again when the box is unticked.
        const QSignalBlocker blocker(m_fields);
        QTableWidgetItem *value = m_fields->item(item->row(), kValueColumn);
        if (item->checkState() == Qt::Checked)
            value->setFlags(value->flags() & ~Qt::ItemIsEditable);
        else
            value->setFlags(value->flags() | Qt::ItemIsEditable);
    }
    UpdateProgress();
}

// Shows an excerpt of at most 170 characters around the field's marker, with the full context in
// the tooltip. The row is -1 when no cell is current.
void ContractTemplateDialog::ShowFieldContext(int row)
{
    if (row < 0 || row >= m_template.fields.size())
        return;
    const ContractTemplateField &field = m_template.fields.at(row);
    const int position = field.context.indexOf(QStringLiteral("〔%1〕").arg(field.label));
    // With the marker at 100 in a context of 400 characters, the excerpt covers 40 to 209 and gets
    // an ellipsis at both ends. A marker near the start, or one not found (-1), gives 0 and no
    // leading ellipsis.
    const int start = std::max(0, position - 60);
    QString text = start > 0 ? Text("…") : QString();
    text += field.context.mid(start, 170);
    if (start + 170 < field.context.size())
        text += Text("…");
    m_context->setText(text);
    m_context->setToolTip(PlainToolTip(field.context));
}

void ContractTemplateDialog::Review()
{
    // Clearing first means that every early return below leaves saving disabled and no outdated
    // preview.
    UpdateProgress();
    if (!m_review->isEnabled())
        return;
    QMap<QString, QString> values;
    for (int row = 0; row < m_fields->rowCount(); ++row) {
        QTableWidgetItem *value = m_fields->item(row, kValueColumn);
        const bool blank = m_fields->item(row, kBlankColumn)->checkState() == Qt::Checked;
        // Stops at the first unfinished row and moves the cursor there. Spaces alone do not count
        // as content.
        if (value->text().trimmed().isEmpty() && !blank) {
            m_fields->setCurrentCell(row, kValueColumn);
            m_fields->setFocus();
            m_status->setText(Text("尚未填写“%1”；如不适用，请明确勾选留空。").arg(m_template.fields.at(row).label));
            return;
        }
        // A blank mark wins over text still in the cell; otherwise the text is passed on
        // untrimmed.
        values.insert(m_template.fields.at(row).id, blank ? QString() : value->text());
    }
    QByteArray docx;
    QStringList paragraphs;
    QString error;
    if (!m_template.BuildDocument(values, &docx, &paragraphs, &error)) {
        m_status->setText(error);
        return;
    }
    m_reviewed = docx;
    m_preview->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
    m_save->setEnabled(true);
    m_status->setText(Text("请核对已填写正文。原模板条款及格式保留；此处不展示 Word 分页，填写内容仅保留在本次运行中。"));
}

// Writes the bytes kept by Review instead of rebuilding them, so the file matches the previewed
// text. They remain after saving, so another copy can be saved without a new review.
void ContractTemplateDialog::SaveCopy()
{
    const QString target = QFileDialog::getSaveFileName(this, Text("另存已填写的工作副本"),
                                                        InDialogStartFolder(m_template.title + Text("_已填写.docx")),
                                                        QStringLiteral("Word (*.docx)"));
    if (target.isEmpty())
        return;
    QString error;
    if (m_template.SaveDocument(m_reviewed, target, m_libraryRoot, &error))
        m_status->setText(Text("工作副本已保存，原模板保留。请在 Word／WPS 中核对分页与完整条款。"));
    else
        m_status->setText(error);
}

void ContractDialogRegistry::OpenTemplate(const QString &templatePath, const QString &libraryRoot, QWidget *parent)
{
    ContractTemplateDialog *dialog = nullptr;
    // Runs backwards so that removing null entries does not shift the ones still to be visited.
    for (int i = m_dialogs.size() - 1; i >= 0; --i) {
        ContractTemplateDialog *kept = m_dialogs.at(i);
        if (!kept) {
            m_dialogs.removeAt(i);
            continue;
        }
        if (kept->Template().path != templatePath)
            continue;
        // A template already on screen is brought forward instead of being opened twice.
        if (kept->isVisible()) {
            kept->raise();
            kept->activateWindow();
            return;
        }
        // Taken out here and appended again below, which keeps the list ordered from least to most
        // recently opened.
        m_dialogs.removeAt(i);
        // Reused only while the template file still matches what was loaded; otherwise the dialog
        // is deleted together with its entries.
        if (kept->Template().MatchesFile())
            dialog = kept;
        else
            delete kept;
        break;
    }
    if (!dialog) {
        dialog = new ContractTemplateDialog(templatePath, libraryRoot, parent);
        // Taking the entry removes it, so it is used at most once, even if the digest differs and
        // the values are dropped. A missing entry yields an empty digest and restores nothing.
        const RememberedFill fill = m_remembered.take(templatePath);
        if (!fill.digest.isEmpty() && fill.digest == dialog->Template().digest
            && fill.rows.size() == dialog->Template().fields.size())
            dialog->SetRowValues(fill.rows);
    }
    m_dialogs.append(dialog);
    // exec runs its own event loop, in which the dialog may be destroyed, for example with its
    // parent. In that case the registry's members are not touched afterwards.
    QPointer<ContractTemplateDialog> guard(dialog);
    dialog->exec();
    if (guard)
        Prune();
}

// Reduces the list to two dialogs, starting with the least recently opened hidden one. With A, B
// and C all hidden, A is removed and its entries are remembered. Visible dialogs are never
// removed, so more than two can remain.
void ContractDialogRegistry::Prune()
{
    while (m_dialogs.size() > 2) {
        int index = -1;
        for (int i = 0; i < m_dialogs.size(); ++i) {
            if (!m_dialogs.at(i) || !m_dialogs.at(i)->isVisible()) {
                index = i;
                break;
            }
        }
        if (index < 0)
            return;
        QPointer<ContractTemplateDialog> dialog = m_dialogs.takeAt(index);
        // A null entry only had to leave the list; the loop then checks the size again.
        if (!dialog)
            continue;
        // The rows must be read before the dialog is deleted. They are stored only if some row has
        // text or a blank mark, together with the digest that OpenTemplate compares later.
        const QList<QPair<QString, bool>> rows = dialog->RowValues();
        bool entered = false;
        for (const auto &row : rows)
            entered = entered || !row.first.isEmpty() || row.second;
        if (entered)
            m_remembered.insert(dialog->Template().path, {dialog->Template().digest, rows});
        delete dialog.data();
    }
}
