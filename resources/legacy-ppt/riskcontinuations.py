# Continuation pages of the deck scripts. Slide groups address template
# slides by fixed index, so no slide is inserted while a script runs: a
# group fills its template slide with the first page and queues the further
# pages as finished slide XML behind an anchor slide; save_tax_presentation
# inserts them into a copy of the saved package and publishes it with one
# rename. Every failure is a ValueError.
import copy as _risk_copy
import io as _risk_io
import os as _risk_os
import posixpath as _risk_posixpath
import re as _risk_re
import tempfile as _risk_tempfile
import zipfile as _risk_zipfile

from lxml import etree as _risk_etree

_RISK_P = "http://schemas.openxmlformats.org/presentationml/2006/main"
_RISK_A = "http://schemas.openxmlformats.org/drawingml/2006/main"
_RISK_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
_RISK_PR = "http://schemas.openxmlformats.org/package/2006/relationships"
_RISK_CT = "http://schemas.openxmlformats.org/package/2006/content-types"
_RISK_LEVELS = {0: "无风险", 1: "低风险", 2: "高风险"}
_RISK_GRADE = _risk_re.compile("税务风险等级\\s*[—－:：|\\-]+\\s*(健康|无风险|低风险|中风险|高风险)\\s*")
_RISK_LIMIT = 1000
_RISK_EMU_PER_INCH = 914400
_RISK_SLIDE_TYPES = ("slideLayout", "image", "tags", "hyperlink")


def _risk_xml(data):
    parser = _risk_etree.XMLParser(resolve_entities=False, no_network=True)
    return _risk_etree.fromstring(data, parser)


def _risk_bytes(element):
    return _risk_etree.tostring(element, xml_declaration=True, encoding="UTF-8", standalone=True)


def _risk_rels(part):
    folder, name = _risk_posixpath.split(part)
    return _risk_posixpath.join(folder, "_rels", name + ".rels")


def _risk_target(owner, target):
    if target.startswith("/"):
        resolved = _risk_posixpath.normpath(target[1:])
    else:
        resolved = _risk_posixpath.normpath(_risk_posixpath.join(_risk_posixpath.dirname(owner), target))
    if resolved == ".." or resolved.startswith("../"):
        raise ValueError("invalid risk package target")
    return resolved


def _risk_read(path):
    with _risk_zipfile.ZipFile(path) as archive:
        names = [info.filename for info in archive.infolist()]
        if archive.testzip() is not None or len(set(names)) != len(names):
            raise ValueError("invalid risk source package")
        return {name: archive.read(name) for name in names}


def _risk_part(slide):
    return str(slide.part.partname).lstrip("/")


def _risk_queue(prs):
    queue = getattr(prs, "_risk_queue", None)
    if queue is None:
        queue = []
        prs._risk_queue = queue
    return queue


def _risk_snapshot(prs):
    stream = _risk_io.BytesIO()
    prs.save(stream)
    stream.seek(0)
    snapshot = _risk_read(stream)
    if getattr(prs, "_risk_source", None) is None:
        prs._risk_source = snapshot
    return snapshot


def _risk_restore(tree, saved):
    # In place: proxies of the slide keep pointing at the same element.
    tree.attrib.clear()
    tree.attrib.update(saved.attrib)
    for child in list(tree):
        tree.remove(child)
    for child in saved:
        tree.append(_risk_copy.deepcopy(child))


def _risk_tree(slide):
    return slide._element.find("{%s}cSld/{%s}spTree" % (_RISK_P, _RISK_P))


def _risk_first_table(slide):
    for shape in slide.shapes:
        if shape.has_table:
            return shape.table
    return None


def _risk_trim_rows(table, keep):
    rows = table._tbl.findall("{%s}tr" % _RISK_A)
    for row in rows[keep:]:
        table._tbl.remove(row)


