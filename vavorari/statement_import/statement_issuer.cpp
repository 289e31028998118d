#include "vavorari/statement_import/statement_issuer.h"

#include "common/company_city.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QRegularExpression>

namespace {

QString Cleaned(const QString &raw)
{
    return CleanCompanyName(raw).remove(StatementWhiteSpace());
}

// The first colon of either width: the label's, also where a later field
// is written with the other one (编制单位：甲乙五金厂 单位:元).
int FirstColon(const QString &text)
{
    static const QRegularExpression colon(QStringLiteral("[:：]"));
    return text.indexOf(colon);
}

// A 公司 after the text's first character that is no signer's label
// (公司负责人：, as the signatures under a table open): a line's name the
// page glued to the signatures names no company.
bool NamesACompany(const QString &words)
{
    static const QRegularExpression company(QStringLiteral("公司(?!负责人)"));
    for (QRegularExpressionMatchIterator it = company.globalMatch(words); it.hasNext();) {
        if (it.next().capturedStart() >= 1)
            return true;
    }
    return false;
}

} // namespace

bool StatementIssuer::Add(int row, const QString &cell)
{
    // A scan's text layer splits the label (编制单位 | （盖章）：).
    const QString split = m_lastRow == row ? IssuerLabelSplit(m_lastText, cell) : QString();
    const QString text = split.isEmpty() ? WithIssuerColon(cell) : split;
    const QString words = QString(text).remove(StatementWhiteSpace());
    if (words.isEmpty())
        return false;
    const bool named = m_nameRow == row;
    const bool nameAwaited = m_labelRow == row;
    m_lastRow = row;
    m_lastText = cell;
    m_labelRow = -1;
    m_nameRow = -1;
    // A column's heading of whose amounts (母公司, 母公司期末余额) is no issuer,
    // nor the statement's scope in a cell of its own (（本公司）).
    if (ReadScopeHeading(words) != ColumnScope::None || IsScopeRemark(words))
        return false;
    // …and gives a name's bracketed end (（特殊普通合伙）) a cell of its own.
    if (named && IsNameRemark(words)) {
        m_name += words;
        return true;
    }
    if (NamesACompany(words) && !words.contains(QStringLiteral("归属于"))) {
        m_name = Cleaned(text);
        m_found = true;
        m_nameRow = row;
        return true;
    }
    if (FromLabelOrPlace(row, text, words)) {
        if (m_labelRow != row)
            m_nameRow = row;
        return true;
    }
    if (nameAwaited && !NamesNoIssuer(words)) {
        m_name = Cleaned(text);
        m_found = true;
        m_nameRow = row;
        return true;
    }
    return false;
}

// No colon: a text starting with a known place name. Else the part after
// the first colon (of either width), when it starts with a place name or follows a name
// label; a label alone awaits the name in its row's next cell, 编制单位：
// giving "***" until then.
bool StatementIssuer::FromLabelOrPlace(int row, const QString &raw, const QString &words)
{
    const CitySet &cities = CityMap();
    const int colon = FirstColon(words);
    if (colon < 0) {
        if (LongestKnownPrefix(cities, words).isEmpty())
            return false;
        m_name = Cleaned(raw);
        m_found = true;
        return true;
    }
    const QString before = words.left(colon);
    const QString after = words.mid(colon + 1);
    const bool labelled = IssuerLabel().match(words).capturedLength() == colon + 1;
    // A label before a period alone (编制单位：2023年度) names no issuer yet.
    if (!after.isEmpty() && !(labelled && NamesOnlyAPeriod(after))) {
        if (LongestKnownPrefix(cities, after).isEmpty() && !labelled)
            return false;
        m_name = Cleaned(raw.mid(FirstColon(raw) + 1));
        m_found = true;
        return true;
    }
    if (labelled)
        m_labelRow = row;
    if (!before.contains(QStringLiteral("编制单位")))
        return false;
    m_name = QStringLiteral("***");
    m_found = true;
    return true;
}

bool CompaniesDiffer(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty() || a == b)
        return false;
    // An issuer's name ends as one (…有限公司, …五金厂, …事务所特殊普通合伙).
    static const QRegularExpression whole(
        QStringLiteral("(?:公司|厂|店|行|社|所|院|中心|学校|集团|合伙)$"));
    const QString &shorter = a.size() < b.size() ? a : b;
    const QString &longer = a.size() < b.size() ? b : a;
    return !longer.startsWith(shorter) || whole.match(shorter).hasMatch();
}

void NameCompanyWhole(QString *a, QString *b)
{
    if (a->isEmpty() || b->isEmpty())
        return;
    if (a->startsWith(*b))
        *b = *a;
    else if (b->startsWith(*a))
        *a = *b;
}
