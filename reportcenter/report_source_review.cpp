// The source review dialog's contents: the statement version choices, the
// types of unrecognised sheets, the source files table with the invoice
// directions and removals, and the issue list. Confirming sends the choices
// back to the batch script as a select run through the panel.
#include "reportcenter/report_batch_panel.h"

#include "reportcenter/batch/report_batch_task.h"
#include "widgets/plain_tool_tip.h"
#include "widgets/report_choice_combo.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace {

constexpr int kFileRole = Qt::UserRole;
constexpr int kTableMinimumHeight = 110;
constexpr int kTableRoomHeight = 215;
constexpr int kSheetRole = Qt::UserRole + 1;
const QStringList kVersionRoles{QStringLiteral("balance"), QStringLiteral("profit")};

struct Review {
    QDialog *dialog = nullptr;
    ReportChoiceCombo *versions[2] = {nullptr, nullptr};
    QWidget *versionLabels[2] = {nullptr, nullptr};
    std::map<QString, ReportChoiceCombo *> manual;   // by table key text
    QVector<ReportChoiceCombo *> directions;
    QVector<QCheckBox *> marks;
    QVector<QCheckBox *> removals;
    QVector<int> fileIndex;
    QVector<int> sheetIndex;
    QSet<QString> problemRoles;
    QSet<int> problemFiles;
    QJsonArray files;
    QScrollArea *choiceArea = nullptr;
    QCheckBox *showAll = nullptr;
    QTableWidget *table = nullptr;
    QPlainTextEdit *issues = nullptr;
    QPushButton *ok = nullptr;
};

QString TableKey(int file, int sheet)
{
    return QStringLiteral("%1:%2").arg(file).arg(sheet);
}

QJsonObject Inspection(const QJsonArray &files, int f)
{
    return files.at(f).toObject().value(QStringLiteral("inspection")).toObject();
}

// What tells two versions of one statement apart: the companies named on the
// sheet (the file's when the sheet names none, or for a whole file) and the
// period of the file.
QStringList VersionFacts(const QJsonObject &inspection, int sheet)
{
    QStringList facts;
    if (sheet >= 0)
        for (const QJsonValue &value : inspection.value(QStringLiteral("companySources")).toArray()) {
            const QJsonObject source = value.toObject();
            const QString company = source.value(QStringLiteral("company")).toString();
            if (source.value(QStringLiteral("sheet")).toInt(-1) == sheet && !company.isEmpty() && !facts.contains(company))
                facts << company;
        }
    if (facts.isEmpty())
        for (const QJsonValue &company : inspection.value(QStringLiteral("companies")).toArray())
            if (!company.toString().isEmpty() && !facts.contains(company.toString()))
                facts << company.toString();
    const QString period = inspection.value(QStringLiteral("period")).toString();
    if (!period.isEmpty())
        facts << period;
    return facts;
}

void AppendOnce(QJsonArray &array, const QJsonValue &value)
{
    if (!array.contains(value))
        array.append(value);
}

void SaveReviewDraft(ReportBatchPanel *panel, const Review &review)
{
    QJsonObject draft = panel->ReviewDraft();
    QJsonArray financial;
    for (ReportChoiceCombo *version : review.versions)
        financial.append(version->currentIndex());
    QJsonArray directions;
    QJsonArray excluded;
    for (int row = 0; row < review.directions.size(); ++row) {
        directions.append(review.directions.at(row)->currentIndex());
        excluded.append(review.removals.at(row)->isChecked());
    }
    draft.insert(QStringLiteral("financial"), financial);
    draft.insert(QStringLiteral("directions"), directions);
    draft.insert(QStringLiteral("excluded"), excluded);
    panel->SetReviewDraft(draft);
}

void StoreManualSheetRole(ReportBatchPanel *panel, const QString &key, const QComboBox *combo)
{
    QJsonObject draft = panel->ReviewDraft();
    QJsonObject roles = draft.value(QStringLiteral("sheetRoles")).toObject();
    roles.insert(key, combo->currentData().toString());
    draft.insert(QStringLiteral("sheetRoles"), roles);
    panel->SetReviewDraft(draft);
}

