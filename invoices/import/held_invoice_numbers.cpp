#include "invoices/import/held_invoice_numbers.h"

#include "common/number_format.h"
#include "invoices/import/invoice_findings.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Wide = unsigned __int128;

// The number a text of digits writes, of 16 to 36 digits (what 128 bits
// hold with room); false for any other text.
bool DigitsValue(const QString &text, Wide *value)
{
    constexpr int kShortest = 16;
    constexpr int kLongest = 36;
    if (text.size() < kShortest || text.size() > kLongest)
        return false;
    *value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        *value = *value * 10 + Wide(c.unicode() - '0');
    }
    return true;
}

// The numbers [*low, *high] of its count of digits that the digits a number
// cell held can be; false where held is no such digits.
bool HeldRange(const QString &held, Wide *low, Wide *high)
{
    constexpr int kKept = 15;   // the digits a spreadsheet keeps of a number
    Wide value = 0;
    if (!DigitsValue(held, &value))
        return false;
    // The place of the last digit the cell kept: a spreadsheet keeps 15 (a
    // zero among them may end the digits shown), a program that writes the
    // number as a double 16 or 17.
    int kept = held.size();
    while (kept > 1 && held.at(kept - 1) == QLatin1Char('0'))
        --kept;
    Wide unit = 1;
    for (int place = std::max(kept, kKept); place < held.size(); ++place)
        unit *= 10;
    if (kept <= kKept) {
        // Cut or rounded at the 15th digit.
        *low = value - unit / 2;
        *high = value + unit - 1;
        return true;
    }
    // A double written to more digits: within half the last digit and the
    // double's own spacing there.
    int exponent = 0;
    std::frexp(double(value), &exponent);
    const Wide reach = unit / 2 + (exponent > 53 ? Wide(1) << (exponent - 53) : Wide(1));
    *low = value - reach;
    *high = value + reach;
    return true;
}

// The invoice fields rows of one number must agree on, in the order their
// differences are written behind the number.
enum Field { Day, SellerId, Seller, BuyerId, Buyer, Amount, Tax, Total, kFieldCount };

QString Cents(double value)
{
    return QString::number(std::llround(value * 100));
}

QString Compared(const InvoiceDetailRow &row, int field)
{
    switch (field) {
    case Day: {
        const QDate day = InvoiceIssueDay(row.issueDate);
        return day.isNull() ? row.issueDate.trimmed() : day.toString(Qt::ISODate);
    }
    case SellerId: return NormalizeCompanyText(row.sellerTaxId);
    case Seller: return NormalizeCompanyText(row.sellerName);
    case BuyerId: return NormalizeCompanyText(row.buyerTaxId);
    case Buyer: return NormalizeCompanyText(row.buyerName);
    case Amount: return Cents(row.amount);
    case Tax: return Cents(row.taxAmount);
    default: return Cents(row.totalAmount);
    }
}

QString Shown(const InvoiceDetailRow &row, int field)
{
    switch (field) {
    case Day: return Compared(row, Day);
    case SellerId: return row.sellerTaxId.trimmed();
    case Seller: return row.sellerName.trimmed();
    case BuyerId: return row.buyerTaxId.trimmed();
    case Buyer: return row.buyerName.trimmed();
    case Amount: return QStringLiteral("金额 ") + FormatAmount(row.amount);
    case Tax: return QStringLiteral("税额 ") + FormatAmount(row.taxAmount);
    default: return QStringLiteral("价税合计 ") + FormatAmount(row.totalAmount);
    }
}

// The fields a list fills on some row; a field a list leaves out (a
// register without the seller's tax id) tells nothing of its invoices.
QVector<bool> FilledFields(const HeldInvoiceList &list)
{
    QVector<bool> filled(kFieldCount, false);
    for (const InvoiceDetailRow &row : *list.rows) {
        for (int field = Day; field <= Buyer; ++field)
            filled[field] = filled[field] || !Compared(row, field).isEmpty();
    }
    for (int field = Amount; field <= Total; ++field)
        filled[field] = list.held.invoicePerRow;
    return filled;
}

struct Member {
    int list = 0;
    int index = 0;
};

