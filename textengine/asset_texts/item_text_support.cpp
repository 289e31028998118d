#include "textengine/asset_texts/item_text_support.h"

#include "common/number_format.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QRegularExpression>

#include <cmath>
#include <set>

namespace ItemTextSupport {

QString IncreaseComment(const FinancialStatementSet &statements, const QString &name, double closing, double opening)
{
    const NarrativePhrases phrases;
    return statements.HasOpeningBalances() ? phrases.ItemIncreaseComment(name, closing, opening)
                                           : phrases.ItemFormedComment(name);
}

QStringList FormedPool(const FinancialStatementSet &statements, const QStringList &pool)
{
    if (statements.HasOpeningBalances())
        return pool;
    static const QRegularExpression opening(QStringLiteral("期初|由0|从0|由零|转为正|变为正|转为负|变为负|转负|由非负"));
    QStringList kept;
    for (const QString &phrasing : pool) {
        if (!phrasing.contains(opening))
            kept.append(phrasing);
    }
    return kept.isEmpty() ? pool : kept;
}

QString ClosingWithoutOpeningText(const FinancialStatementSet &statements, const StatementItem &item,
                                  bool negatives)
{
    if (statements.HasOpeningBalances())
        return QString();
    if (item.closing == 0.0)
        return item.name + QStringLiteral("期末无余额");
    if (item.closing < 0.0 && negatives)
        return item.name + QStringLiteral("期末为负数（") + WanAmount(item.closing, IsYuan(statements.unit))
               + QStringLiteral("万元），需核实科目性质或是否应重分类");
    return QString();
}

QString Filled(const char *templ, const QString &first, const QString &second,
               const QString &third)
{
    QString text = QString::fromUtf8(templ);
    text.replace(QStringLiteral("{1}"), first);
    text.replace(QStringLiteral("{2}"), second);
    text.replace(QStringLiteral("{3}"), third);
    return text;
}

QStringList FilledPool(std::initializer_list<const char *> templates, const QString &first,
                       const QString &second, const QString &third)
{
    QStringList pool;
    for (const char *templ : templates)
        pool.append(Filled(templ, first, second, third));
    return pool;
}

QStringList FigurePairs(std::initializer_list<const char *> withoutFigure,
                        std::initializer_list<const char *> withFigure, const QString &figure)
{
    QStringList pool;
    auto plain = withoutFigure.begin();
    auto figured = withFigure.begin();
    for (; plain != withoutFigure.end() && figured != withFigure.end(); ++plain, ++figured) {
        pool.append(QString::fromUtf8(*plain));
        pool.append(Filled(*figured, figure));
    }
    return pool;
}

int PickPosition(int count)
{
    const int index = FinancialTexts::PickIndex(static_cast<quint32>(count - 1));
    return qBound(0, index, count - 1);
}

bool FuzzyEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

bool IsYuan(const QString &unit)
{
    return unit == QStringLiteral("元");
}

QString WanAmount(double value, bool yuan)
{
    return FormatWanAmount(value, yuan);
}

QString TrimmedNumber(double value)
{
    QString text = QString::asprintf("%.2f", value);
    TrimTrailingZeros(text);
    return text;
}

double NonCurrentAssets(const FinancialStatementSet &statements, bool opening)
{
    const double value = statements.Amount(QStringLiteral("非流动资产合计"), opening);
    if (value != 0.0)
        return value;
    return statements.Amount(QStringLiteral("资产合计"), opening)
           - statements.Amount(QStringLiteral("流动资产合计"), opening);
}

QList<StatementItem> PrefixFiltered(const QList<StatementItem> &lines)
{
    std::set<QString> names;  // QString orders by UTF-16 code units
    for (const StatementItem &line : lines) {
        for (auto it = names.begin(); it != names.end(); ++it) {
            if (line.name.startsWith(*it)) {
                names.erase(it);
                break;
            }
        }
        names.insert(line.name);
    }
    QList<StatementItem> kept;
    for (const StatementItem &line : lines) {
        if (names.count(line.name) != 0)
            kept.append(line);
    }
    return kept;
}

PeriodSums SumNamedLines(const FinancialStatementSet &statements, int section,
                         const QStringList &names)
{
    QList<StatementItem> lines;
    statements.SectionItems(lines, section);
    PeriodSums sums;
    for (const StatementItem &line : lines) {
        if (names.contains(line.name)) {
            sums.opening += line.opening;
            sums.closing += line.closing;
        }
    }
    return sums;
}

} // namespace ItemTextSupport
