#include "reportcenter/integrated/integrated_report_generator.h"

#include "common/chart_report_composer.h"
#include "common/mask_company_name.h"
#include "invoices/import/invoice_import.h"
#include "invoices/reports/template_invoice_report.h"
#include "reportcenter/integrated/integrated_report_html.h"
#include "reportcenter/integrated/invoice_source_merge.h"
#include "reportcenter/integrated/report_blocks.h"
#include "reportcenter/integrated/report_build_helpers.h"
#include "reportcenter/integrated/source_appendix_chapter.h"
#include "smarttax/calculators/scenario_table.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_scope_columns.h"
#include "vavorari/vavorari_parameter_choices.h"
#include "workers/docweave/job_input.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace {

using Chapter = QSharedPointer<IntegratedReportChapter>;

const QString kCancelled = QStringLiteral("报告生成已取消，本次资料结果已失效，请重新生成。");
const QString kChanged = QStringLiteral("生成期间上传资料发生变化，本次结果已作废，请重新生成。");

void Ready(IntegratedReportChapter &chapter, const QString &content, const QString &company, const QString &period)
{
    chapter.status = QStringLiteral("ready");
    chapter.content = content;
    chapter.company = company;
    chapter.period = period;
    chapter.notice.clear();
}

void Failed(IntegratedReportChapter &chapter, const QString &status, const QString &notice)
{
    chapter.status = status;
    chapter.notice = notice;
    chapter.content.clear();
}

bool DigestMatches(const QString &path, const QString &digest)
{
    if (digest.size() != 64)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()) == digest;
}

void AddOnce(QStringList &list, const QString &path)
{
    if (!path.isEmpty() && !list.contains(path))
        list << path;
}

struct Found {
    QString statementCompany;
    QString statementPeriod;
    QString invoiceCompany;
    QString invoicePeriod;
    QStringList invoiceNotes;   // what the lists hold that the chapter's figures cannot show
    QList<QPair<QString, QString>> balanceSheets;
};

void RunStatementChapters(const IntegratedReportRequest &request, const QStringList &files,
                          const QMap<QString, QString> &unreadable, const QString &workFolder,
                          const std::atomic_bool &cancel, Chapter financial, Chapter tax, Found &found)
{
    const QString missing = FirstUnreadableSource(files, unreadable);
    if (!missing.isEmpty()) {
        Failed(*financial, QStringLiteral("error"), missing);
        Failed(*tax, QStringLiteral("error"), missing);
        return;
    }
    LegacyBusinessVavorariAdapter adapter(workFolder);
    const ReviewOutcome review = adapter.Review(QStringLiteral("financial-statements"), files, request.parameters);
    if (!review.ok) {
        Failed(*financial, QStringLiteral("error"), review.message);
        Failed(*tax, QStringLiteral("error"), review.message);
        return;
    }
    found.statementCompany = CompanyNameOrEmpty(review.summary.companyName);
    found.statementPeriod = review.summary.periodLabel;
    const QList<QPair<Chapter, bool>> chapters{{financial, request.financial}, {tax, request.tax}};
    for (const auto &entry : chapters) {
        if (!entry.second)
            continue;
        if (cancel.load())
            return;
        VavorariExportRequest exportRequest;
        exportRequest.vavorariId = review.summary.vavorariId;
        exportRequest.reportType = entry.first->key;
        exportRequest.format = QStringLiteral("html");
        exportRequest.financialHtmlTheme = request.parameters.financialHtmlTheme;
        exportRequest.taxHtmlTheme = request.parameters.taxHtmlTheme;
        exportRequest.pptTheme = request.parameters.pptTheme;
        exportRequest.financialPptTheme = request.parameters.financialPptTheme;
        exportRequest.taxPptTheme = request.parameters.taxPptTheme;
        exportRequest.hideCompany = request.hideCompany;
        // Block markers only on this thread, and only around this export.
        const bool previous = ReportBlockMarkers();
        ReportBlockMarkers() = true;
        const ReportOutcome outcome = adapter.Export(QStringLiteral("financial-statements"), exportRequest);
        ReportBlockMarkers() = previous;
        const QString html = outcome.ok ? ReadUtf8File(outcome.path) : QString();
        if (!html.isEmpty())
            Ready(*entry.first, html, found.statementCompany, found.statementPeriod);
        else
            Failed(*entry.first, QStringLiteral("error"),
                   outcome.message.isEmpty() ? QStringLiteral("无法读取生成的HTML。") : outcome.message);
    }
}

