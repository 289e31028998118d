/*
 * Turns a finished reading into sentences for the lines it took otherwise than by their first or
 * plain option. A first pass marks lines that must stay silent, because a sum that fails or an
 * ambiguity already covers them. The second pass sorts each remaining line by how it was open and
 * files its name under a key made of the way and the total. Only after that pass is each key
 * turned into one sentence naming all its lines, so the texts are kept as functions until then.
 */
#include "vavorari/statement/statement_reading_notes.h"

#include "vavorari/statement/statement_check_words.h"

#include <QHash>
#include <QPair>

#include <functional>

namespace {

using Open = LineReading::Open;

QString Quoted(const QString &name)
{
    return QStringLiteral("“") + name + QStringLiteral("”");
}

// The printed total a line enters under an option, and with which sign;
// empty where no check takes it so.
QPair<QString, int> TotalOf(const StatementLinesRead &read, const QVector<SumCheck> &checks, int line, int option)
{
    // A line the form knows matches by its number alone. An unknown line can stand as a term in
    // several lists, so its term counts only where the option's own list is the term's. The first
    // matching check decides.
    const LineReading &reading = read.Open().lines.at(line);
    for (const SumCheck &check : checks) {
        for (const SumTerm &term : check.terms) {
            if (term.line != line || (!reading.known && reading.options.at(option).list != term.list))
                continue;
            // The term's sign times the option's weight: a term of -1 read with weight -1 enters
            // as +1.
            return {Quoted(read.Lines().at(check.total).name), term.sign * reading.options.at(option).weight};
        }
    }
    return {QString(), 0};
}

} // namespace

QStringList ReadingNotes(const StatementLinesRead &read, const QVector<SumCheck> &checks, const StatementFormMatch &match,
                         const QString &statement)
{
    const QList<StatementLine> &lines = read.Lines();
    const QString &form = match.form->name;
    QVector<bool> said(lines.size(), false);
    for (int s = 0; s < checks.size(); ++s) {
        if (read.Holds().at(s))
            continue;
        // Only sums that do not hold get here. A line is silenced only if it has an amount in the
        // failing column; one that is zero there keeps its note.
        for (const QVector<SumTerm> *terms : {&checks.at(s).terms, &checks.at(s).readTerms}) {
            for (const SumTerm &term : *terms) {
                if (read.Amount(term.line, checks.at(s).column) != 0.0)
                    said[term.line] = true;
            }
        }
    }
    // Lines two readings take otherwise alike: the ambiguity says them,
    // neither reading is the print's to note.
    for (const QVector<int> &ambiguity : read.Ambiguities()) {
        for (const int line : ambiguity)
            said[line] = true;
    }
    QStringList notes;
    QStringList order;
    QHash<QString, QStringList> named;
    QHash<QString, std::function<QString(const QStringList &)>> words;
    // The first line of a way supplies the text for all that follow, so the key must hold
    // everything the text depends on except the names. The text runs after the loop and must
    // capture its values by copy.
    const auto say = [&](const QString &way, int line, std::function<QString(const QStringList &)> text) {
        if (!named.contains(way)) {
            order << way;
            words.insert(way, std::move(text));
        }
        named[way] << lines.at(line).name;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const LineReading &reading = read.Open().lines.at(i);
        const StatementLine &printed = lines.at(i);
        if (reading.open == Open::Fixed || said.at(i) || (read.Amount(i, 0) == 0.0 && read.Amount(i, 1) == 0.0))
            continue;
        const LineOption &chosen = read.Chosen(i);
        const int option = read.Option(i);
        switch (reading.open) {
        case Open::Unknown: {
            if (reading.index < 0)
                break;
            if (chosen.weight == 0) {
                // Left out, the line has no total of its own, so the one named is the total its
                // first option would have put it in.
                const QString total = TotalOf(read, checks, i, 0).first;
                if (!total.isEmpty())
                    say(QStringLiteral("out") + total, i,
                        [=](const QStringList &names) { return OutsideNote(statement, names, form, total); });
                break;
            }
            const QPair<QString, int> total = TotalOf(read, checks, i, option);
            // The sign is part of the key, so lines added to a total and lines taken from it get
            // separate notes.
            if (!total.first.isEmpty())
                say(QStringLiteral("in%1%2").arg(total.second).arg(total.first), i, [=](const QStringList &names) {
                    return EnteringNote(statement, names, form, total.first, total.second > 0);
                });
            break;
        }
        case Open::Sign: {
            // Read against the form's sign, or against the print's own words.
            const bool againstWords = option != 0 && chosen.weight > 0;
            if (chosen.weight > 0 && !againstWords)
                break;
            // The first column's figure if it is printed and not zero, otherwise the second's;
            // lines with zero in both were skipped above.
            const double figure = printed.held[0] && read.Amount(i, 0) != 0.0 ? read.Amount(i, 0) : read.Amount(i, 1);
            const QPair<QString, int> total = TotalOf(read, checks, i, option);
            if (total.first.isEmpty() && reading.index >= 0) {
                // In no total: read by the convention its kind's lines prove.
                if (option != 0)
                    say(QStringLiteral("kind"), i, [=](const QStringList &names) { return KindNote(statement, names); });
                break;
            }
            if (total.first.isEmpty()) {
                // Added at once, one per line and with its figure, so these come ahead of the
                // grouped notes.
                notes << AbsoluteNote(statement, printed.name, figure, read.Units().Places());
                break;
            }
            if (againstWords)
                say(QStringLiteral("word") + total.first, i,
                    [=](const QStringList &names) { return WordNote(statement, names, total.first); });
            else
                say(QStringLiteral("sign") + total.first, i,
                    [=](const QStringList &names) { return SignNote(statement, names, total.first); });
            break;
        }
        case Open::Role: {
            // Read as an item of its own: beside its line, or where the print
            // has no line it could be a part of.
            const QString total = TotalOf(read, checks, i, option).first;
            if (chosen.weight != 0 && !total.isEmpty())
                say(QStringLiteral("item") + total, i,
                    [=](const QStringList &names) { return PartAsItemNote(statement, names, total); });
            break;
        }
        case Open::ItemAsPart: {
            const QString total = TotalOf(read, checks, i, 0).first;
            if (chosen.weight == 0 && !total.isEmpty())
                say(QStringLiteral("part") + total, i,
                    [=](const QStringList &names) { return ItemAsPartNote(statement, names, total); });
            break;
        }
        case Open::Fixed:
            break;
        }
    }
    // The hash keeps no order of its own; this list gives the notes in the order their ways were
    // first met.
    for (const QString &way : order)
        notes << words.value(way)(named.value(way));
    return notes;
}
