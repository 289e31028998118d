#include "tests/support/report_browser.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace {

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

} // namespace

QString DumpRenderedDom(const QString &htmlPath, QString *error)
{
    const QString browser = BrowserPath();
    if (browser.isEmpty()) {
        *error = QStringLiteral("chromium not found (tools/setup.sh installs it)");
        return QString();
    }
    QTemporaryDir profile;
    if (!profile.isValid()) {
        *error = QStringLiteral("no temporary profile folder");
        return QString();
    }
    QStringList arguments = {QStringLiteral("--headless"),
                             QStringLiteral("--disable-gpu"),
                             QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"),
                             QStringLiteral("--disable-sync"),
                             QStringLiteral("--user-data-dir=") + profile.path(),
                             QStringLiteral("--virtual-time-budget=15000"),
                             QStringLiteral("--dump-dom")};
    if (geteuid() == 0)
        arguments.append(QStringLiteral("--no-sandbox"));
    arguments.append(QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteFilePath()).toString());
    QProcess process;
    process.setProgram(browser);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("chromium did not start: ") + process.errorString();
        return QString();
    }
    process.closeWriteChannel();
    if (!WaitForOutsideProgram(process)) {
        process.kill();
        process.waitForFinished(5000);
        *error = QStringLiteral("chromium did not finish in time");
        return QString();
    }
    const QString dom = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || dom.isEmpty()) {
        *error = QStringLiteral("chromium failed (%1): %2")
                     .arg(process.exitCode())
                     .arg(QString::fromUtf8(process.readAllStandardError().right(2000)));
        return QString();
    }
    return dom;
}

QString ScriptErrorMarker()
{
    return QStringLiteral(
        "<script>window.onerror=function(message,source,line){document.documentElement.setAttribute("
        "'data-script-error',String(message)+' @'+String(source).slice(-60)+':'+line);};</script>");
}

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

QString InkCheckScript()
{
    // Painted pixels: any pixel with some opacity. Charts animate in, so the
    // count is taken once the page has settled in the browser's virtual time.
    return QStringLiteral(
        "<script>window.addEventListener('load',function(){setTimeout(function(){"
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
        "document.documentElement.setAttribute('data-ink-check',JSON.stringify(result));},3000);});</script>");
}

namespace {

// The value of an attribute of the dumped DOM, its entities undone.
QString DumpedAttribute(const QString &dom, const QString &name)
{
    const QRegularExpression pattern(name + QStringLiteral("=\"([^\"]*)\""));
    QString value = pattern.match(dom).captured(1);
    value.replace(QLatin1String("&quot;"), QLatin1String("\""));
    value.replace(QLatin1String("&lt;"), QLatin1String("<"));
    value.replace(QLatin1String("&gt;"), QLatin1String(">"));
    value.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    value.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return value;
}

} // namespace

bool ReadPageInk(const QString &dom, PageInk *ink, QString *why)
{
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

QString FitCheckScript()
{
    // An amount takes its currency sign and unit with it; half a pixel of
    // slack for sub-pixel layout. A card is a grid cell or a stat item that
    // holds an amount; what flows in it (not what is placed absolutely, nor
    // what a box inside it clips or scrolls) must keep within its border.
    return QStringLiteral(
        "<script>window.addEventListener('load',function(){setTimeout(function(){"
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
        "},2000);});</script>");
}

QString FramedWidthsPage(const QString &pageFile, const QList<int> &widths)
{
    QString frames;
    QStringList order;
    for (int width : widths) {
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
    page.insert(page.lastIndexOf(QStringLiteral("</body>")), FitCheckScript());
    QFile checked(dir.filePath(QStringLiteral("checked.html")));
    if (!checked.open(QIODevice::WriteOnly) || checked.write(page.toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + checked.fileName();
        return false;
    }
    checked.close();
    QFile frames(dir.filePath(QStringLiteral("frames.html")));
    if (!frames.open(QIODevice::WriteOnly)
        || frames.write(FramedWidthsPage(QStringLiteral("checked.html"), widths).toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + frames.fileName();
        return false;
    }
    frames.close();
    QString error;
    const QString dom = DumpRenderedDom(frames.fileName(), &error);
    if (dom.isEmpty()) {
        *why = error;
        return false;
    }
    if (!ReadFitChecks(dom, widths.size(), checks, why))
        return false;
    for (int i = 0; i < widths.size(); ++i) {
        if (checks->at(i).viewport != widths.at(i)) {
            *why = QStringLiteral("the frame of %1 px has a viewport of %2 px").arg(widths.at(i)).arg(checks->at(i).viewport);
            return false;
        }
    }
    return true;
}

QStringList CutOffAmounts(const FitCheck &check, bool proseMayWrap)
{
    QStringList cut;
    const QString where = QStringLiteral(" at %1 px").arg(check.viewport);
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
