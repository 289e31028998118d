#include "reportcenter/integrated/source_appendix_chapter.h"

#include "common/number_format.h"
#include "reportcenter/integrated/report_blocks.h"
#include "reportcenter/integrated/source_appendix.h"
#include "reportcenter/wordexport/word_export_diagnostics.h"
#include "reportcenter/wordexport/word_spool_root.h"
#include "vavorari/import/pdfium_financial_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"
#include "workers/docweave/job_spool.h"
#include "workers/docweave/owned_job_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QJsonObject>
#include <QUuid>

#include <memory>

namespace {

const QString kHead = QStringLiteral(
    "<!doctype html><html lang='zh-CN'><head><meta charset='utf-8'><style>body{margin:24px;font:14px/1.35 "
    "'Microsoft YaHei',sans-serif;color:#17212b}h1,h2{color:#163a5f}section{margin:24px 0}.source-table{overflow:auto;"
    "max-width:100%}table{border-collapse:collapse;font-variant-numeric:tabular-nums}td,th{border:1px solid #c7d9ee;"
    "padding:3px 5px;min-width:54px;vertical-align:top;white-space:pre-wrap}th{background:#edf4fb}td:first-child,"
    "th:first-child{min-width:24px;width:36px;padding:3px;text-align:center}td{max-width:420px;overflow-wrap:anywhere}"
    ".cell-format{display:block;font-size:11px;color:#596572}code{white-space:pre-wrap}a:focus-visible,"
    ".source-table:focus-visible{outline:2px solid #1768b3}@media print{.source-table{overflow:visible}"
    "thead{display:table-header-group}tr{break-inside:avoid}}</style></head><body>");

constexpr qint64 kHtmlCellBudget = 200000;
constexpr qint64 kWordCellBudget = 50000;
constexpr int kPdfSectionLimit = 41943040;
constexpr int kDocumentLimit = 62914560;
constexpr int kDetailFilesWithPreview = 8;

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#x27;"));
}

QJsonObject Heading(int level, const QString &text)
{
    return {{QStringLiteral("kind"), QStringLiteral("heading")}, {QStringLiteral("level"), level},
            {QStringLiteral("text"), text}, {QStringLiteral("anchor"), QString()}};
}

QJsonObject Paragraph(const QString &text)
{
    return {{QStringLiteral("kind"), QStringLiteral("paragraph")}, {QStringLiteral("text"), text}};
}

// The PDF reader puts spaces between the text pieces of one line, so the
// name is also found with white space between its characters.
QString Hidden(QString text, const QString &company, bool hide)
{
    if (!hide || company.isEmpty())
        return text;
    QStringList characters;
    for (const QChar character : company)
        if (!character.isSpace())
            characters << QRegularExpression::escape(QString(character));
    if (characters.isEmpty())
        return text;
    static thread_local QHash<QString, QRegularExpression> patterns;
    auto found = patterns.find(company);
    if (found == patterns.end())
        found = patterns.insert(company, QRegularExpression(characters.join(QStringLiteral("\\s*"))));
    return text.replace(*found, QStringLiteral("****公司"));
}

const QString kHiddenIdentifier = QStringLiteral("********");
const QString kIdentifierLabels =
    QStringLiteral("(?:纳税人识别号|统一社会信用代码|社会信用代码|信用代码|税务登记号|识别号|税号)");

// Adds text to the company's identifiers when it reads as one: 15 to 20
// letters and digits, at least six of them digits.
void LearnIdentifier(const QString &text, QStringList *identifiers)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9A-Z]{15,20}$"));
    const QString identifier = text.simplified().remove(QLatin1Char(' ')).toUpper();
    int digits = 0;
    for (const QChar character : identifier)
        digits += character.isDigit() ? 1 : 0;
    if (digits >= 6 && shape.match(identifier).hasMatch() && !identifiers->contains(identifier))
        *identifiers << identifier;
}

// The identifiers a row of the company's own statement names under their
// label: "纳税人识别号：…" in one cell, or the label alone and the identifier
// in the next non-empty cell.
void LearnLabelledIdentifiers(const QStringList &cells, QStringList *identifiers)
{
    static const QRegularExpression labelled(kIdentifierLabels
                                             + QStringLiteral("\\s*[:：]?\\s*([0-9A-Za-z]{15,20})(?![0-9A-Za-z])"));
    static const QRegularExpression label(QStringLiteral("^") + kIdentifierLabels + QStringLiteral("[:：]?$"));
    for (int index = 0; index < cells.size(); ++index) {
        auto matches = labelled.globalMatch(cells.at(index));
        while (matches.hasNext())
            LearnIdentifier(matches.next().captured(1), identifiers);
        if (label.match(QString(cells.at(index)).remove(QRegularExpression(QStringLiteral("\\s")))).hasMatch())
            for (int next = index + 1; next < cells.size(); ++next)
                if (!cells.at(next).trimmed().isEmpty()) {
                    LearnIdentifier(cells.at(next), identifiers);
                    break;
                }
    }
}

