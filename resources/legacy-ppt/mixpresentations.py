"""Mixes five decks of one kind, built from the five single-theme templates,
into one deck whose slides take turns among them: slide i comes from source
i mod 5 with its own layout, master and theme. The first source is the base:
its package, slide ids and everything not named below stay as they are.

Reads mix.json beside this file: {"sources": [five paths], "output": path}.
Failures are raised; the job runner reports them."""

import io
import json
import os
import posixpath
import zipfile

from lxml import etree

PML = "http://schemas.openxmlformats.org/presentationml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships"
CT = "http://schemas.openxmlformats.org/package/2006/content-types"
PRESENTATION = "ppt/presentation.xml"
PRESENTATION_RELS = "ppt/_rels/presentation.xml.rels"
CONTENT_TYPES = "[Content_Types].xml"

_PARSER = etree.XMLParser(resolve_entities=False, no_network=True)


def _xml(data):
    return etree.fromstring(data, _PARSER)


def _bytes(element):
    return etree.tostring(element, xml_declaration=True, encoding="UTF-8", standalone=True)


def _rels_name(part):
    folder, name = posixpath.split(part)
    return posixpath.join(folder, "_rels", name + ".rels")


def _resolve(owner, target):
    if target.startswith("/"):
        resolved = posixpath.normpath(target[1:])
    else:
        resolved = posixpath.normpath(posixpath.join(posixpath.dirname(owner), target))
    if resolved.startswith("../") or resolved == "..":
        raise ValueError("invalid package relationship")
    return resolved


class _Deck:
    def __init__(self, path):
        with zipfile.ZipFile(path) as archive:
            if archive.testzip() is not None:
                raise ValueError("invalid source presentation")
            self.order = [info.filename for info in archive.infolist()]
            self.parts = {name: archive.read(name) for name in self.order}
        self.presentation = _xml(self.parts[PRESENTATION])
        self.relationships = _xml(self.parts[PRESENTATION_RELS])
        targets = {rel.get("Id"): rel for rel in self.relationships.findall("{%s}Relationship" % PKG_REL)}
        self.slide_ids = self.presentation.find("{%s}sldIdLst" % PML)
        self.slides = []
        for entry in [] if self.slide_ids is None else self.slide_ids.findall("{%s}sldId" % PML):
            rel = targets[entry.get("{%s}id" % REL)]
            self.slides.append((entry, rel, _resolve(PRESENTATION, rel.get("Target"))))

    def size(self):
        found = self.presentation.find("{%s}sldSz" % PML)
        return None if found is None else dict(found.attrib)


class _Mixer:
    def __init__(self, base):
        self.base = base
        self.added = []          # (name, bytes) in order added
        self.copied = {}         # (deck index, source part) -> destination
        self.copied_order = []   # (deck index, source part, destination)

    def copy_part(self, index, deck, part):
        key = (index, part)
        if key in self.copied:
            return self.copied[key]
        destination = "ppt/mixed-%d/%s" % (index, part)
        self.copied[key] = destination
        self.copied_order.append((index, part, destination))
        self.added.append([destination, deck.parts[part]])
        rels = _rels_name(part)
        if rels in deck.parts:
            tree = _xml(deck.parts[rels])
            for rel in tree.findall("{%s}Relationship" % PKG_REL):
                if rel.get("TargetMode") == "External":
                    continue
                copy = self.copy_part(index, deck, _resolve(part, rel.get("Target")))
                rel.set("Target", posixpath.relpath(copy, posixpath.dirname(destination)))
            self.added.append([_rels_name(destination), _bytes(tree)])
        return destination


def mix(sources, output):
    if len(sources) != 5:
        raise ValueError("five source styles required")
    decks = [_Deck(path) for path in sources]
    base = decks[0]
    for deck in decks:
        if len(deck.slides) != len(base.slides) or not deck.slides:
            raise ValueError("source slide order/count mismatch")
        if deck.size() != base.size():
            raise ValueError("source slide size mismatch")
    base_types = _xml(base.parts[CONTENT_TYPES])
    defaults = {entry.get("Extension").lower(): entry.get("ContentType")
                for entry in base_types.findall("{%s}Default" % CT)}

    mixer = _Mixer(base)
    for position, (entry, rel, _) in enumerate(base.slides):
        index = position % 5
        if index == 0:
            continue
        copy = mixer.copy_part(index, decks[index], decks[index].slides[position][2])
        rel.set("Target", posixpath.relpath(copy, "ppt"))

    masters = base.presentation.find("{%s}sldMasterIdLst" % PML)
    used_ids = {rel.get("Id") for rel in base.relationships.findall("{%s}Relationship" % PKG_REL)}
    next_id = max([int(master.get("id")) for master in masters.findall("{%s}sldMasterId" % PML)] or [2147483647]) + 1
    for index, part, destination in sorted(mixer.copied_order, key=lambda item: (item[0], item[1])):
        folder, name = posixpath.split(part)
        if folder != "ppt/slideMasters" or not name.endswith(".xml"):
            continue
        rid = "rIdMixedMaster%d" % next_id
        if rid in used_ids:
            raise ValueError("duplicate master relationship")
        used_ids.add(rid)
        etree.SubElement(base.relationships, "{%s}Relationship" % PKG_REL, Id=rid,
                         Type=REL + "/slideMaster", Target=posixpath.relpath(destination, "ppt"))
        master = etree.SubElement(masters, "{%s}sldMasterId" % PML)
        master.set("id", str(next_id))
        master.set("{%s}id" % REL, rid)
        next_id += 1

    for index in range(1, 5):
        types = _xml(decks[index].parts[CONTENT_TYPES])
        for entry in types:
            if entry.tag == "{%s}Default" % CT:
                extension = entry.get("Extension").lower()
                known = defaults.get(extension)
                if known is None:
                    defaults[extension] = entry.get("ContentType")
                    etree.SubElement(base_types, "{%s}Default" % CT, Extension=entry.get("Extension"),
                                     ContentType=entry.get("ContentType"))
                elif known != entry.get("ContentType"):
                    raise ValueError("conflicting content type")
            elif entry.tag == "{%s}Override" % CT:
                destination = mixer.copied.get((index, entry.get("PartName").lstrip("/")))
                if destination is not None:
                    etree.SubElement(base_types, "{%s}Override" % CT, PartName="/" + destination,
                                     ContentType=entry.get("ContentType"))

    changed = {PRESENTATION: _bytes(base.presentation), PRESENTATION_RELS: _bytes(base.relationships),
               CONTENT_TYPES: _bytes(base_types)}
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in base.order:
            archive.writestr(name, changed.get(name, base.parts[name]))
        for name, data in mixer.added:
            archive.writestr(name, data)
    with open(output, "wb") as stream:
        stream.write(buffer.getvalue())


def main():
    folder = os.path.dirname(os.path.realpath(__file__))
    with open(os.path.join(folder, "mix.json"), encoding="utf-8") as stream:
        request = json.load(stream)
    mix(request["sources"], request["output"])


if __name__ == "__main__":
    main()
