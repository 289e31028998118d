#include "smarttax/calculators/calculator_markup.h"

#include <QCoreApplication>
#include <QFile>

// The card pictures live in this static library; registering them here keeps
// the linker from dropping them.
static void RegisterCalculatorCards()
{
    Q_INIT_RESOURCE(calculator_cards);
}

namespace smarttax {

namespace {

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString StrongSpan(const QString &line, int end)
{
    const QString colour = line.mid(7, end - 7);
    return QStringLiteral("<strong style='color:") + Escaped(colour) + QStringLiteral("'>")
           + Escaped(line.mid(end + 1)) + QStringLiteral("</strong>");
}

QString PictureFolder()
{
    const QByteArray configured = qgetenv("QRX_INTERMEDIARY_ASSET_PATH");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/intermediary-assets");
}

quint32 BigEndian(const QByteArray &bytes, int at)
{
    const auto byte = [&bytes](int i) { return quint32(quint8(bytes.at(i))); };
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
}

// The CRC-32 every PNG chunk carries over its type and data.
quint32 ChunkCrc(const char *data, int size)
{
    quint32 crc = 0xffffffffu;
    for (int i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return crc ^ 0xffffffffu;
}

// A picture counts as PNG when every chunk from IHDR to IEND is whole with its
// checksum and the image data inflates; a cut or damaged file is refused
// rather than shown as a broken picture.
bool IsPng(const QByteArray &bytes)
{
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (!bytes.startsWith(QByteArray(kSignature, 8)))
        return false;
    QByteArray data;
    for (int at = 8; at + 12 <= bytes.size();) {
        const quint32 length = BigEndian(bytes, at);
        if (length > quint32(bytes.size() - at - 12))
            return false;
        const int size = int(length);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (ChunkCrc(bytes.constData() + at + 4, size + 4) != BigEndian(bytes, at + 8 + size))
            return false;
        if (at == 8 && (type != "IHDR" || size != 13))
            return false;
        if (type == "IDAT")
            data += bytes.mid(at + 8, size);
        if (type == "IEND") {
            if (data.isEmpty())
                return false;
            // qUncompress wants the expected size in front; it grows past a low guess.
            const quint32 guess = quint32(data.size()) * 4;
            const char head[4] = {char(guess >> 24), char(guess >> 16), char(guess >> 8), char(guess)};
            return !qUncompress(QByteArray(head, 4) + data).isEmpty();
        }
        at += 12 + size;
    }
    return false;
}

void RowCells(QString &html, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + Escaped(cell).replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                    + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
}

const char kTableHead[] = "<table width='1000' border='1' cellspacing='0' cellpadding='6'><tr>";

} // namespace

QString RenderCalculatorMarkup(const QStringList &lines, QString *error)
{
    QString html = QString::fromUtf8(
        "<!doctype html><html lang='zh-CN'><head><meta charset='utf-8'><title>居间费结果报告</title><style>"
        "body{font-family:'Microsoft YaHei';font-size:14px;color:#163A5F;background:white;}p{line-height:150%;}"
        "h1{font-size:22px;}h2{font-size:18px;}img{max-width:100%;}</style></head><body><p>");
    for (const QString &line : lines) {
        const int end = line.indexOf(QLatin1Char('>'));
        const QString text = Escaped(line.mid(end + 1));
        if (line.startsWith(QLatin1String("<pbegin>"))) {
            html += QStringLiteral("</p><p>") + text;
        } else if (line.startsWith(QLatin1String("<p>"))) {
            html += text;
        } else if (line.startsWith(QLatin1String("<title>"))) {
            html += QStringLiteral("</p><h1>") + text + QStringLiteral("</h1><p>");
        } else if (line.startsWith(QLatin1String("<title#"))) {
            html += QStringLiteral("</p><h2>") + text + QStringLiteral("</h2><p>");
        } else if (line.startsWith(QLatin1String("<strong#"))) {
            html += StrongSpan(line, end);
        } else if (line.startsWith(QLatin1String("<img>"))) {
            QString name = line.mid(5);
            name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            QFile file(PictureFolder() + QLatin1Char('/') + name);
            if (!file.open(QIODevice::ReadOnly)) {
                if (error)
                    *error = QString::fromUtf8("详细报告插图缺失：") + name;
                return QString();
            }
            const QByteArray bytes = file.readAll();
            if (!IsPng(bytes)) {
                if (error)
                    *error = QString::fromUtf8("详细报告插图无法读取：") + name;
                return QString();
            }
            html += QStringLiteral("</p><p><img src='data:image/png;base64,") + QString::fromLatin1(bytes.toBase64())
                    + QStringLiteral("'></p><p>");
        } else {
            if (error)
                *error = QString::fromUtf8("详细报告存在无法识别的内容标记。");
            return QString();
        }
    }
    return html + QStringLiteral("</p></body></html>");
}

QString RenderBusinessEntityExplanation(const QStringList &lines)
{
    static const bool registered = (RegisterCalculatorCards(), true);
    Q_UNUSED(registered);
    QString html = QStringLiteral("<div style='background-color:white;color:#17212B;line-height:1.8'><p>");
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("<pbegin>"))) {
            html += QStringLiteral("</p><p>") + Escaped(line.mid(8));
        } else if (line.startsWith(QLatin1String("<p>"))) {
            html += Escaped(line.mid(3));
        } else if (line.startsWith(QLatin1String("<strong#"))) {
            html += StrongSpan(line, line.indexOf(QLatin1Char('>')));
        } else if (line.startsWith(QLatin1String("<img>"))) {
            QFile file(QStringLiteral(":/smart-tax/") + line.mid(5));
            if (file.open(QIODevice::ReadOnly))
                html += QStringLiteral("</p><p><img width='600' src='data:image/png;base64,")
                        + QString::fromLatin1(file.readAll().toBase64()) + QStringLiteral("'></p><p>");
        } else {
            html += Escaped(line);
        }
    }
    return html + QStringLiteral("</p></div>");
}

QString RenderCalculatorTable(const QStringList &header, const QList<QStringList> &rows)
{
    QString html = QLatin1String(kTableHead);
    for (const QString &cell : header)
        html += QStringLiteral("<th>") + Escaped(cell) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    RowCells(html, rows);
    return html + QStringLiteral("</table>");
}

QString RenderShareholderTable(const QStringList &header, const QList<QStringList> &rows)
{
    QString html = QString::fromUtf8("<h3>逐股东减资结果（元）</h3>") + QLatin1String(kTableHead);
    for (const QString &cell : header)
        html += QStringLiteral("<th>") + cell + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    RowCells(html, rows);
    return html + QStringLiteral("</table>");
}

QString RenderProcurementTable(const QStringList &columns, const QStringList &rowNames,
                               const QList<QStringList> &rows, int best)
{
    QString html = QString::fromUtf8("<h3>采购方案对照（元）</h3>") + QLatin1String(kTableHead)
                   + QString::fromUtf8("<th>项目</th>");
    for (const QString &column : columns)
        html += QStringLiteral("<th>") + column + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int i = 0; i < rowNames.size(); ++i) {
        html += QStringLiteral("<tr><th>") + rowNames.at(i) + QStringLiteral("</th>");
        const QStringList row = rows.value(i);
        for (int cell = 2; cell <= 8; ++cell) {
            html += QStringLiteral("<td align='right'");
            if (cell == best)
                html += QStringLiteral(" style='background-color:#DDF2E6'");
            html += QStringLiteral(">") + Escaped(row.value(cell)) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace smarttax