QString WithoutIdentifiers(QString text, const QStringList &identifiers)
{
    for (const QString &identifier : identifiers)
        text.replace(identifier, kHiddenIdentifier, Qt::CaseInsensitive);
    return text;
}

// Every text of the appendix's Word blocks without the identifiers.
QJsonValue BlocksWithoutIdentifiers(const QJsonValue &value, const QStringList &identifiers)
{
    if (value.isString())
        return WithoutIdentifiers(value.toString(), identifiers);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(BlocksWithoutIdentifiers(item, identifiers));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            *it = BlocksWithoutIdentifiers(*it, identifiers);
        return object;
    }
    return value;
}

// A PDF's cell as the page prints it: a number with its separators, its
// places and its currency sign (12,000,000.00, ¥984.96), as the reader kept
// the text; an amount without it with its two places, never a number's
// shortest form (1.2e+07).
QString CellText(const WorkbookSheet &sheet, int row, int column)
{
    const WorkbookCell *cell = sheet.FindCell(row, column);
    if (cell && cell->type == WorkbookCell::Number)
        return cell->text.isEmpty() ? FormatAmount(cell->number) : cell->text;
    return sheet.CellText(row, column);
}

// The tables of a text PDF; false with *errorText when the source is not
// shown, *workerFault when the reader itself failed.
bool PdfTables(const QString &path, const QString &company, bool hide, bool word, const std::atomic_bool &cancel,
               const QProcessEnvironment &environment, QString *body, QJsonArray *blocks, QString *errorText,
               bool *workerFault, QStringList *identifiers)
{
    PdfiumFinancialWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    if (!reader.RunTextWorker(path, &workbook, errorText, environment, workerFault))
        return false;
    errorText->clear();
    // The identifiers are learned here and hidden with the whole chapter.
    if (hide && !company.isEmpty())
        for (int index = 0; index < workbook.SheetCount(); ++index) {
            const WorkbookSheet &sheet = *workbook.SheetAt(index);
            for (int row = 0; row < sheet.LastRow(); ++row) {
                QStringList cells;
                for (int column = 0; column < sheet.LastColumn(); ++column)
                    cells << CellText(sheet, row, column);
                LearnLabelledIdentifiers(cells, identifiers);
            }
        }
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        const WorkbookSheet &sheet = *workbook.SheetAt(index);
        const QString name = Hidden(sheet.Name(), company, hide);
        QString table = QStringLiteral("<h2>") + Escaped(name)
                        + QStringLiteral("</h2><div class='source-table' tabindex='0'><table data-business-header='true'>");
        if (word)
            blocks->append(Heading(3, name));
        QJsonArray rows;
        QString tableRows;
        for (int row = 0; row < sheet.LastRow(); ++row) {
            tableRows += QStringLiteral("<tr><th>") + QString::number(row + 1) + QStringLiteral("</th>");
            QJsonArray cells{QJsonObject{{QStringLiteral("text"), QString::number(row + 1)},
                                         {QStringLiteral("header"), true}}};
            for (int column = 0; column < sheet.LastColumn(); ++column) {
                const QString text = Hidden(CellText(sheet, row, column), company, hide);
                tableRows += QStringLiteral("<td>") + Escaped(text) + QStringLiteral("</td>");
                cells.append(QJsonObject{{QStringLiteral("text"), text}});
            }
            tableRows += QStringLiteral("</tr>");
            rows.append(cells);
            if (body->size() + table.size() + tableRows.size() > kPdfSectionLimit || cancel.load()) {
                *errorText = QStringLiteral("PDF附件超过范围或已取消，未截断展示。");
                return false;
            }
        }
        const QJsonArray header = AppendixHeaderRows(rows);
        table += QStringLiteral("<thead>");
        QJsonArray all;
        for (const QJsonValue &headerRow : header) {
            table += QStringLiteral("<tr>");
            for (const QJsonValue &cell : headerRow.toArray())
                table += QStringLiteral("<th>") + Escaped(cell.toObject().value(QStringLiteral("text")).toString())
                         + QStringLiteral("</th>");
            table += QStringLiteral("</tr>");
            all.append(headerRow);
        }
        table += QStringLiteral("</thead>") + tableRows + QStringLiteral("</table></div>");
        *body += table;
        for (const QJsonValue &row : rows)
            all.append(row);
        if (word)
            blocks->append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("table")},
                                       {QStringLiteral("rows"), all},
                                       {QStringLiteral("sourceAppendix"), true},
                                       {QStringLiteral("repeatHeaderRows"), header.size()}});
    }
    return true;
}

}   // namespace

