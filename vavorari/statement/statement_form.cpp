#include "vavorari/statement/statement_form.h"

#include "vavorari/statement/statement_line_name.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

// The table is a resource of this static library: its initialiser must be
// called, and from outside any namespace.
static void InitStatementFormsResource()
{
    Q_INIT_RESOURCE(statement_forms);
}

namespace {

StatementFormTerm Term(const QString &text)
{
    if (text.startsWith(QLatin1Char('-')))
        return {ReadStatementLineName(text.mid(1)).canon, -1};
    return {ReadStatementLineName(text).canon, 1};
}

QList<StatementFormTerm> Terms(const QJsonArray &array)
{
    QList<StatementFormTerm> terms;
    for (const QJsonValue &value : array)
        terms.append(Term(value.toString()));
    return terms;
}

StatementFormLine ReadLine(const QJsonObject &object)
{
    StatementFormLine line;
    line.printed = object.value(QStringLiteral("name")).toString();
    const StatementLineName name = ReadStatementLineName(line.printed);
    line.key = object.contains(QStringLiteral("key"))
                   ? ReadStatementLineName(object.value(QStringLiteral("key")).toString()).canon
                   : name.canon;
    line.names << name.canon;
    for (const QJsonValue &other : object.value(QStringLiteral("names")).toArray()) {
        const QString canon = ReadStatementLineName(other.toString()).canon;
        if (!line.names.contains(canon))
            line.names << canon;
    }
    const QString role = object.value(QStringLiteral("role")).toString();
    line.role = role == QLatin1String("part")      ? StatementFormLine::Role::Part
                : role == QLatin1String("heading") ? StatementFormLine::Role::Heading
                : role == QLatin1String("memo")    ? StatementFormLine::Role::Memo
                                                   : StatementFormLine::Role::Item;
    if (object.contains(QStringLiteral("partOf")))
        line.partOf = ReadStatementLineName(object.value(QStringLiteral("partOf")).toString()).canon;
    line.sign = name.prefix == StatementLineName::Prefix::Subtract ? -1 : 1;
    line.worded = name.prefix == StatementLineName::Prefix::Subtract || name.lossNegative || name.incomeNegative;
    const QJsonValue of = object.value(QStringLiteral("of"));
    line.section = of.toString() == QLatin1String("section");
    if (of.isArray())
        line.terms = Terms(of.toArray());
    for (const QJsonValue &parts : object.value(QStringLiteral("also")).toArray())
        line.also.append(Terms(parts.toArray()));
    if (object.contains(QStringLiteral("equals")))
        line.equals = ReadStatementLineName(object.value(QStringLiteral("equals")).toString()).canon;
    line.loss = object.value(QStringLiteral("loss")).toString();
    const QString either = object.value(QStringLiteral("either")).toString();
    line.either = either == QLatin1String("sign")        ? StatementFormLine::Either::Sign
                  : either == QLatin1String("magnitude") ? StatementFormLine::Either::Magnitude
                  : either == QLatin1String("role")      ? StatementFormLine::Either::Role
                                                         : StatementFormLine::Either::None;
    line.kind = object.value(QStringLiteral("kind")).toString();
    line.leftBlank = object.value(QStringLiteral("leftBlank")).toBool();
    return line;
}

QJsonObject ReadTable()
{
    InitStatementFormsResource();
    QFile file(QStringLiteral(":/vavorari/statement_forms.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

const QJsonObject &Table()
{
    static const QJsonObject table = ReadTable();
    return table;
}

QStringList Words(const QJsonValue &array)
{
    QStringList words;
    for (const QJsonValue &word : array.toArray())
        words << word.toString();
    return words;
}

QVector<StatementForm> ReadForms()
{
    QVector<StatementForm> forms;
    for (const QJsonValue &value : Table().value(QStringLiteral("forms")).toArray()) {
        const QJsonObject object = value.toObject();
        StatementForm form;
        form.name = object.value(QStringLiteral("name")).toString();
        form.statement = object.value(QStringLiteral("statement")).toString();
        form.scope = object.value(QStringLiteral("scope")).toString();
        form.lossPrinted = object.value(QStringLiteral("lossPrinted")).toString();
        form.lossLater = object.value(QStringLiteral("lossLater")).toString();
        for (const QJsonValue &line : object.value(QStringLiteral("lines")).toArray())
            form.lines.append(ReadLine(line.toObject()));
        for (int j = 0; j < form.lines.size(); ++j) {
            for (const QString &name : form.lines.at(j).names) {
                form.named[name].append(j);
                form.sortedNames.append({name, j});
            }
        }
        std::sort(form.sortedNames.begin(), form.sortedNames.end());
        forms.append(form);
    }
    return forms;
}

} // namespace

int StatementForm::Find(const QString &key) const
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).key == key)
            return i;
    }
    return -1;
}

QList<StatementFormTerm> StatementForm::TermsOf(int line) const
{
    const StatementFormLine &total = lines.at(line);
    if (!total.section)
        return total.terms;
    int first = line;
    while (first > 0) {
        const StatementFormLine &above = lines.at(first - 1);
        if (above.role == StatementFormLine::Role::Heading || above.section)
            break;
        --first;
    }
    QList<StatementFormTerm> items;
    for (int i = first; i < line; ++i) {
        const StatementFormLine &item = lines.at(i);
        if (item.role == StatementFormLine::Role::Item)
            items.append({item.key, item.sign});
    }
    return items;
}

const QVector<StatementForm> &StatementForms()
{
    static const QVector<StatementForm> forms = ReadForms();
    return forms;
}

int ProfitRoleOfName(const QString &canon, const StatementForm &form)
{
    static const QJsonObject roles = Table().value(QStringLiteral("lineRoles")).toObject();
    static const QStringList gain = Words(roles.value(QStringLiteral("gain")));
    static const QStringList cost = Words(roles.value(QStringLiteral("cost")));
    static const QStringList loss = Words(roles.value(QStringLiteral("loss")));
    const auto says = [&canon](const QStringList &words) {
        return std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return canon.contains(word); });
    };
    const bool gains = says(gain);
    const bool costs = says(cost) || (form.lossPrinted != QLatin1String("negative") && says(loss));
    return gains == costs ? 0 : gains ? 1 : -1;
}
