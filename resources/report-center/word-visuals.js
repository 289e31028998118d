// Freezes charts and composed HTML visuals of the integrated report into PNG
// pictures for the Word export: ECharts charts at pixel ratio 2 with labels
// that stick out redrawn around them, and HTML visuals drawn through an SVG
// foreign object. Installed as window.integratedWordVisuals.
(function () {
  'use strict';
  const SCALE = 2;
  const PADDING = 2;
  const PIXEL_LIMIT = 24000000;
  const SVG_LIMIT = 12582912;

  function checkPixels(width, height) {
    const pixels = width * height;
    if (!Number.isFinite(pixels) || !(width > 0) || !(height > 0) || pixels > PIXEL_LIMIT) {
      throw new Error('Word组合图形的大小无效或超过支持范围');
    }
  }

  // zrender 5 lists a label's lines (its tspan children), not the text
  // element that holds them, so the holder's flags count too.
  function visibleLabel(el) {
    if (!el || (el.type !== 'text' && el.type !== 'tspan') || el.ignore || el.invisible) return false;
    const holder = el.type === 'tspan' ? el.parent : null;
    if (holder && (holder.ignore || holder.invisible || (holder.style && holder.style.opacity === 0))) return false;
    const style = el.style || {};
    if (style.opacity === 0 || style.text === undefined || style.text === null || String(style.text) === '') return false;
    if (el.__clipPaths && el.__clipPaths.length) return false;
    return true;
  }

  function labelBounds(el) {
    const rect = el.getBoundingRect().clone();
    const transform = el.getComputedTransform ? el.getComputedTransform() : el.transform;
    if (transform) rect.applyTransform(transform);
    return rect;
  }

  // The chart at twice its size; labels that leave the chart area widen the
  // picture and are drawn again outside it, so the chart is never laid out anew.
  function plot(instance, echartsModule) {
    const w = instance.getWidth();
    const h = instance.getHeight();
    let left = 0, top = 0, right = w, bottom = h;
    const outside = [];
    for (const el of instance.getZr().storage.getDisplayList()) {
      if (!visibleLabel(el)) continue;
      const r = labelBounds(el);
      if (r.x < 0 || r.y < 0 || r.x + r.width > w || r.y + r.height > h) {
        outside.push(el);
        left = Math.min(left, r.x - 3);
        top = Math.min(top, r.y - 3);
        right = Math.max(right, r.x + r.width + 3);
        bottom = Math.max(bottom, r.y + r.height + 3);
      }
    }
    const width = Math.ceil((right - left) * SCALE);
    const height = Math.ceil((bottom - top) * SCALE);
    checkPixels(width, height);
    const option = instance.getOption() || {};
    const background = typeof option.backgroundColor === 'string' && option.backgroundColor ? option.backgroundColor : '#ffffff';
    const rendered = instance.renderToCanvas({pixelRatio: SCALE, backgroundColor: background});
    if (!outside.length) return rendered;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, width, height);
    ctx.drawImage(rendered, -left * SCALE, -top * SCALE);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, width, height);
    ctx.rect(-left * SCALE, -top * SCALE, w * SCALE, h * SCALE);
    ctx.clip('evenodd');
    ctx.dpr = SCALE;
    for (const el of outside) {
      // The element's own transform is applied by the drawing call; shift it
      // by the picture's offset for the duration of the call.
      const saved = el.transform ? el.transform.slice() : null;
      const moved = saved ? saved.slice() : [1, 0, 0, 1, 0, 0];
      moved[4] -= left;
      moved[5] -= top;
      el.transform = moved;
      try {
        echartsModule.innerDrawElementOnCanvas(ctx, el);
      } finally {
        el.transform = saved;
      }
    }
    ctx.restore();
    return canvas;
  }

  function blob(canvas) {
    return new Promise((resolve, reject) => {
      try {
        canvas.toBlob((b) => (b ? resolve(b) : reject(new Error('无法生成图形'))), 'image/png');
      } catch (e) {
        reject(new Error('无法生成图形'));
      }
    });
  }

  function hidden(el, view) {
    const style = view.getComputedStyle(el);
    return style.display === 'none' || style.visibility === 'hidden' || style.visibility === 'collapse';
  }

  const SKIPPED = new Set(['SCRIPT', 'STYLE', 'LINK', 'META']);
  const XHTML = 'http://www.w3.org/1999/xhtml';

  function copyNode(node, options, view) {
    if (node.nodeType === Node.TEXT_NODE) return document.createTextNode(node.nodeValue);
    if (node.nodeType !== Node.ELEMENT_NODE) return null;
    if (node === options.omit || SKIPPED.has(node.tagName) || hidden(node, view)) return null;
    const style = view.getComputedStyle(node);
    let copy;
    if (node.tagName === 'CANVAS') {
      copy = document.createElementNS(XHTML, 'img');
      copy.setAttribute('src', node.toDataURL('image/png'));
    } else {
      if (node.tagName === 'IMG' && !String(node.getAttribute('src') || '').startsWith('data:')) {
        throw new Error('Word组合图形包含外部图片，未输出不完整图形');
      }
      copy = node.namespaceURI === XHTML ? document.createElementNS(XHTML, node.localName)
                                         : document.createElementNS(node.namespaceURI, node.localName);
      for (const attribute of Array.from(node.attributes)) {
        const name = attribute.name.toLowerCase();
        if (name.startsWith('on') || name === 'id' || name === 'style') continue;
        copy.setAttribute(attribute.name, attribute.value);
      }
    }
    let css = '';
    for (let i = 0; i < style.length; i++) {
      const name = style[i];
      css += name + ':' + style.getPropertyValue(name) + ';';
    }
    css += 'animation:none;transition:none;';
    if (node === options.align) css += 'justify-content:flex-start;';
    copy.setAttribute('style', css);
    if (node.tagName !== 'CANVAS') {
      for (const child of Array.from(node.childNodes)) {
        const childCopy = copyNode(child, options, view);
        if (childCopy) copy.appendChild(childCopy);
      }
    }
    return copy;
  }

  function growBounds(root, options, view) {
    const base = root.getBoundingClientRect();
    const bounds = {left: base.left, top: base.top, right: base.right, bottom: base.bottom};
    const texts = [];
    const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
      acceptNode(node) {
        if (node.nodeType === Node.ELEMENT_NODE && (node === options.omit || SKIPPED.has(node.tagName) || hidden(node, view))) {
          return NodeFilter.FILTER_REJECT;
        }
        return NodeFilter.FILTER_ACCEPT;
      },
    });
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      let rect;
      if (node.nodeType === Node.TEXT_NODE) {
        if (!node.nodeValue.trim()) continue;
        texts.push(node.nodeValue);
        const range = root.ownerDocument.createRange();
        range.selectNodeContents(node);
        rect = range.getBoundingClientRect();
      } else {
        rect = node.getBoundingClientRect();
      }
      if (!(rect.width > 0 && rect.height > 0)) continue;
      bounds.left = Math.min(bounds.left, rect.left);
      bounds.top = Math.min(bounds.top, rect.top);
      bounds.right = Math.max(bounds.right, rect.right);
      bounds.bottom = Math.max(bounds.bottom, rect.bottom);
    }
    return {bounds, base, text: texts.join(' ').replace(/\s+/g, ' ').trim()};
  }

  function loadImage(url) {
    return new Promise((resolve, reject) => {
      const image = new Image();
      const timer = setTimeout(() => reject(new Error('Word组合图形转换超时')), 5000);
      image.onload = () => { clearTimeout(timer); resolve(image); };
      image.onerror = () => { clearTimeout(timer); reject(new Error('Word组合图形无法完整转换')); };
      image.src = url;
    });
  }

  // An element's rendered appearance as a picture, with its size in CSS
  // pixels and the text it shows.
  async function capture(root, options) {
    options = options || {};
    const view = root.ownerDocument.defaultView;
    const box = root.getBoundingClientRect();
    checkPixels(box.width * SCALE, box.height * SCALE);
    const copy = copyNode(root, options, view);
    const grown = growBounds(root, options, view);
    const b = grown.bounds;
    const width = Math.ceil(b.right - b.left + 2 * PADDING);
    const height = Math.ceil(b.bottom - b.top + 2 * PADDING);
    checkPixels(width * SCALE, height * SCALE);
    copy.setAttribute('xmlns', XHTML);
    copy.style.position = 'absolute';
    copy.style.margin = '0';
    copy.style.left = (grown.base.left - b.left + PADDING) + 'px';
    copy.style.top = (grown.base.top - b.top + PADDING) + 'px';
    copy.style.width = grown.base.width + 'px';
    copy.style.height = grown.base.height + 'px';
    const holder = document.createElementNS(XHTML, 'div');
    holder.setAttribute('style', 'position:relative;width:' + width + 'px;height:' + height + 'px;');
    holder.appendChild(copy);
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + width + '" height="' + height + '">'
      + '<foreignObject x="0" y="0" width="' + width + '" height="' + height + '">'
      + new XMLSerializer().serializeToString(holder) + '</foreignObject></svg>';
    if (svg.length > SVG_LIMIT) throw new Error('Word组合图形内容超过支持范围');
    const image = await loadImage('data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg));
    const canvas = document.createElement('canvas');
    canvas.width = width * SCALE;
    canvas.height = height * SCALE;
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.scale(SCALE, SCALE);
    ctx.drawImage(image, 0, 0, width, height);
    const png = window.vlkWordBinary === true ? await blob(canvas) : canvas.toDataURL('image/png').split(',')[1];
    return {png, width, height, text: grown.text};
  }

  window.integratedWordVisuals = {plot, blob, capture, canvasPng: (canvas) => canvas.toDataURL('image/png').split(',')[1]};
})();