void RefreshReviewVisibility(const Review &review)
{
    const bool showAll = review.showAll->isChecked();
    int count = int(review.manual.size());
    for (int i = 0; i < 2; ++i) {
        const bool shown = showAll || review.problemRoles.contains(kVersionRoles.at(i));
        review.versions[i]->setVisible(shown);
        review.versionLabels[i]->setVisible(shown);
        if (shown)
            ++count;
    }
    review.choiceArea->setVisible(count > 0);
    review.choiceArea->setMinimumHeight(qMin(38 * count + 12, 185));
    int shownRows = 0;
    for (int row = 0; row < review.directions.size(); ++row) {
        ReportChoiceCombo *direction = review.directions.at(row);
        const QString d = direction->currentData().toString();
        const bool undecided =
            direction->count() > 1 && d != QLatin1String("purchase") && d != QLatin1String("sales");
        bool shown;
        bool enabled;
        if (undecided) {
            shown = enabled = true;
        } else if (showAll) {
            shown = enabled = true;
        } else {
            shown = review.problemFiles.contains(review.fileIndex.at(row));
            enabled = false;
        }
        if (direction->count() <= 1)
            enabled = false;
        review.table->setRowHidden(row, !shown);
        direction->setEnabled(enabled);
        if (shown)
            ++shownRows;
    }
    review.table->setColumnHidden(2, true);
    review.table->setVisible(shownRows > 0);
    // The table keeps 110 to 215 pixels when the dialog is short, and grows
    // with the dialog up to the height of all its shown rows, so that no row
    // is left to blind scrolling.
    const QHeaderView *header = review.table->horizontalHeader();
    int rowsHeight = qMax(header->height(), header->sizeHint().height()) + 2 * review.table->frameWidth();
    for (int row = 0; row < review.table->rowCount(); ++row)
        if (!review.table->isRowHidden(row))
            rowsHeight += review.table->rowHeight(row);
    review.table->setMinimumHeight(qBound(kTableMinimumHeight, rowsHeight, kTableRoomHeight));
    review.table->setMaximumHeight(qMax(kTableRoomHeight, rowsHeight));
}

