/*
 * Answers which grand totals a set of canonical names contains, and restores claims' totals whose
 * names were cut short in print. The names come from the forms' table: a line with a non-empty
 * equals is the claims' total, the line it equals is the assets' total, and its terms are the
 * totals it is made of. These sets are built on first use and shared by the query functions. Cut
 * names are matched against a short fixed list instead, either singly by CutTotalName or in line
 * order by CutClaimsTotals, which remembers what it has passed.
 */
#include "vavorari/statement_import/statement_grand_totals.h"

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line_name.h"

#include <QList>

#include <algorithm>

namespace {

// The names of the balance forms' grand totals: the claims' total is the
// line that equals another (资产总计), and it is made of its terms.
struct BalanceTotalNames
{
    QSet<QString> assets;
    QSet<QString> claims;
    QList<QSet<QString>> claimsTerms;  // each term's names, of every form
};

// A form without the key adds nothing, so forms that lack a line can be merged with those that
// have it.
QSet<QString> NamesOf(const StatementForm &form, const QString &key)
{
    const int line = form.Find(key);
    if (line < 0)
        return {};
    const QStringList &names = form.lines.at(line).names;
    return QSet<QString>(names.begin(), names.end());
}

const BalanceTotalNames &BalanceNames()
{
    static const BalanceTotalNames names = [] {
        BalanceTotalNames out;
        QList<QSet<QString>> terms;
        for (const StatementForm &form : StatementForms()) {
            for (const StatementFormLine &line : form.lines) {
                if (line.equals.isEmpty())
                    continue;
                out.assets += NamesOf(form, line.equals);
                out.claims += QSet<QString>(line.names.begin(), line.names.end());
                // Terms are pooled by position over all forms: the first term's names go into set
                // 0, the second's into set 1. Forms must therefore list matching terms in the same
                // order.
                for (int i = 0; i < line.terms.size(); ++i) {
                    if (terms.size() <= i)
                        terms.append(QSet<QString>());
                    terms[i] += NamesOf(form, line.terms.at(i).key);
                }
            }
        }
        out.claimsTerms = terms;
        return out;
    }();
    return names;
}

const QSet<QString> &NetProfitNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> out;
        for (const StatementForm &form : StatementForms()) {
            if (form.statement == QStringLiteral("利润表"))
                out += NamesOf(form, QStringLiteral("净利润"));
        }
        return out;
    }();
    return names;
}

bool AnyRead(const QSet<QString> &read, const QSet<QString> &names)
{
    return std::any_of(names.begin(), names.end(), [&read](const QString &name) { return read.contains(name); });
}

} // namespace

BalanceGrandTotals BalanceGrandTotalsRead(const QSet<QString> &read)
{
    const BalanceTotalNames &names = BalanceNames();
    BalanceGrandTotals totals;
    totals.assets = AnyRead(read, names.assets);
    totals.claimsTotal = AnyRead(read, names.claims);
    // Each term needs one of its names read: 负债合计 with 所有者权益合计 sets claims but not claimsTotal,
    // and 负债合计 alone sets neither. The test for empty terms is needed because all_of is true of an
    // empty list.
    totals.claims = totals.claimsTotal
                    || (!names.claimsTerms.isEmpty()
                        && std::all_of(names.claimsTerms.begin(), names.claimsTerms.end(),
                                       [&read](const QSet<QString> &term) { return AnyRead(read, term); }));
    return totals;
}

bool IsClaimsTermName(const QString &canon)
{
    const QList<QSet<QString>> &terms = BalanceNames().claimsTerms;
    return std::any_of(terms.begin(), terms.end(), [&canon](const QSet<QString> &names) { return names.contains(canon); });
}

const QSet<QString> &AssetsGrandTotalNames()
{
    return BalanceNames().assets;
}

const QSet<QString> &ClaimsGrandTotalNames()
{
    return BalanceNames().claims;
}

