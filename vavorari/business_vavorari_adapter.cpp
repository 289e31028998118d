#include "vavorari/business_vavorari_adapter.h"

#include "common/mask_company_name.h"
#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_import.h"
#include "invoices/reports/invoice_report_save.h"
#include "reports/orchestration/vavorari_report_generation.h"
#include "textengine/financial_rules/financial_rule_runner.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/vavorari_financial_preview.h"
#include "vavorari/vavorari_parameter_choices.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace {

const QString kStatementsModule = QStringLiteral("financial-statements");
const QString kInvoicesModule = QStringLiteral("purchase-sales-invoices");
constexpr int kInvoicePreviewRows = 1000;

int PositionOf(const ChoiceList &choices, const QString &id)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].first == id)
            return i;
    return -1;
}

// The rate as a number when the cell gives one; a cell left empty or without
// a figure (免税, or no rate column at all) says nothing of a rate of 0.
QString PreviewRateText(const InvoiceDetailRow &row)
{
    const QString text = row.taxRateText.trimmed();
    bool figure = false;
    for (const QChar c : text)
        figure = figure || c.isDigit();
    if (!figure)
        return text;
    return QString::number(row.taxRate, 'g', 8);
}

QVector<QStringList> InvoicePreviewRows(const QVector<InvoiceDetailRow> &rows, bool purchaseSide)
{
    QVector<QStringList> texts;
    const int count = std::min(rows.size(), kInvoicePreviewRows);
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const InvoiceDetailRow &row = rows.at(i);
        texts.append({QString::number(i + 1), row.digitalNumber.isEmpty() ? row.invoiceNumber : row.digitalNumber,
                      purchaseSide ? row.sellerName : row.buyerName, row.issueDate, row.productName,
                      QString::number(row.amount, 'f', 2), PreviewRateText(row),
                      QString::number(row.taxAmount, 'f', 2), QString::number(row.totalAmount, 'f', 2), row.invoiceType,
                      row.status, row.issuer});
    }
    return texts;
}

}   // namespace

QString StatementNotesMessage(const QStringList &notes)
{
    return QStringLiteral("报表已读取，但报表自身的数字不一致，请核对原表：") + notes.join(QStringLiteral("；"))
           + QStringLiteral("。");
}

QString StatementReadNotesMessage(const QStringList &notes)
{
    return QStringLiteral("报表已读取，请留意：") + notes.join(QStringLiteral("；")) + QStringLiteral("。");
}

struct LegacyBusinessVavorariAdapter::State {
    QString reportRoot;
    QString moduleId;
    QStringList files;
    QStringList fingerprints;
    VavorariParameters parameters;
    FinancialStatementSet statements;
    InvoiceDataSet invoices;
    VavorariParameterIndices indices;
    QString vavorariId;
    FinancialStatementSet reviewedStatements;
    VavorariParameterIndices reviewedIndices;
    FinancialRuleResults reviewedRules;
    TaxRiskScore reviewedScore;
};

bool ResolveVavorariParameters(const VavorariParameters &parameters, VavorariParameterIndices *indices, QString *error)
{
    if (!VavorariParametersValid(parameters)) {
        *error = QStringLiteral("请先完整选择行业、纳税人类型、企业规模和地区");
        return false;
    }
    const int industry = PositionOf(IndustryChoices(), parameters.industry);
    const int taxpayer = PositionOf(TaxpayerTypeChoices(), parameters.taxpayerType);
    const int size = PositionOf(EnterpriseSizeChoices(), parameters.enterpriseSize);
    const int region = PositionOf(RegionTypeChoices(), parameters.region);
    if (industry < 0 || taxpayer < 0 || size < 0 || region < 0) {
        *error = QStringLiteral("行业、纳税人类型、企业属性或地区参数无效");
        return false;
    }
    indices->industryIndex = static_cast<quint32>(industry);
    indices->taxpayerTypeIndex = static_cast<quint32>(taxpayer);
    indices->enterpriseSizeIndex = static_cast<quint32>(size);
    indices->regionIndex = static_cast<quint32>(region);
    indices->parameterSummary =
        QStringLiteral("分析参数：%1").arg(VavorariParametersSummary(parameters, QStringLiteral(" / ")));
    return true;
}