// The lists' notes name the file read, a staged copy ("0001.xlsx") or the
// analysis copy of its sheet: written with the name the user chose it by.
QStringList WithSourceNames(QStringList notes, const IntegratedReportRequest &request)
{
    QMap<QString, QString> names;   // staged path → the user's name
    for (const ReportAttachment &attachment : request.attachments)
        names.insert(attachment.path, attachment.name);
    QMap<QString, QString> byFile;  // file name read → the user's name
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        byFile.insert(QFileInfo(it.key()).fileName(), it.value());
    for (const QJsonValue &value : request.vavorariSources) {
        const QJsonObject source = value.toObject();
        const QString name = names.value(source.value(QStringLiteral("sourcePath")).toString());
        if (!name.isEmpty())
            byFile.insert(QFileInfo(source.value(QStringLiteral("path")).toString()).fileName(), name);
    }
    return WithUserFileNames(notes, byFile);
}

void RunInvoiceChapter(const IntegratedReportRequest &request, const QStringList &files,
                       const QMap<QString, QString> &unreadable, const std::atomic_bool &cancel, Chapter invoices,
                       Found &found)
{
    const QString missing = FirstUnreadableSource(files, unreadable);
    if (!missing.isEmpty()) {
        Failed(*invoices, QStringLiteral("error"), missing);
        return;
    }
    InvoiceDataSet data;
    QString error;
    const QString summary = VavorariParametersSummary(request.parameters, QStringLiteral("｜"));
    bool imported;
    if (request.purchaseFiles.isEmpty() && request.salesFiles.isEmpty()) {
        imported = PrepareInvoiceVavorari(request.invoiceFiles.value(0), request.invoiceFiles.value(1), summary, data,
                                          error);
    } else {
        const QStringList purchase = request.purchaseFiles.isEmpty() ? QStringList{request.invoiceFiles.value(0)}
                                                                     : request.purchaseFiles;
        const QStringList sales = request.salesFiles.isEmpty() ? QStringList{request.invoiceFiles.value(1)}
                                                               : request.salesFiles;
        imported = ImportInvoiceSources(purchase, sales, summary, [&cancel] { return !cancel.load(); }, &data, &error);
    }
    if (!imported) {
        Failed(*invoices, QStringLiteral("error"), error);
        return;
    }
    found.invoiceCompany = CompanyNameOrEmpty(data.companyName);
    found.invoicePeriod = InvoicePeriodText(data);
    found.invoiceNotes = WithSourceNames(data.readNotes, request);
    if (request.hideCompany && !found.invoiceCompany.isEmpty()) {
        const QString masked = MaskCompanyName(found.invoiceCompany, true);
        const QString own = NormalizeCompanyName(found.invoiceCompany);
        for (QVector<InvoiceDetailRow> *rows : {&data.purchaseRows, &data.salesRows}) {
            for (InvoiceDetailRow &row : *rows) {
                if (NormalizeCompanyName(row.buyerName) == own)
                    row.buyerName = masked;
                if (NormalizeCompanyName(row.sellerName) == own)
                    row.sellerName = masked;
            }
        }
    }
    QString html;
    if (RenderInvoiceTemplateReport(data, IndustryIndex(request.parameters.industry), html, error))
        Ready(*invoices, html, found.invoiceCompany, found.invoicePeriod);
    else
        Failed(*invoices, QStringLiteral("error"), error);
}

