/*
 * Loads HTML pages in a headless Chromium over DevTools and judges them from the DOM they end up
 * with. The functions that return script elements are put into a page before it is loaded; each
 * script leaves its findings as an attribute on the root element. DumpRenderedDom waits until the
 * attributes its caller names are there, then returns the DOM as text, and the readers take the
 * findings back out of that text. The browser is shared between dumps, each of which gets a
 * browser context of its own. CheckFitAtWidths runs the whole path for one page at several widths.
 */
#include "tests/support/report_browser.h"
#include "workers/docweave/devtools_session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace {

// Read in pieces: the pipe session takes a few MiB a message, and a report
// with its chart libraries inlined comes near that.
constexpr int kDomPiece = 262144;

// A configured path counts only if it can be executed; otherwise the search of PATH goes on as if
// the variable were unset. Empty when nothing is found, which DumpRenderedDom reports as its
// error.
QString BrowserPath()
{
    const QString configured = qEnvironmentVariable("QRX_WORD_BROWSER_PATH");
    if (!configured.isEmpty() && QFileInfo(configured).isExecutable())
        return configured;
    for (const char *name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// At least 1 ms, even once the deadline has passed, so that a call never gets a timeout of 0. Only
// finite deadlines fit: one that never expires reports -1 and would come out as 1 ms too.
int Remaining(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(1, deadline.remainingTime()));
}

// The page's state as one object: whether it has loaded with every record,
// what it has so far (for the reason of a failed wait), and once ready the
// length of its DOM, kept on the page for the pieces that follow.
QString StateExpression(const QStringList &records)
{
    QJsonArray wanted;
    // A record is an attribute name, or name=value split at the first equals sign.
    // "data-chart-check" becomes ["data-chart-check",null] and is met once the attribute exists;
    // "data-report-charts-ready=true" becomes a pair whose value must match exactly.
    for (const QString &record : records) {
        const int equals = record.indexOf(QLatin1Char('='));
        wanted.append(equals < 0 ? QJsonArray{record, QJsonValue()}
                                 : QJsonArray{record.left(equals), record.mid(equals + 1)});
    }
    // The about: test comes first because the blank page the target starts on is itself complete,
    // and with no records to wait for it would pass as ready. Attributes with "error" in their
    // name go into the state text, so a failed wait also shows what the error markers caught. The
    // DOM is kept as a string at the moment of readiness, so the pieces read later belong to one
    // snapshot even if the page goes on changing.
    return QStringLiteral(
               "(function(wanted){var root=document.documentElement,missing=[];"
               "if(location.protocol==='about:'||!root)return{ready:false,state:'not yet navigated'};"
               "wanted.forEach(function(w){var v=root.getAttribute(w[0]);"
               "if(v===null||(w[1]!==null&&v!==w[1]))missing.push(w[0]+(v===null?' (not set)':' is \"'+v+'\"'));});"
               "var errors=root.getAttributeNames().filter(function(n){return /error/.test(n);})"
               ".map(function(n){return n+'=\"'+root.getAttribute(n)+'\"';});"
               "var state='document '+document.readyState+'; waiting for '+(missing.join(', ')||'nothing')"
               "+(errors.length?'; '+errors.join('; '):'');"
               "if(document.readyState!=='complete'||missing.length)return{ready:false,state:state};"
               "window.__dumpedDom=root.outerHTML;return{ready:true,length:window.__dumpedDom.length};})(")
        + QString::fromUtf8(QJsonDocument(wanted).toJson(QJsonDocument::Compact)) + QStringLiteral(")");
}

// The value of a Runtime.evaluate that returned by value; false when it threw.
bool Evaluate(DevToolsSession &browser, const QString &session, const QString &expression,
              const QDeadlineTimer &deadline, QJsonValue *value)
{
    // An expression that throws still gets a successful reply, with exceptionDetails in it, so
    // both are tested. On false, value is left as it was.
    QJsonObject result;
    if (!browser.Call(QStringLiteral("Runtime.evaluate"),
                      QJsonObject{{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}},
                      &result, session, Remaining(deadline))
        || result.contains(QLatin1String("exceptionDetails")))
        return false;
    *value = result.value(QLatin1String("result")).toObject().value(QLatin1String("value"));
    return true;
}

// Opens the page in a new context of the running browser and reads it once
// ready; the context is disposed of by the caller.
QString ReadSettledPage(DevToolsSession &browser, const QString &context, const QString &url,
                        const QStringList &records, const QDeadlineTimer &deadline, QString *error)
{
    // The order of the calls matters: the target opens blank and gets its viewport before it
    // navigates, so the page's first layout already has the final size. The first two calls go to
    // the browser with an empty session; those after the attach carry the page's session id.
    QJsonObject result;
    if (!browser.Call(QStringLiteral("Target.createTarget"),
                      QJsonObject{{QStringLiteral("url"), QStringLiteral("about:blank")},
                                  {QStringLiteral("browserContextId"), context}},
                      &result, QString(), Remaining(deadline))) {
        *error = QStringLiteral("chromium made no page");
        return QString();
    }
    const QString target = result.value(QLatin1String("targetId")).toString();
    if (!browser.Call(QStringLiteral("Target.attachToTarget"),
                      QJsonObject{{QStringLiteral("targetId"), target}, {QStringLiteral("flatten"), true}}, &result,
                      QString(), Remaining(deadline))) {
        *error = QStringLiteral("chromium did not attach to its page");
        return QString();
    }
    const QString session = result.value(QLatin1String("sessionId")).toString();
    // The viewport of a plain "chromium --headless --dump-dom" run, so that
    // pages lay out as they always did.
    if (!browser.Call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                      QJsonObject{{QStringLiteral("width"), 780},
                                  {QStringLiteral("height"), 437},
                                  {QStringLiteral("deviceScaleFactor"), 1},
                                  {QStringLiteral("mobile"), false}},
                      &result, session, Remaining(deadline))) {
        *error = QStringLiteral("chromium did not take the page's viewport");
        return QString();
    }
    // A navigation that fails is still answered, with errorText in the result, so the call's own
    // success is not enough.
    if (!browser.Call(QStringLiteral("Page.navigate"), QJsonObject{{QStringLiteral("url"), url}}, &result, session,
                      Remaining(deadline))
        || result.contains(QLatin1String("errorText"))) {
        *error = QStringLiteral("chromium cannot open %1: %2").arg(url, result.value(QLatin1String("errorText")).toString());
        return QString();
    }
    const QString state = StateExpression(records);
    // Taken after the setup calls, so the message below names the time the page itself had,
    // rounded up to whole seconds: 1500 ms reads as 2 s.
    const qint64 allowed = deadline.remainingTime();
    // Holds the latest state the page reported, which becomes the reason given when the deadline
    // passes.
    QString last = QStringLiteral("no answer from the page");
    int length = -1;
    // A length of -1 means not ready yet. The deadline is tested only after an evaluation, so the
    // page is asked at least once and a ready answer wins over a deadline that ran out meanwhile.
    while (length < 0) {
        QJsonValue value;
        // An evaluation meets no page while the navigation commits; the next
        // one does.
        if (Evaluate(browser, session, state, deadline, &value)) {
            const QJsonObject answer = value.toObject();
            if (answer.value(QLatin1String("ready")).toBool())
                length = answer.value(QLatin1String("length")).toInt();
            else
                last = answer.value(QLatin1String("state")).toString();
        }
        if (length >= 0)
            break;
        // A browser that has ended can't answer any more, so the wait stops here rather than
        // running on to the deadline.
        if (!browser.IsRunning()) {
            *error = QStringLiteral("chromium ended while %1 loaded").arg(url);
            return QString();
        }
        if (deadline.hasExpired()) {
            *error = QStringLiteral("%1 did not settle within %2 s: %3").arg(url).arg((allowed + 999) / 1000).arg(last);
            return QString();
        }
        QThread::msleep(25);
    }
    QString dom;
    dom.reserve(length);
    // The size read so far is the offset of the next piece, which works because JavaScript and
    // QString both count UTF-16 units. A DOM of 600000 characters comes as 262144, 262144 and
    // 75712. An empty piece counts as a failure, since it would leave the size unchanged and the
    // loop without an end.
    while (dom.size() < length) {
        QJsonValue piece;
        if (!Evaluate(browser, session,
                      QStringLiteral("window.__dumpedDom.substr(%1,%2)").arg(dom.size()).arg(kDomPiece), deadline,
                      &piece)
            || !piece.isString() || piece.toString().isEmpty()) {
            *error = QStringLiteral("the DOM of %1 broke off after %2 of %3 characters").arg(url).arg(dom.size()).arg(length);
            return QString();
        }
        dom += piece.toString();
    }
    return dom;
}

} // namespace

