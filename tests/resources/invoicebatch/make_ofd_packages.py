"""Writes the OFD packages of the conversion tests with zipfile.

Usage: make_ofd_packages.py OUTDIR. good-1.ofd (one page, namespaced, a PNG
stamp), good-3.ofd (three pages), good-sealed.ofd (signed as e-invoices are:
the signature's files named from the package root, /Doc_0/Signs/..., and a
seal PNG drawn by Pillow whose MultiMedia has no Format), good-jb2.ofd and
good-jbig2.ofd (a JBIG2 stamp of bare segments, declared JB2 and JBIG2), one
broken copy per refusal named after it (bad-<case>.ofd), and
bad-many-entries.ofd: a central
directory of 800,000 headers without member data, its count in ZIP64 end
records."""

import base64
import hashlib
import io
import os
import struct
import sys
import zipfile
import zlib

NS = 'xmlns:ofd="http://www.ofdspec.org/2016"'


def png(width=8, height=8):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + b"\xff\x00\x00" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def seal_png(size=120):
    """A red round seal as Pillow draws it."""
    from PIL import Image, ImageDraw
    image = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse((4, 4, size - 5, size - 5), outline=(220, 0, 0, 255), width=6)
    draw.regular_polygon((size / 2, size / 2, size / 6), 5, fill=(220, 0, 0, 255))
    buffer = io.BytesIO()
    image.save(buffer, "PNG")
    return buffer.getvalue()


def webp():
    from PIL import Image
    buffer = io.BytesIO()
    Image.new("RGB", (8, 8), (255, 0, 0)).save(buffer, "WEBP")
    return buffer.getvalue()


def sealed(seal_format=None, seal_bytes=None, signature_location="/Doc_0/Signs/Sign_0/Signature.xml",
           signed_value="/Doc_0/Signs/Sign_0/SignedValue.dat"):
    """A one-page invoice signed as the tax platform signs them: OFD.xml
    lists the signatures, and the signature names the files it covers, its
    seal and its signed value from the package root. The seal is a page
    image of the document's resources, named from the root too, its
    MultiMedia without Format unless seal_format gives one."""
    files = package(1)
    files["OFD.xml"] = files["OFD.xml"].replace("</ofd:DocRoot>", "</ofd:DocRoot><ofd:Signatures>Doc_0/Signs/"
                                                                  "Signatures.xml</ofd:Signatures>")
    files["Doc_0/Document.xml"] = files["Doc_0/Document.xml"].replace(
        "</ofd:PublicRes>", "</ofd:PublicRes><ofd:DocumentRes>DocumentRes.xml</ofd:DocumentRes>")
    files["Doc_0/DocumentRes.xml"] = ('<?xml version="1.0" encoding="UTF-8"?><ofd:Res %s BaseLoc="Res"><ofd:MultiMedias>'
                                      '<ofd:MultiMedia ID="8" Type="Image"%s><ofd:MediaFile>/Doc_0/Res/seal.png'
                                      '</ofd:MediaFile></ofd:MultiMedia></ofd:MultiMedias></ofd:Res>'
                                      % (NS, ' Format="%s"' % seal_format if seal_format else ""))
    files["Doc_0/Res/seal.png"] = seal_bytes if seal_bytes is not None else seal_png()
    files["Doc_0/Pages/Page_0/Content.xml"] = files["Doc_0/Pages/Page_0/Content.xml"].replace(
        "</ofd:Layer>", '<ofd:ImageObject ID="9" ResourceID="8" Boundary="150 90 40 40" CTM="40 0 0 40 0 0"/>'
                        "</ofd:Layer>")
    files["Doc_0/Signs/Signatures.xml"] = ('<?xml version="1.0" encoding="UTF-8"?><ofd:Signatures %s><ofd:MaxSignId>1'
                                           '</ofd:MaxSignId><ofd:Signature ID="1" Type="Seal" BaseLoc="%s"/>'
                                           "</ofd:Signatures>" % (NS, signature_location))
    covered = ["/Doc_0/Document.xml", "/Doc_0/PublicRes.xml", "/Doc_0/DocumentRes.xml",
               "/Doc_0/Pages/Page_0/Content.xml", "/Doc_0/Res/seal.png"]
    references = "".join('<ofd:Reference FileRef="%s"><ofd:CheckValue>%s</ofd:CheckValue></ofd:Reference>'
                         % (name, base64.b64encode(hashlib.sha256(
                             files[name[1:]] if isinstance(files[name[1:]], bytes)
                             else files[name[1:]].encode("utf-8")).digest()).decode("ascii")) for name in covered)
    # A digest's Base64 may begin with "//": it names no place.
    references += ('<ofd:Reference FileRef="/OFD.xml"><ofd:CheckValue>%s</ofd:CheckValue></ofd:Reference>'
                   % base64.b64encode(b"\xff\xff" + hashlib.sha256(b"OFD.xml").digest()[2:]).decode("ascii"))
    files["Doc_0/Signs/Sign_0/Signature.xml"] = (
        '<?xml version="1.0" encoding="UTF-8"?><ofd:Signature %s><ofd:SignedInfo>'
        '<ofd:Provider ProviderName="电子发票服务平台" Company="国家税务总局" Version="1.0"/>'
        "<ofd:SignatureMethod>1.2.156.10197.1.501</ofd:SignatureMethod>"
        "<ofd:SignatureDateTime>20240315093012Z</ofd:SignatureDateTime>"
        '<ofd:References CheckMethod="1.2.156.10197.1.401">%s</ofd:References>'
        '<ofd:StampAnnot ID="1" PageRef="10" Boundary="150 90 40 40"/>'
        "<ofd:Seal><ofd:BaseLoc>/Doc_0/Signs/Sign_0/Seal.esl</ofd:BaseLoc></ofd:Seal></ofd:SignedInfo>"
        "<ofd:SignedValue>%s</ofd:SignedValue></ofd:Signature>" % (NS, references, signed_value))
    files["Doc_0/Signs/Sign_0/Seal.esl"] = hashlib.sha256(b"seal").digest() * 8
    files["Doc_0/Signs/Sign_0/SignedValue.dat"] = hashlib.sha256(b"signed").digest() * 4
    return files


