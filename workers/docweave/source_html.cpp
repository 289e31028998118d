/*
 * Builds the page that the browser renders: the report's HTML with a content policy at the start
 * of its head and the capture scripts before the end of its body. AssembleSourceHtml first scans
 * the iframes and collects replacements as index ranges in the original text, then writes the file
 * in one pass, copying what lies between the ranges. Assets taken out of the frames go into one
 * loader script, and the frames refer to them by number. The scan finishes before the file is
 * opened, so a refused report writes nothing.
 */
#include "workers/docweave/source_html.h"

#include "workers/docweave/frame_assets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace {

// Counted in UTF-16 units, not bytes; a full piece can become up to three times as many bytes of
// UTF-8.
constexpr int kPiece = 65536;

// Installed in each chapter frame before its own scripts: ECharts instances
// and Chart.js charts start with animation off, so a frame's charts are drawn
// finished in their first frame and no animation frames compete with the
// other chapters while they load. The capture only reads finished charts.
const char kQuietCharts[] =
    "=function(w){const quiet=(c)=>{const set=c.setOption;c.setOption=function(o){const a=Array.from(arguments);"
    "if(o&&typeof o==='object'&&!Array.isArray(o))a[0]=Object.assign({},o,{animation:false});"
    "return set.apply(this,a);};return c;};"
    "let lib;Object.defineProperty(w,'echarts',{configurable:true,enumerable:true,get:()=>lib,set:(v)=>{lib=v;"
    "if(!v||typeof v!=='object')return;let init=v.init;Object.defineProperty(v,'init',{configurable:true,"
    "enumerable:true,get:()=>init,set:(f)=>{init=typeof f==='function'?function(){return quiet(f.apply(this,"
    "arguments));}:f;}});if(typeof init==='function')v.init=init;}});"
    "let chart;Object.defineProperty(w,'Chart',{configurable:true,enumerable:true,get:()=>chart,set:(v)=>{chart=v;"
    "try{v.defaults.animation=false;}catch(e){}}});};";

// A policy given in a meta element governs only what follows it, so it is written directly after
// "<head>", ahead of the loader and the report's own scripts. Blob URLs are allowed for scripts
// and styles because the loader hands out assets that way.
const char kPolicy[] =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src blob: data: "
    "'unsafe-inline' 'unsafe-eval'; style-src blob: data: 'unsafe-inline'; img-src data:; font-src data:; "
    "frame-src 'self' data:; connect-src 'none'\">";

bool IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('_');
}

// Indexes into the whole report, with valueTo on the closing quote. For <iframe srcdoc="ab"> at
// index 0, nameStart is 8, valueFrom 16, valueTo 18 and tagEnd 19.
struct FrameTag
{
    int tagEnd = -1;        // index of its ">"
    int nameStart = -1;     // of "srcdoc"
    int valueFrom = -1;
    int valueTo = -1;
};

// Reads the attributes after "<iframe" strictly; false for anything that
// could load outside content or that is not a plain attribute list.
bool ReadFrameTag(const QString &html, int position, FrameTag *tag)
{
    const int n = html.size();
    bool srcdoc = false;
    for (;;) {
        while (position < n && html.at(position).isSpace())
            ++position;
        if (position >= n)
            return false;
        if (html.at(position) == QLatin1Char('>')) {
            tag->tagEnd = position;
            // A frame without srcdoc fails here, even if nothing else in its tag is wrong.
            return srcdoc;
        }
        const int nameStart = position;
        while (position < n && IsNameCharacter(html.at(position)))
            ++position;
        const int nameLength = position - nameStart;
        // A character that cannot start a name gives length 0, so the slash of a self-closing tag
        // is refused.
        if (nameLength < 1 || nameLength > 128)
            return false;
        const QString name = html.mid(nameStart, nameLength).toLower();
        while (position < n && html.at(position).isSpace())
            ++position;
        // Attributes without a value, such as allowfullscreen, are refused too.
        if (position >= n || html.at(position) != QLatin1Char('='))
            return false;
        ++position;
        while (position < n && html.at(position).isSpace())
            ++position;
        if (position >= n || (html.at(position) != QLatin1Char('"') && html.at(position) != QLatin1Char('\'')))
            return false;
        const QChar quote = html.at(position);
        const int valueFrom = position + 1;
        const int valueTo = html.indexOf(quote, valueFrom);
        if (valueTo < 0)
            return false;
        // Refused even next to a srcdoc. The comparison takes the whole name, so data-src passes.
        if (name == QLatin1String("src"))
            return false;
        if (name == QLatin1String("srcdoc")) {
            // HTML parsers keep the first of two equal attributes; refusing the pair leaves no
            // doubt which value counts.
            if (srcdoc)
                return false;
            srcdoc = true;
            tag->nameStart = nameStart;
            tag->valueFrom = valueFrom;
            tag->valueTo = valueTo;
        }
        position = valueTo + 1;
    }
}