// Half of the test function's time limit, so that a page that doesn't settle is reported with its
// reason before the watchdog ends the test. A limit of 60000 gives 30000; one that is unset, not a
// number, zero or negative gives 150000.
int RenderedPageWaitMs()
{
    bool set = false;
    const int watchdog = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    return (set && watchdog > 0 ? watchdog : 300000) / 2;   // Qt Test's own default: 300 s
}

// One deadline covers the start of the browser, the load and the reading of the DOM; a negative
// waitMs takes RenderedPageWaitMs. An empty result means failure, with the reason in error.
QString DumpRenderedDom(const QString &htmlPath, const QStringList &records, QString *error, int waitMs)
{
    const QString path = BrowserPath();
    if (path.isEmpty()) {
        *error = QStringLiteral("chromium not found (tools/setup.sh installs it)");
        return QString();
    }
    const QDeadlineTimer deadline(waitMs < 0 ? RenderedPageWaitMs() : waitMs);
    DevToolsSession &browser = DevToolsSession::Shared();
    browser.TimingsForChange().command = Remaining(deadline);   // the start's own calls
    if (!browser.IsRunning()) {
        // The browser can be launched again later in the process, after a Reset, but the routine
        // that closes it at exit must be registered just once.
        static bool closedAtExit = false;
        if (!closedAtExit) {
            qAddPostRoutine(CloseDevToolsSession);
            closedAtExit = true;
        }
        bool timedOut = false;
        if (!browser.Launch(path, Remaining(deadline), &timedOut)) {
            *error = timedOut ? QStringLiteral("chromium did not answer in time") : QStringLiteral("chromium did not start");
            return QString();
        }
    }
    QJsonObject result;
    // A context of its own keeps cookies and storage of one dump from reaching the next. If the
    // running browser can't even make one, it is given up, so a later dump doesn't depend on it.
    if (!browser.Call(QStringLiteral("Target.createBrowserContext"), QJsonObject{{QStringLiteral("disposeOnDetach"), true}},
                      &result, QString(), Remaining(deadline))) {
        browser.Reset();
        *error = QStringLiteral("chromium made no browser context");
        return QString();
    }
    const QString context = result.value(QLatin1String("browserContextId")).toString();
    // The browser needs an absolute URL, and the encoding turns spaces and non-ASCII characters of
    // the path into percent escapes.
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteFilePath()).toEncoded());
    // Disposal gets at least 10 s whatever is left: with 200 ms to go it still has 10000. A dump
    // can therefore outlast its deadline by about that much.
    const QString dom = ReadSettledPage(browser, context, url, records, deadline, error);
    // A page that did not settle may still be busy: the browser goes with it.
    if (dom.isEmpty()
        || !browser.Call(QStringLiteral("Target.disposeBrowserContext"),
                         QJsonObject{{QStringLiteral("browserContextId"), context}}, &result, QString(),
                         qMax(Remaining(deadline), 10000)))
        browser.Reset();
    // A failed disposal costs only the browser; the DOM was read before it and is still returned.
    return dom;
}