def set_tax_risk_level(slide, level):
    if level not in _RISK_LEVELS:
        raise ValueError("invalid tax risk level")
    label = _RISK_LEVELS[level]
    element = slide if isinstance(slide, _risk_etree._Element) else slide._element
    if element.tag == "{%s}p" % _RISK_A:
        containers = [element]
    else:
        containers = list(element.iter("{%s}sp" % _RISK_P))
    for container in containers:
        texts = list(container.iter("{%s}t" % _RISK_A))
        whole = "".join(text.text or "" for text in texts)
        match = _RISK_GRADE.fullmatch(whole)
        if match is None:
            continue
        start, end = match.span(1)
        same = end - start == len(label)
        placed = False
        offset = 0
        for text in texts:
            value = text.text or ""
            low, high = offset, offset + len(value)
            offset = high
            first, last = max(low, start), min(high, end)
            if first >= last:
                continue
            if same:
                value = value[:first - low] + label[first - start:last - start] + value[last - low:]
            elif not placed:
                value = value[:first - low] + label + value[last - low:]
                placed = True
            else:
                value = value[:first - low] + value[last - low:]
            text.text = value


def queue_tax_risk_pages(prs, template, first, level, two, paragraphs):
    if level not in (1, 2) or len(paragraphs) < 6:
        raise ValueError("invalid risk continuation request")
    if getattr(prs, "_risk_source", None) is None:
        prs._risk_source = _risk_read(template)
    source = prs._risk_source
    queue = _risk_queue(prs)
    if len(queue) + (len(paragraphs) - 2) // 4 > _RISK_LIMIT:
        raise ValueError("too many risk continuation pages")
    risks, advice = paragraphs[:-1], paragraphs[-1]
    base = first + (2 if two else 1) + (4 if level == 2 else 0)
    anchor = _risk_part(prs.slides[base + 3])
    pages = []
    for start in range(0, len(risks), 4):
        group = risks[start:start + 4]
        layout = _risk_part(prs.slides[base + len(group) - 1])
        page = _risk_xml(source[layout])
        set_tax_risk_level(page, level)
        values = {str(number): text for number, text in enumerate(group, start=1)}
        values["suggest"] = advice + "。"
        # The limit counts UTF-16 units, as the rest of the product measures text.
        small = len(group) == 1 and len(advice.encode("utf-16-le")) // 2 > 150
        found = set()
        for run in page.iter("{%s}r" % _RISK_A):
            text = run.find("{%s}t" % _RISK_A)
            key = "" if text is None or text.text is None else text.text.strip()
            if key not in values:
                continue
            text.text = values[key]
            found.add(key)
            if small:
                properties = run.find("{%s}rPr" % _RISK_A)
                if properties is None:
                    properties = _risk_etree.Element("{%s}rPr" % _RISK_A)
                    run.insert(0, properties)
                properties.set("sz", "1100" if key == "suggest" else "1200")
        if found != set(values):
            raise ValueError("missing risk template placeholders")
        pages.append((layout, page))
    slide = prs.slides[base + 3]._element
    prepared = pages[0][1]
    slide.attrib.clear()
    slide.attrib.update(prepared.attrib)
    for child in list(slide):
        slide.remove(child)
    for child in prepared:
        slide.append(_risk_copy.deepcopy(child))
    slide.text = prepared.text
    for layout, page in pages[1:]:
        queue.append((anchor, layout, _risk_bytes(page)))


def queue_financial_detail_pages(prs, index, rows, insert_table_data):
    if index != 6 or not 10 <= len(rows) <= 1000 or any(len(row) != 2 for row in rows):
        raise ValueError("invalid financial detail continuation")
    slide = prs.slides[6]
    part = _risk_part(slide)
    tree = _risk_tree(slide)
    saved = _risk_copy.deepcopy(tree)
    try:
        pages = []
        first_tree = None
        for start in range(0, len(rows), 9):
            chunk = rows[start:start + 9]
            _risk_restore(tree, saved)
            if not insert_table_data(prs, 6, chunk):
                raise ValueError("missing financial detail table")
            table = _risk_first_table(slide)
            _risk_trim_rows(table, len(chunk) + 1)
            for row in list(table.rows)[1:]:
                row.height = int(0.605 * _RISK_EMU_PER_INCH)
            pages.append(_risk_bytes(slide._element))
            if first_tree is None:
                first_tree = _risk_copy.deepcopy(tree)
        _risk_restore(tree, first_tree)
        snapshot = _risk_snapshot(prs)
        queue = _risk_queue(prs)
        if len(queue) + len(pages) - 1 > _RISK_LIMIT:
            raise ValueError("too many financial detail pages")
        for page in pages[1:]:
            queue.append((part, part, page, snapshot))
    except Exception:
        _risk_restore(tree, saved)
        raise


