// The exchange chapter: its two fields take plain text, and "另存完整报告"
// saves the whole report with what was typed in them.
(function () {
  'use strict';
  var section = document.querySelector('[data-report-key="exchange"]');
  var frame = section && section.querySelector('iframe');
  var button = document.getElementById('report-save-copy');
  var status = document.getElementById('report-save-status');
  if (!frame || !button || !status) return;
  var dirty = false;
  var prepared = null;

  function fields(doc) {
    return doc ? Array.prototype.slice.call(doc.querySelectorAll('[data-exchange-field]')) : [];
  }

  function prepare() {
    var doc = frame.contentDocument;
    if (!doc || doc === prepared || !doc.body) return;
    prepared = doc;
    fields(doc).forEach(function (field) {
      field.addEventListener('input', function () {
        dirty = true;
        status.textContent = '交流内容已修改，请另存完整报告。';
      });
      field.addEventListener('paste', function (event) {
        var selection = doc.getSelection();
        if (!selection || !selection.rangeCount || !field.contains(selection.anchorNode)) return;
        event.preventDefault();
        var text = (event.clipboardData || window.clipboardData).getData('text/plain');
        var range = selection.getRangeAt(0);
        range.deleteContents();
        var node = doc.createTextNode(text);
        range.insertNode(node);
        range.setStartAfter(node);
        range.collapse(true);
        selection.removeAllRanges();
        selection.addRange(range);
        field.dispatchEvent(new Event('input', {bubbles: true}));
      });
    });
  }

  function completeCopy() {
    var live = fields(frame.contentDocument);
    if (live.length !== 2) throw new Error('交流区域尚未就绪');
    var clone = document.documentElement.cloneNode(true);
    var parsed = new DOMParser().parseFromString(frame.getAttribute('srcdoc') || '', 'text/html');
    live.forEach(function (field) {
      var name = field.getAttribute('data-exchange-field');
      var target = parsed.querySelector('[data-exchange-field="' + name + '"]');
      if (!target) throw new Error('交流区域结构无效');
      target.textContent = (field.innerText || field.textContent || '').replace(/\r\n?/g, '\n');
    });
    var copyFrame = clone.querySelector('[data-report-key="exchange"] iframe');
    copyFrame.setAttribute('srcdoc', '<!doctype html>' + parsed.documentElement.outerHTML);
    Array.prototype.forEach.call(clone.querySelectorAll('.report-print-appendix'), function (copy) {
      copy.parentNode.removeChild(copy);
    });
    Array.prototype.forEach.call(clone.querySelectorAll('.appendix-print-ready'), function (element) {
      element.classList.remove('appendix-print-ready');
    });
    Array.prototype.forEach.call(clone.querySelectorAll('iframe'), function (element) {
      element.removeAttribute('data-outline-ready');
      element.style.height = '120px';
    });
    Array.prototype.forEach.call(clone.querySelectorAll('[data-toc-children]'), function (list) {
      list.innerHTML = '';
    });
    var copyStatus = clone.querySelector('#report-save-status');
    if (copyStatus) copyStatus.textContent = '本文件已包含保存时的交流内容；修改后请再次另存。';
    clone.removeAttribute('data-integrated-report-ready');
    return new Blob(['<!doctype html>\n' + clone.outerHTML], {type: 'text/html;charset=utf-8'});
  }

  window.integratedReportCompleteCopy = completeCopy;
  frame.addEventListener('load', prepare);
  if (frame.contentDocument && frame.contentDocument.readyState === 'complete') prepare();

  button.addEventListener('click', function () {
    try {
      var blob = completeCopy();
      var url = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = url;
      link.download = '企业综合分析报告_交流记录_' + new Date().toISOString().replace(/[:.]/g, '-') + '.html';
      document.body.appendChild(link);
      link.click();
      link.parentNode.removeChild(link);
      setTimeout(function () { URL.revokeObjectURL(url); }, 30000);
      status.textContent = '完整报告下载已发起，请确认下载完成后再关闭本页。';
    } catch (error) {
      status.textContent = '另存未完成：' + error.message + '。当前填写内容仍保留。';
    }
  });

  window.addEventListener('beforeunload', function (event) {
    if (!dirty) return;
    event.preventDefault();
    event.returnValue = '';
  });
}());