QStringList FileFingerprints(const QStringList &paths)
{
    QStringList fingerprints;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        fingerprints << QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    return fingerprints;
}

InvoicePreviewData BuildInvoicePreview(const InvoiceDataSet &invoices)
{
    InvoicePreviewData preview;
    preview.purchaseCount = invoices.purchaseRows.size();
    preview.salesCount = invoices.salesRows.size();
    // The data set's summary is its suspected-duplicate warning and what the
    // lists' figures cannot show.
    preview.summary = invoices.duplicateWarning + invoices.readNotes.join(QString());
    preview.purchaseRows = InvoicePreviewRows(invoices.purchaseRows, true);
    preview.salesRows = InvoicePreviewRows(invoices.salesRows, false);
    return preview;
}

LegacyBusinessVavorariAdapter::LegacyBusinessVavorariAdapter(const QString &reportRoot)
        : m_state(std::make_unique<State>())
{
    m_state->reportRoot = reportRoot;
}

LegacyBusinessVavorariAdapter::~LegacyBusinessVavorariAdapter() = default;

ValidationOutcome LegacyBusinessVavorariAdapter::Validate(const QString &moduleId, const QStringList &filePaths,
                                                          const VavorariParameters &parameters)
{
    State &state = *m_state;
    if (moduleId == kStatementsModule)
        state.vavorariId.clear();
    state.moduleId.clear();
    state.files.clear();
    state.parameters = VavorariParameters();
    state.statements = FinancialStatementSet();
    state.invoices = InvoiceDataSet();

    ValidationOutcome outcome;
    const auto fail = [&outcome](const QString &message) {
        outcome.message = message;
        return outcome;
    };
    if (moduleId == kInvoicesModule) {
        const int industry = PositionOf(IndustryChoices(), parameters.industry);
        if (industry < 0)
            return fail(QStringLiteral("请选择行业"));
        state.indices.industryIndex = static_cast<quint32>(industry);
        state.indices.parameterSummary.clear();
        if (filePaths.size() != 2)
            return fail(QStringLiteral("请分别选择一份进项发票和一份销项发票文件"));
        for (const QString &path : filePaths) {
            if (path.isEmpty())
                continue;
            const QFileInfo info(path);
            if (!info.isFile())
                return fail(QStringLiteral("找不到文件：%1").arg(info.fileName()));
            const QString suffix = info.suffix().toLower();
            if (suffix != QLatin1String("xls") && suffix != QLatin1String("xlsx"))
                return fail(QStringLiteral("发票导入首版支持 XLS/XLSX 文件"));
        }
        QString error;
        if (!PrepareInvoiceVavorari(filePaths.at(0), filePaths.at(1), state.indices.parameterSummary, state.invoices,
                                    error))
            return fail(error);
        state.moduleId = moduleId;
        state.files = filePaths;
        state.parameters = parameters;
        state.fingerprints = FileFingerprints(filePaths);
        outcome.passed = true;
        outcome.message = QStringLiteral("进项、销项发票字段、企业身份及金额数据校验通过");
        // Figures the lists could not give in full are said before the report.
        if (!state.invoices.readNotes.isEmpty())
            outcome.message += QStringLiteral("；请留意：") + state.invoices.readNotes.join(QString());
        outcome.invoicePreview = BuildInvoicePreview(state.invoices);
        return outcome;
    }

    QString error;
    if (!ResolveVavorariParameters(parameters, &state.indices, &error))
        return fail(error);
    if (moduleId != kStatementsModule)
        return fail(QStringLiteral("不支持的分析模块"));
    if (filePaths.isEmpty() || filePaths.size() > 2)
        return fail(QStringLiteral("请选择一份财务报表文件，或两份同期间的补充文件"));
    for (const QString &path : filePaths) {
        const QFileInfo info(path);
        if (!info.isFile())
            return fail(QStringLiteral("找不到文件：%1").arg(info.fileName()));
        const QString suffix = info.suffix().toLower();
        if (suffix != QLatin1String("xls") && suffix != QLatin1String("xlsx") && suffix != QLatin1String("pdf"))
            return fail(QStringLiteral("财务报表引擎支持 XLS、XLSX 和文本型 PDF"));
    }
    const QStringList before = FileFingerprints(filePaths);
    QList<FinancialStatementSet> sets;
    {
        BusinessWorkbookReader reader;
        if (!ImportFinancialStatements(filePaths, &sets, &error, &reader))
            return fail(error);
    }
    if (sets.size() != 1)
        return fail(QStringLiteral("所选文件未能形成同一报告期间的完整财务报表"));
    state.moduleId = moduleId;
    state.files = filePaths;
    state.parameters = parameters;
    state.statements = sets.first();
    if (FileFingerprints(filePaths) != before)
        return fail(QStringLiteral("导入过程中财务报表发生变化，请重新导入"));
    state.fingerprints = before;
    outcome.passed = true;
    outcome.message = QStringLiteral("资产负债表、利润表及报告期间校验通过（PDF 仅解析文本型报表，不执行 OCR）");
    if (!state.statements.choiceNote.isEmpty())
        outcome.message += QStringLiteral("；") + state.statements.choiceNote;
    outcome.financialPreview = BuildFinancialPreview(state.statements);
    outcome.financialPreview.statementNotes = state.statements.Notes();
    outcome.financialPreview.statementReadNotes = state.statements.ReadNotes();
    outcome.financialPreview.choiceNote = state.statements.choiceNote;
    QStringList said;
    if (!outcome.financialPreview.statementNotes.isEmpty())
        said << StatementNotesMessage(outcome.financialPreview.statementNotes);
    if (!outcome.financialPreview.statementReadNotes.isEmpty())
        said << StatementReadNotesMessage(outcome.financialPreview.statementReadNotes);
    if (!said.isEmpty()) {
        outcome.message = said.join(QString());
        if (!state.statements.choiceNote.isEmpty())
            outcome.message += QStringLiteral("；") + state.statements.choiceNote;
    }
    return outcome;
}