using Places = QHash<QPair<int, int>, QString>;   // (list, index) → the place of a row read from a number cell

QString &IdentityField(InvoiceDetailRow &row)
{
    return row.digitalNumber.isEmpty() ? row.invoiceNumber : row.digitalNumber;
}

const QString &IdentityText(const InvoiceDetailRow &row)
{
    return row.digitalNumber.isEmpty() ? row.invoiceNumber : row.digitalNumber;
}

// The invoices under one number: their labels and the places of their rows.
struct Apart {
    QString digits;
    QStringList labels;                             // one an invoice
    QVector<int> invoiceOf;                         // the invoice of each member
    QVector<QVector<QPair<int, QString>>> places;   // (list, place) of its rows, one list an invoice
};

// The fields whose differences are written behind the number: a name that
// differs tells the party (its tax id is written only where the names
// agree), a total that differs the amounts.
QVector<bool> ShownFields(const QVector<QStringList> &signatures)
{
    QVector<bool> varies(kFieldCount, false);
    for (int field = 0; field < kFieldCount; ++field)
        for (const QStringList &other : signatures)
            varies[field] = varies[field] || other.at(field) != signatures.first().at(field);
    varies[SellerId] = varies[SellerId] && !varies[Seller];
    varies[BuyerId] = varies[BuyerId] && !varies[Buyer];
    varies[Amount] = varies[Amount] && !varies[Total];
    varies[Tax] = varies[Tax] && !varies[Total];
    return varies;
}

// Whether the members under one number are several invoices: their
// signatures over the fields every list of them fills; *apart, their labels.
bool TellApart(const QString &digits, const QVector<Member> &members, const QVector<HeldInvoiceList> &lists,
               const QVector<QVector<bool>> &filled, const Places &places, Apart *apart)
{
    const auto rowOf = [&lists](const Member &member) -> const InvoiceDetailRow & {
        return lists.at(member.list).rows->at(member.index);
    };
    QVector<bool> compared(kFieldCount, true);
    for (const Member &member : members)
        for (int field = 0; field < kFieldCount; ++field)
            compared[field] = compared[field] && filled.at(member.list).at(field);
    QVector<QStringList> signatures;
    apart->invoiceOf.clear();
    for (const Member &member : members) {
        QStringList own;
        for (int field = 0; field < kFieldCount; ++field)
            own << (compared[field] ? Compared(rowOf(member), field) : QString());
        int at = signatures.indexOf(own);
        if (at < 0) {
            at = signatures.size();
            signatures.append(own);
        }
        apart->invoiceOf.append(at);
    }
    if (signatures.size() < 2)
        return false;
    const QVector<bool> shown = ShownFields(signatures);
    apart->digits = digits;
    apart->labels.clear();
    for (int invoice = 0; invoice < signatures.size(); ++invoice)
        apart->labels << QString();
    apart->places = QVector<QVector<QPair<int, QString>>>(signatures.size());
    for (int m = 0; m < members.size(); ++m) {
        const int invoice = apart->invoiceOf.at(m);
        if (apart->labels.at(invoice).isEmpty()) {
            QStringList texts;
            for (int field = 0; field < kFieldCount; ++field)
                if (shown[field])
                    texts << Shown(rowOf(members.at(m)), field);
            QString label = texts.join(QStringLiteral("，"));
            // Two invoices that differ only in what is not shown still keep apart.
            if (label.isEmpty() || apart->labels.contains(label))
                label += (label.isEmpty() ? QString() : QStringLiteral("，")) + QString::number(invoice + 1);
            apart->labels[invoice] = label;
        }
        const QString place = places.value({members.at(m).list, members.at(m).index});
        if (!place.isEmpty())
            apart->places[invoice].append({members.at(m).list, place});
    }
    return true;
}

