#!/usr/bin/env python3
"""Writes a report document shaped as the integrated report, for the Word export tests.

make_report.py HISTORICAL_DIR OUT_HTML [--appendix] [--variant NAME]

Chapters are whole documents in iframe srcdoc attributes (quotes escaped as
&quot;), their chart libraries embedded as data URLs from the bundled front-end
libraries, as the report centre composes them. A small outline script stands in
for the report's own: it numbers the chapter headings, publishes
window.integratedReportOutline and sets the readiness flag.

Variants break one thing so a test can see the capture refuse it:
  plain (default), external-image, nested-table, unknown-canvas, stray-text,
  ten-chapters, never-ready, src-frame, health-extra-canvas (a health chapter
  whose score ring shares its box with a canvas no chart drew).
The variant outside-labels is whole: the bar chart's tallest bar reaches the
top edge, so its value label is drawn above the chart area.
The variant health is whole: it adds a health chapter with a score ring and
one score bar, both composed pictures.
The variant settled is the plain report made ready only three seconds after
its frames, when the charts' opening animations have long ended.
The variant motion-probe is whole: its tax chapter says whether any element
of its charts was still animating right after they were set up.
The variant storage-probe is whole: its financial chapter shows what a page
of an earlier job could have left in local and session storage or the
window name, then leaves its own marks there.
"""
import base64
import html
import json
import os
import sys

OUTLINE = r"""
(function(){
  const chinese = (n) => { const d='零一二三四五六七八九'; if (n < 10) return d[n];
    if (n < 100) { const t = Math.floor(n / 10), u = n % 10; return (t === 1 ? '' : d[t]) + '十' + (u ? d[u] : ''); }
    return String(n); };
  const outline = [];
  const frames = Array.from(document.querySelectorAll('section.chapter iframe'));
  let prepared = 0;
  function prepare(frame) {
    if (frame.dataset.outlineReady === 'true') return;
    const doc = frame.contentDocument;
    // A chapter still being parsed would be numbered without its later headings; its load event comes.
    if (!doc || doc.readyState !== 'complete' || !doc.body || !doc.body.children.length) return;
    const key = frame.closest('section').dataset.reportKey;
    const headings = [];
    const counters = [0, 0, 0, 0, 0, 0, 0, 0];
    let index = 0;
    for (const h of Array.from(doc.querySelectorAll('h2,h3,h4'))) {
      if (h.closest('table,header,nav')) continue;
      const level = Number(h.tagName[1]);
      counters[level]++;
      for (let k = level + 1; k < 8; k++) counters[k] = 0;
      const number = level === 2 ? '（' + chinese(counters[2]) + '）' : level === 3 ? counters[3] + '. ' : '（' + counters[4] + '）';
      const anchor = 'outline-' + key + '-' + index;
      const a = doc.createElement('span'); a.id = anchor; a.tabIndex = -1; h.insertBefore(a, h.firstChild);
      const n = doc.createElement('span'); n.className = 'report-heading-number'; n.textContent = number;
      h.insertBefore(n, h.firstChild);
      h.dataset.reportLevel = String(level);
      headings.push({index, anchor, level, number, title: h.innerText});
      index++;
    }
    outline.push({key, headings});
    frame.dataset.outlineReady = 'true';
    frame.style.height = Math.max(120, doc.documentElement.scrollHeight) + 'px';
    prepared++;
    window.integratedReportOutline = outline;
    if (prepared === frames.length) document.documentElement.dataset.integratedReportReady = 'true';
  }
  document.documentElement.dataset.integratedReportReady = frames.length ? 'loading' : 'true';
  for (const f of frames) {
    f.addEventListener('load', () => setTimeout(() => prepare(f), 50));
    if (f.contentDocument && f.contentDocument.readyState === 'complete') setTimeout(() => prepare(f), 50);
  }
})();
"""

STYLE = ("body{font-family:'Microsoft YaHei',sans-serif;margin:0;background:#f3f5f7;color:#17212b}"
         "header.cover{max-width:794px;min-height:300px}.report-actions{position:sticky;top:0}"
         "iframe{display:block;width:100%;border:0;min-height:120px}.notice{white-space:pre-wrap}")