// The problems' sources, files and candidates, then skipped entries.
QStringList ReviewMessages(const ReportBatchPanel *panel, const QJsonObject &selection, const QJsonArray &skipped,
                           const QJsonArray &files)
{
    QStringList messages;
    for (const QJsonValue &notice : selection.value(QStringLiteral("invoiceTableNotices")).toArray())
        messages << notice.toObject().value(QStringLiteral("reason")).toString();
    for (const QJsonValue &warning : selection.value(QStringLiteral("identityWarnings")).toArray())
        messages << warning.toString();
    for (const QJsonValue &value : selection.value(QStringLiteral("problems")).toArray()) {
        const QJsonObject problem = value.toObject();
        QStringList references;
        for (const QJsonValue &sourceValue : problem.value(QStringLiteral("sources")).toArray()) {
            const QJsonObject source = sourceValue.toObject();
            const int file = source.value(QStringLiteral("file")).toInt(-1);
            if (file < 0 || file >= files.size())
                continue;
            QString label = panel->SourceDisplayName(file);
            const QJsonArray sheets = Inspection(files, file).value(QStringLiteral("sheets")).toArray();
            const QJsonValue sheet = source.value(QStringLiteral("sheet"));
            if (sheet.isDouble() && sheet.toInt(-1) >= 0 && sheet.toInt(-1) < sheets.size())
                label += QStringLiteral(" / ") + sheets.at(sheet.toInt()).toObject().value(QStringLiteral("name")).toString();
            const QString company = source.value(QStringLiteral("company")).toString();
            if (!company.isEmpty())
                label += QStringLiteral(" ｜ ") + company;
            if (!references.contains(label))
                references << label;
        }
        if (problem.contains(QStringLiteral("file"))) {
            const int file = problem.value(QStringLiteral("file")).toInt(-1);
            references << panel->SourceDisplayName(file);
            const QString message = files.at(file).toObject().value(QStringLiteral("message")).toString();
            if (!message.isEmpty())
                references << message;
        }
        for (const QJsonValue &candidate : problem.value(QStringLiteral("candidates")).toArray())
            references << panel->SourceDisplayName(candidate.toInt(-1));
        QString message = problem.value(QStringLiteral("reason")).toString();
        if (!references.isEmpty())
            message += QStringLiteral("\n对应资料：") + references.join(QStringLiteral("；"));
        messages << message;
    }
    for (const QJsonValue &value : selection.value(QStringLiteral("statementProblems")).toArray()) {
        const QJsonObject problem = value.toObject();
        const int file = problem.value(QStringLiteral("file")).toInt(-1);
        if (file < 0 || file >= files.size())
            continue;
        QString label = panel->SourceDisplayName(file);
        const QJsonArray sheets = Inspection(files, file).value(QStringLiteral("sheets")).toArray();
        const int sheet = problem.value(QStringLiteral("sheet")).toInt(-1);
        if (sheet >= 0 && sheet < sheets.size())
            label += QStringLiteral(" / ") + sheets.at(sheet).toObject().value(QStringLiteral("name")).toString();
        messages << problem.value(QStringLiteral("reason")).toString() + QStringLiteral("\n对应资料：") + label
                        + QStringLiteral("\n请选择其他版本、明确选择“不用于分析”，或修正报表后重新导入。");
    }
    for (const QJsonValue &value : skipped) {
        const QJsonObject entry = value.toObject();
        const QString reason = entry.value(QStringLiteral("reason")).toString();
        const bool harmless = reason.contains(QStringLiteral("完全相同")) || reason.contains(QStringLiteral("锁文件"));
        messages << QStringLiteral("已跳过：") + entry.value(QStringLiteral("source")).toString() + QLatin1Char('\n')
                        + reason + QStringLiteral("。")
                        + (harmless ? QStringLiteral("无需处理。")
                                    : QStringLiteral("如需纳入报告，请解压或另存为支持的实际资料文件后添加。"));
    }
    return messages;
}

}   // namespace

