package invoicebatch.ofd;

import java.io.ByteArrayInputStream;
import java.io.Closeable;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

import javax.xml.XMLConstants;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;

import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/**
 * Reads one OFD package: OFD.xml leads to the document, its common data to
 * the page size and the public resources (fonts, images), its page list to
 * each page's content. Nothing outside the package is ever read.
 */
public final class OFDReader implements Closeable {
    /** A font of the public resources; data is null without an embedded file. */
    public static final class FontRes {
        public String name;
        public byte[] data;
    }

    /** An image of the public resources. */
    public static final class MediaRes {
        public String format;
        public byte[] data;
    }

    private final ZipFile zip;
    private final Map<String, String> entries = new HashMap<>();   // case-folded name -> name
    private final Map<String, FontRes> fonts = new HashMap<>();
    private final Map<String, MediaRes> media = new HashMap<>();
    private final List<Element> pages = new ArrayList<>();
    private double[] documentBox = {0, 0, 210, 297};

    public OFDReader(Path source) throws IOException {
        zip = new ZipFile(source.toFile());
        try {
            for (var e = zip.entries(); e.hasMoreElements();) {
                String name = e.nextElement().getName().replace('\\', '/');
                entries.put(name.toLowerCase(Locale.ROOT), name);
            }
            Element ofd = parse("OFD.xml");
            List<Element> roots = descendants(ofd, "DocRoot");
            String docRoot = join("", roots.isEmpty() ? "" : text(roots.get(0)));
            Element document = parse(docRoot);
            String base = folder(docRoot);
            Element common = first(document, "CommonData");
            if (common != null) {
                Element area = first(common, "PageArea");
                if (area != null && first(area, "PhysicalBox") != null)
                    documentBox = box(text(first(area, "PhysicalBox")));
                for (Element res : children(common, "PublicRes"))
                    readResources(join(base, text(res)));
                for (Element res : children(common, "DocumentRes"))
                    readResources(join(base, text(res)));
            }
            Element list = first(document, "Pages");
            if (list != null) {
                for (Element page : children(list, "Page")) {
                    String location = join(base, page.getAttribute("BaseLoc"));
                    Element content = parse(location);
                    content.setUserData("folder", folder(location), null);
                    pages.add(content);
                }
            }
        } catch (IOException | RuntimeException failure) {
            zip.close();
            throw failure;
        }
    }

    public int pageCount() {
        return pages.size();
    }

    /** The page's root element (the Page of its Content.xml). */
    public Element page(int index) {
        return pages.get(index);
    }

    /** The page's physical box in millimetres: x, y, width, height. */
    public double[] pageBox(int index) {
        Element area = first(pages.get(index), "Area");
        if (area != null && first(area, "PhysicalBox") != null)
            return box(text(first(area, "PhysicalBox")));
        return documentBox.clone();
    }

    public FontRes font(String id) {
        return fonts.get(id);
    }

    public MediaRes media(String id) {
        return media.get(id);
    }

    @Override
    public void close() throws IOException {
        zip.close();
    }

    private void readResources(String location) throws IOException {
        Element res = parse(location);
        String base = folder(location);
        if (res.hasAttribute("BaseLoc"))
            base = join(base, res.getAttribute("BaseLoc"));
        for (Element node : descendants(res, "Font")) {
            FontRes font = new FontRes();
            font.name = node.getAttribute("FontName");
            Element file = first(node, "FontFile");
            if (file != null && !text(file).isEmpty())
                font.data = read(join(base, text(file)));
            fonts.put(node.getAttribute("ID"), font);
        }
        for (Element node : descendants(res, "MultiMedia")) {
            MediaRes item = new MediaRes();
            item.format = node.getAttribute("Format").toLowerCase(Locale.ROOT);
            Element file = first(node, "MediaFile");
            if (file != null && !text(file).isEmpty())
                item.data = read(join(base, text(file)));
            media.put(node.getAttribute("ID"), item);
        }
    }

    private byte[] read(String name) throws IOException {
        String actual = entries.get(name.toLowerCase(Locale.ROOT));
        if (actual == null)
            throw new IOException("missing entry " + name);
        ZipEntry entry = zip.getEntry(actual);
        try (InputStream in = zip.getInputStream(entry)) {
            return in.readAllBytes();
        }
    }

    private Element parse(String name) throws IOException {
        try {
            DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
            factory.setNamespaceAware(true);
            factory.setExpandEntityReferences(false);
            factory.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
            factory.setAttribute(XMLConstants.ACCESS_EXTERNAL_DTD, "");
            factory.setAttribute(XMLConstants.ACCESS_EXTERNAL_SCHEMA, "");
            DocumentBuilder builder = factory.newDocumentBuilder();
            Document document = builder.parse(new ByteArrayInputStream(read(name)));
            return document.getDocumentElement();
        } catch (IOException failure) {
            throw failure;
        } catch (Exception failure) {
            throw new IOException("invalid XML in " + name, failure);
        }
    }

    static String local(Node node) {
        String name = node.getLocalName() != null ? node.getLocalName() : node.getNodeName();
        int colon = name.indexOf(':');
        return colon >= 0 ? name.substring(colon + 1) : name;
    }

    public static List<Element> children(Element parent, String name) {
        List<Element> found = new ArrayList<>();
        for (Node n = parent.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n instanceof Element && local(n).equals(name))
                found.add((Element) n);
        }
        return found;
    }

    public static Element first(Element parent, String name) {
        List<Element> found = children(parent, name);
        return found.isEmpty() ? null : found.get(0);
    }

    static List<Element> descendants(Element parent, String name) {
        List<Element> found = new ArrayList<>();
        for (Node n = parent.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n instanceof Element) {
                if (local(n).equals(name))
                    found.add((Element) n);
                found.addAll(descendants((Element) n, name));
            }
        }
        return found;
    }

    public static String text(Element element) {
        return element == null ? "" : element.getTextContent().trim();
    }

    public static double[] box(String text) {
        String[] parts = text.trim().split("\\s+");
        double[] values = new double[4];
        for (int i = 0; i < 4 && i < parts.length; ++i)
            values[i] = Double.parseDouble(parts[i]);
        return values;
    }

    private static String folder(String name) {
        int slash = name.lastIndexOf('/');
        return slash < 0 ? "" : name.substring(0, slash);
    }

    /** A reference from the folder base; one starting with "/" is from the package root. */
    private static String join(String base, String reference) {
        String path = reference.trim().replace('\\', '/');
        String joined = path.startsWith("/") || base.isEmpty() ? path : base + "/" + path;
        List<String> parts = new ArrayList<>();
        for (String part : joined.split("/")) {
            if (part.isEmpty() || part.equals("."))
                continue;
            if (part.equals("..")) {
                if (parts.isEmpty())
                    throw new IllegalArgumentException("reference above the package");
                parts.remove(parts.size() - 1);
            } else {
                parts.add(part);
            }
        }
        return String.join("/", parts);
    }
}