def data_uri(path, mime):
    with open(path, 'rb') as f:
        return 'data:%s;base64,%s' % (mime, base64.b64encode(f.read()).decode('ascii'))


def chapter_document(body, scripts=''):
    return ('<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><style>'
            'body{margin:16px;font-size:15px}table{border-collapse:collapse}td,th{border:1px solid #c7d9ee}'
            '.chart{width:600px;height:320px}</style>%s</head><body>%s</body></html>' % (scripts, body))


def financial(echarts):
    body = ('<div class="header"><span class="report-title">财务状况分析报告</span><span>报告期：2025年</span></div>'
            '<h2>资产结构</h2><p>本期资产总额为<b>1,234.56万元</b>，较上期增长<span style="color:#c81e1e">12.5%</span>。</p>'
            '<div class="data-card"><strong>58.2%</strong><p>资产负债率</p><small>行业均值 55.0%</small></div>'
            '<div id="assetBar" class="chart" aria-label="资产构成柱状图"></div>'
            '<h3>负债明细</h3>'
            '<table><thead><tr><th rowspan="2">项目</th><th colspan="2">金额（万元）</th></tr>'
            '<tr><th>期初</th><th>期末</th></tr></thead>'
            '<tbody><tr><td>短期借款</td><td>120.00</td><td>150.00</td></tr>'
            '<tr><td>应付账款</td><td colspan="2">合计 300.00</td></tr></tbody></table>'
            '<p>财务状况分析报告 © 2025</p>')
    script = ('<script>const c=echarts.init(document.getElementById("assetBar"));c.setOption({'
              'xAxis:{type:"category",data:["货币资金","应收账款","存货","固定资产"]},yAxis:{type:"value"},'
              'series:[{type:"bar",data:[320,210,180,520],label:{show:true,position:"top"}}]});</script>')
    return chapter_document(body + script, '<script src="%s"></script>' % echarts)


def tax(echarts):
    body = ('<h2>税负概况</h2><p>增值税税负率为3.1%，处于行业合理区间。</p>'
            '<div id="taxPie" class="chart" aria-label="税种构成"></div>'
            '<h2>税负趋势</h2><div id="taxLine" class="chart"></div>'
            '<ul><li>增值税按期申报。</li><li>企业所得税季度预缴。</li></ul>')
    script = ('<script>echarts.init(document.getElementById("taxPie")).setOption({series:[{type:"pie",radius:"60%",'
              'data:[{name:"增值税",value:60},{name:"企业所得税",value:30},{name:"附加税",value:10}]}]});'
              'echarts.init(document.getElementById("taxLine")).setOption({xAxis:{type:"category",'
              'data:["一季度","二季度","三季度","四季度"]},yAxis:{type:"value"},series:[{type:"line",'
              'data:[2.8,3.0,3.3,3.1]}]});</script>')
    return chapter_document(body + script, '<script src="%s"></script>' % echarts)


def invoices(chartjs):
    body = ('<h2>进销项对比</h2><div style="width:500px;height:260px"><canvas id="invoiceChart"></canvas></div>'
            '<p>销项发票金额高于进项发票金额。</p>')
    script = ('<script>new Chart(document.getElementById("invoiceChart"),{type:"bar",data:{labels:["进项","销项"],'
              'datasets:[{label:"金额（万元）",data:[420,610],backgroundColor:["#1768b3","#163a5f"]}]},'
              'options:{responsive:true,maintainAspectRatio:false}});</script>')
    return chapter_document(body + script, '<script src="%s"></script>' % chartjs)


PROBE = ('<p id="probe">探针</p><script>(function(){const token="留存"+Math.random().toString(36).slice(2);'
         'const shown=(v)=>(v===null||v===""?"无":"有"+v);'
         'const seen=[localStorage.getItem("vlkProbe"),sessionStorage.getItem("vlkProbe"),top.name].map(shown).join("/");'
         'localStorage.setItem("vlkProbe",token);sessionStorage.setItem("vlkProbe",token);top.name=token;'
         'const kept=localStorage.getItem("vlkProbe")===token&&sessionStorage.getItem("vlkProbe")===token'
         '&&top.name===token;'
         'document.getElementById("probe").textContent="探针："+seen+"；写入："+(kept?"成功":"失败");})();</script>')