// Belongs ahead of the scripts it watches, since the handler hears only what fails after it is
// set. A later error overwrites an earlier one, so the attribute holds the last. The source is cut
// to its final 60 characters, followed by the line number.
QString ScriptErrorMarker()
{
    return QStringLiteral(
        "<script>window.onerror=function(message,source,line){document.documentElement.setAttribute("
        "'data-script-error',String(message)+' @'+String(source).slice(-60)+':'+line);};</script>");
}

// For ECharts, finish jumps each element's animators to their end state. Clip paths, text contents
// and guide lines aren't among a group's children, so they are visited on their own, and flush
// then paints at once. Chart.js charts are stopped and updated without animation. Load listeners
// run in the order they were added, so this script goes before a check that should see the
// finished charts.
QString ChartsAtRestScript()
{
    // As the Word export does before it draws a chart: turning animation off
    // alone would leave one that runs where it stands.
    return QStringLiteral(
        "<script>window.addEventListener('load',function(){"
        "function finish(el){if(el.animators&&el.animators.length)el.stopAnimation(null,true);"
        "[el.getClipPath&&el.getClipPath(),el.getTextContent&&el.getTextContent(),"
        "el.getTextGuideLine&&el.getTextGuideLine()].forEach(function(part){if(part)finish(part);});"
        "if(el.isGroup)el.childrenRef().forEach(finish);}"
        "if(window.echarts)document.querySelectorAll('[_echarts_instance_]').forEach(function(el){"
        "var chart=echarts.getInstanceByDom(el);if(!chart)return;var zr=chart.getZr();"
        "zr.storage.getRoots().forEach(finish);zr.flush();});"
        "if(window.Chart&&Chart.instances)Object.keys(Chart.instances).forEach(function(key){"
        "var chart=Chart.instances[key];chart.stop();chart.update('none');});});</script>");
}