void RunClosureChapter(const IntegratedReportRequest &request, const QStringList &files,
                       const QMap<QString, QString> &unreadable, const std::atomic_bool &cancel, Chapter closure,
                       Found &found)
{
    const QString missing = FirstUnreadableSource(files, unreadable);
    if (!missing.isEmpty()) {
        Failed(*closure, QStringLiteral("error"), missing);
        return;
    }
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    bool read = true;
    for (const QString &path : files) {
        SpreadsheetWorkbook one;
        if (cancel.load() || !reader.ReadWorkbook(path, &one, &error)) {
            read = false;
            break;
        }
        for (int s = 0; s < one.SheetCount(); ++s)
            workbook.AppendSheet(*one.SheetAt(s));
    }
    smarttax::SmartTaxRequest calculation;
    calculation.scenarioId = QStringLiteral("company-closure");
    if (!read || !ExtractClosureBalances(workbook, &calculation.values, &error)) {
        Failed(*closure, QStringLiteral("error"), error.isEmpty() ? QStringLiteral("无法提取注销期末余额。") : error);
        return;
    }
    found.balanceSheets = ClosureSheetIdentities(workbook);
    QString company;
    QStringList periods;
    bool unknownPeriod = found.balanceSheets.isEmpty();
    bool unknownCompany = found.balanceSheets.isEmpty();
    QSet<QString> companies;
    for (const auto &identity : found.balanceSheets) {
        unknownCompany = unknownCompany || identity.first.isEmpty();
        unknownPeriod = unknownPeriod || identity.second.isEmpty();
        companies.insert(identity.first);
        AddOnce(periods, identity.second);
    }
    if (!unknownCompany && companies.size() == 1)
        company = *companies.begin();
    const QString period = unknownPeriod        ? QStringLiteral("资产负债表期末（期间未识别）")
                           : periods.size() == 1 ? periods.first()
                                                 : QStringLiteral("多个期间：") + periods.join(QStringLiteral("、"));
    const VavorariParameters &parameters = request.parameters;
    calculation.values.insert(QStringLiteral("taxpayer"), parameters.taxpayerType == QLatin1String("general") ? 1 : 0);
    calculation.values.insert(QStringLiteral("enterprise"), parameters.enterpriseSize == QLatin1String("high-tech") ? 1
                                                            : parameters.enterpriseSize == QLatin1String("general") ? 2
                                                                                                                    : 0);
    calculation.values.insert(QStringLiteral("region"), parameters.region == QLatin1String("urban")  ? 0
                                                        : parameters.region == QLatin1String("town") ? 1
                                                                                                     : 2);
    const smarttax::SmartTaxResult result = smarttax::RunScenarioCalculation(calculation);
    if (result.ok)
        Ready(*closure, result.reportHtml, company, period);
    else
        Failed(*closure,
               result.failingKey == QLatin1String("totalAssets") || result.failingKey == QLatin1String("totalLiabilities")
                   ? QStringLiteral("inapplicable")
                   : QStringLiteral("error"),
               result.message);
}

void RunEquityChapter(const IntegratedReportRequest &request, const QString &company, Chapter equity)
{
    smarttax::SmartTaxRequest calculation;
    calculation.scenarioId = QStringLiteral("equity-structure");
    calculation.values.insert(QStringLiteral("targetType"), request.target);
    for (const EquityOwnerRow &owner : request.owners) {
        smarttax::ShareholderEntry entry;
        entry.kind = owner.type;
        entry.share = owner.share;
        entry.partnerRole = owner.gp;
        entry.slot = owner.slot;
        calculation.shareholders << entry;
    }
    const smarttax::SmartTaxResult result = smarttax::RunScenarioCalculation(calculation);
    if (result.ok)
        Ready(*equity, result.reportHtml, company, QStringLiteral("本次手工填写的股权结构"));
    else
        Failed(*equity, QStringLiteral("error"), result.message);
}

Chapter NewChapter(const char *key, const char *title, const char *module, const char *notice)
{
    auto chapter = Chapter::create();
    chapter->key = QString::fromLatin1(key);
    chapter->title = QString::fromUtf8(title);
    chapter->module = QString::fromLatin1(module);
    chapter->notice = QString::fromUtf8(notice);
    return chapter;
}

}   // namespace

bool IsBalanceSheet(const WorkbookSheet &sheet)
{
    const QString name = NormalizeLabelText(sheet.Name());
    if (name.contains(QStringLiteral("利润表")) || name.contains(QStringLiteral("现金流量")))
        return false;
    if (name.contains(QStringLiteral("资产负债")))
        return true;
    const int rows = qMin(15, int(sheet.LastRow()));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < sheet.LastColumn(); ++column)
            if (NormalizeLabelText(sheet.CellText(row, column)).contains(QStringLiteral("资产负债表")))
                return true;
    return false;
}