def page(text):
    return ('<?xml version="1.0" encoding="UTF-8"?><ofd:Page %s><ofd:Content><ofd:Layer ID="4">'
            '<ofd:TextObject ID="5" Boundary="10 10 150 12" Font="2" Size="6"><ofd:FillColor Value="0 0 0"/>'
            '<ofd:TextCode X="0" Y="6" DeltaX="g %d 7">%s</ofd:TextCode></ofd:TextObject>'
            '<ofd:PathObject ID="6" Boundary="5 5 200 130" LineWidth="0.5"><ofd:StrokeColor Value="128 0 0"/>'
            '<ofd:AbbreviatedData>M 0 0 L 200 0 L 200 130 L 0 130 C</ofd:AbbreviatedData></ofd:PathObject>'
            '<ofd:ImageObject ID="7" ResourceID="3" Boundary="160 20 30 30" CTM="30 0 0 30 0 0"/>'
            '</ofd:Layer></ofd:Content></ofd:Page>' % (NS, len(text) - 1, text))


def text_page(codes):
    """A page of text objects at size 4: (text, X, Y, DeltaX, DeltaY), where a
    None leaves the attribute out."""
    objects = []
    for number, (text, x, y, delta_x, delta_y) in enumerate(codes):
        attributes = 'X="%s" Y="%s"' % (x, y)
        if delta_x is not None:
            attributes += ' DeltaX="%s"' % delta_x
        if delta_y is not None:
            attributes += ' DeltaY="%s"' % delta_y
        objects.append('<ofd:TextObject ID="%d" Boundary="10 10 190 120" Font="2" Size="4">'
                       '<ofd:FillColor Value="0 0 0"/><ofd:TextCode %s>%s</ofd:TextCode></ofd:TextObject>'
                       % (30 + number, attributes, text))
    return ('<?xml version="1.0" encoding="UTF-8"?><ofd:Page %s><ofd:Content><ofd:Layer ID="4">%s'
            '</ofd:Layer></ofd:Content></ofd:Page>' % (NS, "".join(objects)))