def _risk_shape(slide, shape_id):
    for shape in slide.shapes:
        if shape.shape_id == shape_id:
            return shape
    return None


def _risk_remove(shape):
    element = shape._element
    element.getparent().remove(element)


def _risk_pictures(slide):
    return [shape for shape in slide.shapes if shape.shape_type == 13]


def _risk_chart_layout(prs, slide):
    shapes = {number: _risk_shape(slide, number) for number in (9, 3, 5, 8)}
    if any(shapes[number] is None for number in (9, 3, 5, 8)):
        raise ValueError("missing asset layout shapes")
    for number in (9, 3, 5):
        _risk_remove(shapes[number])
    optional = _risk_shape(slide, 4)
    if optional is not None:
        _risk_remove(optional)
    shapes[8].width = 11477625
    for picture in _risk_pictures(slide):
        picture.left = (prs.slide_width - picture.width) // 2


def _risk_table_layout(slide):
    shapes = {number: _risk_shape(slide, number) for number in (8, 6, 9, 3, 5)}
    if shapes[8] is None or shapes[6] is None:
        raise ValueError("missing asset layout shapes")
    _risk_remove(shapes[8])
    _risk_remove(shapes[6])
    if shapes[9] is not None:
        shapes[9].left = 361950
        shapes[9].width = 11477625
    if shapes[3] is not None:
        shapes[3].left = 546100
    if shapes[5] is not None:
        shapes[5].left = 500380
    optional = _risk_shape(slide, 4)
    if optional is not None:
        optional.left = 546100
        optional.width = 11118215
    for picture in _risk_pictures(slide):
        _risk_remove(picture)


def queue_tax_asset_pages(prs, rows, insert_table_data, chart_paths=None):
    if not 1 <= len(rows) <= 15 or any(len(row) != 5 for row in rows):
        raise ValueError("invalid asset overview rows")
    slide = prs.slides[61]
    part = _risk_part(slide)
    tree = _risk_tree(slide)
    saved = _risk_copy.deepcopy(tree)
    wide = any(len(cell) > 8 for row in rows for cell in row[1:5])
    try:
        placement = None
        if chart_paths is not None:
            if len(chart_paths) != (len(rows) + 4) // 5 or not all(_risk_os.path.isfile(p) for p in chart_paths):
                raise ValueError("missing asset group chart")
            pictures = _risk_pictures(slide)
            if len(pictures) != 1:
                raise ValueError("missing asset chart placement")
            placement = (pictures[0].left, pictures[0].top, pictures[0].height)

        def place(number):
            for picture in _risk_pictures(slide):
                _risk_remove(picture)
            left, top, height = placement
            slide.shapes.add_picture(chart_paths[number], left, top, height=height)

        pages = []
        first_tree = None
        for number, start in enumerate(range(0, len(rows), 5)):
            group = rows[start:start + 5]
            _risk_restore(tree, saved)
            if chart_paths is not None:
                place(number)
                if wide:
                    _risk_chart_layout(prs, slide)
                    pages.append(_risk_bytes(slide._element))
                    if first_tree is None:
                        first_tree = _risk_copy.deepcopy(tree)
                    _risk_restore(tree, saved)
                    place(number)
            if not insert_table_data(prs, 61, group):
                raise ValueError("missing asset overview table")
            table = _risk_first_table(slide)
            _risk_trim_rows(table, len(group) + 1)
            if wide:
                for column, width in zip(table.columns, (2540000, 2286000, 2286000, 2286000, 1722120)):
                    column.width = width
                _risk_table_layout(slide)
            header = table.rows[0]
            header.height = header.height
            pages.append(_risk_bytes(slide._element))
            if first_tree is None:
                first_tree = _risk_copy.deepcopy(tree)
        if wide and chart_paths is None:
            _risk_restore(tree, saved)
            _risk_chart_layout(prs, slide)
            queued = pages
        else:
            _risk_restore(tree, first_tree)
            queued = pages[1:]
        if queued:
            queue = _risk_queue(prs)
            if len(queue) + len(queued) > _RISK_LIMIT:
                raise ValueError("too many continuation pages")
            snapshot = _risk_snapshot(prs)
            for page in queued:
                queue.append((part, part, page, snapshot))
    except Exception:
        _risk_restore(tree, saved)
        raise