namespace {

// The claims' totals a print cuts short, each past the heading it begins as.
const QList<QPair<QString, QString>> &CutTotals()
{
    // CutClaimsTotals::Read takes the first two entries by index, so their order must stay. The
    // entries sharing a heading differ in the next glyph, 合 or 总, so a cut name fits only one.
    static const QList<QPair<QString, QString>> totals = {
        {QStringLiteral("所有者权益(或股东权益)"), QStringLiteral("所有者权益(或股东权益)合计")},
        {QStringLiteral("负债和所有者权益"), QStringLiteral("负债和所有者权益(或股东权益)总计")},
        {QStringLiteral("所有者权益(或股东权益)"), QStringLiteral("所有者权益(或股东权益)总计")},
    };
    return totals;
}

} // namespace

QString AsciiParentheses(const QString &printed)
{
    // Works on a trimmed copy; the spelling must match CutTotals, whose parentheses are ASCII.
    QString name = printed.trimmed();
    return name.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
}

QString CutTotalName(const QString &printed)
{
    const QString name = AsciiParentheses(printed);
    for (const auto &total : CutTotals()) {
        // The name must be longer than the heading and shorter than the total. 负债和所有者权益(或股东 has 12
        // characters, between 8 and 17, and gives the total; the bare heading and the full name
        // give an empty string.
        if (name.size() > total.first.size() && name.size() < total.second.size() && total.second.startsWith(name))
            return total.second;
    }
    return QString();
}

// Lines must be passed from top to bottom, unfigured ones too, since each may set a flag a later
// line depends on. Flags are never cleared, so each statement needs an object of its own.
QString CutClaimsTotals::Read(const QString &printed, bool figured)
{
    const QList<QPair<QString, QString>> &totals = CutTotals();
    static const QSet<QString> equityItems = {QStringLiteral("实收资本"), QStringLiteral("股本"),
                                              QStringLiteral("资本公积"), QStringLiteral("盈余公积"),
                                              QStringLiteral("未分配利润")};
    QString name = AsciiParentheses(printed);
    const QString canon = ReadStatementLineName(name).canon;
    if (canon == QStringLiteral("负债合计")) {
        liabilitiesTotal_ = true;
    } else {
        // Equity items count only below 负债合计, so the same words met earlier do not prepare the
        // equity heading to be read as a total.
        if (liabilitiesTotal_ && equityItems.contains(canon))
            equityItems_ = true;
        if (figured) {
            if (name == totals.at(0).first) {
                // Without an equity item above it, the heading keeps its own name even with
                // figures on its row.
                if (equityItems_)
                    name = totals.at(0).second;
            } else if (name == QStringLiteral("负债和所有者者权益") || name == totals.at(1).first) {
                if (ownersTotal_)
                    name = QStringLiteral("负债和所有者权益合计");
            } else if (!CutTotalName(name).isEmpty()) {
                name = CutTotalName(name);
            }
        }
    }
    // The name is read again after any replacement, so an equity total restored from a cut print
    // also opens the way for the claims' grand total below it.
    const QString read = ReadStatementLineName(name).canon;
    if (read == QStringLiteral("所有者权益合计") || read == QStringLiteral("所有者权益总计"))
        ownersTotal_ = true;
    return name;
}

bool IsGrandTotalFormName(const QString &canon)
{
    static const QSet<QString> keys = [] {
        QSet<QString> out;
        for (const StatementForm &form : StatementForms()) {
            for (const StatementFormLine &line : form.lines) {
                if (line.equals.isEmpty())
                    continue;
                // Only the keys are collected, not the other names a line may have, which is what
                // sets a form's own name apart from its variants.
                out.insert(line.key);
                out.insert(line.equals);
            }
        }
        return out;
    }();
    return keys.contains(canon);
}

bool IsNetProfitName(const QString &canon)
{
    return NetProfitNames().contains(canon);
}

bool NetProfitRead(const QSet<QString> &read)
{
    return AnyRead(read, NetProfitNames());
}