InvoicePreviewOutcome LegacyBusinessVavorariAdapter::PreviewInvoices(const QStringList &filePaths)
{
    InvoicePreviewOutcome outcome;
    if (filePaths.size() != 2) {
        outcome.message = QStringLiteral("发票预览需要固定的进项、销项文件位置");
        return outcome;
    }
    InvoiceDataSet invoices;
    QStringList problems;
    const bool oneBook = SameFile(filePaths.at(0), filePaths.at(1));
    const auto read = [&problems, &invoices, oneBook](const QString &path, QVector<InvoiceDetailRow> &rows,
                                                      InvoiceListSide side, const QString &label) {
        if (path.isEmpty())
            return;
        QString error;
        QStringList notes;
        if (!ReadInvoiceWorkbookInto(path, rows, error, nullptr, side, &notes, nullptr, oneBook))
            problems << label + error;
        invoices.readNotes += notes;
    };
    read(filePaths.at(0), invoices.purchaseRows, InvoiceListSide::Purchase, QStringLiteral("进项："));
    read(filePaths.at(1), invoices.salesRows, InvoiceListSide::Sales, QStringLiteral("销项："));
    if (problems.isEmpty()) {
        const QString company = CheckSingleCompany(invoices.purchaseRows, invoices.salesRows);
        if (!company.isEmpty())
            problems << company;
    }
    outcome.passed = problems.isEmpty();
    outcome.message = problems.join(QStringLiteral("；"));
    outcome.preview = BuildInvoicePreview(invoices);
    return outcome;
}

