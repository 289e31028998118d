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

// A pattern of the table with each {key} replaced by that key's words as
// alternatives, or by its own pattern; empty when a key does not read.
QString Expanded(const QJsonObject &table, const QString &pattern)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    QString expanded;
    int from = 0;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QJsonValue value = table.value(match.captured(1));
        QString part;
        if (value.isString()) {
            part = value.toString();
        } else {
            QStringList words;
            for (const QJsonValue &word : value.toArray())
                if (!word.toString().isEmpty())
                    words << QRegularExpression::escape(word.toString());
            part = words.join(QLatin1Char('|'));
        }
        if (part.isEmpty())
            return QString();
        expanded += pattern.mid(from, match.capturedStart() - from) + QStringLiteral("(?:%1)").arg(part);
        from = match.capturedEnd();
    }
    return expanded + pattern.mid(from);
}

struct Labels {
    QRegularExpression bareSum;
    QRegularExpression sum;
    QRegularExpression signature;
    QRegularExpression signingDate;
    QRegularExpression signedBy;
    QRegularExpression count;
    QRegularExpression summaryTitle;
    QString signerWords;
};

Labels Build()
{
    const QJsonObject table = QJsonDocument::fromJson(TableBytes()).object();
    const QJsonObject patterns = table.value(QStringLiteral("patterns")).toObject();
    bool read = true;
    const auto compiled = [&](const char *name) {
        const QString pattern = Expanded(table, patterns.value(QLatin1String(name)).toString());
        QRegularExpression expression(pattern);
        read = read && !pattern.isEmpty() && expression.isValid();
        // A rule that does not read matches nothing, rather than every cell.
        return pattern.isEmpty() || !expression.isValid() ? QRegularExpression(QStringLiteral("(?!)")) : expression;
    };
    Labels labels;
    labels.bareSum = compiled("bareSum");
    labels.sum = compiled("sum");
    labels.signature = compiled("signature");
    labels.signingDate = compiled("signingDate");
    labels.signedBy = compiled("signedBy");
    labels.count = compiled("count");
    labels.summaryTitle = compiled("summaryTitle");
    labels.signerWords = Expanded(table, patterns.value(QStringLiteral("signerWords")).toString());
    read = read && !labels.signerWords.isEmpty() && QRegularExpression(labels.signerWords).isValid();
    if (!read)
        labels.signerWords = QStringLiteral("(?!)");
    // The table is built in: a table that does not read is a broken build.
    Q_ASSERT(read);
    if (!read)
        qCritical("total_row_labels.json does not read: no row is taken for a sum or a signature");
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

bool IsSigningDate(const QString &text)
{
    return TheLabels().signingDate.match(Compact(text)).hasMatch();
}

bool IsCountLabel(const QString &text)
{
    return TheLabels().count.match(Compact(text)).hasMatch();
}

bool IsSummaryTitle(const QString &text)
{
    return TheLabels().summaryTitle.match(Compact(text)).hasMatch();
}

bool IsTotalOrSignatureLabel(const QString &text)
{
    const QString compact = Compact(text);
    return TheLabels().sum.match(compact).hasMatch() || TheLabels().signature.match(compact).hasMatch()
        || TheLabels().signingDate.match(compact).hasMatch();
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

bool BeginsWithSigner(const QString &text)
{
    return TheLabels().signedBy.match(Compact(text)).hasMatch();
}

QString SignerWordsPattern()
{
    return TheLabels().signerWords;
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
