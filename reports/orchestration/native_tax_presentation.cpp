#include "reports/orchestration/native_tax_presentation.h"

#include "reports/pptx/native_template_application.h"
#include "vavorari/statement/statement_column_labels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

// The section builders keep process-wide chart state; one deck at a time.
QMutex &NativeDeckLock()
{
    static QMutex lock;
    return lock;
}

bool Complete(const NativeTaxDeckBuilders &b)
{
    return b.BuildNativeScoreSummary && b.BuildNativeTitlePage && b.BuildTaxBurdenPages && b.BuildCurrentAccountsPages
        && b.BuildRevenueCostExpensePages && b.BuildOwnersEquityPages && b.BuildAssetRiskPages
        && b.BuildTaxesPayablePages && b.BuildProfitGainsPages && b.BuildTaxHealthPictures && b.FillNativeSummaryTable
        && b.FillNativeBalanceSheetTable;
}

// Empty on a read error, so a template cut short is never staged.
QByteArray ReadWhole(const QString &path, bool *opened)
{
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly);
    if (!*opened)
        return QByteArray();
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? bytes : QByteArray();
}

}   // namespace

NativeTaxDeckBuilders &NativeTaxDeckBuilderTable()
{
    static NativeTaxDeckBuilders builders;
    return builders;
}

QString NativeTemplateFileName(bool forTaxReport, int styleIndex)
{
    static const char *const words[] = {"commercial", "dark", "red", "green", "white"};
    if (styleIndex < 6 || styleIndex > 10)
        return QString();
    return QLatin1String(forTaxReport ? "sw_" : "cw_") + QLatin1String(words[styleIndex - 6]) + QLatin1String(".pptx");
}

bool BuildNativeTaxDeck(const FinancialStatementSet &statements, const TaxRiskScore &score,
                        const NativePresentationOptions &options, NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    if (NativeTemplateFileName(true, options.styleIndex).isEmpty()) {
        error = QStringLiteral("原生税务报告候选仅支持五套固定模板");
        return false;
    }
    const NativeTaxDeckBuilders builders = NativeTaxDeckBuilderTable();
    if (!Complete(builders)) {
        error = QStringLiteral("原生税务报告组件未安装");
        return false;
    }
    QMutexLocker locker(&NativeDeckLock());
    // The builders never see the caller's set; unnamed columns get their place's name.
    const FinancialStatementSet copy = WithColumnLabels(statements);
    NativeTemplateEdits deck;
    if (!builders.BuildNativeScoreSummary(score, deck, error))
        return false;
    builders.BuildNativeTitlePage(copy, true, options.hideCompanyName, deck);
    for (const NativeTaxDeckBuilders::Section &section :
         {builders.BuildTaxBurdenPages, builders.BuildCurrentAccountsPages, builders.BuildRevenueCostExpensePages,
          builders.BuildOwnersEquityPages, builders.BuildAssetRiskPages, builders.BuildTaxesPayablePages,
          builders.BuildProfitGainsPages}) {
        if (!section(copy, options, deck, error))
            return false;
    }
    if (!builders.BuildTaxHealthPictures(score, options.styleIndex, deck, error))
        return false;
    builders.FillNativeSummaryTable(copy, 104, options.styleIndex, deck);
    builders.FillNativeBalanceSheetTable(copy, 105, options.styleIndex, deck);
    edits = deck;
    return true;
}

bool WriteNativePresentation(const QString &templateFolder, const QString &outputPath, bool forTaxReport,
                             int styleIndex, const NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    const QString name = NativeTemplateFileName(forTaxReport, styleIndex);
    if (name.isEmpty()) {
        error = QStringLiteral("PPT 仅支持商业、暗黑、红色、绿色、白色模板");
        return false;
    }
    const QString templatePath = QDir(templateFolder).filePath(name);
    bool opened = false;
    const QByteArray bytes = ReadWhole(templatePath, &opened);
    if (!opened) {
        error = QStringLiteral("无法读取 PPT 模板：%1").arg(templatePath);
        return false;
    }
    if (bytes.isEmpty()) {
        error = QStringLiteral("PPT 模板读取失败");
        return false;
    }
    const QFileInfo output(outputPath);
    const QString copyPath = QDir(output.absolutePath()).filePath(QStringLiteral("resources/") + name);
    const QString outputCanonical = output.canonicalFilePath();
    if (QDir::cleanPath(copyPath) == QDir::cleanPath(output.absoluteFilePath())
        || (!outputCanonical.isEmpty() && QFileInfo(templatePath).canonicalFilePath() == outputCanonical)) {
        error = QStringLiteral("报告输出不能覆盖模板资源");
        return false;
    }
    if (!QDir(output.absolutePath()).mkpath(QStringLiteral("resources"))) {
        error = QStringLiteral("无法创建报告模板资源目录");
        return false;
    }
    if (QFileInfo::exists(copyPath)) {
        const QByteArray staged = ReadWhole(copyPath, &opened);
        if (!opened || staged != bytes) {
            error = QStringLiteral("报告资源目录中存在不同版本的模板：%1").arg(name);
            return false;
        }
    } else {
        QSaveFile copy(copyPath);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
            error = QStringLiteral("无法保存报告模板资源：%1").arg(name);
            return false;
        }
    }
    return ApplyNativeTemplate(copyPath, outputPath, edits, error);
}

bool GenerateNativeTaxPresentation(const QString &templateFolder, const QString &outputPath,
                                   const FinancialStatementSet &statements, const TaxRiskScore &score,
                                   const NativePresentationOptions &options, QString &error)
{
    NativeTemplateEdits edits;
    return BuildNativeTaxDeck(statements, score, options, edits, error)
        && WriteNativePresentation(templateFolder, outputPath, true, options.styleIndex, edits, error);
}