def queue_tax_asset_detail_pages(prs, pages, insert_table_data):
    if (not 1 <= len(pages) <= 15 or sum(len(page) for page in pages) > 15
            or any(not 1 <= len(page) <= 5 for page in pages)
            or any(len(row) != 5 for page in pages for row in page)):
        raise ValueError("invalid asset detail pages")
    slides = [prs.slides[62 + slot] for slot in range(3)]
    trees = [_risk_tree(slide) for slide in slides]
    saved = [_risk_copy.deepcopy(tree) for tree in trees]
    try:
        written = []
        for number, rows in enumerate(pages):
            slot = number if number < 3 else 2
            _risk_restore(trees[slot], saved[slot])
            if not insert_table_data(prs, 62 + slot, rows, contain_punctuation=True):
                raise ValueError("missing asset detail table")
            table = _risk_first_table(slides[slot])
            _risk_trim_rows(table, len(rows) + 1)
            header = table.rows[0]
            header.height = header.height
            written.append((slot, _risk_copy.deepcopy(trees[slot]), _risk_bytes(slides[slot]._element)))
        if len(pages) > 3:
            _risk_restore(trees[2], written[2][1])
            queue = _risk_queue(prs)
            if len(queue) + len(pages) - 3 > _RISK_LIMIT:
                raise ValueError("too many continuation pages")
            snapshot = _risk_snapshot(prs)
            part = _risk_part(slides[2])
            for _, _, page in written[3:]:
                queue.append((part, part, page, snapshot))
    except Exception:
        for tree, copy_of_tree in zip(trees, saved):
            _risk_restore(tree, copy_of_tree)
        raise


def _risk_free_name(package, pattern):
    number = 1
    while pattern % number in package:
        number += 1
    return pattern % number


def _risk_register(types, name, source_types, source_part):
    overrides, defaults = source_types
    content = overrides.get("/" + source_part)
    if content is not None:
        _risk_etree.SubElement(types, "{%s}Override" % _RISK_CT, PartName="/" + name, ContentType=content)
        return
    extension = _risk_posixpath.splitext(name)[1][1:].lower()
    known = {entry.get("Extension").lower(): entry.get("ContentType")
             for entry in types.findall("{%s}Default" % _RISK_CT)}
    wanted = defaults.get(extension)
    if extension in known:
        if wanted is not None and known[extension] != wanted:
            raise ValueError("conflicting risk resource type")
        return
    if wanted is not None:
        _risk_etree.SubElement(types, "{%s}Default" % _RISK_CT, Extension=extension, ContentType=wanted)


def _risk_source_types(source):
    types = _risk_xml(source["[Content_Types].xml"])
    overrides = {entry.get("PartName"): entry.get("ContentType") for entry in types.findall("{%s}Override" % _RISK_CT)}
    defaults = {entry.get("Extension").lower(): entry.get("ContentType")
                for entry in types.findall("{%s}Default" % _RISK_CT)}
    return overrides, defaults