def package(pages=1, media_format="PNG", media_file="stamp.png", font_file=None):
    files = {
        "OFD.xml": '<?xml version="1.0" encoding="UTF-8"?><ofd:OFD %s Version="1.1" DocType="OFD"><ofd:DocBody>'
                   '<ofd:DocInfo><ofd:DocID>0c8e4f</ofd:DocID><ofd:Title>电子发票</ofd:Title></ofd:DocInfo>'
                   '<ofd:DocRoot>Doc_0/Document.xml</ofd:DocRoot></ofd:DocBody></ofd:OFD>' % NS,
        "Doc_0/Document.xml": '<?xml version="1.0" encoding="UTF-8"?><ofd:Document %s><ofd:CommonData>'
                              '<ofd:MaxUnitID>20</ofd:MaxUnitID><ofd:PageArea><ofd:PhysicalBox>0 0 210 140'
                              '</ofd:PhysicalBox></ofd:PageArea><ofd:PublicRes>PublicRes.xml</ofd:PublicRes>'
                              '</ofd:CommonData><ofd:Pages>%s</ofd:Pages></ofd:Document>'
                              % (NS, "".join('<ofd:Page ID="%d" BaseLoc="Pages/Page_%d/Content.xml"/>' % (10 + i, i)
                                             for i in range(pages))),
        "Doc_0/PublicRes.xml": '<?xml version="1.0" encoding="UTF-8"?><ofd:Res %s BaseLoc="Res"><ofd:Fonts>'
                               '<ofd:Font ID="2" FontName="宋体" FamilyName="宋体">%s</ofd:Font></ofd:Fonts><ofd:MultiMedias>'
                               '<ofd:MultiMedia ID="3" Type="Image" Format="%s"><ofd:MediaFile>%s</ofd:MediaFile>'
                               '</ofd:MultiMedia></ofd:MultiMedias></ofd:Res>'
                               % (NS, "<ofd:FontFile>font.ttf</ofd:FontFile>" if font_file else "", media_format,
                                  media_file),
        "Doc_0/Res/stamp.png": png(),
    }
    if font_file:
        with open(font_file, "rb") as handle:
            files["Doc_0/Res/font.ttf"] = handle.read()
    for i in range(pages):
        files["Doc_0/Pages/Page_%d/Content.xml" % i] = page("电子发票第%d页价税合计113.00" % (i + 1))
    return files


