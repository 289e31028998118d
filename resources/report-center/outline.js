// Numbers the headings of every chapter document, fills the table of
// contents to the second level, sizes the chapter iframes, prepares the
// appendix for print and sets data-integrated-report-ready on the root.
(function () {
  'use strict';
  var root = document.documentElement;
  var DIGITS = '零一二三四五六七八九';
  var OLD_NUMBER = /^\s*(?:[一二三四五六七八九十百]+[、.]|[（(][一二三四五六七八九十百\d]+[）)]|\d+(?:、|\.(?!\d)))\s*/;
  var REPEATED = ['经营优势与亮点', '税务健康度得分', '财务状况分析报告', '税务风险评估报告', '进销项分析报告',
                  '发票分析报告', '企业科目建议报告', '股权设计分析报告', '股权结构评估报告'];
  var FIGURE = /^[\d\s.,%/＋+−—-]+(?:元|万元|分|%)?$/;
  var HEADER_LABELS = ['科目编码', '科目代码', '科目名称', '期初余额', '期末余额', '本期发生额', '本年累计发生额', '借方',
                       '贷方', '借方金额', '贷方金额', '项目', '行次', '年初余额', '年末余额', '本期金额', '上期金额',
                       '本年累计金额', '本月金额', '期末数', '年初数', '本年累计数', '本月数'];
  var outlines = {};

  function chinese(n) {
    if (n < 10) return DIGITS.charAt(n);
    if (n < 100) {
      var tens = Math.floor(n / 10), units = n % 10;
      return (tens === 1 ? '' : DIGITS.charAt(tens)) + '十' + (units === 0 ? '' : DIGITS.charAt(units));
    }
    return String(n);
  }

  function toolbarHeight() {
    var bar = document.querySelector('.report-actions');
    var height = bar ? Math.ceil(bar.getBoundingClientRect().height) : 0;
    root.style.setProperty('--report-toolbar-height', height + 'px');
    return height;
  }

  function frames() {
    return Array.prototype.slice.call(document.querySelectorAll('section.chapter > iframe'));
  }

  function chapterKey(frame) {
    var section = frame.closest('section.chapter');
    return section ? section.getAttribute('data-report-key') : '';
  }

  function normalised(text) {
    return (text || '').replace(/\s+/g, ' ').trim().replace(OLD_NUMBER, '').trim();
  }

  function fit(frame) {
    var doc = frame.contentDocument;
    frame.style.height = '120px';
    if (!doc || !doc.body) return;
    var height = Math.max(120, doc.body.scrollHeight, doc.documentElement.scrollHeight);
    frame.style.height = height + 'px';
  }

  function numberText(level, counters) {
    if (level === 2) return '（' + chinese(counters[2]) + '）';
    if (level === 3) return counters[3] + '. ';
    var parts = [];
    for (var l = 4; l <= level; l++) parts.push(counters[l]);
    return '（' + parts.join('.') + '）';
  }

  function prepare(frame) {
    if (frame.dataset.outlineReady === 'true') return;
    var doc = frame.contentDocument;
    if (!doc || !doc.body || !doc.body.children.length) return;
    var key = chapterKey(frame);
    var headings = Array.prototype.slice.call(doc.querySelectorAll('h1,h2,h3,h4,h5,h6')).filter(function (h) {
      return !h.closest('table,header,nav');
    });
    var stack = [], counters = [0, 0, 0, 0, 0, 0, 0, 0], items = [], index = 0;
    headings.forEach(function (heading) {
      var title = normalised(heading.textContent);
      if (REPEATED.indexOf(title) >= 0) {
        heading.parentNode.removeChild(heading);
        return;
      }
      if (!title || FIGURE.test(title)) return;
      var depth = Number(heading.tagName.charAt(1));
      while (stack.length && stack[stack.length - 1].depth >= depth) stack.pop();
      var level = stack.length ? stack[stack.length - 1].level + 1 : 2;
      level = Math.min(level, 7);
      stack.push({depth: depth, level: level});
      counters[level] += 1;
      for (var deeper = level + 1; deeper < counters.length; deeper++) counters[deeper] = 0;
      var number = numberText(level, counters);
      var anchorId = 'outline-' + key + '-' + index;
      var anchor = doc.createElement('span');
      anchor.id = anchorId;
      anchor.setAttribute('tabindex', '-1');
      heading.insertBefore(anchor, heading.firstChild);
      var walker = doc.createTreeWalker(heading, NodeFilter.SHOW_TEXT);
      for (var node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.nodeValue.trim()) {
          node.nodeValue = node.nodeValue.replace(OLD_NUMBER, '');
          break;
        }
      }
      var numberSpan = doc.createElement('span');
      numberSpan.className = 'report-heading-number';
      numberSpan.textContent = number;
      heading.insertBefore(numberSpan, heading.firstChild);
      heading.dataset.reportLevel = String(level);
      items.push({index: index, anchor: anchorId, level: level, number: number, title: title});
      index += 1;
    });
    outlines[key] = items;
    frame.dataset.outlineReady = 'true';
    fit(frame);
    [250, 1000, 3000].forEach(function (delay) { setTimeout(function () { fit(frame); }, delay); });
    doc.addEventListener('toggle', function () { fit(frame); }, true);
    if (key === 'exchange') doc.addEventListener('input', function () { fit(frame); });
    refreshToc();
  }

  function scrollToAnchor(frame, anchorId) {
    var doc = frame.contentDocument;
    var anchor = doc && doc.getElementById(anchorId);
    if (!anchor) return;
    var top = frame.getBoundingClientRect().top + anchor.getBoundingClientRect().top + window.pageYOffset;
    var reduced = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    window.scrollTo({top: top - toolbarHeight() - 16, behavior: reduced ? 'auto' : 'smooth'});
    anchor.focus({preventScroll: true});
  }

  function refreshToc() {
    var all = frames(), outline = [];
    all.forEach(function (frame) {
      var key = chapterKey(frame);
      var items = outlines[key] || [];
      var list = document.querySelector('ol[data-toc-children="' + key + '"]');
      if (list) {
        list.innerHTML = '';
        items.filter(function (item) { return item.level === 2; }).forEach(function (item) {
          var li = document.createElement('li');
          var link = document.createElement('a');
          link.href = '#' + item.anchor;
          link.textContent = item.number + item.title;
          link.addEventListener('click', function (event) {
            event.preventDefault();
            scrollToAnchor(frame, item.anchor);
          });
          li.appendChild(link);
          list.appendChild(li);
        });
      }
      outline.push({key: key, headings: items});
    });
    window.integratedReportOutline = outline;
    var ready = all.every(function (frame) { return frame.dataset.outlineReady === 'true'; });
    root.dataset.integratedReportReady = ready ? 'true' : 'loading';
  }

  function textWidth(text) {
    var width = 0;
    for (var i = 0; i < text.length; i++) width += text.charCodeAt(i) > 255 ? 2 : 1;
    return width;
  }

  function isBusinessHeader(row) {
    var labels = 0;
    Array.prototype.forEach.call(row.cells, function (cell) {
      if (HEADER_LABELS.indexOf(cell.textContent.replace(/\s+/g, '')) >= 0) labels += 1;
    });
    return labels >= 2;
  }

  function prepareTable(table) {
    var rows = Array.prototype.slice.call(table.rows);
    if (!rows.length) return;
    var head = table.tHead || table.createTHead();
    if (table.dataset.businessHeader !== 'true') {
      rows.slice(0, 12).filter(isBusinessHeader).forEach(function (row) {
        var clone = row.cloneNode(true);
        if (clone.cells.length) clone.cells[0].textContent = '';
        head.appendChild(clone);
      });
    }
    if (!head.rows.length) head.appendChild(rows[0].cloneNode(true));
    var invoice = Array.prototype.some.call(rows[0].cells, function (cell) {
      return cell.textContent.trim() === '发票号码';
    });
    var columns = 0;
    rows.forEach(function (row) { columns = Math.max(columns, row.cells.length); });
    var weights = [];
    for (var c = 0; c < columns; c++) {
      if (c === 0) { weights.push(3); continue; }
      if (invoice) { weights.push(10); continue; }
      var headerWeight = 0;
      Array.prototype.forEach.call(head.rows, function (row) {
        var cell = row.cells[c];
        if (cell) cell.textContent.split('\n').forEach(function (line) {
          headerWeight = Math.max(headerWeight, Math.min(16, textWidth(line.trim())));
        });
      });
      var lengths = [];
      Array.prototype.forEach.call(table.tBodies, function (body) {
        Array.prototype.forEach.call(body.rows, function (row) {
          if (row.cells[c]) lengths.push(Math.min(30, textWidth(row.cells[c].textContent.trim())));
        });
      });
      lengths.sort(function (a, b) { return a - b; });
      var p90 = lengths.length ? lengths[Math.min(lengths.length - 1, Math.floor(lengths.length * 0.9))] : 0;
      weights.push(Math.max(2, headerWeight, p90));
    }
    var total = weights.reduce(function (a, b) { return a + b; }, 0) || 1;
    var group = document.createElement('colgroup');
    weights.forEach(function (weight) {
      var col = document.createElement('col');
      col.style.width = (weight * 100 / total).toFixed(2) + '%';
      group.appendChild(col);
    });
    table.insertBefore(group, table.firstChild);
  }

  function beforePrint() {
    frames().forEach(fit);
    var section = document.querySelector('section.chapter[data-report-key="appendix"]');
    var frame = section && section.querySelector('iframe');
    var doc = frame && frame.contentDocument;
    if (!doc || !doc.body || section.classList.contains('appendix-print-ready')) return;
    var copy = document.createElement('div');
    copy.className = 'report-print-appendix';
    Array.prototype.forEach.call(doc.body.children, function (child) {
      var tag = child.tagName.toLowerCase();
      if (tag !== 'script' && tag !== 'style') copy.appendChild(document.importNode(child, true));
    });
    Array.prototype.forEach.call(copy.querySelectorAll('[id]'), function (element) { element.removeAttribute('id'); });
    Array.prototype.forEach.call(copy.querySelectorAll('table'), prepareTable);
    frame.parentNode.insertBefore(copy, frame.nextSibling);
    section.classList.add('appendix-print-ready');
  }

  function afterPrint() {
    Array.prototype.forEach.call(document.querySelectorAll('.report-print-appendix'), function (copy) {
      copy.parentNode.removeChild(copy);
    });
    Array.prototype.forEach.call(document.querySelectorAll('.appendix-print-ready'), function (section) {
      section.classList.remove('appendix-print-ready');
    });
  }

  toolbarHeight();
  window.addEventListener('resize', function () { toolbarHeight(); frames().forEach(fit); });
  var bar = document.querySelector('.report-actions');
  if (bar && window.ResizeObserver) new ResizeObserver(toolbarHeight).observe(bar);
  window.addEventListener('beforeprint', beforePrint);
  window.addEventListener('afterprint', afterPrint);
  frames().forEach(function (frame) {
    frame.addEventListener('load', function () { prepare(frame); });
    if (frame.contentDocument && frame.contentDocument.readyState === 'complete') prepare(frame);
  });
  refreshToc();
}());
