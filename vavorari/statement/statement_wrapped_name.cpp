#include "vavorari/statement/statement_wrapped_name.h"

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QRegularExpression>

namespace {

QString Canon(const QString &printed)
{
    return ReadStatementLineName(printed).canon;
}

bool FormLine(const QString &canon)
{
    return !canon.isEmpty()
           && (PrintedByAForm(QStringLiteral("资产负债表"), canon) || PrintedByAForm(QStringLiteral("利润表"), canon));
}

// Whether every form printing a line of that name prints it as a heading,
// which holds no amounts.
bool OnlyAHeading(const QString &canon)
{
    bool any = false;
    for (const StatementForm &form : StatementForms()) {
        for (const int line : form.named.value(canon)) {
            if (form.lines.at(line).role != StatementFormLine::Role::Heading)
                return false;
            any = true;
        }
    }
    return any;
}

// Whether the two lines read as one form's line that neither names alone
// (the rest adds words to the name; a remark adds none).
bool MakeOneLine(const QString &first, const QString &second, const QString &named)
{
    const QString joined = Canon(first + second);
    return FormLine(joined) && joined != Canon(named);
}

// The brackets and quotes a text opens less those it closes.
int OpenMarks(const QString &text)
{
    int open = 0;
    for (const QChar c : text) {
        if (c == QChar(0xFF08) || c == QLatin1Char('(') || c == QChar(0x201C))
            ++open;
        else if (c == QChar(0xFF09) || c == QLatin1Char(')') || c == QChar(0x201D))
            --open;
    }
    return open;
}

bool StartsWithClosingMark(const QString &text)
{
    static const QRegularExpression closing(QStringLiteral("^[）)」』”’]"));
    return closing.match(text).hasMatch();
}

// A remark in brackets, whole: （损失以“-”号填列）.
bool IsRemark(const QString &text)
{
    static const QRegularExpression remark(QStringLiteral("^[（(][^()（）]*[）)]$"));
    return remark.match(text).hasMatch();
}

} // namespace

WrappedNamePart ReadWrappedNamePart(const QString &above, const QString &line, const QString &below)
{
    const QString words = QString(line).remove(QRegularExpression(QStringLiteral("\\s")));
    if (words.isEmpty())
        return WrappedNamePart::Own;
    const bool withAbove = !above.isEmpty() && MakeOneLine(above, words, above);
    const bool withBelow = !below.isEmpty() && MakeOneLine(words, below, below);
    if (withAbove != withBelow)
        return withAbove ? WrappedNamePart::RestOfAbove : WrappedNamePart::FirstOfBelow;
    if (withAbove || FormLine(Canon(words)))
        return WrappedNamePart::Own;
    if (!above.isEmpty()
        && (IsRemark(words) || StartsWithClosingMark(words) || (OpenMarks(above) > 0 && OpenMarks(words) < 0)))
        return WrappedNamePart::RestOfAbove;
    if (!below.isEmpty() && OpenMarks(words) > 0 && (StartsWithClosingMark(below) || OpenMarks(below) < 0))
        return WrappedNamePart::FirstOfBelow;
    return WrappedNamePart::Own;
}

bool MakesOneLineOfThree(const QString &first, const QString &middle, const QString &last)
{
    // As a name over more lines: a remark ends the name above (（损失以“－”号
    // over 填列） over 资产减值损失 reads 资产减值损失 once the remark is dropped),
    // and a last line that is a form's line alone begins a name of its own.
    return MakesOneLineOfLines({first, middle, last}, 1);
}

bool MakesOneLineOfLines(const QStringList &lines, int figured)
{
    if (figured < 0 || figured >= lines.size())
        return false;
    const auto formLine = [&lines](int from, int to) {
        QString text;
        for (int k = from; k <= to; ++k)
            text += lines.at(k);
        return FormLine(Canon(text));
    };
    const auto heading = [&lines](int from, int to) {
        return OnlyAHeading(Canon(lines.mid(from, to - from + 1).join(QString())));
    };
    const int last = lines.size() - 1;
    if (!formLine(0, last))
        return false;
    // A name begins with no remark: its lines end the name above (（净亏损
    // over 以“－”号填 over 列）).
    const QString joined = lines.join(QString());
    static const QRegularExpression remark(QStringLiteral("^[（(](?![一二三四五六七八九十0-9]+[）)])[^（()）]*[）)]"));
    if (remark.match(joined).hasMatch())
        return false;
    // A line under the first that is a form's line alone begins a name of
    // its own (投资收益 under 其中：对联营企 over 业和合营企业的).
    for (int k = 1; k <= last; ++k) {
        if (formLine(k, k))
            return false;
    }
    // (A heading holds no amounts: 负债和所有者权益 over （或股东 over
    // 权益）总 over 计 is the grand total. Nor is a name that leaves its
    // remark open whole: 四、净利润（净 over 亏损以“－”号填 goes on to 列）.)
    const auto open = [&lines](int from, int to) {
        return OpenMarks(lines.mid(from, to - from + 1).join(QString())) > 0;
    };
    for (int from = 0; from <= figured; ++from) {
        for (int to = figured; to <= last; ++to) {
            if ((from > 0 || to < last) && formLine(from, to) && !heading(from, to) && !open(from, to))
                return false;
        }
    }
    return true;
}
