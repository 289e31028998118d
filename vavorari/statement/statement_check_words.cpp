#include "vavorari/statement/statement_check_words.h"

#include "vavorari/statement/statement_identity_check.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString Quoted(const QString &name)
{
    return QStringLiteral("“") + name + QStringLiteral("”");
}

// A ledger's sheet can hold hundreds of lines: the first few are named.
constexpr int kNamed = 5;
constexpr int kNoted = 30;

QString FewNames(const QStringList &names, int most = kNoted)
{
    return QuotedNames(names.mid(0, most)) + (names.size() > most ? QStringLiteral("等%1项").arg(names.size()) : QString());
}

QString Way(const QString &total, bool added)
{
    return added ? QStringLiteral("已按计入%1核对").arg(total) : QStringLiteral("已按从%1中减除核对").arg(total);
}

} // namespace

QString CheckFigure(double value, int places, bool trimmed)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = english.toString(value, 'f', std::max(2, places));
    // Places past the cents only where the print's figure has them.
    while (trimmed && text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    // No −0.00 for a figure that rounds to nothing.
    static const QRegularExpression digit(QStringLiteral("[1-9]"));
    return text.startsWith(QLatin1Char('-')) && !text.contains(digit) ? text.mid(1) : text;
}

QString WithoutWord(const QString &name)
{
    static const QRegularExpression word(QStringLiteral("^(加|减)[:：]\\s*"));
    QString plain = name;
    return plain.remove(word);
}

QStringList WithoutWords(const QStringList &names)
{
    QStringList plain;
    for (const QString &name : names)
        plain << WithoutWord(name);
    return plain;
}

QString QuotedNames(const QStringList &names, const QString &separator)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << Quoted(name);
    return quoted.join(separator);
}

QString SumOfNames(const QStringList &added, const QStringList &subtracted)
{
    QString text;
    if (added.size() == 1) {
        text = Quoted(added.first());
    } else if (!added.isEmpty()) {
        QStringList first = added;
        const QString last = first.takeLast();
        text = QuotedNames(first) + QStringLiteral("与") + Quoted(last) + QStringLiteral("之和");
    }
    if (!subtracted.isEmpty())
        text += QStringLiteral("减") + QuotedNames(subtracted);
    return text;
}

QString EnteringNote(const QString &statement, const QStringList &names, const QString &form, const QString &total,
                     bool added)
{
    return QStringLiteral("%1%2不在所识别的报表格式（%3）中，%4").arg(statement, FewNames(names), form, Way(total, added));
}

QString OutsideNote(const QString &statement, const QStringList &names, const QString &form, const QString &total)
{
    return QStringLiteral("%1%2未计入%3（%4不在所识别的报表格式（%5）中，已按报表合计不含其金额核对）")
        .arg(statement, FewNames(names), total,
             names.size() == 1 ? QStringLiteral("该项目") : QStringLiteral("这些项目"), form);
}

QString SignNote(const QString &statement, const QStringList &names, const QString &total)
{
    return QStringLiteral("%1%2列示的正负号与%3的计算相反，已按合计核对的正负号读取").arg(statement, FewNames(names), total);
}

QString WordNote(const QString &statement, const QStringList &names, const QString &total)
{
    return QStringLiteral("%1%2所标的加减与%3的计算不符，已按合计核对的加减读取").arg(statement, FewNames(names), total);
}

QString AbsoluteNote(const QString &statement, const QString &name, double figure, int places)
{
    return QStringLiteral("%1%2列示为负数，已按其绝对值 %3 读取").arg(statement, Quoted(name), CheckFigure(std::fabs(figure), places));
}

QString KindNote(const QString &statement, const QStringList &names)
{
    return QStringLiteral("%1%2未计入合计，已按同类项目经合计核对的正负号读取，与其列示的正负号相反").arg(statement, FewNames(names));
}

QString UnsearchedNote(const QString &statement, const QString &total, const QString &column, const QStringList &names)
{
    return QStringLiteral("%1%2（%3）其上所列%4不在所识别的报表格式中，项目过多，未能逐一核对其计入与否，该合计未作核对")
        .arg(statement, Quoted(total), column, FewNames(names, kNamed));
}

QString RoundingUndecidedNote(const StatementIdentityBreak &found)
{
    // The sum holds: no line is blamed for it.
    StatementIdentityBreak said = found;
    said.twice.clear();
    said.once.clear();
    said.blank.clear();
    said.unknown.clear();
    said.undecided.clear();
    return said.Text() + QStringLiteral("，报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符");
}