def write(path, files, links=(), compress=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(path, "w", compress) as archive:
        for name, data in files.items():
            archive.writestr(name, data.encode("utf-8") if isinstance(data, str) else data)
        for name, target in links:
            info = zipfile.ZipInfo(name)
            info.external_attr = (0o120777 << 16)
            archive.writestr(info, target)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, "good-1.ofd"), package(1))
    write(os.path.join(out, "good-3.ofd"), package(3))
    # Glyph positions: a run without DeltaX keeps the glyphs' own advances;
    # one with DeltaX and DeltaY stands where they put each glyph (mm).
    spaced = package(1)
    spaced["Doc_0/Pages/Page_0/Content.xml"] = text_page([("价税合计¥2431200.00", 0, 6, None, None),
                                                          ("ABCD", 0, 30, "1 2 g 1 3", "g 3 4")])
    write(os.path.join(out, "good-positions.ofd"), spaced)
    # An embedded font without Chinese: those glyphs come from a system face.
    embedded = package(1, font_file="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    embedded["Doc_0/Pages/Page_0/Content.xml"] = text_page([("Total发票", 0, 6, "g 6 4", None)])
    write(os.path.join(out, "good-embedded-font.ofd"), embedded)
    write(os.path.join(out, "good-sealed.ofd"), sealed())
    # A seal whose Format says another kind than its bytes: the bytes tell it.
    write(os.path.join(out, "good-sealed-named-jpeg.ofd"), sealed(seal_format="JPEG"))
    # A JBIG2 image embedded as its bare segments (no file header, so no
    # signature): its Format, in either spelling, tells it.
    for name, declared in (("good-jb2.ofd", "JB2"), ("good-jbig2.ofd", "JBIG2")):
        files = package(1, media_format=declared, media_file="stamp.jb2")
        files["Doc_0/Res/stamp.jb2"] = bytes.fromhex("00000000300001000000130000000800000008000000000000000001")
        write(os.path.join(out, name), files)
    bad = {}
    bad["not-zip"] = None
    files = package()
    files["Doc_0/Document.xml"] = files["Doc_0/Document.xml"][:-20]
    bad["xml"] = files
    files = package()
    files.update({"x/%d.bin" % i: b"" for i in range(5000)})
    bad["entries"] = files
    for case, name in (("dotdot", "../evil.bin"), ("colon", "c:/evil.bin"), ("twice", "ofd.XML")):
        files = package()
        files[name] = b"x"
        bad[case] = files
    files = package()
    files["Encryptions.xml"] = "<Encryptions/>"
    bad["encrypted"] = files
    files = package()
    files["Doc_0/Res/zeros.bin"] = b"\0" * (2 * 1024 * 1024)
    bad["ratio"] = files
    files = package()
    files["Doc_0/big.xml"] = "<a>" + os.urandom(7 * 1024 * 1024).hex() + "</a>"
    bad["big-xml"] = files
    files = package()
    files["Doc_0/Document.xml"] = ('<?xml version="1.0" encoding="UTF-16"?><!DOCTYPE x [<!ENTITY e SYSTEM '
                                   '"file:///etc/passwd">]><x/>').encode("utf-16-le")
    bad["doctype-utf16"] = files
    files = package()
    files["Doc_0/Annot.xml"] = '<ofd:Annotations %s><ofd:Script>alert(1)</ofd:Script></ofd:Annotations>' % NS
    bad["script"] = files
    files = package()
    files["Doc_0/Annot.xml"] = '<ofd:Annotations %s onload="x()"/>' % NS
    bad["event"] = files
    files = package(media_format="webp")
    files["Doc_0/Res/stamp.png"] = webp()
    bad["webp"] = files
    bad["webp-unnamed"] = sealed(seal_bytes=webp())
    bad["seal-not-an-image"] = sealed(seal_bytes=b"\0\0\0\0 not an image")
    bad["signature-on-a-host"] = sealed(signature_location="//signer.example.com/Doc_0/Signature.xml")
    bad["signature-on-a-share"] = sealed(signature_location="\\\\signer\\Doc_0\\Signature.xml")
    bad["signature-above-the-root"] = sealed(signature_location="/../Doc_0/Signs/Sign_0/Signature.xml")
    bad["signed-value-missing"] = sealed(signed_value="/Doc_0/Signs/Sign_0/Missing.dat")
    bad["web-media"] = package(media_file="http://example.com/stamp.png")
    files = package()
    files["Doc_0/Document.xml"] = files["Doc_0/Document.xml"].replace("Pages/Page_0/Content.xml",
                                                                      "../../outside/Content.xml")
    bad["outside"] = files
    files = package()
    files["Doc_0/Document.xml"] = files["Doc_0/Document.xml"].replace('<ofd:Page ID="10" BaseLoc="Pages/Page_0/'
                                                                      'Content.xml"/>', "")
    bad["no-pages"] = files
    files = package()
    del files["Doc_0/Res/stamp.png"]
    bad["missing-media"] = files
    for case, files in bad.items():
        path = os.path.join(out, "bad-%s.ofd" % case)
        if files is None:
            with open(path, "wb") as handle:
                handle.write(b"not a zip archive")
        else:
            write(path, files)
    link = package()
    write(os.path.join(out, "bad-link.ofd"), link, links=[("Doc_0/Res/link.png", "/etc/passwd")])
    write(os.path.join(out, "good-1.zip"), package(1))
    write_many_entries(os.path.join(out, "bad-many-entries.ofd"))


def write_many_entries(path, count=800000):
    # zipfile reads the whole central directory when it opens an archive.
    directory = b"".join(struct.pack("<4s6H3L5H2L", b"PK\x01\x02", 20, 20, 0, 0, 0, 0, 0, 0, 0, 11,
                                     0, 0, 0, 0, 0, 0) + b"%07d.xml" % n for n in range(count))
    with open(path, "wb") as handle:
        handle.write(directory)
        handle.write(struct.pack("<4sQ2H2L4Q", b"PK\x06\x06", 44, 45, 45, 0, 0, count, count, len(directory), 0))
        handle.write(struct.pack("<4sLQL", b"PK\x06\x07", 0, len(directory), 1))
        handle.write(struct.pack("<4s4H2LH", b"PK\x05\x06", 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0))


if __name__ == "__main__":
    main()