// Each container scores 1 for holding a canvas or svg and 1 for having an ECharts instance, so a
// drawn chart has 2, and 1 tells that just one half is there. The scores are keyed by element id:
// containers with the same id, or none, share one entry and lower the count that ChartsRendered
// compares.
QString ChartCheckScript()
{
    return QStringLiteral(
        "<script>window.addEventListener('load',function(){var result={};"
        "document.querySelectorAll('.chart-container').forEach(function(el){"
        "var drawn=!!el.querySelector('canvas,svg');"
        "var instance=(window.echarts&&echarts.getInstanceByDom(el))?1:0;"
        "result[el.id]=(drawn?1:0)+instance;});"
        "document.documentElement.setAttribute('data-chart-check',JSON.stringify(result));});</script>");
}

// The first record is set by ChartCheckScript; the second must come from the page itself, as no
// script built here sets it. Waiting for both keeps the dump from being taken before
// ChartsRendered can judge it.
QStringList ChartCheckRecords()
{
    return {QStringLiteral("data-chart-check"), QStringLiteral("data-report-charts-ready=true")};
}

// The tests run from cause to effect: a script error is reported first because it can also explain
// a missing check, a wrong count or an absent ready flag. On failure, why holds just the first
// finding.
bool ChartsRendered(const QString &dom, int expectedCharts, QString *why)
{
    const QRegularExpression scriptError(QStringLiteral("data-script-error=\"([^\"]*)\""));
    const QRegularExpressionMatch failed = scriptError.match(dom);
    if (failed.hasMatch()) {
        *why = QStringLiteral("script error: ") + failed.captured(1);
        return false;
    }
    const QRegularExpression check(QStringLiteral("data-chart-check=\"([^\"]*)\""));
    const QRegularExpressionMatch found = check.match(dom);
    if (!found.hasMatch()) {
        *why = QStringLiteral("the check script did not run");
        return false;
    }
    QString json = found.captured(1);
    // Quotes inside an attribute are serialised as entities, which is why the pattern can stop at
    // the first plain quote. {"a":2} arrives as {&quot;a&quot;:2} and must be turned back before
    // it is parsed.
    json.replace(QLatin1String("&quot;"), QLatin1String("\""));
    const QJsonObject result = QJsonDocument::fromJson(json.toUtf8()).object();
    if (result.size() != expectedCharts) {
        *why = QStringLiteral("%1 chart containers, expected %2: %3").arg(result.size()).arg(expectedCharts).arg(json);
        return false;
    }
    for (auto it = result.begin(); it != result.end(); ++it) {
        if (it.value().toInt() != 2) {
            *why = QStringLiteral("chart %1 not rendered: %2").arg(it.key(), json);
            return false;
        }
    }
    if (!dom.contains(QLatin1String("data-report-charts-ready=\"true\""))) {
        *why = QStringLiteral("the ready flag is missing");
        return false;
    }
    return true;
}