QString PartAsItemNote(const QString &statement, const QStringList &names, const QString &total)
{
    return QStringLiteral("%1%2已按单独项目计入%3核对").arg(statement, FewNames(names), total);
}

QString ItemAsPartNote(const QString &statement, const QStringList &names, const QString &total)
{
    return QStringLiteral("%1%2已按其上一项目的其中项核对，未另计入%3").arg(statement, FewNames(names), total);
}

QString StatementIdentityBreak::Text() const
{
    if (!twoWays.isEmpty())
        return QStringLiteral("%1%2在同一文件的各张报表中须按两种不同的读取方能各自相符，同一文件的报表应按同一种读取，"
                              "无法确定应按哪一种读取")
            .arg(statement, FewNames(twoWays, kNamed));
    if (!blankColumns.isEmpty()) {
        // A column headed by its date alone is named with its period too.
        const bool balance = statement == QStringLiteral("资产负债表");
        QStringList named;
        for (int c = 0; c < blankColumns.size(); ++c) {
            const QString period = balance ? (c == 0 ? QStringLiteral("期末") : QStringLiteral("期初"))
                                           : (c == 0 ? QStringLiteral("本期") : QStringLiteral("上期"));
            named << Quoted(blankColumns.at(c))
                         + (blankColumns.at(c).contains(period) ? QString() : QStringLiteral("（%1）").arg(period));
        }
        const QString zeros = zeroLines.isEmpty()
                                  ? QString()
                                  : QStringLiteral("（%1列只有%2印为 0）").arg(Quoted(blankColumns.first()), FewNames(zeroLines, kNamed));
        return QStringLiteral("%1列出了%2等 %3 个项目，但%4列%5未读到任何金额%6")
            .arg(statement, Quoted(line), QString::number(listed), named.join(QStringLiteral("、")),
                 blankColumns.size() > 1 ? QStringLiteral("均") : QString(), zeros);
    }
    if (!ambiguous.isEmpty())
        return QStringLiteral("%1%2按所列或相反的读取，%3均相符，两种读取的金额不同，无法确定应按哪一种读取")
            .arg(statement, FewNames(ambiguous, kNamed), QuotedNames(holding.mid(0, kNamed)));
    const QString readWords = readMade
                                  ? QStringLiteral("的公式未保存计算结果，按其各项目计算为 %1").arg(CheckFigure(read, places))
                                  : QStringLiteral("为 %1").arg(CheckFigure(read, places));
    const QString expectedWords = expectedMade ? QStringLiteral("按其各项目计算为 %1").arg(CheckFigure(expected, places))
                                               : QStringLiteral("为 %1").arg(CheckFigure(expected, places));
    // A blank total: what its lines make is all there is to say.
    QString text = readBlank ? QStringLiteral("%1%2（%3）未读到金额，而%4%5").arg(statement, Quoted(line), column, from, expectedWords)
                             : QStringLiteral("%1%2（%3）%4，而%5%6，相差 %7")
                                   .arg(statement, Quoted(line), column, readWords, from, expectedWords,
                                        CheckFigure(std::fabs(Difference()), places, false));
    QStringList exactly;
    if (!twice.isEmpty())
        exactly << QuotedNames(WithoutWords(twice), QStringLiteral("或")) + QStringLiteral("的两倍");
    if (!once.isEmpty())
        exactly << QuotedNames(WithoutWords(once), QStringLiteral("或")) + QStringLiteral("的金额");
    if (!exactly.isEmpty())
        text += QStringLiteral("（恰为%1）").arg(exactly.join(QStringLiteral("，或")));
    else if (blank.size() == 1 && !readBlank)
        text += QStringLiteral("（%1读为空白，所差或即其金额）").arg(Quoted(WithoutWord(blank.first())));
    else if (!blank.isEmpty())
        text += QStringLiteral("（其中%1读为空白）").arg(FewNames(WithoutWords(blank), kNamed));
    if (!unknown.isEmpty()) {
        text += unsearched
                    ? QStringLiteral("（其中%1不在所识别的报表格式中，项目过多，未能逐一核对其计入与否）").arg(FewNames(unknown, kNamed))
                    : QStringLiteral("（其中%1不在所识别的报表格式中，计入与否均不相符）").arg(FewNames(unknown, kNamed));
    }
    if (!undecided.isEmpty())
        text += QStringLiteral("（其中%1的读取无法由报表其他合计确定，已按所列核对）").arg(FewNames(undecided, kNamed));
    return text;
}