// "digits 第8行（label）、第9行（label）"; places name their list where
// several lists hold the rows kept apart.
QString ApartText(const Apart &apart, const QVector<HeldInvoiceList> &lists, bool several)
{
    QStringList invoices;
    for (int invoice = 0; invoice < apart.labels.size(); ++invoice) {
        if (apart.places.at(invoice).isEmpty())
            continue;   // a text of the same digits: no cell of it lost a digit
        QStringList shown;
        for (const auto &place : apart.places.at(invoice))
            shown << (several ? lists.at(place.first).held.list + QLatin1Char(' ') + place.second : place.second);
        invoices << shown.join(QStringLiteral("、")) + QStringLiteral("（") + apart.labels.at(invoice)
                        + QStringLiteral("）");
    }
    return apart.digits + QLatin1Char(' ') + invoices.join(QStringLiteral("、"));
}

// Whether a row of held digits and a row of another list that writes the
// number as text are one line: the invoice's day and parties where both
// lists fill them, and, lists of one kind, the line's goods and amounts.
bool SameLine(const InvoiceDetailRow &held, const InvoiceDetailRow &text, const QVector<bool> &heldFilled,
              const QVector<bool> &textFilled, bool oneKind)
{
    if (held.invoiceCode.trimmed() != text.invoiceCode.trimmed())
        return false;
    for (int field = Day; field <= Buyer; ++field)
        if (heldFilled.at(field) && textFilled.at(field) && Compared(held, field) != Compared(text, field))
            return false;
    if (!oneKind)
        return true;
    if (!held.productName.trimmed().isEmpty() && !text.productName.trimmed().isEmpty()
        && held.productName.trimmed() != text.productName.trimmed())
        return false;
    if (Cents(held.amount) != Cents(text.amount))
        return false;
    for (auto amount : {&InvoiceDetailRow::taxAmount, &InvoiceDetailRow::totalAmount})
        if (held.*amount != 0 && text.*amount != 0 && Cents(held.*amount) != Cents(text.*amount))
            return false;
    return true;
}

// A held row whose line one other list writes as text, that list sharing
// no other invoice with the row's: one invoice exported twice, or two
// invoices of one day, party, goods and amount whose numbers a number cell
// cannot tell apart (a sale split under the invoicing limit).
struct LonePair {
    int heldList = 0;
    QString place;    // the held row's
    QString digits;   // what its cell held
    int textList = 0;
    QString number;   // the text row's
};

// A held row whose digits can be any of several numbers other lists write
// as text on its line: which one it is, nothing tells.
struct OpenRow {
    int heldList = 0;
    QString place;
    QString digits;
    QStringList numbers;   // "b.xlsx 的 24…01、24…02"
};

struct Candidate {
    int list = 0;
    int row = 0;
};

