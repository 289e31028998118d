#include "common/total_row_label.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtGlobal>

// Outside any namespace, as the resource's initialiser is declared.
static void InitTotalRowLabels()
{
    Q_INIT_RESOURCE(total_row_labels);
}

namespace {

const char kTable[] = ":/common/total_row_labels.json";

QByteArray TableBytes()
{
    InitTotalRowLabels();
    QFile file(QString::fromLatin1(kTable));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Alternatives(const QJsonValue &words)
{
    QStringList escaped;
    for (const QJsonValue &word : words.toArray())
        escaped << QRegularExpression::escape(word.toString());
    return escaped.join(QLatin1Char('|'));
}

struct Labels {
    QRegularExpression bareSum;
    QRegularExpression sum;
    QRegularExpression signature;
};

Labels Build()
{
    const QJsonObject table = QJsonDocument::fromJson(TableBytes()).object();
    const QString words = Alternatives(table.value(QStringLiteral("sumWords")));
    const QString scopes = Alternatives(table.value(QStringLiteral("scopes")));
    const QString periods = table.value(QStringLiteral("periods")).toString();
    const QString signatures = Alternatives(table.value(QStringLiteral("signatures")));
    // The table is built in: a table that does not read is a broken build.
    Q_ASSERT(!words.isEmpty() && !scopes.isEmpty() && !periods.isEmpty() && !signatures.isEmpty());
    if (words.isEmpty() || signatures.isEmpty())
        qCritical("total_row_labels.json does not read: no row is taken for a sum or a signature");
    // An empty alternative never matches a whole cell: (?!) stands in for it.
    const auto group = [](const QString &alternatives) {
        return alternatives.isEmpty() ? QStringLiteral("(?!)") : QStringLiteral("(?:%1)").arg(alternatives);
    };
    Labels labels;
    labels.bareSum = QRegularExpression(QStringLiteral("^%1?%2[:：]?$").arg(group(scopes), group(words)));
    labels.sum = QRegularExpression(
        QStringLiteral("^(?:%1|%2)?%3[:：]?$").arg(group(scopes), group(periods), group(words)));
    labels.signature = QRegularExpression(QStringLiteral("^%1(?:$|[:：])").arg(group(signatures)));
    return labels;
}

const Labels &TheLabels()
{
    static const Labels labels = Build();
    return labels;
}

QString Compact(const QString &text)
{
    const QString narrow = text.normalized(QString::NormalizationForm_KC);
    QString compact;
    compact.reserve(narrow.size());
    for (const QChar c : narrow) {
        if (!c.isSpace())
            compact.append(c);
    }
    return compact;
}

}   // namespace

bool IsBareSumLabel(const QString &text)
{
    return TheLabels().bareSum.match(Compact(text)).hasMatch();
}

bool IsSumLabel(const QString &text)
{
    return TheLabels().sum.match(Compact(text)).hasMatch();
}

bool IsSignatureLabel(const QString &text)
{
    return TheLabels().signature.match(Compact(text)).hasMatch();
}

bool IsTotalOrSignatureLabel(const QString &text)
{
    const QString compact = Compact(text);
    return TheLabels().sum.match(compact).hasMatch() || TheLabels().signature.match(compact).hasMatch();
}

bool IsTotalOrSignatureRow(const QStringList &cells, int nameColumn)
{
    const QString name = nameColumn >= 0 ? cells.value(nameColumn).trimmed() : QString();
    if (!name.isEmpty())
        return IsTotalOrSignatureLabel(name);
    for (const QString &cell : cells) {
        if (!cell.trimmed().isEmpty())
            return IsTotalOrSignatureLabel(cell);
    }
    return false;
}

QString TotalRowLabelsFileName()
{
    return QStringLiteral("total_row_labels.json");
}

bool WriteTotalRowLabels(const QString &folder)
{
    const QByteArray bytes = TableBytes();
    QSaveFile file(QDir(folder).filePath(TotalRowLabelsFileName()));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
