#pragma once

#include <QString>
#include <QStringList>

// A print too narrow for a line's name wraps it over two lines, its amounts
// on one of them; a conversion of the print (PDF to Excel) puts each line
// in a row of its own. Which name a line holding no amounts and no line
// number of its own belongs to, by the names as the forms know them:
// together with the name above or below it, it makes a form's line (其中：
// 对联营企业和合营企业的投 over 资收益; 一年内到期的非流动 over 负债);
// else, not a form's line itself, it is a bracketed remark (信用减值损失
// over （损失以“-”号填列）), begins with a closing mark (…（或 over 股东
// 权益）总计) or closes a bracket or a quote the name above leaves open
// (所有者权益（或股东权 over 益）合计), which goes on the name above; or it
// leaves one open that the name below closes. Pure; safe from any thread.
enum class WrappedNamePart { Own, RestOfAbove, FirstOfBelow };

// above, below: the names of the lines next to it that hold amounts, empty
// where the line next to it holds none.
WrappedNamePart ReadWrappedNamePart(const QString &above, const QString &line, const QString &below);

// A name wrapped over three lines, its amounts beside the middle one (a
// narrow cell centring them: 应付 over 职工 over 薪酬): whether the three
// make a form's line that neither the middle alone nor it with either
// other line makes.
bool MakesOneLineOfThree(const QString &first, const QString &middle, const QString &last);

// The same for a name over any number of lines, its amounts beside
// lines[figured] (a cell setting them at its top, its middle or its foot):
// whether together they make a form's line that no fewer of them about
// the line beside the amounts make, nor any line under the first alone.
bool MakesOneLineOfLines(const QStringList &lines, int figured);