// Unlike ScriptErrorMarker it keeps the first error, as later ones often follow from it. The
// listener is a capturing one because the error event of a script, image or stylesheet that fails
// to load doesn't bubble up to the window. Such a failure is noted with its address, a script
// error with message, source and line. It must precede whatever it is to watch.
QString PageErrorMarker()
{
    return QStringLiteral(
        "<script>(function(){function note(text){var root=document.documentElement;"
        "if(!root.hasAttribute('data-page-error'))root.setAttribute('data-page-error',text);}"
        "window.addEventListener('error',function(event){var target=event.target;"
        "if(target&&target!==window&&(target.src||target.href)){note('load: '+(target.src||target.href));return;}"
        "note(String(event.message)+' @'+String(event.filename).slice(-60)+':'+event.lineno);},true);"
        "window.addEventListener('unhandledrejection',function(event){note('rejection: '+String(event.reason));});"
        "})();</script>");
}

// Every fourth byte from index 3 is a pixel's alpha. ECharts may stack several canvases, so their
// counts are added up per chart: layers of 500 and 300 give 800. Those canvases are remembered and
// left out of the second pass. There, -1 marks a canvas without a Chart.js chart, -2 one whose
// pixels can't be read, and 0 a blank one. An ECharts element without an id is keyed by its
// position, such as #0.
QString InkCheckScript()
{
    // Painted pixels: any pixel with some opacity.
    return QStringLiteral(
        "<script>window.addEventListener('load',function(){"
        "function ink(canvas){try{var c=canvas.getContext('2d');if(!c||!canvas.width||!canvas.height)return 0;"
        "var d=c.getImageData(0,0,canvas.width,canvas.height).data,n=0;"
        "for(var i=3;i<d.length;i+=4){if(d[i]>0)n++;}return n;}catch(e){return -2;}}"
        "var result={echarts:{},canvases:{}},owned=new Set();"
        "document.querySelectorAll('[_echarts_instance_]').forEach(function(el){var n=0;"
        "el.querySelectorAll('canvas').forEach(function(c){owned.add(c);n+=ink(c);});"
        "result.echarts[el.id||('#'+Object.keys(result.echarts).length)]=n;});"
        "var index=0;document.querySelectorAll('canvas').forEach(function(c){if(owned.has(c))return;"
        "var key=c.id||('canvas'+index);index++;"
        "var chart=window.Chart&&Chart.getChart?Chart.getChart(c):null;"
        "result.canvases[key]=chart?ink(c):-1;});"
        "document.documentElement.setAttribute('data-ink-check',JSON.stringify(result));});</script>");
}

namespace {

// The value of an attribute of the dumped DOM, its entities undone.
QString DumpedAttribute(const QString &dom, const QString &name)
{
    // The name goes into the pattern as it is, so it must hold no special characters. The equals
    // sign after it keeps data-fit-check from matching data-fit-checks. The first match in the
    // text counts, and a missing attribute gives the same empty string as an empty one.
    const QRegularExpression pattern(name + QStringLiteral("=\"([^\"]*)\""));
    QString value = pattern.match(dom).captured(1);
    value.replace(QLatin1String("&quot;"), QLatin1String("\""));
    value.replace(QLatin1String("&lt;"), QLatin1String("<"));
    value.replace(QLatin1String("&gt;"), QLatin1String(">"));
    value.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    // Ampersands come last: text that was "&lt;" in the page is dumped as "&amp;lt;", and undoing
    // the ampersand first would turn it into "<".
    value.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return value;
}

} // namespace

