#include "reportcenter/integrated/report_build_helpers.h"

#include "invoices/import/invoice_detail_row.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace {

constexpr qint64 kChunk = 1048576;

// "readable" or the reason, with the content digest of a readable file.
QString HashContent(const QString &path, QByteArray *digest)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("missing");
    if (!info.isFile())
        return QStringLiteral("not-file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    QCryptographicHash content(QCryptographicHash::Sha256);
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return QStringLiteral("read-failed");
            break;
        }
        content.addData(chunk);
    }
    *digest = content.result();
    return QStringLiteral("readable");
}

}   // namespace

QString ComputeSourceFingerprint(const QStringList &paths, QMap<QString, QString> *unreadable)
{
    QCryptographicHash outer(QCryptographicHash::Sha256);
    const char zero = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        outer.addData(info.absoluteFilePath().toUtf8());
        outer.addData(&zero, 1);
        outer.addData(info.canonicalFilePath().toUtf8());
        outer.addData(&zero, 1);
        QByteArray digest;
        const QString state = HashContent(path, &digest);
        if (state == QLatin1String("readable")) {
            outer.addData("readable", 8);
            outer.addData(&zero, 1);
            outer.addData(digest);
        } else {
            outer.addData(state.toUtf8());
            outer.addData(QByteArray::number(info.size()));
            outer.addData(QByteArray::number(info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0));
            if (unreadable)
                unreadable->insert(path, QStringLiteral("所选资料在生成开始时不存在或无法读取，请重新选择。"));
        }
        outer.addData(&zero, 1);
    }
    return QString::fromLatin1(outer.result().toHex());
}

QString FirstUnreadableSource(const QStringList &paths, const QMap<QString, QString> &unreadable)
{
    for (const QString &path : paths)
        if (unreadable.contains(path))
            return unreadable.value(path);
    return QString();
}

QString CompanyNameOrEmpty(const QString &company)
{
    static const QStringList placeholders{QStringLiteral("未知企业"), QStringLiteral("企业名称未识别"),
                                          QStringLiteral("未识别企业"), QStringLiteral("未知有限公司"),
                                          QStringLiteral("***"), QStringLiteral("****公司")};
    const QString trimmed = company.trimmed();
    return placeholders.contains(trimmed) ? QString() : trimmed;
}

QString NormalizeCompanyName(const QString &company)
{
    // Unicode white space too: names are often padded with the ideographic space.
    static const QRegularExpression removed(QStringLiteral("[\\s()（）]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return QString(company).remove(removed).toLower();
}

QString InvoicePeriodText(const InvoiceDataSet &invoices)
{
    QStringList dates;
    bool unrecognised = false;
    for (const QVector<InvoiceDetailRow> *rows : {&invoices.purchaseRows, &invoices.salesRows}) {
        for (const InvoiceDetailRow &row : *rows) {
            // A voided invoice never took effect: its day is no part of the period.
            if (IsVoidedInvoice(row))
                continue;
            const QDate date = InvoiceIssueDay(row.issueDate);
            if (date.isValid())
                dates << date.toString(QStringLiteral("yyyy-MM-dd"));
            else
                unrecognised = true;
        }
    }
    if (dates.isEmpty())
        return QStringLiteral("未识别开票期间");
    dates.sort();
    QString period = dates.first() + QStringLiteral(" 至 ") + dates.last();
    if (unrecognised)
        period += QStringLiteral("（部分开票日期未识别）");
    return period;
}

bool PeriodsCompatible(const QString &statementPeriod, const QString &invoicePeriod)
{
    if (statementPeriod.startsWith(QStringLiteral("多个期间")))
        return false;
    // One month (2024年3月份, 2024-03), not the months a year to date spans (2024年1-11月).
    static const QRegularExpression month(QStringLiteral("(20[0-9]{2})[年/-]([0-9]{1,2})(?![0-9]|[-~至到])"));
    const QRegularExpressionMatch match = month.match(statementPeriod);
    if (!match.hasMatch())
        return false;
    const QString prefix = match.captured(1) + QLatin1Char('-') + match.captured(2).rightJustified(2, QLatin1Char('0'));
    const int separator = invoicePeriod.indexOf(QStringLiteral(" 至 "));
    return invoicePeriod.startsWith(prefix) && separator >= 0 && invoicePeriod.mid(separator + 3).startsWith(prefix)
           && !invoicePeriod.contains(QStringLiteral("未识别"));
}

int IndustryIndex(const QString &industry)
{
    static const QStringList ids{QStringLiteral("consumer-retail"), QStringLiteral("manufacturing"),
                                 QStringLiteral("real-estate"),     QStringLiteral("construction"),
                                 QStringLiteral("software-internet"), QStringLiteral("life-services"),
                                 QStringLiteral("modern-services"), QStringLiteral("medical"),
                                 QStringLiteral("finance"),         QStringLiteral("other")};
    const int index = ids.indexOf(industry);
    return index >= 0 ? index : 9;
}

QString ReadUtf8File(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList WithUserFileNames(QStringList notes, const QMap<QString, QString> &names)
{
    // Longer names first: one read name may end another.
    QStringList read;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (!it.key().isEmpty() && !it.value().isEmpty() && it.key() != it.value())
            read << it.key();
    if (read.isEmpty())
        return notes;
    std::sort(read.begin(), read.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList escaped;
    for (const QString &name : qAsConst(read))
        escaped << QRegularExpression::escape(name);
    // A name stands alone where no letter, digit, '_', '.' or '-' of another
    // name touches it (a full stop ending a sentence may follow it); the
    // user's names are put in as they are.
    const QRegularExpression alone(QStringLiteral("(?<![A-Za-z0-9_.\\-])(?:%1)(?![A-Za-z0-9_]|[.\\-][A-Za-z0-9_])")
                                       .arg(escaped.join(QLatin1Char('|'))));
    for (QString &note : notes) {
        QString named;
        int from = 0;
        for (auto it = alone.globalMatch(note); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            named += note.midRef(from, match.capturedStart() - from) + names.value(match.captured());
            from = match.capturedEnd();
        }
        note = named + note.midRef(from);
    }
    return notes;
}
