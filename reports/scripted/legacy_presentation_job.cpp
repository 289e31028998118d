#include "reports/scripted/legacy_presentation_job.h"

#include "reports/scripted/financial_deck_script.h"
#include "reports/scripted/legacy_ppt_config.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/legacy_ppt_runner.h"
#include "reports/scripted/presentation_mixing.h"
#include "reports/scripted/script_text.h"
#include "reports/scripted/tax_deck_script.h"
#include "reports/templates/template_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

namespace {

constexpr int kColorTheme = 11;
constexpr int kFirstSingleTheme = 6;
constexpr int kLastSingleTheme = 10;

QMutex &JobMutex()
{
    static QMutex mutex;
    return mutex;
}

bool BuildSingleThemeDeck(FinancialStatementSet statements, FinancialRuleResults rules, TaxRiskScore taxScore,
                          LegacyDeckKind kind, int industryIndex, int taxpayerTypeIndex, int enterpriseSizeIndex,
                          int regionIndex, const LegacyPptConfig &config, const QString &outputPath, QString &error)
{
    const bool financial = kind == LegacyDeckKind::Financial;
    const int theme = financial ? config.financialTheme : config.taxTheme;
    const QString templateName = (financial ? QStringLiteral("cw_") : QStringLiteral("sw_"))
        + LegacyPptThemeName(theme) + QStringLiteral(".pptx");
    const QString templatePath = QDir(config.templateDirectory).filePath(templateName);
    if (LegacyPptThemeName(theme).isEmpty() || !QFileInfo(templatePath).isFile()) {
        error = QStringLiteral("PPT 主题无效或缺少模板：%1").arg(templateName);
        return false;
    }
    if (QFileInfo::exists(outputPath)) {
        error = QStringLiteral("PPT 输出文件已存在，请使用新的报告目录");
        return false;
    }
    QTemporaryDir job(QDir::tempPath() + QStringLiteral("/zembrak-legacy-ppt-XXXXXX"));
    const QDir folder(job.path());
    if (!job.isValid() || !folder.mkpath(QStringLiteral("report/pic")) || !folder.mkpath(QStringLiteral("report/tempt"))
        || !QFile::copy(templatePath, folder.filePath(QStringLiteral("report/tempt/") + templateName))) {
        error = QStringLiteral("无法准备 PPT 临时目录或模板");
        return false;
    }
    BeginLegacyPptJob(folder.absolutePath());

    // A value column without a heading is named by its place, so no slide
    // reads "相比于的".
    statements = WithColumnLabels(statements);
    EscapeStatementSetTexts(statements);
    EscapeRuleResultTexts(rules);
    EscapeTaxScoreTexts(taxScore);

    QString script;
    QString deck;
    const bool built = financial
        ? BuildFinancialPresentationScript(statements, rules, false, script, deck, error, industryIndex, theme)
        : BuildTaxPresentationScript(statements, taxScore, false, script, deck, error, industryIndex, theme,
                                     taxpayerTypeIndex, enterpriseSizeIndex, regionIndex);
    if (!built || !RunLegacyPptScripts(config, script, error, config.timeLimitMs))
        return false;
    if (!IsValidLegacyDeck(deck)) {
        error = QStringLiteral("未能生成有效的 PPT 报告");
        return false;
    }
    if (!QFile::copy(deck, outputPath)) {
        error = QStringLiteral("无法保存 PPT 报告");
        return false;
    }
    return true;
}

bool BuildColorDeck(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                    const TaxRiskScore &taxScore, LegacyDeckKind kind, int industryIndex, int taxpayerTypeIndex,
                    int enterpriseSizeIndex, int regionIndex, const LegacyPptConfig &config,
                    const QString &outputPath, QString &error)
{
    if (QFileInfo::exists(outputPath)) {
        error = QStringLiteral("PPT 输出文件已存在，请使用新的报告目录");
        return false;
    }
    QTemporaryDir mixing(QDir::tempPath() + QStringLiteral("/zembrak-mixed-ppt-XXXXXX"));
    if (!mixing.isValid()) {
        error = QStringLiteral("无法准备彩色 PPT 临时目录");
        return false;
    }
    const QDir folder(mixing.path());
    QElapsedTimer timer;
    timer.start();
    const auto remaining = [&] { return config.timeLimitMs - timer.elapsed(); };
    QStringList sources;
    for (int theme = kFirstSingleTheme; theme <= kLastSingleTheme; ++theme) {
        if (remaining() <= 0) {
            error = QStringLiteral("彩色 PPT 生成超过运行时间限制");
            return false;
        }
        const QString source = folder.filePath(QStringLiteral("source-%1.pptx").arg(theme));
        LegacyPptConfig single = config;
        single.financialTheme = theme;
        single.taxTheme = theme;
        single.timeLimitMs = static_cast<int>(remaining());
        if (!BuildSingleThemeDeck(statements, rules, taxScore, kind, industryIndex, taxpayerTypeIndex,
                                  enterpriseSizeIndex, regionIndex, single, source, error))
            return false;
        sources << source;
    }
    if (remaining() <= 0) {
        error = QStringLiteral("彩色 PPT 生成超过运行时间限制");
        return false;
    }
    BeginLegacyPptJob(folder.absolutePath());
    const QString mixed = folder.filePath(QStringLiteral("mixed.pptx"));
    if (!MixLegacyPresentations(config, sources, mixed, error, static_cast<int>(remaining())))
        return false;
    if (!IsValidLegacyDeck(mixed)) {
        error = QStringLiteral("彩色 PPT 未产生有效报告");
        return false;
    }
    if (!QFile::copy(mixed, outputPath)) {
        error = QStringLiteral("无法保存彩色 PPT 报告");
        return false;
    }
    return true;
}

} // namespace