bool ReadPageInk(const QString &dom, PageInk *ink, QString *why)
{
    // Filled in before the ink check is looked for, so the caller has the page's error even when
    // this returns false.
    ink->pageError = DumpedAttribute(dom, QStringLiteral("data-page-error"));
    const QString json = DumpedAttribute(dom, QStringLiteral("data-ink-check"));
    if (json.isEmpty()) {
        *why = QStringLiteral("the ink check did not run");
        return false;
    }
    const QJsonObject result = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonObject echarts = result.value(QStringLiteral("echarts")).toObject();
    for (auto it = echarts.begin(); it != echarts.end(); ++it)
        ink->echarts.insert(it.key(), it.value().toInt());
    const QJsonObject canvases = result.value(QStringLiteral("canvases")).toObject();
    for (auto it = canvases.begin(); it != canvases.end(); ++it)
        ink->canvases.insert(it.key(), it.value().toInt());
    return true;
}

// Walks the text nodes and tests each visible one that holds an amount: 1,234 and 12.34% match,
// 2024 and 12.345 don't. An unfit entry reads "text | element | reason". The first reason found
// wins, in this order: wider than its box, cut or scrolled by an ancestor, beyond the viewport,
// broken over lines. Cards are gathered on the way and measured once each afterwards, which can
// add a "past" entry for the same text. The result goes to the root's attribute and, inside a
// frame, to the parent page as a message.
QString FitCheckScript()
{
    // An amount takes its currency sign and unit with it; half a pixel of
    // slack for sub-pixel layout. A card is a grid cell or a stat item that
    // holds an amount; what flows in it (not what is placed absolutely, nor
    // what a box inside it clips or scrolls) must keep within its border.
    // The layout asks for the fonts it uses; once they are in, it is final
    // (no frame is waited for: a frame out of view draws none).
    return QStringLiteral(
        "<script>window.addEventListener('load',function(){document.body.getBoundingClientRect();"
        "document.fonts.ready.then(function(){"
        "var amount=/[\\uFFE5\\u00A5]?(\\d{1,3}(,\\d{3})+(\\.\\d+)?|\\d+\\.\\d\\d(?!\\d))(\\u4E07\\u5143|\\u4E07|\\u5143|%)?/g;"
        "var result={viewport:document.documentElement.clientWidth,checked:[],unfit:[]};"
        "function where(el){var parts=[];for(var a=el;a&&a!==document.body&&parts.length<3;a=a.parentElement)"
        "parts.push(a.tagName.toLowerCase()+(a.classList.length?'.'+a.classList[0]:''));return parts.join('<');}"
        "function lines(range){var tops={};Array.prototype.forEach.call(range.getClientRects(),function(r){"
        "if(r.width>0)tops[Math.round(r.top)]=1;});return Object.keys(tops).length;}"
        "function overrun(card){var c=card.getBoundingClientRect(),found='';"
        "(function visit(parent){for(var child=parent.firstChild;child&&!found;child=child.nextSibling){var r,s=null;"
        "if(child.nodeType===3){if(!child.nodeValue.trim())continue;var g=document.createRange();"
        "g.selectNodeContents(child);r=g.getBoundingClientRect();}"
        "else if(child.nodeType===1){s=getComputedStyle(child);"
        "if(s.position==='absolute'||s.position==='fixed'||s.display==='none'||s.visibility==='hidden')continue;"
        "r=child.getBoundingClientRect();}else continue;"
        "if(r.width>0||r.height>0){var by=Math.max(r.right-c.right,c.left-r.left,r.bottom-c.bottom,c.top-r.top);"
        "if(by>0.5){found=(s?where(child):'text '+child.nodeValue.trim().slice(0,24)+' in '+where(parent))"
        "+' '+Math.round(by)+' px past '+where(card);return;}}"
        "if(s&&s.overflowX==='visible'&&s.overflowY==='visible')visit(child);}})(card);return found;}"
        "var cards=new Map();"
        "var walker=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT),node;"
        "while((node=walker.nextNode())){var value=node.nodeValue,text=value.trim();amount.lastIndex=0;"
        "if(!amount.test(value))continue;"
        "var el=node.parentElement;if(!el||el.closest('script,style,noscript'))continue;"
        "var range=document.createRange();range.selectNodeContents(node);var r=range.getBoundingClientRect();"
        "if(!(r.width>0&&r.height>0))continue;result.checked.push(text);var why='';"
        "if(getComputedStyle(el).display!=='inline'&&el.scrollWidth>el.clientWidth+0.5)"
        "why='wider: '+el.scrollWidth+' in '+el.clientWidth;"
        "for(var a=el;!why&&a&&a!==document.documentElement;a=a.parentElement){var s=getComputedStyle(a);"
        "if(s.overflowX==='visible'&&s.overflowY==='visible')continue;var b=a.getBoundingClientRect();"
        "var left=b.left+a.clientLeft,top=b.top+a.clientTop;"
        "if(r.left<left-0.5||r.right>left+a.clientWidth+0.5||r.top<top-0.5||r.bottom>top+a.clientHeight+0.5)"
        "why=(s.overflowX==='auto'||s.overflowX==='scroll'?'scrolls: ':'cut: ')+where(a)"
        "+' '+Math.round(r.width)+' in '+a.clientWidth;}"
        "if(!why&&(r.left<-0.5||r.right>result.viewport+0.5))why='beyond: '+Math.round(r.right)+' in '+result.viewport;"
        "amount.lastIndex=0;for(var m;!why&&(m=amount.exec(value));){var part=document.createRange();"
        "part.setStart(node,m.index);part.setEnd(node,m.index+m[0].length);"
        "if(lines(part)>1)why='broken: '+m[0]+' over '+lines(part)+' lines';}"
        "if(why)result.unfit.push(text+' | '+where(el)+' | '+why);"
        "for(var a=el;a&&a!==document.body;a=a.parentElement){var p=a.parentElement;"
        "if((a.classList.contains('stat-item')||(p&&/grid/.test(getComputedStyle(p).display)))&&!cards.has(a))"
        "cards.set(a,text);}}"
        "cards.forEach(function(text,card){var past=overrun(card);"
        "if(past)result.unfit.push(text+' | '+where(card)+' | past: '+past);});"
        "document.documentElement.setAttribute('data-fit-check',JSON.stringify(result));"
        "if(window.parent!==window)window.parent.postMessage({fitCheck:result},'*');"
        "});});</script>");
}

