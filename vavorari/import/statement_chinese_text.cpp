#include "vavorari/import/statement_chinese_text.h"

#include "vavorari/statement/statement_line_name.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool IsHan(QChar c)
{
    return c.script() == QChar::Script_Han || c.isSurrogate();
}

bool HasHanGlyph(const QString &text)
{
    return std::any_of(text.begin(), text.end(), IsHan);
}

bool IsLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// What an English run is written with: ASCII, white space, typographic
// quotes and dashes, and the full-width colon a Chinese keyboard types in
// a label (Prepared by：).
bool InEnglishRun(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || c.isSpace() || u == 0x2018 || u == 0x2019 || u == 0x201C || u == 0x201D
           || u == 0x2013 || u == 0x2014 || u == 0xFF1A;
}

// Words of two letters or more: a translation has one with a small letter,
// or two of them (TOTAL ASSETS); a single capitalised word (TCL, ABB) is a
// name's own.
bool IsEnglishRun(const QString &run)
{
    // A translation's roman number (I. Revenue) where the rest stands apart.
    static const QRegularExpression roman(QStringLiteral("^\\s*\\(?[IVX]{1,4}[.)]\\s*$"));
    if (roman.match(run).hasMatch())
        return true;
    int words = 0;
    bool small = false;
    int length = 0;
    bool wordSmall = false;
    const auto endWord = [&] {
        if (length >= 2) {
            ++words;
            small = small || wordSmall;
        }
        length = 0;
        wordSmall = false;
    };
    for (const QChar c : run) {
        if (IsLatinLetter(c)) {
            ++length;
            wordSmall = wordSmall || c.isLower();
        } else {
            endWord();
        }
    }
    endWord();
    return words >= 2 || (words == 1 && small);
}

// What of a run stays beside the Chinese it touches: the brackets, quotes
// and colon that close the words before it; an item number or an opening
// bracket joined to the words after it (… operations 1.持续经营净利润).
int KeptHead(const QString &run)
{
    static const QString closing = QStringLiteral(")]）】”’\"':：");
    int n = 0;
    while (n < run.size() && closing.contains(run.at(n)))
        ++n;
    return n;
}

int KeptTail(const QString &run)
{
    static const QRegularExpression number(QStringLiteral("(?:[0-9]+[.、)]?|[(][0-9]*[)]?)$"));
    const QRegularExpressionMatch match = number.match(run);
    if (!match.hasMatch() || match.capturedLength() == 0)
        return 0;
    const int start = match.capturedStart();
    // Joined to a word before it, the figure is the English's (Line1).
    if (start > 0 && IsLatinLetter(run.at(start - 1)) && run.at(start).isDigit())
        return 0;
    return match.capturedLength();
}

// The figures a run ends with after its last word (… equivalents
// 12,580,000.00, … Cash -): a print's piece holding a line's name, its
// translation and its amounts. They are the line's, not the English's.
int TrailingFigures(const QString &run)
{
    static const QRegularExpression figures(
        QStringLiteral("(?:\\s+(?:[-+(（]?[0-9][0-9,，]*(?:\\.[0-9]+)?[)）]?|[-—–]{1,2}))+\\s*$"));
    const QRegularExpressionMatch match = figures.match(run);
    return match.hasMatch() ? match.capturedLength() : 0;
}

// The amount a run ends with, glued to what follows: digits with a
// thousands comma or decimal places (12,580,000.00), its length or 0.
int GluedAmount(const QString &run)
{
    static const QRegularExpression amount(
        QStringLiteral("(?<![0-9,.])[-+(（]?[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]+)?[)）]?$|(?<![0-9,.])[-+(（]?[0-9]+\\.[0-9]{2,}[)）]?$"));
    const QRegularExpressionMatch match = amount.match(run);
    return match.hasMatch() ? match.capturedLength() : 0;
}