// Rows of held digits whose line another list writes with its number as
// text take that number, and the goods lines joined to them too, where that
// number is the only one the digits can be: of the text rows of the side's
// other lists that write the row's line, the only number within what the
// digits allow (HeldDigitsOf); rows of one list that can be the same
// numbers and are as many as they take them in order (alike invoices
// exported twice). A row the digits leave between several numbers keeps its
// digits and is said in *open. Each text row answers one held row, in the
// lists' order. Only lists that share two invoices or more are taken for one
// export's twice: a held row whose line is the only one its list and the
// text's share keeps its digits (its number may as well be the next one,
// which no list writes) and is said in *lone. Rows that took a number leave
// the held rows.
void TakeTextNumbers(QVector<HeldInvoiceList> &lists, const QVector<QVector<bool>> &filled, QVector<LonePair> *lone,
                     QVector<OpenRow> *open)
{
    QVector<QSet<int>> heldAt(lists.size());
    QVector<QHash<int, QString>> placeAt(lists.size());
    for (int l = 0; l < lists.size(); ++l)
        for (const HeldNumberRow &number : lists.at(l).held.rows) {
            heldAt[l].insert(number.index);
            placeAt[l].insert(number.index, number.place);
        }
    const auto textOf = [&lists](const Candidate &candidate) -> const QString & {
        return IdentityText(lists.at(candidate.list).rows->at(candidate.row));
    };
    struct Match {
        int list, row, textList, textRow;
    };
    QVector<Match> matches;
    QSet<QPair<int, int>> taken;
    QHash<QPair<int, int>, QSet<QString>> shared;   // (held list, text list) → the text invoices matched
    // Each list's numbers written as text, by count of digits and value.
    using Written = std::pair<std::pair<int, Wide>, int>;
    QVector<QVector<Written>> written(lists.size());
    for (int m = 0; m < lists.size(); ++m) {
        const QVector<InvoiceDetailRow> &rows = *lists.at(m).rows;
        for (int j = 0; j < rows.size(); ++j) {
            Wide value = 0;
            if (!heldAt.at(m).contains(j) && DigitsValue(IdentityText(rows.at(j)), &value))
                written[m].append({{int(IdentityText(rows.at(j)).size()), value}, j});
        }
        std::sort(written[m].begin(), written[m].end());
    }
    for (int l = 0; l < lists.size(); ++l) {
        const QVector<InvoiceDetailRow> &rows = *lists.at(l).rows;
        // Each held row's candidates: the text rows of its line within its digits.
        QVector<int> held;
        QHash<int, QVector<Candidate>> candidates;
        for (int i = 0; i < rows.size(); ++i) {
            Wide low = 0;
            Wide high = 0;
            const QString &digits = IdentityText(rows.at(i));
            if (!heldAt.at(l).contains(i) || !HeldRange(digits, &low, &high))
                continue;
            QVector<Candidate> own;
            for (int m = 0; m < lists.size(); ++m) {
                if (m == l)
                    continue;
                const QVector<InvoiceDetailRow> &others = *lists.at(m).rows;
                QVector<int> within;
                const Written from {{int(digits.size()), low}, -1};
                for (auto it = std::lower_bound(written.at(m).cbegin(), written.at(m).cend(), from);
                     it != written.at(m).cend() && it->first.first == digits.size() && it->first.second <= high; ++it)
                    if (IdentityText(others.at(it->second)) != digits
                        && SameLine(rows.at(i), others.at(it->second), filled.at(l), filled.at(m),
                                    lists.at(l).held.invoicePerRow == lists.at(m).held.invoicePerRow))
                        within << it->second;
                std::sort(within.begin(), within.end());
                for (const int j : qAsConst(within))
                    own.append({m, j});
            }
            if (!own.isEmpty()) {
                held << i;
                candidates.insert(i, own);
            }
        }
        const auto available = [&](int i) {
            QVector<Candidate> left;
            for (const Candidate &candidate : candidates.value(i))
                if (!taken.contains({candidate.list, candidate.row}))
                    left << candidate;
            return left;
        };
        const auto numbers = [&](const QVector<Candidate> &among) {
            QStringList distinct;
            for (const Candidate &candidate : among)
                if (!distinct.contains(textOf(candidate)))
                    distinct << textOf(candidate);
            return distinct;
        };
        QSet<int> done;
        const auto take = [&](int i, const Candidate &candidate) {
            taken.insert({candidate.list, candidate.row});
            matches.append({l, i, candidate.list, candidate.row});
            shared[{l, candidate.list}].insert(textOf(candidate));
            done.insert(i);
        };
        // A row whose digits can be one number only takes it; a row taken may
        // leave another one number.
        for (bool moved = true; moved;) {
            moved = false;
            for (const int i : qAsConst(held)) {
                const QVector<Candidate> left = available(i);
                if (done.contains(i) || left.isEmpty() || numbers(left).size() != 1)
                    continue;
                take(i, left.first());
                moved = true;
            }
        }
        // Rows that can be the same numbers, as many as they are, take them in order.
        QVector<int> rest;
        for (const int i : qAsConst(held))
            if (!done.contains(i) && !available(i).isEmpty())
                rest << i;
        for (const int i : qAsConst(rest)) {
            if (done.contains(i))
                continue;
            const QVector<Candidate> left = available(i);
            QVector<int> alike;
            for (const int other : qAsConst(rest)) {
                if (done.contains(other))
                    continue;
                const QVector<Candidate> its = available(other);
                bool same = its.size() == left.size();
                for (int k = 0; same && k < its.size(); ++k)
                    same = its.at(k).list == left.at(k).list && its.at(k).row == left.at(k).row;
                if (same)
                    alike << other;
            }
            if (alike.size() == left.size()) {
                for (int k = 0; k < alike.size(); ++k)
                    take(alike.at(k), left.at(k));
                continue;
            }
            for (const int other : qAsConst(alike)) {
                QStringList named;
                for (int m = 0; m < lists.size(); ++m) {
                    QStringList ofList;
                    for (const Candidate &candidate : left)
                        if (candidate.list == m && !ofList.contains(textOf(candidate)))
                            ofList << textOf(candidate);
                    if (!ofList.isEmpty())
                        named << lists.at(m).held.list + QStringLiteral(" 的 ") + ofList.join(QStringLiteral("、"));
                }
                open->append({l, placeAt.at(l).value(other), IdentityText(rows.at(other)), named});
                done.insert(other);
            }
        }
    }
    QVector<QHash<int, QString>> numberOf(lists.size());   // held row → the text number it takes
    for (const Match &match : qAsConst(matches)) {
        const QString &text = IdentityText(lists.at(match.textList).rows->at(match.textRow));
        if (shared.value({match.list, match.textList}).size() > 1)
            numberOf[match.list].insert(match.row, text);
        else
            lone->append({match.list, placeAt.at(match.list).value(match.row),
                          IdentityText(lists.at(match.list).rows->at(match.row)), match.textList, text});
    }
    for (int l = 0; l < lists.size(); ++l) {
        QVector<InvoiceDetailRow> &rows = *lists.at(l).rows;
        QString from;   // the held digits of the last resolved row, its joined lines' too
        QString to;
        for (int i = 0; i < rows.size(); ++i) {
            QString &number = IdentityField(rows[i]);
            if (!heldAt.at(l).contains(i)) {
                if (!from.isEmpty() && number == from)
                    number = to;
                else
                    from.clear();
                continue;
            }
            from.clear();
            const auto resolved = numberOf.at(l).constFind(i);
            if (resolved == numberOf.at(l).cend())
                continue;
            from = number;
            to = resolved.value();
            number = to;
        }
        QVector<HeldNumberRow> &heldRows = lists[l].held.rows;
        heldRows.erase(std::remove_if(heldRows.begin(), heldRows.end(),
                                      [&](const HeldNumberRow &row) { return numberOf.at(l).contains(row.index); }),
                       heldRows.end());
    }
}