// A frame's width is the viewport of the page in it, so one load tests all widths. The results are
// filed by reported viewport, and the attribute appears only when every wanted width has one, in
// the order of widths rather than of arrival. For 390 and 780, a frame reporting 375 would leave
// the page unsettled. pageFile is a bare file name beside this page, as the encoding would escape
// a slash.
QString FramedWidthsPage(const QString &pageFile, const QList<int> &widths)
{
    QString frames;
    QStringList order;
    for (int width : widths) {
        // Scrolling is off so that no scroll bar takes width from the viewport.
        frames += QStringLiteral("<iframe src=\"%1\" width=\"%2\" height=\"900\" scrolling=\"no\" "
                                 "style=\"display:block;border:0\"></iframe>")
                      .arg(QString(QUrl::toPercentEncoding(pageFile))).arg(width);
        order << QString::number(width);
    }
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"UTF-8\"></head><body style=\"margin:0\">") + frames
           + QStringLiteral("<script>var checks={},order=[") + order.join(QLatin1Char(','))
           + QStringLiteral("];window.addEventListener('message',function(event){if(!event.data||!event.data.fitCheck)return;"
                            "var check=event.data.fitCheck;checks[check.viewport]=check;"
                            "if(order.every(function(w){return checks[w];}))document.documentElement.setAttribute("
                            "'data-fit-checks',JSON.stringify(order.map(function(w){return checks[w];})));});"
                            "</script></body></html>");
}