void ReportBatchPanel::BuildReviewDialog(QDialog *dialog, bool showAll)
{
    auto review = std::make_shared<Review>();
    review->dialog = dialog;
    review->files = m_importRecord.value(QStringLiteral("files")).toArray();
    const QJsonArray &files = review->files;
    const QJsonObject &selection = m_selection;
    const QJsonObject panelRoles = m_choices.value(QStringLiteral("sheetRoles")).toObject();
    const QJsonObject draft = m_reviewDraft;

    auto layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    auto heading = new QLabel(QStringLiteral("识别完成，只需确认以下资料"), dialog);
    heading->setObjectName(QStringLiteral("reportReviewHeading"));
    layout->addWidget(heading);
    bool anyError = false;
    for (const QJsonValue &file : files)
        anyError = anyError || file.toObject().value(QStringLiteral("status")).toString() == QLatin1String("error");
    auto status = new QLabel(anyError ? QStringLiteral("有资料读取失败。请查看下方原因，移除出错文件，检查文件格式和内容后重新上传。")
                                      : QStringLiteral("请核对用于分析的工作表，未参与计算的资料单独标注。"),
                             dialog);
    status->setWordWrap(true);
    layout->addWidget(status);

    const QJsonArray problems = selection.value(QStringLiteral("problems")).toArray();
    for (const QJsonValue &value : problems) {
        const QJsonObject problem = value.toObject();
        const QString role = problem.value(QStringLiteral("role")).toVariant().toString();
        if (role == QLatin1String("balance") || role == QLatin1String("profit")) {
            review->problemRoles.insert(role);
            continue;
        }
        if (!problem.value(QStringLiteral("direction")).toVariant().toString().isEmpty())
            continue;
        if (problem.contains(QStringLiteral("file")))
            review->problemFiles.insert(problem.value(QStringLiteral("file")).toInt(-1));
        // Identity problems name their files as candidates alone; their rows
        // must stay in view, since the message asks to remove one of them.
        for (const QJsonValue &candidate : problem.value(QStringLiteral("candidates")).toArray())
            review->problemFiles.insert(candidate.toInt(-1));
    }

    // A chosen statement the reader cannot parse keeps its version choice in
    // view, so that another version can be taken.
    const QJsonArray unreadable = selection.value(QStringLiteral("statementProblems")).toArray();
    for (const QJsonValue &value : unreadable)
        review->problemRoles.insert(value.toObject().value(QStringLiteral("role")).toString());

    // The version choices and the types of unrecognised sheets.
    review->choiceArea = new QScrollArea(dialog);
    review->choiceArea->setWidgetResizable(true);
    review->choiceArea->setFrameShape(QFrame::NoFrame);
    review->choiceArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    review->choiceArea->setMaximumHeight(210);
    auto inner = new QWidget(review->choiceArea);
    auto form = new QFormLayout(inner);
    form->setContentsMargins(0, 0, 0, 0);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    review->choiceArea->setWidget(inner);
    const QJsonObject candidates = selection.value(QStringLiteral("candidates")).toObject();
    const QJsonObject selected = selection.value(QStringLiteral("selected")).toObject();
    const QJsonObject selectedSheets = selection.value(QStringLiteral("selectedSheets")).toObject();
    for (int i = 0; i < 2; ++i) {
        const QString &role = kVersionRoles.at(i);
        auto combo = new ReportChoiceCombo(inner);
        combo->setObjectName(QStringLiteral("reportReview_") + role);
        combo->setMinimumContentsLength(28);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->addItem(QStringLiteral("请选择用于正文的版本"), -2);
        combo->addItem(QStringLiteral("不用于分析"), -1);
        for (const QJsonValue &value : candidates.value(role).toArray()) {
            const int c = value.toInt(-1);
            if (c < 0 || c >= files.size())
                continue;
            const QJsonObject file = files.at(c).toObject();
            const QString display = SourceDisplayName(c);
            const QString name = QFileInfo(display).fileName();
            bool added = false;
            if (file.value(QStringLiteral("extension")).toString() != QLatin1String(".pdf")) {
                const QJsonArray sheets = Inspection(files, c).value(QStringLiteral("sheets")).toArray();
                for (int s = 0; s < sheets.size(); ++s) {
                    const QJsonObject sheet = sheets.at(s).toObject();
                    if (!sheet.value(QStringLiteral("roles")).toArray().contains(role))
                        continue;
                    const QString sheetName = sheet.value(QStringLiteral("name")).toString();
                    const QStringList facts = VersionFacts(Inspection(files, c), s);
                    combo->addItem(name + QStringLiteral(" / ") + sheetName, c);
                    combo->setItemData(combo->count() - 1, s, kSheetRole);
                    combo->SetItemDetails(combo->count() - 1, (QStringList{name} + facts).join(QStringLiteral(" ｜ ")),
                                          sheetName, (QStringList{display} + facts).join(QLatin1Char('\n')));
                    added = true;
                }
            }
            if (!added) {
                const QStringList facts = VersionFacts(Inspection(files, c), -1);
                combo->addItem(name, c);
                combo->SetItemDetails(combo->count() - 1, (QStringList{name} + facts).join(QStringLiteral(" ｜ ")),
                                      QString(), (QStringList{display} + facts).join(QLatin1Char('\n')));
            }
        }
        if (!review->problemRoles.contains(role) || m_choices.contains(role))
            combo->setCurrentIndex(1);
        const QJsonArray only = selected.value(role).toArray();
        if (only.size() == 1) {
            const int v = only.first().toInt(-1);
            const QJsonObject sheetOf = selectedSheets.value(role).toObject();
            for (int item = 1; item < combo->count(); ++item) {
                if (combo->itemData(item, kFileRole).toInt() != v)
                    continue;
                const QVariant sheet = combo->itemData(item, kSheetRole);
                if (!sheet.isValid()
                    || (sheetOf.contains(QString::number(v)) && sheetOf.value(QString::number(v)).toInt(-1) == sheet.toInt()))
                    combo->setCurrentIndex(item);
            }
        }
        form->addRow(MaterialTitle(role), combo);
        review->versions[i] = combo;
        review->versionLabels[i] = form->labelForField(combo);
    }
    // Choosing a combined workbook for one statement chooses it for the other
    // too, unless the other is offered in several of its sheets.
    for (int i = 0; i < 2; ++i) {
        ReportChoiceCombo *self = review->versions[i];
        ReportChoiceCombo *other = review->versions[1 - i];
        connect(self, QOverload<int>::of(&QComboBox::activated), dialog, [self, other](int index) {
            const int v = self->itemData(index, kFileRole).toInt();
            if (v < 0 || other->currentData(kFileRole).toInt() >= 0)
                return;
            int match = -1;
            int matches = 0;
            for (int item = 2; item < other->count(); ++item)
                if (other->itemData(item, kFileRole).toInt() == v) {
                    match = item;
                    ++matches;
                }
            if (matches == 1)
                other->setCurrentIndex(match);
        });
    }

    const QList<int> excluded = [&] {
        QList<int> out;
        for (const QJsonValue &value : selection.value(QStringLiteral("excluded")).toArray())
            out << value.toInt(-1);
        return out;
    }();
    const QJsonObject draftRoles = draft.value(QStringLiteral("sheetRoles")).toObject();
    const QStringList typeKeys{QStringLiteral("attachment"), QStringLiteral("balance"), QStringLiteral("profit"),
                               QStringLiteral("cashflow"), QStringLiteral("ledger")};
    for (int f = 0; f < files.size(); ++f) {
        if (files.at(f).toObject().value(QStringLiteral("status")).toString() == QLatin1String("error")
            || excluded.contains(f))
            continue;
        const QString name = QFileInfo(SourceDisplayName(f)).fileName();
        const QJsonArray sheets = Inspection(files, f).value(QStringLiteral("sheets")).toArray();
        for (int s = 0; s < sheets.size(); ++s) {
            const QJsonObject sheet = sheets.at(s).toObject();
            const QJsonArray detected = sheet.contains(QStringLiteral("detectedRoles"))
                                            ? sheet.value(QStringLiteral("detectedRoles")).toArray()
                                            : sheet.value(QStringLiteral("roles")).toArray();
            if (!detected.isEmpty())
                continue;
            const QString key = TableKey(f, s);
            auto combo = new ReportChoiceCombo(inner);
            combo->setObjectName(QStringLiteral("reportManualRole_") + key);
            combo->setToolTip(QStringLiteral("指定资料类型后仍会核验表内数据，不会仅凭选择生成报告。"));
            combo->addItem(QStringLiteral("仅保留附件"), typeKeys.at(0));
            for (int t = 1; t < typeKeys.size(); ++t)
                combo->addItem(MaterialTitle(typeKeys.at(t)), typeKeys.at(t));
            const QString value = draftRoles.contains(key)   ? draftRoles.value(key).toString()
                                  : panelRoles.contains(key) ? panelRoles.value(key).toString()
                                                             : QStringLiteral("attachment");
            const int index = combo->findData(value);
            combo->setCurrentIndex(index >= 0 ? index : 0);
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), dialog,
                    [this, key, combo] { StoreManualSheetRole(this, key, combo); });
            review->manual.emplace(key, combo);
            form->addRow(name.left(24) + QStringLiteral(" / ") + sheet.value(QStringLiteral("name")).toString().left(24),
                         combo);
        }
    }
    layout->addWidget(review->choiceArea);

    review->showAll = new QCheckBox(QStringLiteral("展开全部资料（可调整版本、方向或移除文件）"), dialog);
    review->showAll->setObjectName(QStringLiteral("reportReviewShowAll"));
    review->showAll->setChecked(showAll);
    layout->addWidget(review->showAll);

    // One row per invoice table (or per file without one).
    auto table = new QTableWidget(0, 4, dialog);
    review->table = table;
    table->setObjectName(QStringLiteral("reportReviewFilesTable"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalHeaderLabels({QStringLiteral("资料文件 / 工作表"), QStringLiteral("发票方向"),
                                      QStringLiteral("用于分析"), QStringLiteral("移除此文件")});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setColumnWidth(1, 150);
    table->setColumnWidth(2, 80);
    table->setColumnWidth(3, 95);
    const QJsonObject panelDirections = m_choices.value(QStringLiteral("invoiceDirections")).toObject();
    for (int f = 0; f < files.size(); ++f) {
        const QJsonObject file = files.at(f).toObject();
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        // An unreadable file takes no direction: the script refuses a choice
        // of it, which would hide the reason it could not be read.
        const bool invoice = inspection.contains(QStringLiteral("invoice"))
                             && file.value(QStringLiteral("status")).toString() != QLatin1String("error");
        QJsonArray units = inspection.value(QStringLiteral("invoice")).toObject().value(QStringLiteral("tables")).toArray();
        if (units.isEmpty())
            units.append(QJsonObject());
        const QString display = SourceDisplayName(f);
        for (const QJsonValue &unitValue : units) {
            const QJsonObject unit = unitValue.toObject();
            const int s = unit.contains(QStringLiteral("sheetIndex")) ? unit.value(QStringLiteral("sheetIndex")).toInt(-1) : -1;
            const QString key = TableKey(f, s);
            const int row = table->rowCount();
            table->insertRow(row);

            QStringList parts{QFileInfo(display).fileName()};
            for (const QJsonValue &company : inspection.value(QStringLiteral("companies")).toArray())
                parts << company.toString();
            if (!unit.value(QStringLiteral("sheet")).toString().isEmpty())
                parts << unit.value(QStringLiteral("sheet")).toString();
            if (!inspection.value(QStringLiteral("period")).toString().isEmpty())
                parts << inspection.value(QStringLiteral("period")).toString();
            auto item = new QTableWidgetItem(parts.join(QStringLiteral(" ｜ ")));
            const QString message = file.value(QStringLiteral("message")).toString();
            item->setToolTip(PlainToolTip(message.isEmpty()
                                              ? display + QLatin1Char('\n') + parts.join(QLatin1Char('\n'))
                                              : parts.join(QLatin1Char('\n')) + QLatin1Char('\n') + message));
            if (file.value(QStringLiteral("status")).toString() == QLatin1String("error"))
                item->setText(display + QStringLiteral("（读取失败）"));
            table->setItem(row, 0, item);

            auto direction = new ReportChoiceCombo(table);
            direction->addItem(QStringLiteral("非发票 / 待确认"), QString());
            if (invoice) {
                direction->addItem(QStringLiteral("进项发票"), QStringLiteral("purchase"));
                direction->addItem(QStringLiteral("销项发票"), QStringLiteral("sales"));
            }
            QString initial = panelDirections.value(key).toString();
            if (initial.isEmpty())
                initial = unit.value(QStringLiteral("direction")).toString();
            if (initial.isEmpty())
                initial = file.value(QStringLiteral("direction")).toString();
            const int index = direction->findData(initial);
            if (index >= 0)
                direction->setCurrentIndex(index);
            if (!invoice)
                direction->setEnabled(false);
            table->setCellWidget(row, 1, direction);

            auto mark = new QCheckBox(table);
            bool analysed = invoice && units.size() == 1;
            for (const char *role : {"purchase", "sales"}) {
                const QJsonObject sheets = selectedSheets.value(QString::fromUtf8(role)).toObject();
                const QJsonArray alike = selection.value(QStringLiteral("alikeSheets"))
                                             .toObject()
                                             .value(QString::fromUtf8(role))
                                             .toObject()
                                             .value(QString::number(f))
                                             .toArray();
                if (invoice
                    && ((sheets.contains(QString::number(f)) && sheets.value(QString::number(f)).toInt(-2) == s)
                        || alike.contains(QJsonValue(s))))
                    analysed = true;
            }
            mark->setChecked(analysed);
            mark->setEnabled(false);
            table->setCellWidget(row, 2, mark);

            auto removal = new QCheckBox(table);
            removal->setAccessibleName(QStringLiteral("排除第%1份资料").arg(f + 1));
            removal->setToolTip(QStringLiteral("整份文件不参与分析，也不放入附件；同一文件的其他工作表会一并移除。"));
            removal->setChecked(excluded.contains(f));
            table->setCellWidget(row, 3, removal);

            review->directions << direction;
            review->marks << mark;
            review->removals << removal;
            review->fileIndex << f;
            review->sheetIndex << s;
        }
    }
    Review *state = review.get();
    for (int row = 0; row < review->removals.size(); ++row) {
        QCheckBox *box = review->removals.at(row);
        const int f = review->fileIndex.at(row);
        connect(box, &QCheckBox::toggled, dialog, [state, f](bool checked) {
            for (int other = 0; other < state->removals.size(); ++other)
                if (state->fileIndex.at(other) == f && state->removals.at(other)->isChecked() != checked)
                    state->removals.at(other)->setChecked(checked);
        });
    }
    layout->addWidget(table, 1);

    // Restore what the user set before, then save every change.
    const QJsonArray financial = draft.value(QStringLiteral("financial")).toArray();
    if (financial.size() == 2)
        for (int i = 0; i < 2; ++i)
            review->versions[i]->setCurrentIndex(financial.at(i).toInt());
    const QJsonArray directions = draft.value(QStringLiteral("directions")).toArray();
    if (!directions.isEmpty() && directions.size() == review->directions.size())
        for (int row = 0; row < directions.size(); ++row)
            review->directions.at(row)->setCurrentIndex(directions.at(row).toInt());
    const QJsonArray removed = draft.value(QStringLiteral("excluded")).toArray();
    if (!removed.isEmpty() && removed.size() == review->removals.size())
        for (int row = 0; row < removed.size(); ++row)
            review->removals.at(row)->setChecked(removed.at(row).toBool());
    const auto save = [this, state] { SaveReviewDraft(this, *state); };
    for (ReportChoiceCombo *version : review->versions)
        connect(version, QOverload<int>::of(&QComboBox::currentIndexChanged), dialog, save);
    for (ReportChoiceCombo *direction : review->directions)
        connect(direction, QOverload<int>::of(&QComboBox::currentIndexChanged), dialog, save);
    for (QCheckBox *box : review->removals)
        connect(box, &QCheckBox::toggled, dialog, save);
    connect(review->showAll, &QCheckBox::toggled, dialog, [state] { RefreshReviewVisibility(*state); });
    RefreshReviewVisibility(*review);

    const QStringList messages =
        ReviewMessages(this, selection, m_importRecord.value(QStringLiteral("skipped")).toArray(), files);
    const int open = problems.size() + unreadable.size();
    auto issueHeading = new QLabel(open == 0
                                       ? (review->manual.empty() ? QStringLiteral("资料已确认，可关闭返回报告中心。")
                                                                 : QStringLiteral("未识别表格可指定类型，也可仅保留附件。"))
                                       : QStringLiteral("待处理原因（%1项）").arg(open),
                                   dialog);
    layout->addWidget(issueHeading);
    review->issues = new QPlainTextEdit(dialog);
    review->issues->setObjectName(QStringLiteral("reportReviewIssues"));
    review->issues->setReadOnly(true);
    review->issues->setMinimumHeight(80);
    review->issues->setMaximumHeight(150);
    review->issues->setPlainText(messages.isEmpty() ? QStringLiteral("请核对各工作表的采用情况。大表的展示方式会在生成报告前说明。")
                                                    : messages.join(QStringLiteral("\n\n")));
    layout->addWidget(review->issues);

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    review->ok = buttons->button(QDialogButtonBox::Ok);
    review->ok->setText(QStringLiteral("应用选择并继续"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("关闭"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The state lives as long as the dialog's contents; a rebuild drops it.
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, review] {
        const Review &r = *review;
        for (int i = 0; i < 2; ++i) {
            if (r.versions[i]->isVisible() && r.versions[i]->currentData(kFileRole).toInt() == -2) {
                r.issues->setPlainText(QStringLiteral("请先选择%1用于正文的版本；如果不需要，可明确选择“不用于分析”。")
                                           .arg(MaterialTitle(kVersionRoles.at(i))));
                return;
            }
        }
        QJsonObject choices;
        QJsonObject sheets;
        for (int i = 0; i < 2; ++i) {
            const int v = r.versions[i]->currentData(kFileRole).toInt();
            choices.insert(kVersionRoles.at(i), v >= 0 ? QJsonArray{v} : QJsonArray());
            const QVariant s = r.versions[i]->currentData(kSheetRole);
            if (v >= 0 && s.isValid())
                sheets.insert(kVersionRoles.at(i), QJsonObject{{QString::number(v), s.toInt()}});
        }
        choices.insert(QStringLiteral("sheets"), sheets);
        QJsonArray excludedOut, purchase, sales, analysed, vavorariFiles;
        QJsonObject directionsOut;
        for (int row = 0; row < r.directions.size(); ++row) {
            const int f = r.fileIndex.at(row);
            const QString key = TableKey(f, r.sheetIndex.at(row));
            AppendOnce(vavorariFiles, f);
            if (r.removals.at(row)->isChecked()) {
                AppendOnce(excludedOut, f);
                continue;
            }
            const QString d = r.directions.at(row)->currentData().toString();
            directionsOut.insert(key, d);
            if (d == QLatin1String("purchase"))
                AppendOnce(purchase, f);
            else if (d == QLatin1String("sales"))
                AppendOnce(sales, f);
            if (r.marks.at(row)->isChecked())
                analysed.append(key);
        }
        QJsonArray groups;
        for (const QJsonValue &group : m_choices.value(QStringLiteral("invoiceVavorariGroups")).toArray())
            AppendOnce(groups, group);
        const QJsonObject held = m_choices.value(QStringLiteral("sheetRoles")).toObject();
        QJsonObject roles = held;
        for (const auto &entry : r.manual)
            roles.insert(entry.first, entry.second->currentData().toString());
        for (const auto &entry : r.manual) {
            const QString value = entry.second->currentData().toString();
            if ((value == QLatin1String("balance") || value == QLatin1String("profit"))
                && held.value(entry.first).toString() != value && choices.contains(value)
                && choices.value(value).toArray().isEmpty())
                choices.remove(value);
        }
        for (const QString &role : kVersionRoles) {
            if (!choices.contains(role))
                continue;
            QJsonArray kept;
            for (const QJsonValue &value : choices.value(role).toArray())
                if (!excludedOut.contains(value))
                    kept.append(value);
            choices.insert(role, kept);
        }
        choices.insert(QStringLiteral("invoiceDirections"), directionsOut);
        choices.insert(QStringLiteral("invoiceVavorari"), analysed);
        choices.insert(QStringLiteral("invoiceVavorariGroups"), groups);
        choices.insert(QStringLiteral("invoiceVavorariFiles"), vavorariFiles);
        choices.insert(QStringLiteral("purchase"), purchase);
        choices.insert(QStringLiteral("sales"), sales);
        choices.insert(QStringLiteral("excluded"), excludedOut);
        choices.insert(QStringLiteral("sheetRoles"), roles);

        r.ok->setEnabled(false);
        r.issues->setPlainText(QStringLiteral("正在应用选择并重新检查剩余项目…"));
        StartRun(QJsonObject{{QStringLiteral("action"), QStringLiteral("select")},
                             {QStringLiteral("files"), r.files},
                             {QStringLiteral("choices"), choices}},
                 false, QStringList());
        ReportBatchTask *task = RunningTask();
        if (!task) {
            r.ok->setEnabled(true);
            r.issues->setPlainText(m_message);
            return;
        }
        QDialog *shell = r.dialog;
        connect(task, &QThread::finished, shell, [this, review, shell] {
            if (!m_message.isEmpty()) {
                review->issues->setPlainText(m_message);
                review->ok->setEnabled(true);
            } else if (IsReady() && m_selection.value(QStringLiteral("statementProblems")).toArray().isEmpty()) {
                shell->accept();
            } else {
                QTimer::singleShot(0, shell, [this, shell] {
                    QLayout *old = shell->layout();
                    while (QLayoutItem *item = old->takeAt(0)) {
                        delete item->widget();
                        delete item;
                    }
                    delete old;
                    BuildReviewDialog(shell, false);
                });
            }
        });
    });
}