// The lone pairs said: both ends of the count.
QString LonePairsMessage(const QVector<LonePair> &lone, const QVector<HeldInvoiceList> &lists)
{
    if (lone.isEmpty())
        return QString();
    QStringList named;
    for (const LonePair &pair : lone)
        named << QStringLiteral("%1 %2（存下的数字 %3）与 %4 的 %5")
                     .arg(lists.at(pair.heldList).held.list, pair.place, pair.digits, lists.at(pair.textList).held.list,
                          pair.number);
    constexpr int kNamed = 10;
    const QString more = named.size() > kNamed ? QStringLiteral("等 %1 张").arg(named.size()) : QString();
    return QStringLiteral("所选发票资料的发票号码存为数值，有 %1 张发票存下的数字与另一份资料的发票号码前 15 位相同，开票日期、"
                          "购销方、商品和金额也相同，但两份资料没有其他相同的发票，无法确定是同一张发票导出了两次，还是号码相邻的"
                          "两张发票（如一笔销售分开开具）：%2%3。已按不同发票计；如为同一张发票，发票张数应少 %1 张。"
                          "请将号码列设为文本后重新导出核对。")
        .arg(QString::number(lone.size()), named.mid(0, kNamed).join(QStringLiteral("；")), more);
}

// The open rows said: which numbers each may be.
QString OpenRowsMessage(const QVector<OpenRow> &open, const QVector<HeldInvoiceList> &lists)
{
    if (open.isEmpty())
        return QString();
    QStringList named;
    for (const OpenRow &row : open)
        named << QStringLiteral("%1 %2（存下的数字 %3）可能是 %4 中的任一张")
                     .arg(lists.at(row.heldList).held.list, row.place, row.digits, row.numbers.join(QStringLiteral("、")));
    constexpr int kNamed = 10;
    const QString more = named.size() > kNamed ? QStringLiteral("等 %1 行").arg(named.size()) : QString();
    return QStringLiteral("所选发票资料的发票号码存为数值，有 %1 行存下的数字可能是另一份资料中几张开票日期、购销方、商品和金额都相同的"
                          "发票中的任一张，无法确定是哪一张：%2%3。已按不同发票计；如为其中一张，发票张数应少 %1 张。"
                          "请将号码列设为文本后重新导出核对。")
        .arg(QString::number(open.size()), named.mid(0, kNamed).join(QStringLiteral("；")), more);
}

