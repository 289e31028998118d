#pragma once

#include <QString>

// The company a statement names above its table, read cell by cell as the
// balance-sheet and the income-statement extraction read it: a text with
// 公司 after its first character (not 归属于…, nor a signer's 公司负责人：), or an issuer written after a
// name label (IssuerLabel: 编制单位：甲乙五金厂, 纳税人名称：…) or starting with
// a known place name. A label alone in its cell (编制单位：) takes the name from the next
// cell of its row; a date or a period there names none. The name is cleaned
// (CleanCompanyName) from the cell as the sheet holds it, so that a run of
// spaces ends it, and kept without white space. A scan's text layer may
// split the label (编制单位 | （盖章）：) or give the name's bracketed end a
// cell of its own (…事务所 | （特殊普通合伙）): they are read as one. The last
// naming cell wins.
class StatementIssuer
{
public:
    // One cell's text as the sheet holds it; true when it named the issuer.
    bool Add(int row, const QString &cell);

    bool Found() const { return m_found; }
    // "***" for a label whose name no cell of its row gives.
    QString Name() const { return m_name; }

private:
    bool FromLabelOrPlace(int row, const QString &raw, const QString &words);

    QString m_name;
    bool m_found = false;
    int m_labelRow = -1;  // the row of a label alone, awaiting its name
    int m_nameRow = -1;   // the row of the cell that named the issuer, until the next cell
    int m_lastRow = -1;   // the cell before, as the sheet holds it
    QString m_lastText;
};

// Whether two statements' companies, as DetectStatementCompany gives them,
// name two companies: both named and not one name. A print cuts a long
// name at its cell's edge (编制单位：杭州禾 of 杭州禾木文化创意有限公司): the
// other's start that no whole name's ending closes is that name.
bool CompaniesDiffer(const QString &a, const QString &b);
// Two statements' companies that do not differ, each named whole: where one
// is the other cut short, both become the other.
void NameCompanyWhole(QString *a, QString *b);