def appendix_doc():
    body = ('<h2>资产负债表.xlsx</h2><table><tr><th>项目</th><th>期末余额</th></tr>'
            '<tr><td>货币资金</td><td>100.00</td></tr></table>')
    return chapter_document(body)


def exchange_doc():
    body = ('<h2>交流内容留存</h2><div class="writing-area" data-exchange-field="record" contenteditable="plaintext-only"'
            ' role="textbox" aria-multiline="true" aria-label="交流内容留存" style="min-height:180px"></div>'
            '<h2>客户意见建议</h2><div class="writing-area" data-exchange-field="suggestion"'
            ' contenteditable="plaintext-only" role="textbox" aria-multiline="true" aria-label="客户意见建议"'
            ' style="min-height:180px"></div>')
    return chapter_document(body)


NUMERALS = '一二三四五六七八九'


def section(index, key, title, status, content, notice=''):
    label = {'ready': '已生成', 'partial': '部分资料已展示', 'template': '填写模板', 'error': '生成失败',
             'inapplicable': '不适用'}.get(status, '缺少资料')
    numeral = NUMERALS[index] if index < 9 else str(index + 1)
    out = ("<section class='chapter' id='chapter-%s' data-report-key='%s' data-status='%s'><div class='chapter-head'>"
           "<h2>%s、%s</h2><span>%s</span><a href='#report-toc'>返回目录</a></div>"
           "<p class='context'>企业：测试科技有限公司 · 资料期间：2025年</p>" % (key, key, status, numeral, title, label))
    if notice:
        out += "<p class='notice'>%s</p>" % html.escape(notice)
    if content:
        out += "<iframe title='%s' srcdoc=\"%s\"></iframe>" % (title, html.escape(content, quote=True))
    return out + '</section>'


def health(chartjs, extra_canvas):
    body = ('<h2>综合评分</h2><div><canvas id="overallScoreChart" style="width:200px;height:200px"></canvas>'
            '<div>82分</div>%s</div>'
            '<div class="card"><div style="display:flex;justify-content:space-between"><div><h4>申报合规</h4></div>'
            '<span>90分</span></div><div style="background:#eee;height:8px"><div class="progress-bar"'
            ' style="width:90%%;height:8px;background:#1768b3"></div></div></div>'
            % ('<canvas width="40" height="20" style="width:40px;height:20px"></canvas>' if extra_canvas else ''))
    script = ('<script>new Chart(document.getElementById("overallScoreChart"),{type:"doughnut",'
              'data:{labels:["得分","差额"],datasets:[{data:[82,18]}]},'
              'options:{responsive:false,animation:false,plugins:{legend:{display:false}}}});</script>')
    return chapter_document(body + script, '<script src="%s"></script>' % chartjs)


MOTION = ('<p id="motion">动画</p><script>(function(){let n=0;const walk=(el)=>{if(el.animators&&el.animators.length)n++;'
          'if(el.isGroup)el.childrenRef().forEach(walk);};'
          'for(const id of ["taxPie","taxLine"])echarts.getInstanceByDom(document.getElementById(id)).getZr().storage'
          '.getRoots().forEach(walk);'
          'document.getElementById("motion").textContent="动画中的图形元素："+n;})();</script>')


