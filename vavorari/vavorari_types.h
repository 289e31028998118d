#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// The analysis parameters: nine texts. The first four are ids of the
// parameter choice lists; pptTheme, when set, serves both report kinds,
// else financialPptTheme and taxPptTheme do.
struct VavorariParameters {
    QString industry;
    QString taxpayerType;
    QString enterpriseSize;
    QString region;
    QString financialHtmlTheme = QStringLiteral("random");
    QString taxHtmlTheme = QStringLiteral("random");
    QString pptTheme;
    QString financialPptTheme;
    QString taxPptTheme;
};

// The first four parameters as positions in their lists, with the summary
// line the report covers show ("分析参数：…").
struct VavorariParameterIndices {
    quint32 industryIndex = 0;
    quint32 taxpayerTypeIndex = 0;
    quint32 enterpriseSizeIndex = 0;
    quint32 regionIndex = 0;
    QString parameterSummary;
};

// One overview figure; a percent metric holds a ratio (0.25 is 25 %).
struct VavorariSummaryMetric {
    QString label;
    double value = 0;
    bool percent = false;
};

// What one review found, for the result page and later exports.
struct VavorariSummary {
    QString vavorariId;
    QString companyName;
    QString periodLabel;
    QString parameterSummary;
    QStringList strengthTitles;
    QStringList weaknessTitles;
    QStringList suggestionTitles;
    QStringList strengthDescriptions;
    QStringList weaknessDescriptions;
    QStringList suggestionTexts;
    QString conclusion;
    qint32 taxScore = 0;
    QString taxVerdict;
    QString taxVerdictText;
    QStringList taxGoodTitles;
    QStringList taxRiskTitles;
    QStringList taxGoodDetails;
    QStringList taxRiskDetails;
    QString amountUnit;
    QVector<VavorariSummaryMetric> metrics;
    // What the statements' own figures say against each other (勾稽关系):
    // shown beside the figures; empty when they agree.
    QStringList statementNotes;
    // The cells read as 0 and the lines left unchecked (no break).
    QStringList statementReadNotes;
    // Which of a file's several statement sets the figures are of (文件含合并
    // 报表与母公司报表，已采用合并报表); empty for a file of one set.
    QString choiceNote;
};

// One export: the review it belongs to, "financial" or "tax", "html" or
// "pptx", the themes as in VavorariParameters and whether to mask the name.
struct VavorariExportRequest {
    QString vavorariId;
    QString reportType;
    QString format;
    QString financialHtmlTheme;
    QString taxHtmlTheme;
    QString pptTheme;
    QString financialPptTheme;
    QString taxPptTheme;
    bool hideCompany = false;
};

struct InvoicePreviewData {
    qint32 purchaseCount = 0;
    qint32 salesCount = 0;
    QVector<QStringList> purchaseRows;   // at most 1000 rows of twelve texts
    QVector<QStringList> salesRows;   // at most 1000 rows of twelve texts
    QString summary;
};

struct FinancialPreviewData {
    QString companyName;
    QString periodLabel;
    QString amountUnit;
    QVector<VavorariSummaryMetric> metrics;
    QStringList statementNotes;  // as VavorariSummary::statementNotes
    QStringList statementReadNotes;
    QString choiceNote;          // as VavorariSummary::choiceNote
};

struct ValidationOutcome {
    bool passed = false;
    QString message;
    InvoicePreviewData invoicePreview;
    FinancialPreviewData financialPreview;
};

struct InvoicePreviewOutcome {
    bool passed = false;
    QString message;
    InvoicePreviewData preview;
};

struct ReportOutcome {
    bool ok = false;
    QString path;
    QString message;
};

struct ReviewOutcome {
    bool ok = false;
    VavorariSummary summary;
    QString message;
};

Q_DECLARE_METATYPE(VavorariParameters)
Q_DECLARE_METATYPE(VavorariExportRequest)
Q_DECLARE_METATYPE(InvoicePreviewData)
Q_DECLARE_METATYPE(FinancialPreviewData)
Q_DECLARE_METATYPE(VavorariSummary)

// Registers the types that cross the analysis worker's queued connections;
// call once before any window exists.
void RegisterVavorariMetaTypes();
