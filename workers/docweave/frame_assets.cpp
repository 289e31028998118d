/*
 * Moves large base64 scripts and stylesheets out of escaped frame markup into a shared table and
 * leaves short numbered references behind. ExtractFrameAssets does not change html; it records
 * replacements by position. Equal payloads share one table entry, and stylesheets with a pinned
 * digest are first cut down by ReduceFontFaces. Table entries point back into html, so all calls
 * that share a table must pass the same text.
 */
#include "workers/docweave/frame_assets.h"

#include <QCryptographicHash>
#include <QSet>

namespace {

// Both limits count base64 characters, not decoded bytes.
constexpr int kMinimumPayload = 1024;
constexpr int kMaximumPayload = 12582912;

// SHA-256 of the two font stylesheets the report's chapter pages carry,
// Font Awesome 4.7.0 (font-awesome.min.css) and 6.4.0 (all.min.css), with
// every url() inlined as a data URL the way the report embeds them. Any
// other stylesheet is used unchanged.
const QSet<QByteArray> &PinnedStylesheets()
{
    static const QSet<QByteArray> digests = {
        QByteArrayLiteral("93009ad111e967f373985fcfc4b14bbb4ed235a580404147fb3ed0d74d0ddf2e"),
        QByteArrayLiteral("17891a35887b620256c21d2f54b3247ad982f2b3b60932c906821de206f3ecb2"),
    };
    return digests;
}

// Compares with the text at the asset's first position in html and not with asset.content, which
// may be a reduced stylesheet. Length and type are tested first, so long texts are rarely compared
// in vain.
int FindAsset(const FrameAssetTable &table, const QString &html, const QString &mime, int start, int length)
{
    for (int i = 0; i < table.assets.size(); ++i) {
        const FrameAsset &asset = table.assets[i];
        if (asset.length == length && asset.mime == mime
            && html.midRef(asset.firstPosition, length) == html.midRef(start, length))
            return i;
    }
    return -1;
}

// The value of a character of the standard base64 alphabet, -1 elsewhere.
int Base64Value(ushort c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

// True when decoding the text and encoding the bytes again gives the same
// text: whole quads of the standard alphabet, at most two "=" at the end,
// and no bits set that the padding drops. Checked without decoding, since
// only a stylesheet needs its bytes.
bool IsCanonicalBase64(const QStringRef &payload)
{
    const int n = payload.size();
    if (n % 4 != 0)
        return false;
    const QChar *text = payload.unicode();
    int padding = 0;
    if (n >= 1 && text[n - 1] == QLatin1Char('='))
        padding = n >= 2 && text[n - 2] == QLatin1Char('=') ? 2 : 1;
    const int data = n - padding;
    for (int i = 0; i < data; ++i) {
        if (Base64Value(text[i].unicode()) < 0)
            return false;
    }
    if (padding == 0)
        return true;
    if (data < 2)
        return false;
    const int last = Base64Value(text[data - 1].unicode());
    // With two "=" the last character carries four unused bits, with one "=" two. "QQ==" passes,
    // as Q is 16 and its low four bits are zero; "QR==" fails, as R is 17.
    return padding == 2 ? (last & 0x0F) == 0 : (last & 0x03) == 0;
}

} // namespace

// Keeps only the woff2 source of each font rule. With letters for data URLs,
// "src:url(E);src:url(A) format("woff2"),url(B) format("woff");" becomes "src:url(A)
// format("woff2");". A single rule of another shape returns the whole input unchanged, so the
// result is never half reduced.
QByteArray ReduceFontFaces(const QByteArray &css)
{
    QByteArray out;
    int copied = 0;
    int position = 0;
    for (;;) {
        const int rule = css.indexOf("@font-face{", position);
        if (rule < 0)
            break;
        const int close = css.indexOf('}', rule);
        const int src = css.indexOf("src:url(", rule);
        if (close < 0 || src < 0 || src >= close)
            return css;
        int fmt = css.indexOf("format(\"woff2\")", src);
        // A match behind the closing brace belongs to a later rule, so the other quote style is
        // tried before giving up.
        if (fmt < 0 || fmt >= close)
            fmt = css.indexOf("format('woff2')", src);
        if (fmt < 0 || fmt >= close)
            return css;
        // The nearest url( before the format is the one it describes.
        const int url = css.lastIndexOf("url(", fmt);
        if (url < src || !css.mid(url, 80).contains(";base64,d09GMg"))
            return css;
        // Both spellings of the format are 15 characters long, so this is the position right after
        // its bracket. The loop then steps over the alternatives that follow.
        int p = fmt + 15;
        while (p < close && css.mid(p, 5) == ",url(") {
            const int format = css.indexOf("format(", p);
            const int end = format < 0 ? -1 : css.indexOf(')', format);
            if (format < 0 || format >= close || end < 0 || end + 1 > close)
                return css;
            p = end + 1;
        }
        // The source list must end here; anything else means the rule was not understood.
        if (p != close && css.at(p) != ';')
            return css;
        out += css.mid(copied, src + 4 - copied);   // up to and including "src:"
        out += css.mid(url, fmt + 15 - url);
        // Copying resumes right after the sources and not after the rule, so declarations that
        // follow them, such as a font weight, are kept.
        copied = p;
        position = close + 1;
    }
    out += css.mid(copied);
    return out;
}

// Looks between from and to for src and href attributes that hold base64 data URLs. One that does
// not qualify is skipped and stays as it is.
void ExtractFrameAssets(FrameAssetTable *table, const QString &html, int nameStart, int from, int to, int frameEnd,
                        QVector<Replacement> *replacements)
{
    static const QString needle = QStringLiteral("=&quot;data:");
    static const QString quote = QStringLiteral("&quot;");
    QVector<Replacement> own;
    int position = from;
    for (;;) {
        const int hit = html.indexOf(needle, position);
        if (hit < 0 || hit >= to)
            break;
        // The equals sign and the escaped quote take 7 characters, so data is the start of
        // "data:". Searching on from there also lets each skipped hit move forward.
        const int data = hit + 7;
        position = data;
        QString mime;
        if (hit >= 3 && html.midRef(hit - 3, 3) == QLatin1String("src"))
            mime = QStringLiteral("application/javascript");
        else if (hit >= 4 && html.midRef(hit - 4, 4) == QLatin1String("href"))
            mime = QStringLiteral("text/css");
        else
            continue;
        const QString lead = QStringLiteral("data:") + mime + QStringLiteral(";base64,");
        if (html.midRef(data, lead.size()) != lead)
            continue;
        const int payload = data + lead.size();
        const int end = html.indexOf(quote, payload);
        const int length = end - payload;
        if (end < 0 || end >= to || length < kMinimumPayload || length > kMaximumPayload)
            continue;
        int number = FindAsset(*table, html, mime, payload, length);
        if (number < 0) {
            if (!IsCanonicalBase64(html.midRef(payload, length)))
                continue;   // the data URL stays in place
            // Position and length describe the original payload even if content is reduced below,
            // because FindAsset compares with the original.
            FrameAsset asset{mime, html.mid(payload, length), payload, length};
            if (mime == QLatin1String("text/css")) {
                const QByteArray decoded = QByteArray::fromBase64(asset.content.toLatin1());
                const QByteArray digest = QCryptographicHash::hash(decoded, QCryptographicHash::Sha256).toHex();
                if (PinnedStylesheets().contains(digest))
                    asset.content = QString::fromLatin1(ReduceFontFaces(decoded).toBase64());
            }
            number = table->assets.size();
            table->assets.append(asset);
        }
        // Replaces the whole data URL but not its quotes; asset 3 becomes the prefix followed by
        // "3;".
        own.append({data, end, table->prefix + QString::number(number) + QLatin1Char(';')});
        position = end;
    }
    // A frame that gave up no asset keeps its attribute name and gets no script.
    if (own.isEmpty())
        return;
    replacements->append({nameStart, nameStart + 6, QStringLiteral("data-vlk-frame")});
    *replacements += own;
    // Equal start and end make this a pure insertion. The script hands the element just before it
    // to the window function named by the prefix, so it has to stand directly behind the frame.
    replacements->append({frameEnd, frameEnd,
                          QStringLiteral("<script>window.") + table->prefix
                              + QStringLiteral("(document.currentScript.previousElementSibling)</script>")});
}