// An English note reference (Note 5, Notes 5.1, (Note V.3)): the
// translation's note mark, as 注1 is the Chinese's.
QString WithoutEnglishNotes(const QString &text)
{
    static const QRegularExpression note(
        QStringLiteral("[(（]?\\s*\\bNotes?\\s*[0-9IVX]+(?:\\s*[.\\-]\\s*[0-9]+)*\\s*[)）]?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString out = text;
    if (!note.match(out).hasMatch())
        return out;
    return out.replace(note, QStringLiteral(" ")).replace(spaces, QStringLiteral(" "));
}

QString WithoutEnglish(const QString &text)
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (!InEnglishRun(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        int end = i;
        while (end < text.size() && InEnglishRun(text.at(end)))
            ++end;
        // Figures after the translation (… equivalents 12,580,000.00) are the
        // line's: the run ends before them, and they stay, a space or the
        // text's end after them, or the Chinese they stand before
        // (Cash 12,580,000.00 货币资金).
        const int figureCount = end == text.size() || text.at(end).isSpace() || text.at(end - 1).isSpace()
                                    ? TrailingFigures(text.mid(i, end - i))
                                    : 0;
        const int runEnd = IsEnglishRun(text.mid(i, end - i - figureCount)) ? end - figureCount : end;
        const QString run = text.mid(i, runEnd - i);
        if (!IsEnglishRun(run)) {
            out += run;
        } else {
            const bool touchesBefore = i > 0 && !text.at(i - 1).isSpace();
            const bool touchesAfter = runEnd == end && end < text.size() && !text.at(end - 1).isSpace();
            const int head = touchesBefore ? KeptHead(run) : 0;
            int tail = touchesAfter ? std::min(KeptTail(run), int(run.size()) - head) : 0;
            // A label's colon after its English (编制单位 Prepared by：…), where
            // the Chinese before it has none of its own.
            const bool colonKept = run.left(head).contains(QChar(0xFF1A)) || run.left(head).contains(QLatin1Char(':'));
            if (touchesBefore && touchesAfter && tail == 0 && !colonKept
                && (run.endsWith(QChar(0xFF1A)) || run.endsWith(QLatin1Char(':'))))
                tail = 1;
            out += run.left(head);
            // An amount glued to the Chinese after it (… 12,580,000.00应收账款)
            // is a figure of the line, set apart from the name, not an item
            // number joined to it.
            const int glued = touchesAfter ? GluedAmount(run) : 0;
            if (glued > 0)
                out += QLatin1Char(' ') + run.right(glued) + QLatin1Char(' ');
            else
                out += run.right(tail);
        }
        out += text.mid(runEnd, end - runEnd);
        i = end;
    }
    return out;
}

QString WithoutNoteMarks(QString text)
{
    static const QRegularExpression leadingNote(
        QStringLiteral("^(?:附注|注释|注)\\s*[0-9０-９]+(?:\\s*[.、．-]\\s*[0-9０-９]+)*\\s*[:：]\\s*"));
    // (五、30), （注1）, (附注五、1): a note's reference in brackets; (一) and
    // (1) number a line and stay.
    static const QString reference = QStringLiteral(
        "[(（]\\s*(?:(?:附注|注释|注)[^()（）]{0,12}|[一二三四五六七八九十]+\\s*[、.．]\\s*[0-9０-９]+"
        "(?:\\s*[.、．]\\s*[0-9０-９]+)*(?:\\s*[(（][0-9０-９]+[)）])?)\\s*[)）]");
    static const QRegularExpression leadingReference(QStringLiteral("^\\s*") + reference + QStringLiteral("\\s*"));
    static const QRegularExpression trailingReference(QStringLiteral("\\s*") + reference + QStringLiteral("\\s*$"));
    for (;;) {
        const QString before = text;
        text = text.trimmed();
        while (!text.isEmpty() && IsNameNoteMark(text.front()))
            text.remove(0, 1);
        while (!text.isEmpty() && IsNameNoteMark(text.back()))
            text.chop(1);
        text = text.trimmed();
        for (const QRegularExpression *pattern : {&leadingNote, &leadingReference, &trailingReference}) {
            const QRegularExpressionMatch match = pattern->match(text);
            const QString rest = match.hasMatch() ? QString(text).remove(match.capturedStart(), match.capturedLength())
                                                  : QString();
            if (HasHanGlyph(rest))
                text = rest;
        }
        if (text == before || !HasHanGlyph(text))
            return text;
    }
}

// A company line (编制单位：…) keeps an English name that is the company's
// own (编制单位：Hengyuan Precision Co., Ltd.): only its English label goes
// (Prepared by：), and a translation after a Chinese name.
bool IsIssuerLine(const QString &text)
{
    static const QRegularExpression label(
        QStringLiteral("编制单位|企业名称|单位名称|纳税人名称|prepared\\s*by|company\\s*name"),
        QRegularExpression::CaseInsensitiveOption);
    return label.match(text).hasMatch();
}

bool NamesAChineseIssuer(const QString &text)
{
    // A name's end, not a field's label (统一社会信用代码：, 会计期间：).
    static const QRegularExpression name(
        QStringLiteral("\\p{Han}{2,}(?:公司|厂|事务所|合作社|中心|研究院|设计院|医院|学校|商店|商行|合伙[）)])(?![:：])"));
    return name.match(text).hasMatch();
}

QString WithoutEnglishLabel(const QString &text)
{
    static const QRegularExpression label(
        QStringLiteral("(?:prepared\\s*by|company\\s*name|name\\s*of\\s*(?:the\\s*)?(?:entity|company))\\s*[:：]?\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = label.match(text);
    if (!match.hasMatch())
        return text;
    // The label's colon stays where the Chinese before it has none.
    const QString before = text.left(match.capturedStart()).trimmed();
    const bool colonBefore = before.endsWith(QChar(0xFF1A)) || before.endsWith(QLatin1Char(':'));
    const bool colonTaken = match.captured(0).contains(QLatin1Char(':')) || match.captured(0).contains(QChar(0xFF1A));
    const QString colon = colonTaken && !colonBefore && !before.isEmpty() ? QStringLiteral("：") : QString();
    return (before + colon + text.mid(match.capturedEnd())).trimmed();
}

QString WithoutTranslation(const QString &text)
{
    if (!HasHanGlyph(text) || !std::any_of(text.begin(), text.end(), IsLatinLetter))
        return text;
    if (IsIssuerLine(text)) {
        QString unlabelled = text;
        for (QString before; before != unlabelled;) {
            before = unlabelled;
            unlabelled = WithoutEnglishLabel(unlabelled);
        }
        const QString chinese = WithoutEnglish(unlabelled).trimmed();
        // An English name stays only after a Chinese label (编制单位：Hengyuan
        // …); without one the line is read as any other, and reads the same
        // when read again.
        if (NamesAChineseIssuer(chinese) || !IsIssuerLine(unlabelled))
            return HasHanGlyph(chinese) ? chinese : unlabelled;
        return unlabelled;
    }
    const QString out = WithoutEnglish(WithoutEnglishNotes(text)).trimmed();
    return HasHanGlyph(out) ? out : text;
}

} // namespace

QString StatementChineseText(const QString &text)
{
    if (!HasHanGlyph(text))
        return text;
    QString out = WithoutTranslation(text);
    out = WithoutNoteMarks(out);
    return HasHanGlyph(out) ? out : text;
}

QString StatementPrintedName(const QString &text)
{
    const QString out = WithoutTranslation(text).trimmed();
    return HasHanGlyph(out) ? out : text;
}

bool IsEnglishWords(const QString &text)
{
    if (HasHanGlyph(text) || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    return std::all_of(text.begin(), text.end(), InEnglishRun) && IsEnglishRun(text);
}

WorkbookSheet ChineseStatementSheet(const WorkbookSheet &sheet)
{
    const QVector<QPair<qint32, qint32>> positions = sheet.CellPositions();
    const auto unchanged = [&sheet](const QPair<qint32, qint32> &position) {
        const WorkbookCell &cell = *sheet.FindCell(position.first, position.second);
        return cell.type != WorkbookCell::Text
               || (!IsEnglishWords(cell.text) && StatementChineseText(cell.text) == cell.text);
    };
    if (std::all_of(positions.begin(), positions.end(), unchanged))
        return sheet;
    WorkbookSheet out(sheet.Name(), sheet.LastRow(), sheet.LastColumn());
    for (const auto &position : positions) {
        WorkbookCell cell = *sheet.FindCell(position.first, position.second);
        if (cell.type == WorkbookCell::Text) {
            if (IsEnglishWords(cell.text))
                continue;
            cell.printed = cell.text;
            cell.text = StatementChineseText(cell.text);
        }
        out.SetCell(position.first, position.second, cell);
    }
    return out;
}

void ChineseTextBox(TextBox *box)
{
    box->text = WithoutTranslation(box->text);
    for (TextBox &part : box->parts)
        part.text = WithoutTranslation(part.text);
}

const QRegularExpression &IssuerLabel()
{
    static const QRegularExpression label(
        QStringLiteral("^\\s*(?:编制单位|企业名称|单位名称|纳税人名称)\\s*(?:[（(]\\s*(?:盖章|公章|签章)\\s*[)）])?\\s*[:：]"),
        QRegularExpression::UseUnicodePropertiesOption);
    return label;
}