ReportOutcome LegacyBusinessVavorariAdapter::Generate(const QString &moduleId, const QStringList &filePaths,
                                                      const VavorariParameters &parameters)
{
    ReportOutcome outcome;
    const State &state = *m_state;
    if (moduleId != state.moduleId || filePaths != state.files
        || VavorariParametersDiffer(parameters, state.parameters)) {
        const ValidationOutcome validation = Validate(moduleId, filePaths, parameters);
        if (!validation.passed) {
            outcome.message = validation.message;
            return outcome;
        }
    }
    if (moduleId != kInvoicesModule) {
        outcome.message = QStringLiteral("不支持的分析模块");
        return outcome;
    }
    if (FileFingerprints(filePaths) != state.fingerprints) {
        outcome.message = QStringLiteral("发票文件已变化，请重新导入后生成报告");
        return outcome;
    }
    QString folder;
    QString error;
    if (!SaveInvoiceVavorariReport(state.invoices, static_cast<int>(state.indices.industryIndex), folder, error,
                                   state.reportRoot)) {
        outcome.message = error;
        return outcome;
    }
    outcome.ok = true;
    outcome.path = folder;
    outcome.message = QStringLiteral("发票分析报告.html 和 发票分析报告.pptx 已生成");
    return outcome;
}

ReviewOutcome LegacyBusinessVavorariAdapter::Review(const QString &moduleId, const QStringList &filePaths,
                                                    const VavorariParameters &parameters)
{
    State &state = *m_state;
    ReviewOutcome outcome;
    state.vavorariId.clear();
    if (moduleId != kStatementsModule) {
        outcome.message = QStringLiteral("该模块不支持财务简报");
        return outcome;
    }
    if (moduleId != state.moduleId || filePaths != state.files) {
        const ValidationOutcome validation = Validate(moduleId, filePaths, parameters);
        if (!validation.passed) {
            outcome.message = validation.message;
            return outcome;
        }
    }
    if (FileFingerprints(filePaths) != state.fingerprints) {
        outcome.message = QStringLiteral("财务报表已改变，请重新导入后分析");
        return outcome;
    }
    QString error;
    if (!ResolveVavorariParameters(parameters, &state.indices, &error)) {
        outcome.message = error;
        return outcome;
    }
    state.parameters = parameters;
    const VavorariParameterIndices &indices = state.indices;
    TaxRiskScore score;
    if (!TaxRiskTexts::EvaluateTaxHealth(
            state.statements, score, indices.industryIndex, static_cast<int>(indices.taxpayerTypeIndex),
            static_cast<int>(indices.enterpriseSizeIndex), static_cast<int>(indices.regionIndex))) {
        outcome.message = QStringLiteral("税务风险规则引擎执行失败");
        return outcome;
    }
    FinancialRuleResults rules;
    if (!RunHistoricalRules(state.statements, indices.industryIndex, rules, error)) {
        outcome.message = error;
        return outcome;
    }
    state.reviewedStatements = state.statements;
    state.reviewedIndices = indices;
    state.reviewedRules = rules;
    state.reviewedScore = score;
    state.vavorariId = QUuid::createUuid().toString();

    const FinancialPreviewData preview = BuildFinancialPreview(state.statements);
    VavorariSummary &summary = outcome.summary;
    summary.vavorariId = state.vavorariId;
    summary.companyName = preview.companyName;
    summary.periodLabel = preview.periodLabel;
    summary.parameterSummary = indices.parameterSummary;
    summary.strengthTitles = rules.strengthTitles;
    summary.weaknessTitles = rules.weaknessTitles;
    summary.suggestionTitles = rules.suggestionTitles;
    summary.strengthDescriptions = rules.strengthDescriptions;
    summary.weaknessDescriptions = rules.weaknessDescriptions;
    summary.suggestionTexts = rules.suggestionTexts;
    summary.conclusion = rules.conclusion;
    summary.taxScore = score.overallScore;
    summary.taxVerdict = score.verdict;
    summary.taxVerdictText = score.summary;
    for (const TaxDimensionNote &note : score.normalNotes) {
        summary.taxGoodTitles << note.label;
        summary.taxGoodDetails << note.text;
    }
    for (const TaxDimensionNote &note : score.abnormalNotes) {
        summary.taxRiskTitles << note.label;
        summary.taxRiskDetails << note.text;
    }
    summary.amountUnit = preview.amountUnit;
    summary.metrics = preview.metrics;
    summary.statementNotes = state.statements.Notes();
    summary.statementReadNotes = state.statements.ReadNotes();
    summary.choiceNote = state.statements.choiceNote;
    outcome.ok = true;
    return outcome;
}