def main():
    historical, out = sys.argv[1], sys.argv[2]
    appendix = '--appendix' in sys.argv
    variant = sys.argv[sys.argv.index('--variant') + 1] if '--variant' in sys.argv else 'plain'
    echarts = data_uri(os.path.join(historical, 'echarts.min.js'), 'application/javascript')
    chartjs = data_uri(os.path.join(historical, 'chart.umd.js'), 'application/javascript')
    tax_doc = tax(echarts)
    financial_doc = financial(echarts)
    if variant == 'storage-probe':
        financial_doc = financial_doc.replace('<p>财务状况分析报告 © 2025</p>', PROBE + '<p>财务状况分析报告 © 2025</p>')
    if variant == 'outside-labels':
        plain = 'yAxis:{type:"value"},series:[{type:"bar"'
        assert plain in financial_doc
        financial_doc = financial_doc.replace(plain, 'grid:{top:0},yAxis:{type:"value",max:520},series:[{type:"bar"')
    if variant == 'motion-probe':
        tax_doc = tax_doc.replace('</body>', MOTION + '</body>')
    if variant == 'external-image':
        tax_doc = tax_doc.replace('<h2>税负趋势</h2>', '<h2>税负趋势</h2><img src="https://example.invalid/a.png" width="60" height="60">')
    if variant == 'nested-table':
        tax_doc = tax_doc.replace('<h2>税负趋势</h2>', '<h2>税负趋势</h2><table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>')
    if variant == 'unknown-canvas':
        tax_doc = tax_doc.replace('<h2>税负趋势</h2>', '<h2>税负趋势</h2><canvas width="80" height="40" style="width:80px;height:40px"></canvas>')
    if variant == 'stray-text':
        tax_doc = tax_doc.replace('<h2>税负趋势</h2>', '<h2>税负趋势</h2><span style="position:absolute"></span><video width="10" height="10"></video>')
    chapters = [('financial', '财务分析', 'ready', financial_doc, ''),
                ('tax', '税务分析', 'ready', tax_doc, ''),
                ('invoices', '进销项分析', 'partial', invoices(chartjs), '仅提供了销项发票。'),
                ('closure', '科目建议', 'missing', '', '缺少期末余额表。')]
    if appendix or variant == 'appendix-html':
        chapters.append(('appendix', '上传资料附件', 'ready', appendix_doc(), ''))
    if variant in ('health', 'health-extra-canvas'):
        chapters.append(('health', '税务健康', 'ready', health(chartjs, variant == 'health-extra-canvas'), ''))
    chapters.append(('exchange', '客户日常交流', 'template', exchange_doc(), ''))
    if variant == 'ten-chapters':
        while len(chapters) < 10:
            chapters.append(('extra%d' % len(chapters), '附加', 'missing', '', ''))
    parts = ["<!doctype html><html lang='zh-CN'><head><meta charset='utf-8'><title>企业综合分析报告</title><style>",
             STYLE, "</style></head><body><header class='cover'><div><h1>企业综合<br>分析报告</h1>"
             "<p class='company'>测试科技有限公司</p><p class='subtitle'>财务分析 · 税务分析 · 进销项分析</p><dl>"
             "<div><dt>财务资料期间</dt><dd>2025年</dd></div><div><dt>出具日期</dt><dd>2026年01月05日</dd></div></dl></div>"
             "<div class='cover-foot'>本报告依据所提供资料生成，各章节保留自身资料期间与适用口径。</div></header>"
             "<div class='report-actions'><button type='button' id='report-save-copy'>另存完整报告</button>"
             "<span id='report-save-status' role='status'>交流内容可填写；修改后请另存。</span></div>"
             "<nav class='toc' id='report-toc'><h2>目录</h2><ol></ol></nav><main><p class='context'>本报告汇总企业的经营与财税情况。</p>"]
    for i, (key, title, status, content, notice) in enumerate(chapters):
        parts.append(section(i, key, title, status, content, notice))
    parts.append("</main><footer><p>本报告按所提供资料分别生成各章节。</p><details><summary>图表与字体资源许可</summary>"
                 "<pre>licence text</pre></details></footer>")
    outline = OUTLINE
    if variant == 'settled':
        ready = "document.documentElement.dataset.integratedReportReady = 'true';"
        outline = outline.replace('if (prepared === frames.length) ' + ready,
                                  'if (prepared === frames.length) setTimeout(() => { ' + ready + ' }, 3000);')
        assert outline != OUTLINE
    if variant != 'never-ready':
        parts.append('<script>' + outline + '</script>')
    if variant == 'src-frame':
        parts.append("<iframe src='https://example.invalid/'></iframe>")
    parts.append('</body></html>')
    with open(out, 'w', encoding='utf-8') as f:
        f.write(''.join(parts))


if __name__ == '__main__':
    main()