def save_tax_presentation(prs, output):
    queue = getattr(prs, "_risk_queue", None) or []
    if not queue:
        prs.save(output)
        return
    folder = _risk_os.path.dirname(_risk_os.path.abspath(output))
    temporary = []
    try:
        handle, saved = _risk_tempfile.mkstemp(prefix=".tax-risk-", suffix=".pptx", dir=folder)
        _risk_os.close(handle)
        temporary.append(saved)
        prs.save(saved)
        package = _risk_read(saved)
        presentation = _risk_xml(package["ppt/presentation.xml"])
        relationships = _risk_xml(package["ppt/_rels/presentation.xml.rels"])
        types = _risk_xml(package["[Content_Types].xml"])
        targets = {rel.get("Id"): _risk_target("ppt/presentation.xml", rel.get("Target"))
                   for rel in relationships.findall("{%s}Relationship" % _RISK_PR)}
        entries = presentation.findall("{%s}sldIdLst/{%s}sldId" % (_RISK_P, _RISK_P))
        anchors = {}
        for entry in entries:
            anchors[targets.get(entry.get("{%s}id" % _RISK_R))] = entry
        # A deck whose every slide was deleted fails below on its first page's anchor.
        next_id = max((int(entry.get("id")) for entry in entries), default=0)
        used = set(targets)
        for item in queue:
            anchor, source_part, page = item[0], item[1], item[2]
            source = item[3] if len(item) > 3 else prs._risk_source
            source_types = _risk_source_types(source)
            if anchor not in anchors:
                raise ValueError("risk continuation anchor was deleted")
            name = _risk_free_name(package, "ppt/slides/risk-continuation-%d.xml")
            package[name] = page
            _risk_register(types, name, source_types, source_part)
            rels_part = _risk_rels(source_part)
            rels = _risk_xml(source[rels_part]) if rels_part in source else _risk_etree.Element(
                "{%s}Relationships" % _RISK_PR)
            copied = {}
            for rel in rels.findall("{%s}Relationship" % _RISK_PR):
                kind = rel.get("Type")
                if kind not in ["%s/%s" % (_RISK_R, allowed) for allowed in _RISK_SLIDE_TYPES]:
                    raise ValueError("unsupported risk slide relationship")
                if rel.get("TargetMode") == "External":
                    continue
                target = _risk_target(source_part, rel.get("Target"))
                if kind.endswith("/slideLayout"):
                    if target not in package:
                        raise ValueError("missing risk slide layout")
                    placed = target
                elif target in copied:
                    placed = copied[target]
                else:
                    if _risk_rels(target) in source:
                        raise ValueError("unsupported nested risk resource relationships")
                    data = source[target]
                    if package.get(target) == data:
                        placed = target
                    else:
                        stem, extension = _risk_posixpath.splitext(target)
                        placed = _risk_free_name(
                            package, _risk_posixpath.join(_risk_posixpath.dirname(target),
                                                          "risk-continuation-%d" + extension))
                        package[placed] = data
                        _risk_register(types, placed, source_types, target)
                    copied[target] = placed
                rel.set("Target", _risk_posixpath.relpath(placed, _risk_posixpath.dirname(name)))
            package[_risk_rels(name)] = _risk_bytes(rels)
            rid = _risk_free_name(used, "rIdRisk%d")
            used.add(rid)
            _risk_etree.SubElement(relationships, "{%s}Relationship" % _RISK_PR, Id=rid,
                                   Type=_RISK_R + "/slide", Target=_risk_posixpath.relpath(name, "ppt"))
            next_id += 1
            if next_id >= 2 ** 31:
                raise ValueError("risk slide ID exhausted")
            entry = _risk_etree.Element("{%s}sldId" % _RISK_P)
            entry.set("id", str(next_id))
            entry.set("{%s}id" % _RISK_R, rid)
            anchors[anchor].addnext(entry)
            anchors[anchor] = entry
        package["ppt/presentation.xml"] = _risk_bytes(presentation)
        package["ppt/_rels/presentation.xml.rels"] = _risk_bytes(relationships)
        package["[Content_Types].xml"] = _risk_bytes(types)
        handle, ready = _risk_tempfile.mkstemp(prefix=".tax-risk-ready-", suffix=".pptx", dir=folder)
        _risk_os.close(handle)
        temporary.append(ready)
        with _risk_zipfile.ZipFile(ready, "w", _risk_zipfile.ZIP_DEFLATED) as archive:
            for part, data in package.items():
                archive.writestr(part, data)
        _risk_os.replace(ready, output)
    finally:
        for path in temporary:
            if _risk_os.path.exists(path):
                _risk_os.remove(path)
