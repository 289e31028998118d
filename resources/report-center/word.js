// Turns the rendered integrated report into the Word document model and
// delivers it: as base64 text in a result page, or, when vlkWordBinary is
// set, as the downloaded container "word-parts.dat" whose pictures stay raw
// PNG bytes. The capture is strict: visible text it did not turn into a
// block, an unknown canvas, picture or media element, a nested table or a
// structure it does not understand stops it with a message.
(function () {
  'use strict';
  const binary = window.vlkWordBinary === true;
  const visuals = window.integratedWordVisuals;
  const CELL_LIMIT = 100000;
  const IMAGE_LIMIT = 200;
  const TEXT_LIMIT = 4000000;
  const PNG_LIMIT = 18874368;
  const COLUMN_LIMIT = 513;
  const ROW_SPAN_LIMIT = 100000;
  const BLOCK_TAGS = new Set(['DIV', 'P', 'LI', 'SECTION', 'ARTICLE', 'MAIN', 'HEADER', 'FOOTER', 'DETAILS', 'SUMMARY',
    'DL', 'DT', 'DD', 'UL', 'OL', 'FIGURE', 'FIGCAPTION', 'PRE', 'TABLE', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'HR']);
  const SKIPPED = new Set(['SCRIPT', 'STYLE', 'LINK', 'META', 'NOSCRIPT', 'TEMPLATE']);
  const HEADINGS = 'h1,h2,h3,h4,h5,h6';
  const MEDIA = 'table,canvas,[_echarts_instance_],img,iframe,object,video,' + HEADINGS;
  const BADGE_CLASSES = ['rounded-full', 'step-number', 'step-icon'];

  const consumed = new Set();
  const audit = {charts: [], tables: 0, cells: 0, fonts: [], presentationMarkers: 0, rangeRows: 0, listRows: 0,
    visuals: [], metrics: [], visibleTextNodes: 0, rootTextNodes: 0, images: 0};
  let cellTotal = 0;
  let imageTotal = 0;
  let textTotal = 0;
  let pending = [];

  const fail = (message) => { throw new Error(message); };
  const text = (el) => (el ? el.innerText : '');
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const styleOf = (el) => el.ownerDocument.defaultView.getComputedStyle(el);

  function isHiddenElement(el) {
    const style = styleOf(el);
    return style.display === 'none' || style.visibility === 'hidden' || style.visibility === 'collapse';
  }

  function isIcon(el) {
    if (/Font Awesome|FontAwesome/i.test(styleOf(el).fontFamily)) return true;
    return el.tagName.toLowerCase() === 'svg' && el.getAttribute('aria-hidden') === 'true';
  }

  function insideAny(node, test, stop) {
    for (let el = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement; el && el !== stop; el = el.parentElement) {
      if (test(el)) return true;
    }
    return false;
  }

  function isNumericBadge(el) {
    const value = el.textContent.trim();
    if (!/^\d{1,2}$/.test(value) || Number(value) < 1) return false;
    if (!BADGE_CLASSES.some((name) => el.classList.contains(name))) return false;
    const box = el.getBoundingClientRect();
    return box.width > 0 && box.width <= 48 && box.height <= 48;
  }

  function isPresentationBadge(el) {
    if (!isNumericBadge(el)) return false;
    if (el.closest(HEADINGS)) return true;
    const next = el.nextElementSibling;
    return !!next && (next.matches(HEADINGS) || !!next.querySelector(HEADINGS));
  }

  function consumeAll(root) {
    const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) consumed.add(node);
  }

  function dropBadge(el) {
    consumeAll(el);
    audit.presentationMarkers++;
  }

  function colour(style) {
    const numbers = (style.color.match(/[\d.]+/g) || []).slice(0, 3).map(Number);
    if (numbers.length < 3 || numbers.every((n) => n > 205)) return '17212B';
    return numbers.map((n) => Math.max(0, Math.min(255, Math.round(n))).toString(16).padStart(2, '0')).join('');
  }

  function keepsWhiteSpace(style) {
    return /^(pre|pre-wrap|pre-line|break-spaces)$/.test(style.whiteSpace);
  }

  function pushRun(runs, run) {
    const last = runs[runs.length - 1];
    if (last && last.text !== '\n' && run.text !== '\n' && last.bold === run.bold && last.italic === run.italic
        && last.color === run.color) {
      last.text += run.text;
    } else {
      runs.push(run);
    }
  }

  // The formatted runs of an element's subtree in document order.
  function runsOf(root, runs) {
    runs = runs || [];
    const visit = (node) => {
      if (node.nodeType === Node.TEXT_NODE) {
        const parent = node.parentElement;
        const style = styleOf(parent);
        let value = node.nodeValue;
        if (!keepsWhiteSpace(style)) value = value.replace(/\s+/g, ' ');
        consumed.add(node);
        if (value === '') return;
        pushRun(runs, {text: value, bold: Number(style.fontWeight) >= 600, italic: style.fontStyle === 'italic',
          color: colour(style)});
        return;
      }
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      if (node.tagName === 'BR') {
        runs.push({text: '\n'});
        return;
      }
      if (SKIPPED.has(node.tagName) || isHiddenElement(node) || isIcon(node)
          || node.classList.contains('report-heading-number')) return;
      if (isPresentationBadge(node)) {
        dropBadge(node);
        return;
      }
      for (const child of Array.from(node.childNodes)) visit(child);
    };
    visit(root);
    return runs;
  }

  function cleanRuns(runs) {
    const blank = (run) => run.text.trim() === '';
    let start = 0;
    let end = runs.length;
    while (start < end && blank(runs[start])) start++;
    while (end > start && blank(runs[end - 1])) end--;
    const cleaned = runs.slice(start, end).map((run) => Object.assign({}, run));
    if (cleaned.length) {
      cleaned[0].text = cleaned[0].text.replace(/^\s+/, '');
      const last = cleaned[cleaned.length - 1];
      last.text = last.text.replace(/\s+$/, '');
    }
    return cleaned;
  }

  const joined = (runs) => runs.map((run) => run.text).join('');

  function paragraph(runs, role) {
    const cleaned = cleanRuns(runs);
    const block = {kind: 'paragraph', text: joined(cleaned), runs: cleaned};
    if (role) block.role = role;
    return block;
  }

  function addBlock(section, block) {
    if (block.kind === 'paragraph') {
      if (block.text.trim() === '') return;
      const trimmed = block.text.trim();
      if ((section.id === 'financial' || section.id === 'tax')
          && /^(?:财务状况分析报告|税务风险评估报告)\s*©\s*\d{4}(?:\s*[|｜].*)?$/.test(trimmed)) {
        block.role = 'closing';
      }
      if (section.id === 'closure' && block.text.length <= 120 && (/^场景\d+$/.test(trimmed) || /^[①-⑳]\s/.test(trimmed))) {
        block.role = 'lead-in';
      }
    }
    if (block.kind === 'image' && ++imageTotal > IMAGE_LIMIT) fail('Word图形超过200幅');
    let length = 0;
    if (block.kind === 'paragraph' || block.kind === 'heading') length = block.text.length;
    if (block.kind === 'table') {
      for (const row of block.rows) for (const cell of row) length += cell.text.length;
    }
    textTotal += length;
    if (textTotal > TEXT_LIMIT) fail('Word文字超过支持范围');
    section.blocks.push(block);
  }

  function headingText(el, section) {
    let value = joined(cleanRuns(runsOf(el)));
    if (section.id !== 'appendix') {
      value = value.replace(/^\s*\d{1,2}(?:\.\d{1,2})+(?:[、.．]\s*|\s+(?=分配|[^\d\s年月日元万亿%％倍分/]))/, '');
    }
    return value;
  }

  function tableBlock(table) {
    if (table.querySelector('table')) fail('报告含嵌套表格，当前Word未能完整转换');
    const grid = [];
    const rows = Array.from(table.rows);
    rows.forEach((row, r) => {
      grid[r] = grid[r] || [];
      let column = 0;
      for (const cell of Array.from(row.cells)) {
        while (grid[r][column]) column++;
        const rowSpan = Math.max(1, cell.rowSpan || 1);
        const colSpan = Math.max(1, cell.colSpan || 1);
        if (rowSpan > ROW_SPAN_LIMIT || colSpan > COLUMN_LIMIT || column + colSpan > COLUMN_LIMIT) {
          fail('Word表格跨度超过支持范围');
        }
        const header = cell.tagName === 'TH';
        const value = cell.innerText.replace(/\r\n?/g, '\n');
        for (let dr = 0; dr < rowSpan && r + dr < rows.length; dr++) {
          grid[r + dr] = grid[r + dr] || [];
          for (let dc = 0; dc < colSpan; dc++) {
            if (grid[r + dr][column + dc]) fail('Word表格合并范围冲突');
            grid[r + dr][column + dc] = {text: dr === 0 && dc === 0 ? value : '', header};
          }
        }
        column += colSpan;
      }
    });
    const width = grid.reduce((widest, row) => Math.max(widest, row.length), 0);
    cellTotal += width * grid.length;
    if (cellTotal > CELL_LIMIT) fail('Word表格超过10万格，未截断数据');
    for (const row of grid) {
      for (let c = 0; c < width; c++) if (!row[c]) row[c] = {text: ''};
    }
    audit.tables++;
    consumeAll(table);
    return {kind: 'table', rows: grid};
  }

  function joinParts(parts, separator) {
    const runs = [];
    parts.forEach((part, i) => {
      if (i > 0) runs.push({text: separator});
      for (const run of part) runs.push(run);
    });
    return runs;
  }

  function leadInRole(el, section) {
    if (section.id === 'health' && el.tagName === 'DIV' && el.parentElement
        && el.parentElement.classList.contains('flex-col') && el.parentElement.children.length === 2
        && el.parentElement.children[0] === el && el.nextElementSibling && el.nextElementSibling.tagName === 'P'
        && el.querySelector('span.font-medium') && !el.querySelector(HEADINGS)) {
      return 'lead-in';
    }
    if (section.id === 'tax' && el.tagName === 'P' && el.parentElement && el.parentElement.classList.contains('stat-card')
        && Array.from(el.parentElement.children).every((child) => child.tagName === 'P') && el.nextElementSibling) {
      return 'lead-in';
    }
    return '';
  }

  function flushPending(el, section) {
    if (!pending.length) return;
    const runs = pending;
    pending = [];
    let role = leadInRole(el, section);
    if (el.closest('footer, .footer')) role = 'closing';
    addBlock(section, paragraph(runs, role));
  }

  function emitsOnItsOwn(child, ctx) {
    return BLOCK_TAGS.has(child.tagName) || ctx.pictures.has(child) || ctx.outline.has(child)
      || child.matches(MEDIA) || !!child.querySelector(MEDIA);
  }

  function walk(el, section, ctx) {
    const tag = el.tagName;
    if (section.id === 'exchange' && el.hasAttribute('data-exchange-field')) {
      consumeAll(el);
      addBlock(section, {kind: 'table', writingArea: true, rows: [[{text: el.innerText.replace(/\r\n?/g, '\n')}]]});
      return;
    }
    if (SKIPPED.has(tag) || isHiddenElement(el) || isIcon(el)) return;
    if (isPresentationBadge(el)) {
      dropBadge(el);
      return;
    }
    if (ctx.pictures.has(el)) {
      const picture = ctx.pictures.get(el);
      if (picture.heading) {
        const mapped = ctx.outline.get(picture.heading);
        if (!mapped) fail('评分条标题未进入编号体系');
        addBlock(section, {kind: 'heading', level: mapped.level, text: headingText(picture.heading, section),
          number: mapped.number, anchor: mapped.anchor});
      }
      consumeAll(el);
      addBlock(section, picture.block);
      return;
    }
    if (tag === 'TABLE') {
      addBlock(section, tableBlock(el));
      return;
    }
    const children = el.children;
    if (section.id === 'financial' && el.classList.contains('data-card') && (children.length === 2 || children.length === 3)
        && children[1].tagName === 'P' && (children[0].tagName === 'SPAN' || children[0].tagName === 'STRONG')
        && (children.length === 2 || children[2].tagName === 'SMALL')) {
      const label = cleanRuns(runsOf(children[1]));
      const value = cleanRuns(runsOf(children[0]));
      const comparison = children.length === 3 ? cleanRuns(runsOf(children[2])) : [];
      const runs = label.concat([{text: '：'}], value);
      if (comparison.length) runs.push({text: '，'}, ...comparison);
      consumeAll(el);
      audit.metrics.push({section: section.id, label: joined(label), value: joined(value), comparison: joined(comparison)});
      addBlock(section, paragraph(runs, 'metric'));
      return;
    }
    if (section.id === 'financial' && el.classList.contains('header') && el.querySelector('.report-title')
        && !el.querySelector(HEADINGS)
        && !Array.from(el.childNodes).some((node) => node.nodeType === Node.TEXT_NODE && node.nodeValue.trim())) {
      const parts = Array.from(children).map((child) => cleanRuns(runsOf(child))).filter((part) => part.length);
      consumeAll(el);
      addBlock(section, paragraph(joinParts(parts, ' · '), 'report-header'));
      return;
    }
    if (ctx.outline.has(el)) {
      const mapped = ctx.outline.get(el);
      addBlock(section, {kind: 'heading', level: mapped.level, text: headingText(el, section), number: mapped.number,
        anchor: mapped.anchor});
      consumeAll(el);
      return;
    }
    if (section.id === 'financial' && tag === 'P' && el.firstElementChild
        && (el.firstElementChild.tagName === 'B' || el.firstElementChild.tagName === 'STRONG')) {
      const match = el.innerText.trim().match(/^(\d+(?:\.\d+){2,})[、.．]\s*(.+)$/);
      if (match) {
        consumeAll(el);
        addBlock(section, {kind: 'heading', level: match[1].split('.').length + 1, text: match[2], number: '',
          anchor: ''});
        return;
      }
    }
    if (tag === 'LI' && children.length === 2 && children[0].tagName === 'SPAN'
        && /^[1-9]\d?$/.test(children[0].textContent.trim())
        && BADGE_CLASSES.some((name) => children[0].classList.contains(name)) && children[1].tagName === 'P'
        && !children[1].querySelector('table,canvas,img,picture,' + HEADINGS)) {
      const runs = [{text: children[0].textContent.trim() + '. '}].concat(cleanRuns(runsOf(children[1])));
      consumeAll(el);
      audit.listRows++;
      addBlock(section, paragraph(runs, 'list-item'));
      return;
    }
    if (children.length === 3 && children[0].textContent.trim() === '0%' && /行业范围\s*[:：]/.test(children[1].textContent)
        && children[2].textContent.trim() === '100%') {
      const parts = Array.from(children).map((child) => cleanRuns(runsOf(child)));
      consumeAll(el);
      audit.rangeRows++;
      addBlock(section, paragraph(joinParts(parts, ' | ')));
      return;
    }
    if (['IMG', 'IFRAME', 'OBJECT', 'VIDEO'].includes(tag)) fail('报告含尚未转换的图像或媒体，未输出不完整报告');
    if (tag.toLowerCase() === 'svg') {
      const box = el.getBoundingClientRect();
      if (box.width > 48 || box.height > 48) fail('报告含尚未转换的图像或媒体，未输出不完整报告');
    }
    // A container: inline content gathers into one paragraph.
    const saved = pending;
    pending = [];
    for (const node of Array.from(el.childNodes)) {
      if (node.nodeType === Node.TEXT_NODE) {
        consumed.add(node);
        const value = node.nodeValue.replace(/\s+/g, ' ');
        if (value.trim() || pending.length) pushRun(pending, {text: value});
        continue;
      }
      if (node.nodeType !== Node.ELEMENT_NODE) continue;
      if (node.tagName === 'BR') {
        pending.push({text: '\n'});
        continue;
      }
      if (emitsOnItsOwn(node, ctx)) {
        flushPending(el, section);
        walk(node, section, ctx);
        continue;
      }
      if (SKIPPED.has(node.tagName) || isHiddenElement(node) || isIcon(node)) continue;
      runsOf(node, pending);
    }
    flushPending(el, section);
    pending = saved;
  }

  function queuePng(block, canvas, ctx) {
    if (!binary) {
      block.png = visuals.canvasPng(canvas);
      return Promise.resolve();
    }
    const promise = visuals.blob(canvas).then((b) => { block.png = b; });
    ctx.encoding.push(promise);
    return ctx.encoding.length >= 3 ? Promise.all(ctx.encoding.splice(0)) : Promise.resolve();
  }

  function mapOutline(key, doc) {
    const mapped = new Map();
    const outline = (window.integratedReportOutline || []).find((entry) => entry.key === key);
    for (const heading of (outline && outline.headings) || []) {
      const anchor = heading.anchor ? doc.getElementById(heading.anchor) : null;
      if (anchor && anchor.parentElement) {
        mapped.set(anchor.parentElement, {level: heading.level, number: heading.number || '', anchor: heading.anchor});
      }
    }
    return mapped;
  }

  // Moves every running animation of an element tree to its last frame.
  // Turning animation off alone stops them where they are: a line chart
  // whose entry animation was still running kept its clip and its symbols
  // half drawn.
  function finishAnimations(el) {
    if (el.animators && el.animators.length) el.stopAnimation(null, true);
    for (const part of [el.getClipPath && el.getClipPath(), el.getTextContent && el.getTextContent(),
      el.getTextGuideLine && el.getTextGuideLine()]) {
      if (part) finishAnimations(part);
    }
    if (el.isGroup) el.childrenRef().forEach(finishAnimations);
  }

  async function captureEcharts(doc, win, section, ctx) {
    for (const el of Array.from(doc.querySelectorAll('[_echarts_instance_]'))) {
      const instance = win.echarts && win.echarts.getInstanceByDom(el);
      if (!instance || !(instance.getWidth() > 0) || !(instance.getHeight() > 0)) fail('图形尚未就绪');
      instance.getZr().storage.getRoots().forEach(finishAnimations);
      // Charts of the restored frames start with animation off; laying such
      // a chart out again would change nothing.
      if (instance.getModel().get('animation') !== false) {
        instance.setOption({animation: false}, {lazyUpdate: false, silent: true});
      }
      const clouds = instance.getModel().getSeriesByType('wordCloud');
      if (clouds.length) {
        const series = instance.getOption().series.map((s) => (s.type === 'wordCloud' ? {layoutAnimation: false} : {}));
        instance.setOption({series}, {lazyUpdate: false, silent: true});
        await sleep(0);
      }
      instance.getZr().flush();
      const canvas = visuals.plot(instance, win.echarts);
      const block = {kind: 'image', alt: el.getAttribute('aria-label') || '', chartId: el.id || '', engine: 'echarts'};
      ctx.pictures.set(el, {block});
      audit.charts.push({section: section.id, id: el.id || '', engine: 'echarts', width: instance.getWidth(),
        height: instance.getHeight(), option: instance.getOption()});
      await queuePng(block, canvas, ctx);
    }
  }

  async function captureChartJs(doc, win, section, ctx) {
    const Chart = win.Chart;
    if (!Chart || !Chart.instances) return;
    for (const chart of Object.values(Chart.instances)) {
      const canvas = chart.canvas;
      if (!canvas || !(canvas.width > 0) || !(canvas.height > 0)) fail('图形画布尚未就绪');
      const width = chart.width;
      const height = chart.height;
      const config = {type: chart.config.type, data: chart.config.data,
        options: Object.assign({}, chart.config.options, {animation: false, responsive: false, devicePixelRatio: 2}),
        plugins: chart.config.plugins};
      chart.stop();
      chart.destroy();
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      const rebuilt = new Chart(canvas, config);
      if (canvas.id === 'overallScoreChart') {
        const values = (rebuilt.data.datasets[0] && rebuilt.data.datasets[0].data || []).map(Number);
        const total = values.reduce((sum, v) => sum + v, 0);
        const arc = rebuilt.getDatasetMeta(0).data[0];
        const sweep = arc ? (arc.endAngle - arc.startAngle) / (2 * Math.PI) : NaN;
        if (!(Number.isFinite(total) && total > 0) || !(Math.abs(sweep - values[0] / total) <= 0.01)
            || !(arc.outerRadius >= 0.35 * Math.min(width, height))) {
          fail('评分环图尚未达到实际得分，未输出不完整图形');
        }
      }
      const block = {kind: 'image', alt: '', chartId: canvas.id || '', engine: 'chartjs'};
      ctx.pictures.set(canvas, {block});
      ctx.chartCanvases.add(canvas);
      audit.charts.push({section: section.id, id: canvas.id || '', engine: 'chartjs', width, height,
        data: rebuilt.data});
      await queuePng(block, canvas, ctx);
    }
  }

  async function composed(root, options, block, ctx, record) {
    const result = await visuals.capture(root, options);
    block.png = result.png;
    block.sourceText = result.text;
    ctx.pictures.set(root, Object.assign({block}, record.heading ? {heading: record.heading} : {}));
    const entry = {section: record.section, id: block.chartId, role: block.visualRole, text: result.text,
      width: result.width, height: result.height};
    if (record.bar) {
      entry.barWidth = record.bar.parentElement.getBoundingClientRect().width;
      entry.fillWidth = record.bar.getBoundingClientRect().width;
    }
    audit.visuals.push(entry);
  }

  async function captureHealth(doc, section, ctx) {
    const ring = doc.getElementById('overallScoreChart');
    if (ring) {
      const parent = ring.parentElement;
      const others = Array.from(parent.children).filter((child) => child !== ring);
      if (parent.querySelectorAll('canvas').length !== 1
          || !others.some((child) => !isHiddenElement(child) && child.innerText.trim())) {
        fail('评分环图结构无法完整转换');
      }
      await composed(parent, {}, {kind: 'image', alt: '', chartId: 'overallScoreChartComposite', engine: 'dom',
        visualRole: 'health-ring'}, ctx, {section: section.id});
    }
    let number = 0;
    for (const bar of Array.from(doc.querySelectorAll('.progress-bar'))) {
      number++;
      let card = bar.parentElement;
      while (card && card !== doc.body && !card.querySelector('h4')) card = card.parentElement;
      const heading = card && card !== doc.body ? card.querySelector('h4') : null;
      const first = card ? card.firstElementChild : null;
      if (!heading || !first || !first.contains(heading) || heading.parentElement === first) {
        fail('详细评分条结构无法完整转换');
      }
      await composed(card, {omit: heading.parentElement, align: first},
        {kind: 'image', alt: '', chartId: 'health-score-bar-' + number, engine: 'dom', visualRole: 'score-bar'}, ctx,
        {section: section.id, heading, bar});
    }
  }

  function checkCanvases(doc, ctx) {
    for (const canvas of Array.from(doc.querySelectorAll('canvas'))) {
      if (ctx.chartCanvases.has(canvas) || canvas.closest('[_echarts_instance_]')) continue;
      const box = canvas.getBoundingClientRect();
      if (box.width > 0 && box.height > 0 && !insideAny(canvas, isHiddenElement, null)) {
        fail('发现未识别的可见图形画布，未输出缺图报告');
      }
    }
  }

  function countUnconsumed(root, excluded, stop) {
    let visible = 0;
    const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.nodeValue.trim()) continue;
      if (insideAny(node, (el) => excluded(el) || SKIPPED.has(el.tagName) || isHiddenElement(el) || isIcon(el), stop)) {
        continue;
      }
      visible++;
      if (!consumed.has(node)) return -1;
    }
    return visible;
  }

  async function captureChapter(chapter) {
    const head = chapter.querySelector('.chapter-head h2');
    const title = head.innerText;
    const numeral = title.match(/^[一二三四五六七八九十]+、\s*/);
    const section = {
      id: chapter.dataset.reportKey,
      title: numeral ? title.slice(numeral[0].length) : title,
      number: numeral ? numeral[0] : '',
      status: chapter.dataset.status,
      statusLabel: text(chapter.querySelector('.chapter-head>span')),
      notice: text(chapter.querySelector('.notice')),
      context: chapter.querySelector('.context').innerText,
      blocks: [],
    };
    const frame = chapter.querySelector('iframe');
    const doc = frame && frame.contentDocument;
    if (!doc || !doc.body) return section;
    const win = frame.contentWindow;
    if (cellTotal + doc.querySelectorAll('td,th').length > CELL_LIMIT) fail('Word表格超过10万格，未截断资料');
    for (const details of Array.from(doc.querySelectorAll('details'))) details.open = true;
    await doc.fonts.ready;
    const ctx = {pictures: new Map(), chartCanvases: new Set(), encoding: [], outline: mapOutline(section.id, doc)};
    await captureEcharts(doc, win, section, ctx);
    await captureChartJs(doc, win, section, ctx);
    if (ctx.encoding.length) await Promise.all(ctx.encoding.splice(0));
    // A canvas no chart drew stops the capture before any composed picture.
    checkCanvases(doc, ctx);
    if (section.id === 'health') await captureHealth(doc, section, ctx);
    walk(doc.body, section, ctx);
    const visible = countUnconsumed(doc.body, (el) => el.classList.contains('report-heading-number'), null);
    if (visible < 0) fail('检测到尚未转换的可见文字，未输出不完整报告');
    audit.visibleTextNodes += visible;
    audit.fonts.push({section: section.id, status: doc.fonts.status});
    return section;
  }

  async function captureReport() {
    if (document.readyState === 'loading') {
      await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, {once: true}));
    }
    const started = Date.now();
    const root = document.documentElement;
    while (root.dataset.integratedReportReady !== 'true') {
      if (Date.now() - started >= 12000) fail('报告内容或标题尚未就绪');
      // Looks every 100 ms, and at once when the flag changes.
      await new Promise((resolve) => {
        const observer = new MutationObserver(() => { observer.disconnect(); clearTimeout(timer); resolve(); });
        const timer = setTimeout(() => { observer.disconnect(); resolve(); }, 100);
        observer.observe(root, {attributes: true, attributeFilter: ['data-integrated-report-ready']});
      });
    }
    const chapters = Array.from(document.querySelectorAll('section.chapter'));
    if (chapters.length < 1 || chapters.length > 9) fail('报告章节结构无效');
    const cover = {};
    const title = document.querySelector('.cover h1');
    if (title) cover.title = title.innerText;
    const subtitle = document.querySelector('.cover .subtitle');
    if (subtitle) cover.subtitle = subtitle.innerText;
    cover.company = document.querySelector('.cover .company').innerText;
    cover.fields = Array.from(document.querySelectorAll('.cover dl>div')).map((row) => ({
      label: row.querySelector('dt').innerText, value: row.querySelector('dd').innerText}));
    cover.note = document.querySelector('.cover-foot').innerText;
    const snapshot = {
      schemaVersion: 1,
      cover,
      globalContext: text(document.querySelector('main>.context')),
      documentNotes: Array.from(document.querySelectorAll('body>footer>p')).map((p) => p.innerText),
      sections: [],
      audit,
    };
    for (const chapter of chapters) snapshot.sections.push(await captureChapter(chapter));
    audit.cells = cellTotal;
    audit.images = imageTotal;
    for (const selector of ['.cover h1', '.cover .subtitle', '.cover .company', '.cover dl dt', '.cover dl dd',
      '.cover-foot', 'main>.context', '.chapter-head>h2', '.chapter-head>span', '.chapter>.context', '.chapter>.notice',
      'body>footer>p']) {
      for (const el of Array.from(document.querySelectorAll(selector))) consumeAll(el);
    }
    const excluded = (el) => el.matches('nav.toc, footer details, .chapter-head>a, .report-actions');
    const visible = countUnconsumed(document.body, excluded, null);
    if (visible < 0) fail('外层报告包含尚未转换的可见文字，未输出不完整报告');
    audit.rootTextNodes = visible;
    return snapshot;
  }

  function base64Of(bytes) {
    if (typeof bytes.toBase64 === 'function') return bytes.toBase64();
    let out = '';
    for (let i = 0; i < bytes.length; i += 24576) {
      out += btoa(String.fromCharCode.apply(null, bytes.subarray(i, i + 24576)));
    }
    return out;
  }

  function deliverText(result) {
    const encoded = base64Of(new TextEncoder().encode(JSON.stringify(result)));
    const root = document.documentElement;
    root.innerHTML = '<head><meta charset="utf-8"></head><body><pre id="report-word-result"></pre></body>';
    root.querySelector('#report-word-result').textContent = encoded;
  }

  function deliverContainer(result) {
    const pictures = [];
    if (result.status === 'ok') {
      for (const section of result.snapshot.sections) {
        for (const block of section.blocks) {
          if (block.kind !== 'image') continue;
          if (!(block.png instanceof Blob) || block.png.size < 1 || block.png.size > PNG_LIMIT) fail('图形超限');
          block.pngPart = pictures.length;
          pictures.push(block.png);
          delete block.png;
        }
      }
    }
    const json = new TextEncoder().encode(JSON.stringify(result));
    const head = new DataView(new ArrayBuffer(16));
    'VLKWP14'.split('').forEach((c, i) => head.setUint8(i, c.charCodeAt(0)));
    head.setUint32(8, json.length, true);
    head.setUint32(12, pictures.length, true);
    const parts = [head.buffer, json];
    let size = 16 + json.length;
    for (const picture of pictures) {
      const length = new DataView(new ArrayBuffer(4));
      length.setUint32(0, picture.size, true);
      parts.push(length.buffer, picture);
      size += 4 + picture.size;
    }
    if (json.length > 67108864 || size > 134217728) fail('快照超限');
    const link = document.createElement('a');
    link.download = 'word-parts.dat';
    link.href = URL.createObjectURL(new Blob(parts, {type: 'application/octet-stream'}));
    document.body.appendChild(link);
    link.click();
  }

  function deliver(result) {
    if (binary) deliverContainer(result);
    else deliverText(result);
  }

  async function run() {
    let result;
    try {
      result = {status: 'ok', snapshot: await captureReport()};
    } catch (e) {
      result = {status: 'error', message: String((e && e.message) || e)};
    }
    try {
      deliver(result);
    } catch (e) {
      deliver({status: 'error', message: String((e && e.message) || e)});
    }
  }

  run();
})();