// The letters of name at `at`, in either case.
bool TagNameAt(const QString &html, int at, QLatin1String name)
{
    // Near the end of the text midRef returns fewer characters, so the comparison fails instead of
    // reading past the end.
    return html.midRef(at, name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

// A character of "\w" as a regular expression without Unicode properties reads it.
bool IsWordCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// The start of the next "<iframe" that ends at a word boundary, any case,
// as the regular expression "<iframe\b" would find it; -1 when none. The
// reports are megabytes: only the "<" are looked at closely.
int FindFrameOpen(const QString &html, int from)
{
    for (int at = html.indexOf(QLatin1Char('<'), from); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        // "<iframe" is 7 characters, so at + 7 is the one after the name: "<iframe>" matches,
        // "<iframes>" does not.
        if (TagNameAt(html, at + 1, QLatin1String("iframe"))
            && (at + 7 >= html.size() || !IsWordCharacter(html.at(at + 7))))
            return at;
    }
    return -1;
}

// The end of the next "</iframe" + white space + ">", any case, as
// "</iframe\s*>" would find it; -1 when none.
int FindFrameClose(const QString &html, int from)
{
    for (int at = html.indexOf(QLatin1Char('<'), from); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        if (at + 1 >= html.size() || html.at(at + 1) != QLatin1Char('/')
            || !TagNameAt(html, at + 2, QLatin1String("iframe")))
            continue;
        // "</iframe" is 8 characters. Only the ASCII white space listed below may stand before the
        // ">"; after anything else the search goes on with the next "<".
        int end = at + 8;
        while (end < html.size()) {
            const ushort c = html.at(end).unicode();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r')
                break;
            ++end;
        }
        if (end < html.size() && html.at(end) == QLatin1Char('>'))
            return end + 1;
    }
    return -1;
}

} // namespace

// Converts the range [from, to) piece by piece, so a report of megabytes needs no second full copy
// in UTF-8. An empty range writes nothing and succeeds, which is how a replacement with empty text
// removes a frame.
bool WriteUtf8Chunked(QIODevice *device, const QString &text, int from, int to)
{
    while (from < to) {
        int length = qMin(kPiece, to - from);
        // A surrogate pair cut in two would turn into two replacement characters. If unit 65536 of
        // a piece is a high surrogate, the piece ends one unit earlier and the pair opens the next
        // one; length > 1 keeps the loop moving.
        if (from + length < to && length > 1 && text.at(from + length - 1).isHighSurrogate())
            --length;
        const QByteArray bytes = text.midRef(from, length).toUtf8();
        if (device->write(bytes) != bytes.size())
            return false;
        from += length;
    }
    return true;
}

bool AssembleSourceHtml(const QString &html, const PageScripts &scripts, bool appendixMode,
                        const QString &scratchDirectory, QString *error)
{
    const int head = html.indexOf(QLatin1String("<head>"));
    // The last "</body>" is taken because frame contents inside srcdoc values can hold earlier
    // ones.
    const int bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
    // head + 5 is the ">" of "<head>". A missing "</body>" gives -1 and fails the same comparison.
    if (head < 0 || head + 5 >= bodyEnd) {
        *error = QStringLiteral("Word输入不是有效的综合报告。");
        return false;
    }
    int appendixStart = -1;
    int appendixEnd = -1;
    if (appendixMode) {
        // The lookahead finds the key anywhere in the tag, whatever attributes come before it.
        static const QRegularExpression section(
            QStringLiteral("<section\\b(?=[^>]*\\bdata-report-key=['\"]appendix['\"])[^>]*>"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = section.match(html);
        if (match.hasMatch()) {
            appendixStart = match.capturedEnd();
            // The range runs from behind the opening tag to the first "</section" after it.
            appendixEnd = html.indexOf(QLatin1String("</section"), appendixStart, Qt::CaseInsensitive);
        }
        if (appendixStart < 0 || appendixEnd < 0) {
            *error = QStringLiteral("Word附件章节缺失，未使用HTML转写替代。");
            return false;
        }
    }

    FrameAssetTable table;
    // The 32 random hex digits keep the markers from matching text that the report already
    // contains.
    table.prefix = QStringLiteral("vlkasset") + QUuid::createUuid().toString(QUuid::Id128);
    QVector<Replacement> replacements;
    int position = 0;
    for (;;) {
        const int frameStart = FindFrameOpen(html, position);
        if (frameStart < 0)
            break;
        FrameTag tag;
        if (!ReadFrameTag(html, frameStart + 7, &tag)) {
            *error = QStringLiteral("Word输入包含外部框架资源，未启动转换。");
            return false;
        }
        // The search starts behind the opening tag, so a "</iframe>" inside the srcdoc value is
        // not taken for the end.
        const int frameEnd = FindFrameClose(html, tag.tagEnd + 1);
        if (frameEnd < 0) {
            *error = QStringLiteral("Word章节框架不完整。");
            return false;
        }
        if (appendixMode && frameStart >= appendixStart && tag.tagEnd < appendixEnd) {
            // A frame that begins in the appendix but closes beyond it would take the section's
            // end tag with it when removed.
            if (frameEnd > appendixEnd) {
                *error = QStringLiteral("Word附件章节无效。");
                return false;
            }
            // Appendix frames are dropped whole, since MergeAppendix later fills that section with
            // the native tables.
            replacements.append({frameStart, frameEnd, QString()});
        } else {
            ExtractFrameAssets(&table, html, tag.nameStart, tag.valueFrom, tag.valueTo, frameEnd, &replacements);
        }
        position = frameEnd;
    }

    QFile source(QDir(scratchDirectory).filePath(QStringLiteral("source.html")));
    auto writeFailed = [&] {
        *error = QStringLiteral("无法写入Word临时内容。");
        return false;
    };
    if (!source.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return writeFailed();
    // head + 6 is the first index after "<head>"; sizeof counts the closing zero byte, which must
    // not reach the file.
    if (!WriteUtf8Chunked(&source, html, 0, head + 6) || source.write(kPolicy) != qint64(sizeof(kPolicy) - 1))
        return writeFailed();
    if (!table.assets.isEmpty()) {
        // Opens a script that turns each asset into a blob URL in the array u, through
        // Uint8Array.fromBase64 where the browser has it and through atob otherwise. The function
        // stays open until the last loader part below.
        QString loader = QStringLiteral(
            "<script>(function(){const u=[];const add=(mime,s)=>{if(Uint8Array.fromBase64){u.push(URL.createObjectURL("
            "new Blob([Uint8Array.fromBase64(s)],{type:mime})));return;}const v=atob(s),a=new Uint8Array(v.length);"
            "for(let i=0;i<v.length;i++)a[i]=v.charCodeAt(i);u.push(URL.createObjectURL(new Blob([a],{type:mime})));};");
        if (!WriteUtf8Chunked(&source, loader, 0, loader.size()))
            return writeFailed();
        // An asset's place in this order is its index in u, so the table must not be reordered
        // after the scan. The content goes between single quotes unescaped and therefore has to be
        // base64.
        for (const FrameAsset &asset : qAsConst(table.assets)) {
            // Written in pieces: the payload is megabytes, no copy of it is made.
            const QString lead = QStringLiteral("add('") + asset.mime + QStringLiteral("','");
            const QString tail = QStringLiteral("');");
            if (!WriteUtf8Chunked(&source, lead, 0, lead.size())
                || !WriteUtf8Chunked(&source, asset.content, 0, asset.content.size())
                || !WriteUtf8Chunked(&source, tail, 0, tail.size()))
                return writeFailed();
        }
        // Defines two window functions: the prefix with "q" quiets a frame's charts, and the bare
        // prefix loads a frame. Loading moves data-vlk-frame into srcdoc, turns each prefix +
        // "12;" into u[12], and puts a call of the quiet function first in the frame's head. The
        // slash in the inner closing tag is escaped because the HTML parser would otherwise end
        // the outer script there.
        loader = QStringLiteral("window.") + table.prefix + QStringLiteral("q") + QLatin1String(kQuietCharts)
            + QStringLiteral("window.") + table.prefix
            + QStringLiteral("=function(f){const t=f.getAttribute('data-vlk-frame');f.removeAttribute('data-vlk-frame');"
                             "f.srcdoc=t.replace(/")
            + table.prefix + QStringLiteral("([0-9]+);/g,(_,i)=>u[Number(i)]).replace('<head>','<head><script>parent.")
            + table.prefix + QStringLiteral("q(window)<\\/script>');};})();</script>");
        if (!WriteUtf8Chunked(&source, loader, 0, loader.size()))
            return writeFailed();
    }
    int at = head + 6;
    for (const Replacement &replacement : qAsConst(replacements)) {
        // The ranges must come in ascending order without overlap and end before "</body>";
        // otherwise the pass would repeat text or run over the place for the scripts.
        if (replacement.start < at || replacement.end > bodyEnd)
            return writeFailed();
        if (!WriteUtf8Chunked(&source, html, at, replacement.start)
            || !WriteUtf8Chunked(&source, replacement.text, 0, replacement.text.size()))
            return writeFailed();
        at = replacement.end;
    }
    // Placed before "</body>", the scripts run after the report's markup has been parsed, with the
    // visuals ahead of the capture script.
    const QString scriptTags = QStringLiteral("<script>") + scripts.visuals + QStringLiteral("</script><script>")
        + scripts.word + QStringLiteral("</script>");
    // QFile buffers its writes, so a full disk may show only at flush; checking it here keeps the
    // browser from being started on a truncated page.
    if (!WriteUtf8Chunked(&source, html, at, bodyEnd) || !WriteUtf8Chunked(&source, scriptTags, 0, scriptTags.size())
        || !WriteUtf8Chunked(&source, html, bodyEnd, html.size()) || !source.flush())
        return writeFailed();
    return true;
}