// Between a row's list and its place in HeldRowPlaces: the list is named
// once before its rows.
constexpr QChar kListMark(0x1F);

// The rows' places, each list named once before its own rows: "a.xlsx
// 工作表“销项发票”第3行、第4行、b.xlsx 工作表“销项发票”第7行".
QString PlacesText(const QVector<int> &rows, const QStringList &places)
{
    QStringList lists;
    QHash<QString, QStringList> at;
    for (const int row : rows) {
        const QString place = places.value(row);
        const int mark = place.indexOf(kListMark);
        const QString list = mark < 0 ? QString() : place.left(mark);
        if (!at.contains(list))
            lists << list;
        at[list] << place.mid(mark + 1);
    }
    QStringList text;
    for (const QString &list : qAsConst(lists)) {
        const QString named = at.value(list).join(QStringLiteral("、"));
        text << (list.isEmpty() ? named : list + named);
    }
    return text.join(QStringLiteral("、"));
}

}   // namespace

bool HeldDigitsOf(const QString &held, const QString &full)
{
    Wide low = 0;
    Wide high = 0;
    Wide value = 0;
    return held.size() == full.size() && held != full && HeldRange(held, &low, &high) && DigitsValue(full, &value)
           && value >= low && value <= high;
}

QVector<UncertainInvoice> UncertainHeldInvoices(const QVector<InvoiceDetailRow> &rows, const QStringList &places)
{
    QStringList order;
    QHash<QString, QVector<int>> members;
    for (int i = 0; i < rows.size(); ++i) {
        if (places.value(i).isEmpty() || IsVoidedInvoice(rows.at(i)))
            continue;
        const QString key = InvoiceIdentityKey(rows.at(i));
        if (key.isEmpty())
            continue;
        if (!members.contains(key))
            order << key;
        members[key].append(i);
    }
    QVector<UncertainInvoice> uncertain;
    for (const QString &key : qAsConst(order))
        if (members.value(key).size() > 1)
            uncertain.append({key, members.value(key)});
    return uncertain;
}

QString UncertainInvoicesMessage(const QString &where, const QVector<InvoiceDetailRow> &rows,
                                 const QStringList &places, const QVector<UncertainInvoice> &uncertain)
{
    if (uncertain.isEmpty())
        return QString();
    constexpr int kNamed = 10;
    QStringList named;
    int most = ComputeInvoiceDirectionStats(rows, true).invoiceCount;
    const int counted = most;
    for (const UncertainInvoice &invoice : uncertain) {
        most += invoice.rows.size() - 1;
        if (named.size() == kNamed)
            continue;
        named << QStringLiteral("%1（%2）按 1 张计，最多可能为 %3 张")
                     .arg(invoice.key, PlacesText(invoice.rows, places), QString::number(invoice.rows.size()));
    }
    const QString more = uncertain.size() > kNamed ? QStringLiteral("等 %1 张").arg(uncertain.size()) : QString();
    return QStringLiteral("%1的发票号码存为数值，有 %2 张发票的多行存下的号码相同，开票日期和购销方等也相同，无法区分是"
                          "一张发票的多行还是多张发票：%3%4。发票张数按 %5 张计，最多可能为 %6 张，依张数的数字以此为准；"
                          "各行金额均已全额计入。请将号码列设为文本后重新导出核对。")
        .arg(where, QString::number(uncertain.size()), named.join(QStringLiteral("；")), more, QString::number(counted),
             QString::number(most));
}