ReportOutcome LegacyBusinessVavorariAdapter::Export(const QString &moduleId, const VavorariExportRequest &request)
{
    const State &state = *m_state;
    ReportOutcome outcome;
    if (moduleId != kStatementsModule || request.vavorariId.isEmpty() || request.vavorariId != state.vavorariId) {
        outcome.message = QStringLiteral("分析结果已失效，请返回文件页重新分析");
        return outcome;
    }
    const bool financial = request.reportType == QLatin1String("financial");
    const bool html = request.format == QLatin1String("html");
    if ((!financial && request.reportType != QLatin1String("tax"))
        || (!html && request.format != QLatin1String("pptx"))) {
        outcome.message = QStringLiteral("请选择有效的报告类型和文件格式");
        return outcome;
    }
    int financialTheme = 5;
    int taxTheme = 5;
    if (html) {
        const int theme =
            PositionOf(HtmlReportThemeChoices(), financial ? request.financialHtmlTheme : request.taxHtmlTheme);
        if (theme < 0) {
            outcome.message = QStringLiteral("HTML 主题无效，请重新选择");
            return outcome;
        }
        (financial ? financialTheme : taxTheme) = theme;
    }
    const QString financialPpt = request.pptTheme.isEmpty() ? request.financialPptTheme : request.pptTheme;
    const QString taxPpt = request.pptTheme.isEmpty() ? request.taxPptTheme : request.pptTheme;
    // The kept review stays whole; only the copy for this report is masked.
    FinancialStatementSet statements = state.reviewedStatements;
    if (request.hideCompany) {
        statements.companyName = MaskCompanyName(statements.companyName, true);
        statements.figures.companyName = MaskCompanyName(statements.figures.companyName, true);
    }
    const VavorariParameterIndices &indices = state.reviewedIndices;
    ReportSelection selection;
    selection.financial = financial;
    selection.tax = !financial;
    selection.html = html;
    selection.pptx = !html;
    QString folder;
    QString error;
    if (!GenerateVavorariReports(statements, state.reviewedRules, state.reviewedScore, indices.parameterSummary, folder,
                                 error, state.reportRoot, static_cast<int>(indices.industryIndex), financialTheme,
                                 taxTheme, static_cast<int>(indices.taxpayerTypeIndex),
                                 static_cast<int>(indices.enterpriseSizeIndex), static_cast<int>(indices.regionIndex),
                                 financialPpt, taxPpt, selection)) {
        outcome.message = error;
        return outcome;
    }
    outcome.ok = true;
    outcome.path =
        QDir(folder).filePath((financial ? QStringLiteral("财务状况分析报告") : QStringLiteral("税务风险评估报告"))
                              + QLatin1Char('.') + request.format);
    return outcome;
}

BusinessVavorariAdapter *CreateLegacyBusinessVavorariAdapter()
{
    return new LegacyBusinessVavorariAdapter;
}