QStringList AppendixSourcePaths(const IntegratedReportRequest &request)
{
    QStringList paths;
    const auto add = [&paths](const QString &path) {
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    };
    if (!request.attachments.isEmpty()) {
        for (const ReportAttachment &attachment : request.attachments)
            add(attachment.path);
        return paths;
    }
    for (const QString &path : request.financialFiles + request.invoiceFiles)
        add(path);
    return paths;
}

bool AddSourceAppendixChapter(const IntegratedReportRequest &request, const std::atomic_bool &cancel,
                              const QMap<QString, QString> &unreadable, const QString &company,
                              IntegratedReportDraft *draft, QString *error, int *errorCode)
{
    *errorCode = WordExportDiagnostics::Ok;
    const auto fail = [error, errorCode](const QString &text, int code) {
        *error = text;
        *errorCode = code;
        return false;
    };
    const bool word = request.format == QLatin1String("docx");
    QString document = kHead;
    QJsonArray blocks;
    qint64 budget = word ? kWordCellBudget : kHtmlCellBudget;
    const QString detailId =
        QUuid::createUuid().toString(QUuid::Id128).left(16).toLower();
    int shown = 0;
    int unshown = 0;
    // The hidden company's identifiers, as the sources show them.
    QStringList companyIds;
    QProcessEnvironment environment;
    std::unique_ptr<WordSpoolRoot> spoolRoot;
    std::unique_ptr<OwnedJobDirectory> job;

    bool invoicesReady = false;
    for (const auto &chapter : draft->chapters)
        if (chapter->key == QLatin1String("invoices") && chapter->status == QLatin1String("ready"))
            invoicesReady = true;
    if (invoicesReady && request.invoices) {
        for (const QJsonValue &value : request.invoiceTableNotices) {
            const QString reason = value.toObject().value(QStringLiteral("reason")).toString();
            if (reason.isEmpty())
                continue;
            draft->warnings << reason;
            document += QStringLiteral("<p>") + Escaped(reason) + QStringLiteral("</p>");
            if (word)
                blocks.append(Paragraph(reason));
        }
    }

    const QStringList sources = AppendixSourcePaths(request);
    for (int k = 1; k <= sources.size(); ++k) {
        const QString &path = sources.at(k - 1);
        if (cancel.load())
            return fail(QStringLiteral("已取消读取附件资料，本次报告未生成。"), WordExportDiagnostics::Ok);
        QString category = request.financialFiles.contains(path) ? QStringLiteral("财务资料") : QStringLiteral("发票资料");
        QString name = QFileInfo(path).fileName();
        for (const ReportAttachment &attachment : request.attachments)
            if (attachment.path == path) {
                category = attachment.invoice ? QStringLiteral("发票资料") : QStringLiteral("财务资料");
                name = attachment.name;
                break;
            }
        const QString title = request.hideCompany ? category + QString::number(k) : name;
        document += QStringLiteral("<section class='source-file'><h1>") + Escaped(title) + QStringLiteral("</h1><p>")
                    + category + QStringLiteral("</p>");
        if (word) {
            blocks.append(Heading(2, title));
            blocks.append(Paragraph(category));
        }

        const bool readable = !unreadable.contains(path);
        bool toDetail = false;
        InvoiceDetailFile detail;
        if (readable) {
            for (const ReportAttachment &attachment : request.attachments) {
                if (attachment.path != path || !attachment.invoice)
                    continue;
                if (attachment.invoiceAppendixCells > budget)
                    toDetail = true;
                else
                    budget -= attachment.invoiceAppendixCells;
            }
        }
        if (toDetail) {
            if (!draft->invoiceDetailDirectory)
                draft->invoiceDetailDirectory = std::make_shared<QTemporaryDir>();
            if (!draft->invoiceDetailDirectory->isValid())
                return fail(QStringLiteral("无法准备发票明细，请检查临时目录和可用空间。"),
                            WordExportDiagnostics::Storage);
            detail.fileName = QStringLiteral("发票明细_%1_%2.xlsx").arg(detailId).arg(k);
            detail.stagedPath = QDir(draft->invoiceDetailDirectory->path()).filePath(detail.fileName);
        }
        if (word && readable && !job) {
            spoolRoot.reset(new WordSpoolRoot(QDir::tempPath(), true));
            if (!spoolRoot->Path().isEmpty()) {
                for (const QString &folder : spoolRoot->SweepList())
                    JobSpool::CleanFinishedJobs(folder);
                job.reset(new OwnedJobDirectory(spoolRoot->Path()));
            }
            if (!job || !job->IsOk() || !QFileInfo(job->Path()).isDir())
                return fail(QStringLiteral("请重新尝试"), WordExportDiagnostics::Storage);
            environment = QProcessEnvironment::systemEnvironment();
            for (const char *variable : {"TEMP", "TMP", "TMPDIR"})
                environment.insert(QString::fromLatin1(variable), job->Path());
        }

        QString body;
        QJsonArray sourceBlocks;
        QString errorText;
        bool failed = false;
        bool ok = false;
        if (!readable) {
            errorText = unreadable.value(path);
        } else if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
            const int preview = draft->invoiceDetailFiles.size() < kDetailFilesWithPreview ? 10 : 0;
            ok = RunSourceAppendix(request, cancel, path, company, environment, &body, &sourceBlocks, &errorText,
                                   &failed, toDetail ? &detail : nullptr, preview, &companyIds);
        } else {
            ok = PdfTables(path, company, request.hideCompany, word, cancel, environment, &body, &sourceBlocks,
                           &errorText, &failed, &companyIds);
            failed = failed && !ok;
        }
        if (toDetail && ok) {
            draft->invoiceDetailFiles << detail;
            const QString note = QStringLiteral("本文件的发票明细共 %1 行。报告仅展示预览，全部明细按报告的 11 列另存到同目录的 %2。")
                                     .arg(detail.rows)
                                     .arg(detail.fileName);
            document += QStringLiteral("<p>") + Escaped(note) + QStringLiteral("</p>");
            if (word)
                blocks.append(Paragraph(note));
        } else if (toDetail && !ok && errorText.isEmpty() && !word) {
            errorText = QStringLiteral("发票明细保存失败，请重新尝试。");
        }
        if (word && failed)
            return fail(QStringLiteral("请重新尝试"), WordExportDiagnostics::Conversion);
        if (ok && errorText.isEmpty()) {
            document += body;
            for (const QJsonValue &block : sourceBlocks)
                blocks.append(block);
            ++shown;
        } else {
            if (errorText.isEmpty())
                errorText = QStringLiteral("附件生成失败。");
            document += QStringLiteral("<p class='source-error'>") + Escaped(errorText) + QStringLiteral("</p>");
            if (word)
                blocks.append(Paragraph(errorText));
            ++unshown;
        }
        document += QStringLiteral("</section>");
        if (document.size() > kDocumentLimit)
            return fail(QStringLiteral("完整附件超过支持范围，请缩小明细范围后重试。"), WordExportDiagnostics::Ok);
    }

    const int details = draft->invoiceDetailFiles.size();
    if (details > 0)
        draft->warnings << QStringLiteral("有 %1 份发票明细较大。报告中显示预览，按报告的 11 列另存 Excel 到报告所在文件夹。"
                                          "分析范围不变。明细可能包含发票号码和税号，请妥善保管。")
                               .arg(details);
    draft->hasUnshownSources = unshown > 0;
    if (unshown > 0 && !request.attachments.isEmpty())
        draft->warnings << QStringLiteral("有 %1 份附件无法完整展示。继续将只保留可用部分，如需完整资料，请取消并检查原文件。")
                               .arg(unshown);
    document += QStringLiteral("</body></html>");
    // Hidden once every source is read: a file read later may name an
    // identifier that an earlier one shows.
    if (request.hideCompany && !company.isEmpty() && !companyIds.isEmpty()) {
        document = WithoutIdentifiers(document, companyIds);
        blocks = BlocksWithoutIdentifiers(blocks, companyIds).toArray();
    }

    if (sources.isEmpty())
        return true;
    auto chapter = QSharedPointer<IntegratedReportChapter>::create();
    chapter->key = QStringLiteral("appendix");
    chapter->title = QStringLiteral("附件：上传资料与数据表");
    chapter->company = company;
    chapter->period = QStringLiteral("各上传文件原资料期间，见所属分析章节");
    chapter->content = document;
    chapter->nativeBlocks = blocks;
    chapter->status = shown > 0 && unshown > 0 ? QStringLiteral("partial")
                      : unshown == 0           ? QStringLiteral("ready")
                                               : QStringLiteral("error");
    chapter->notice = QStringLiteral("完整读取 %1 / %2 个文件；%3 个文件未能展示，原因列于附件。")
                          .arg(shown)
                          .arg(sources.size())
                          .arg(unshown);
    if (details > 0)
        chapter->notice += QStringLiteral("其中 %1 份发票明细另存为 Excel。").arg(details);
    draft->chapters << chapter;
    return true;
}