QStringList HeldRowPlaces(const HeldInvoiceList &list, const QString &prefix)
{
    QStringList places;
    for (int i = 0; i < list.rows->size(); ++i)
        places << QString();
    for (const HeldNumberRow &row : list.held.rows)
        if (row.index >= 0 && row.index < places.size())
            places[row.index] = prefix.isEmpty() ? row.place : prefix + kListMark + row.place;
    return places;
}

void FinishHeldList(QVector<InvoiceDetailRow> *rows, const HeldInvoiceNumbers &numbers, QStringList *notes)
{
    QVector<HeldInvoiceList> lists {{rows, numbers}};
    *notes << SeparateHeldInvoices(lists);
    const QStringList places = HeldRowPlaces(lists.first());
    const QVector<UncertainInvoice> uncertain = UncertainHeldInvoices(*rows, places);
    const QString said = UncertainInvoicesMessage(numbers.list, *rows, places, uncertain);
    if (!said.isEmpty())
        *notes << said;
}

QStringList SeparateHeldInvoices(QVector<HeldInvoiceList> &lists)
{
    QVector<LonePair> lone;
    QVector<OpenRow> open;
    {
        QVector<QVector<bool>> filled;
        for (const HeldInvoiceList &list : lists)
            filled.append(FilledFields(list));
        TakeTextNumbers(lists, filled, &lone, &open);
    }
    QStringList said;
    for (const QString &message : {LonePairsMessage(lone, lists), OpenRowsMessage(open, lists)})
        if (!message.isEmpty())
            said << message;
    QSet<QString> held;
    Places places;
    for (int l = 0; l < lists.size(); ++l) {
        for (const HeldNumberRow &number : lists.at(l).held.rows) {
            const QString key = InvoiceIdentityKey(lists.at(l).rows->at(number.index));
            if (!key.isEmpty())
                held.insert(key);
            places.insert({l, number.index}, number.place);
        }
    }
    if (held.isEmpty())
        return said;
    // Every row under held digits, goods lines that took their invoice's
    // number among them, by the digits in the order first met.
    QStringList order;
    QHash<QString, QVector<Member>> groups;
    for (int l = 0; l < lists.size(); ++l) {
        const QVector<InvoiceDetailRow> &rows = *lists.at(l).rows;
        for (int i = 0; i < rows.size(); ++i) {
            const QString key = InvoiceIdentityKey(rows.at(i));
            if (!held.contains(key))
                continue;
            if (!groups.contains(key))
                order << key;
            groups[key].append({l, i});
        }
    }
    QVector<QVector<bool>> filled;
    for (const HeldInvoiceList &list : lists)
        filled.append(FilledFields(list));
    QVector<Apart> kept;
    QSet<int> listsNamed;
    for (const QString &key : order) {
        const QVector<Member> &members = groups.value(key);
        Apart apart;
        if (!TellApart(key, members, lists, filled, places, &apart))
            continue;
        for (int m = 0; m < members.size(); ++m) {
            InvoiceDetailRow &row = (*lists.at(members.at(m).list).rows)[members.at(m).index];
            IdentityField(row) += QStringLiteral("（") + apart.labels.at(apart.invoiceOf.at(m)) + QStringLiteral("）");
        }
        for (const auto &invoicePlaces : apart.places)
            for (const auto &place : invoicePlaces)
                listsNamed.insert(place.first);
        kept.append(apart);
    }
    if (kept.isEmpty())
        return said;
    const bool several = listsNamed.size() > 1;
    QStringList named;
    for (const Apart &apart : kept)
        named << ApartText(apart, lists, several);
    constexpr int kNamed = 10;
    const QString more = named.size() > kNamed ? QStringLiteral("等 %1 组").arg(named.size()) : QString();
    const QString where =
        several || listsNamed.isEmpty() ? QStringLiteral("所选发票资料") : lists.at(*listsNamed.cbegin()).held.list;
    said << QStringLiteral("%1的发票号码存为数值，有 %2 组号码存下的数字相同，但开票日期、购销方或金额不同，"
                           "已按不同发票分开计：%3%4。请将号码列设为文本后重新导出核对。")
                .arg(where, QString::number(named.size()), named.mid(0, kNamed).join(QStringLiteral("；")), more);
    return said;
}