QList<QPair<QString, QString>> ClosureSheetIdentities(const SpreadsheetWorkbook &workbook)
{
    QList<int> considered;
    for (int s = 0; s < workbook.SheetCount(); ++s)
        if (IsBalanceSheet(*workbook.SheetAt(s)))
            considered << s;
    if (considered.isEmpty())
        for (int s = 0; s < workbook.SheetCount(); ++s)
            considered << s;
    QList<QPair<QString, QString>> identities;
    for (int s : considered) {
        SpreadsheetWorkbook one;
        one.AppendSheet(*workbook.SheetAt(s));
        QMap<QString, double> values;
        QString error;
        if (!ExtractClosureBalances(one, &values, &error))
            continue;
        FinancialStatementSet statement;
        WorkbookSheet sheet = ChineseStatementSheet(*workbook.SheetAt(s));
        // The group's columns beside the parent's: the page closes the parent.
        WorkbookSheet group;
        WorkbookSheet parent;
        if (SplitScopeColumns(sheet, &group, &parent))
            sheet = parent;
        ExtractBalanceSheet(sheet, &statement, &error);
        QDate end = statement.periodEnd.isValid() ? statement.periodEnd : statement.reportDate;
        if (!end.isValid())
            end = BalanceSheetHeadingPeriodEnd(sheet);
        identities << qMakePair(CompanyNameOrEmpty(statement.companyName),
                                end.isValid() ? end.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    }
    return identities;
}

IntegratedReportDraft IntegratedReportGenerator::Build(const IntegratedReportRequest &request,
                                                       const std::shared_ptr<std::atomic_bool> &cancelFlag,
                                                       const std::function<void(int)> &progress,
                                                       int *exportError)
{
    IntegratedReportDraft draft;
    const std::atomic_bool &cancel = *cancelFlag;
    const auto fail = [&draft](const QString &message) {
        draft.error = message;
        return draft;
    };
    const auto report = [&progress](int step) {
        if (progress)
            progress(step);
    };
    draft.snapshot = RequestSnapshotHash(request);
    draft.hideCompany = request.hideCompany;
    if (request.format != QLatin1String("html") && request.format != QLatin1String("docx"))
        return fail(QStringLiteral("不支持的报告格式，请选择HTML或Word。"));

    QSet<QString> scopes;
    QSet<qint64> groups;
    bool unknown = false;
    for (const QJsonValue &value : request.sourceIdentities) {
        const QJsonObject identity = value.toObject();
        const QJsonValue scope = identity.value(QStringLiteral("scope"));
        const QString direction = identity.value(QStringLiteral("direction")).toString();
        const QJsonValue group = identity.value(QStringLiteral("group"));
        const bool groupValid = identity.contains(QStringLiteral("group"))
                                && (group.isNull()
                                    || (group.isDouble() && group.toDouble() >= 0
                                        && std::floor(group.toDouble()) == group.toDouble()));
        if (!scope.isString() || scope.toString().isEmpty()
            || (direction != QLatin1String("purchase") && direction != QLatin1String("sales")) || !groupValid)
            return fail(QStringLiteral("资料主体核验记录无效，请重新导入完整资料。"));
        if (identity.value(QStringLiteral("conflict")).toBool())
            return fail(QStringLiteral("上传资料存在不同本方企业税号，不能生成同一企业的综合报告。"));
        scopes.insert(scope.toString());
        if (!group.isNull())
            groups.insert(qint64(group.toDouble()));
        unknown = unknown || identity.value(QStringLiteral("unknown")).toBool();
    }
    if (scopes.size() > 1 || groups.size() > 1)
        return fail(QStringLiteral("资料身份批次或本方企业税号存在冲突，请重新核对完整资料；取消正文勾选不能跳过此核验。"));
    if (unknown)
        draft.warnings << QStringLiteral("部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。");

    Chapter financial = NewChapter("financial", "财务状况分析报告", "financial-statements", "未上传可用财务报表。");
    Chapter tax = NewChapter("tax", "税务风险评估报告", "financial-statements", "未上传可用财务报表。");
    Chapter invoices = NewChapter("invoices", "进销项分析报告", "purchase-sales-invoices", "未上传进项或销项明细。");
    Chapter closure = NewChapter("closure", "企业科目建议报告", "smart-tax", "未上传可用财务报表。");
    Chapter equity = NewChapter("equity", "股权结构评估报告", "smart-tax", "未填写股权结构。");
    draft.chapters = {financial, tax, invoices, closure, equity};
    QStringList financialList;
    for (const QString &path : request.financialFiles)
        AddOnce(financialList, path);
    QStringList invoiceList;
    for (const QString &path : request.purchaseFiles.isEmpty() ? QStringList{request.invoiceFiles.value(0)}
                                                               : request.purchaseFiles)
        if (!path.isEmpty())
            invoiceList << path;
    for (const QString &path : request.salesFiles.isEmpty() ? QStringList{request.invoiceFiles.value(1)}
                                                            : request.salesFiles)
        if (!path.isEmpty())
            invoiceList << path;
    QStringList &readable = draft.readablePaths;
    for (const QString &path : financialList + invoiceList)
        AddOnce(readable, path);
    for (const ReportAttachment &attachment : request.attachments) {
        AddOnce(readable, attachment.path);
        AddOnce(readable, attachment.original);
        for (const QString &path : attachment.originalPaths)
            AddOnce(readable, path);
    }

    for (const QJsonValue &value : request.vavorariSources) {
        const QJsonObject source = value.toObject();
        if (!readable.contains(source.value(QStringLiteral("path")).toString()))
            continue;
        for (const auto &pair : {qMakePair(QStringLiteral("sourcePath"), QStringLiteral("sourceSha256")),
                                 qMakePair(QStringLiteral("path"), QStringLiteral("sha256"))}) {
            const QString path = source.value(pair.first).toString();
            if (!DigestMatches(path, source.value(pair.second).toString()))
                return fail(QStringLiteral("原资料或工作表分析副本已改变，请重新导入并核对。"));
            AddOnce(readable, path);
        }
    }
    if (cancel.load())
        return fail(kCancelled);
    for (const ReportAttachment &attachment : request.attachments)
        if (readable.contains(attachment.path) && !attachment.snapshotHash.isEmpty()
            && !DigestMatches(attachment.path, attachment.snapshotHash))
            return fail(QStringLiteral("导入资料的冻结副本已改变，请重新导入。"));
    for (auto it = request.sourceFingerprints.cbegin(); it != request.sourceFingerprints.cend(); ++it)
        if (readable.contains(it.key()) && !DigestMatches(it.key(), it.value()))
            return fail(QStringLiteral("导入后的原资料已改变，请重新导入并核对。"));
    QMap<QString, QString> unreadable;
    draft.sourceFingerprint = ComputeSourceFingerprint(readable, &unreadable);
    if (cancel.load())
        return fail(kCancelled);

    const bool statements = request.financial || request.tax;
    const bool needParameters = ((statements || request.closure) && !financialList.isEmpty())
                                || (request.invoices && !invoiceList.isEmpty());
    if (needParameters) {
        if (!VavorariParametersValid(request.parameters))
            return fail(QStringLiteral("请完整核对分析参数。"));
        draft.note = VavorariParametersSummary(request.parameters, QStringLiteral("｜"));
    } else {
        draft.note = QStringLiteral("按本次选择的内容生成；上传资料保留在附件。");
    }
    QTemporaryDir work;
    if (!work.isValid())
        return fail(QStringLiteral("无法创建报告临时目录。"));

    Found found;
    report(0);
    if (statements && !financialList.isEmpty())
        RunStatementChapters(request, financialList, unreadable, work.path(), cancel, financial, tax, found);
    report(2);
    if (request.invoices && !invoiceList.isEmpty())
        RunInvoiceChapter(request, invoiceList, unreadable, cancel, invoices, found);
    draft.warnings += found.invoiceNotes;
    report(4);
    if (request.closure && !financialList.isEmpty())
        RunClosureChapter(request, financialList, unreadable, cancel, closure, found);

    QString company = request.company.trimmed();
    QStringList names{found.statementCompany, found.invoiceCompany};
    names += request.sourceCompanies;
    for (const auto &identity : found.balanceSheets)
        names << identity.first;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        if (!company.isEmpty() && NormalizeCompanyName(company) != NormalizeCompanyName(name))
            return fail(QStringLiteral("财务报表、发票或填写的企业名称不一致，不能合并为同一企业报告。"));
        company = name;
    }

    report(5);
    const QList<Chapter> statementChapters{financial, tax, closure};
    const auto ready = [](const Chapter &chapter) { return chapter->status == QLatin1String("ready"); };
    if (ready(invoices) && std::any_of(statementChapters.begin(), statementChapters.end(), ready)) {
        bool unnamed = invoices->company.isEmpty();
        for (const Chapter &chapter : statementChapters)
            unnamed = unnamed || (ready(chapter) && chapter->company.isEmpty());
        if (unnamed)
            draft.warnings << QStringLiteral("部分资料未能识别企业名称，请确认这些资料属于同一家企业。");
        QStringList periods;
        for (const Chapter &chapter : statementChapters)
            if (ready(chapter) && !PeriodsCompatible(chapter->period, invoices->period))
                AddOnce(periods, chapter->period.isEmpty() ? QStringLiteral("未识别") : chapter->period);
        for (const QString &period : periods)
            draft.warnings << QStringLiteral("财报／注销期间：%1；发票期间：%2。请确认这些不同期间／口径的资料用于同一份综合报告。")
                                  .arg(period, invoices->period.isEmpty() ? QStringLiteral("未识别") : invoices->period);
    }
    if (request.equity)
        RunEquityChapter(request, company, equity);

    if (cancel.load() || ComputeSourceFingerprint(readable) != draft.sourceFingerprint)
        return fail(kChanged);
    draft.company = company.isEmpty() ? QStringLiteral("企业名称未提供／未识别") : MaskCompanyName(company, request.hideCompany);

    // Paths never reach the reader: notices name "所选资料" instead.
    QList<QPair<QString, QString>> hidden;
    for (const QString &path : request.financialFiles + request.invoiceFiles) {
        if (path.isEmpty())
            continue;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        for (const QString &spelling : {path, absolute, QDir::toNativeSeparators(absolute)})
            hidden << qMakePair(spelling, QStringLiteral("所选资料"));
    }
    hidden << qMakePair(work.path(), QStringLiteral("报告临时目录"))
           << qMakePair(QDir::toNativeSeparators(work.path()), QStringLiteral("报告临时目录"));
    for (const Chapter &chapter : draft.chapters)
        for (const auto &pair : hidden)
            chapter->notice.replace(pair.first, pair.second);

    Chapter summary = Chapter::create(*financial);
    summary->key = QStringLiteral("summary");
    summary->title = QStringLiteral("经营优势与亮点");
    Chapter health = Chapter::create(*tax);
    health->key = QStringLiteral("health");
    health->title = QStringLiteral("税务健康度得分");
    for (const auto &pair : {qMakePair(financial, summary), qMakePair(tax, health)}) {
        if (!ready(pair.first))
            continue;
        QString rest;
        QString block;
        QString error;
        if (!SplitReportBlock(pair.first->content,
                              pair.first == financial ? QStringLiteral("financial-summary") : QStringLiteral("tax-score"),
                              &rest, &block, &error))
            return fail(error);
        pair.first->content = rest;
        pair.second->content = block;
    }
    closure->content.replace(QStringLiteral("企业注销清账分析报告"), QStringLiteral("企业科目建议报告"));
    draft.chapters.prepend(health);
    draft.chapters.prepend(summary);   // summary, health, financial, …

    report(6);
    // The appendix precedes the exchange form: …, equity, appendix, exchange.
    QString appendixError;
    int appendixCode = 0;
    if (!AddSourceAppendixChapter(request, cancel, unreadable, company, &draft, &appendixError, &appendixCode)) {
        if (exportError && appendixCode != 0)
            *exportError = appendixCode;
        return fail(appendixError);
    }

    const QList<QPair<QString, bool>> kept{
        {QStringLiteral("summary"), request.financial},  {QStringLiteral("financial"), request.financial},
        {QStringLiteral("health"), request.tax},         {QStringLiteral("tax"), request.tax},
        {QStringLiteral("invoices"), request.invoices},  {QStringLiteral("closure"), request.closure},
        {QStringLiteral("equity"), request.equity}};
    for (int i = draft.chapters.size() - 1; i >= 0; --i)
        for (const auto &entry : kept)
            if (draft.chapters.at(i)->key == entry.first && !entry.second)
                draft.chapters.removeAt(i);

    Chapter exchange = Chapter::create();
    exchange->key = QStringLiteral("exchange");
    exchange->title = QStringLiteral("客户日常交流");
    exchange->status = QStringLiteral("template");
    exchange->company = company;
    exchange->period = QStringLiteral("由用户填写");
    QFile form(QStringLiteral(":/report-center/exchange.html"));
    if (!form.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("客户交流模板缺失。"));
    exchange->content = QString::fromUtf8(form.readAll());
    draft.chapters << exchange;

    if (cancel.load() || ComputeSourceFingerprint(readable) != draft.sourceFingerprint)
        return fail(kChanged);
    QString error;
    if (!ComposeIntegratedReportHtml(&draft, &error))
        return fail(error);
    if (!FitsUtf8Limit(draft.document)) {
        draft.document.clear();
        return fail(QStringLiteral("综合报告超过128MB，请缩小明细范围后重试。"));
    }
    return draft;
}