bool IsValidLegacyDeck(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 1024)
        return false;
    return file.read(4) == QByteArray("PK\x03\x04", 4);
}

bool BuildLegacyPresentationDeck(FinancialStatementSet statements, FinancialRuleResults rules,
                                 TaxRiskScore taxScore, LegacyDeckKind kind, int industryIndex,
                                 int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                                 const LegacyPptConfig &config, const QString &outputPath, QString &error)
{
    const int theme = kind == LegacyDeckKind::Financial ? config.financialTheme : config.taxTheme;
    if (theme == kColorTheme)
        return BuildColorDeck(statements, rules, taxScore, kind, industryIndex, taxpayerTypeIndex,
                              enterpriseSizeIndex, regionIndex, config, outputPath, error);
    return BuildSingleThemeDeck(std::move(statements), std::move(rules), std::move(taxScore), kind, industryIndex,
                                taxpayerTypeIndex, enterpriseSizeIndex, regionIndex, config, outputPath, error);
}

bool RunLegacyPresentationJob(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                              const TaxRiskScore &taxScore, int industryIndex, int taxpayerTypeIndex,
                              int enterpriseSizeIndex, int regionIndex, const LegacyPptConfig &config,
                              const QString &financialPath, const QString &taxPath, QString &error)
{
    QMutexLocker locker(&JobMutex());
    if (!QFileInfo(config.pythonPath).isFile() || config.timeLimitMs <= 0
        || (financialPath.isEmpty() && taxPath.isEmpty())) {
        error = QStringLiteral("PPT 生成组件配置无效");
        return false;
    }
    if (!financialPath.isEmpty()
        && !BuildLegacyPresentationDeck(statements, rules, taxScore, LegacyDeckKind::Financial, industryIndex,
                                        taxpayerTypeIndex, enterpriseSizeIndex, regionIndex, config, financialPath,
                                        error))
        return false;
    if (!taxPath.isEmpty()
        && !BuildLegacyPresentationDeck(statements, rules, taxScore, LegacyDeckKind::Tax, industryIndex,
                                        taxpayerTypeIndex, enterpriseSizeIndex, regionIndex, config, taxPath,
                                        error)) {
        if (!financialPath.isEmpty())
            QFile::remove(financialPath);
        return false;
    }
    return true;
}