// A missing or unreadable attribute parses to no records, so with three frames the reason reads "0
// of 3 frames". checks is emptied only after the count has matched, and is left as it was on
// failure.
bool ReadFitChecks(const QString &dom, int frames, QList<FitCheck> *checks, QString *why)
{
    const QString json = DumpedAttribute(dom, QStringLiteral("data-fit-checks"));
    const QJsonArray records = QJsonDocument::fromJson(json.toUtf8()).array();
    if (records.size() != frames) {
        *why = QStringLiteral("%1 of %2 frames reported their fit check").arg(records.size()).arg(frames);
        return false;
    }
    checks->clear();
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        FitCheck check;
        check.viewport = record.value(QStringLiteral("viewport")).toInt();
        for (const QJsonValue &text : record.value(QStringLiteral("checked")).toArray())
            check.checked << text.toString();
        for (const QJsonValue &text : record.value(QStringLiteral("unfit")).toArray())
            check.unfit << text.toString();
        checks->append(check);
    }
    return true;
}

bool CheckFitAtWidths(const QString &folder, QString page, const QList<int> &widths, QList<FitCheck> *checks,
                      QString *why)
{
    const QDir dir(folder);
    // The script goes before the last closing body tag, since an earlier match could be text
    // inside one of the page's own scripts. The page must have that tag.
    page.insert(page.lastIndexOf(QStringLiteral("</body>")), FitCheckScript());
    QFile checked(dir.filePath(QStringLiteral("checked.html")));
    if (!checked.open(QIODevice::WriteOnly) || checked.write(page.toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + checked.fileName();
        return false;
    }
    // Closed before the browser starts reading, so that nothing is left in the write buffer.
    checked.close();
    QFile frames(dir.filePath(QStringLiteral("frames.html")));
    if (!frames.open(QIODevice::WriteOnly)
        || frames.write(FramedWidthsPage(QStringLiteral("checked.html"), widths).toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + frames.fileName();
        return false;
    }
    frames.close();
    QString error;
    // The one record is set once all frames have reported, so a single frame that stays silent
    // shows up here as a page that didn't settle.
    const QString dom = DumpRenderedDom(frames.fileName(), {QStringLiteral("data-fit-checks")}, &error);
    if (dom.isEmpty()) {
        *why = error;
        return false;
    }
    if (!ReadFitChecks(dom, widths.size(), checks, why))
        return false;
    // The records come in the order of widths and their number has just been matched, so index i
    // means the same frame in both lists.
    for (int i = 0; i < widths.size(); ++i) {
        if (checks->at(i).viewport != widths.at(i)) {
            *why = QStringLiteral("the frame of %1 px has a viewport of %2 px").arg(widths.at(i)).arg(checks->at(i).viewport);
            return false;
        }
    }
    return true;
}

// Sorts the unfit entries into those that fail a test, which are returned, and those that are only
// logged. Amounts that can be scrolled to are logged in either case; broken ones only if
// proseMayWrap is set and the amount is part of a longer text.
QStringList CutOffAmounts(const FitCheck &check, bool proseMayWrap)
{
    QStringList cut;
    const QString where = QStringLiteral(" at %1 px").arg(check.viewport);
    // Captures the whole text and the amount that broke. "Total 1,234.56 | p | broken: 1,234.56
    // over 2 lines" gives two different strings, so it is prose; with "1,234.56" alone as the text
    // both are equal, and the entry counts as cut off even where prose may wrap.
    static const QRegularExpression broken(QStringLiteral("^(.*) \\| [^|]* \\| broken: (.*) over \\d+ lines$"));
    for (const QString &entry : check.unfit) {
        const QRegularExpressionMatch wrapped = broken.match(entry);
        if (entry.contains(QStringLiteral(" | scrolls: "))
            || (proseMayWrap && wrapped.hasMatch() && wrapped.captured(1) != wrapped.captured(2)))
            qInfo("%s%s", qPrintable(entry), qPrintable(where));
        else
            cut << entry + where;
    }
    return cut;
}
