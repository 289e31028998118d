package invoicebatch.ofd;

import java.io.ByteArrayInputStream;
import java.io.Closeable;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.TreeSet;

import org.apache.fontbox.ttf.TTFParser;
import org.apache.fontbox.ttf.TrueTypeCollection;
import org.apache.fontbox.ttf.TrueTypeFont;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType0Font;
import org.apache.pdfbox.pdmodel.graphics.image.PDImageXObject;
import org.apache.pdfbox.util.Matrix;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/**
 * Draws the pages of an OFD document into a PDF: text objects with their
 * glyph positions, path objects and images. Millimetres become points
 * (x 72 / 25.4) and the y axis is turned upwards.
 */
public final class PDFExporter implements Closeable {
    private static final double POINTS = 72.0 / 25.4;

    private final OFDReader reader;
    private final OutputStream out;
    private final PDDocument pdf = new PDDocument();
    private final Map<String, PDFont> fonts = new HashMap<>();
    private final Map<String, TrueTypeFont> loaded = new HashMap<>();
    private final Map<String, PDFont> embedded = new HashMap<>();
    private final Map<Integer, Face> fallbacks = new HashMap<>();
    private final List<TrueTypeCollection> collections = new ArrayList<>();
    private Face mainFace;

    public PDFExporter(OFDReader reader, OutputStream out) {
        this.reader = reader;
        this.out = out;
    }

    /** Exports the listed pages (0-based); an empty list exports them all. */
    public void export(List<Integer> pages) throws IOException {
        List<Integer> chosen = new ArrayList<>(pages);
        if (chosen.isEmpty()) {
            for (int i = 0; i < reader.pageCount(); ++i)
                chosen.add(i);
        }
        chooseMainFace(chosen);
        for (int index : chosen)
            drawPage(index);
        pdf.save(out);
        out.flush();
    }

    @Override
    public void close() throws IOException {
        pdf.close();
        for (TrueTypeCollection collection : collections)
            collection.close();
    }

    private void drawPage(int index) throws IOException {
        double[] area = reader.pageBox(index);
        float width = (float) (area[2] * POINTS);
        float height = (float) (area[3] * POINTS);
        PDPage page = new PDPage(new PDRectangle(width, height));
        pdf.addPage(page);
        try (PDPageContentStream stream = new PDPageContentStream(pdf, page)) {
            Element content = OFDReader.first(reader.page(index), "Content");
            if (content != null) {
                for (Element layer : OFDReader.children(content, "Layer"))
                    drawBlock(stream, layer, height);
            }
        }
    }

    private void drawBlock(PDPageContentStream stream, Element block, float height) throws IOException {
        for (Node n = block.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (!(n instanceof Element))
                continue;
            Element object = (Element) n;
            switch (OFDReader.local(object)) {
            case "TextObject":
                drawText(stream, object, height);
                break;
            case "PathObject":
                drawPath(stream, object, height);
                break;
            case "ImageObject":
                drawImage(stream, object, height);
                break;
            case "PageBlock":
                drawBlock(stream, object, height);
                break;
            default:
                break;
            }
        }
    }

    private static float[] color(Element object, String name, float[] otherwise) {
        Element element = OFDReader.first(object, name);
        if (element == null || !element.hasAttribute("Value"))
            return otherwise;
        String[] parts = element.getAttribute("Value").trim().split("\\s+");
        if (parts.length < 3)
            return otherwise;
        return new float[] {Float.parseFloat(parts[0]) / 255f, Float.parseFloat(parts[1]) / 255f,
                            Float.parseFloat(parts[2]) / 255f};
    }

    /** A face of the system: its file and its index in a collection. */
    private static final class Face {
        final String file;
        final int index;

        Face(String file, int index) {
            this.file = file;
            this.index = index;
        }

        String key() {
            return file + "#" + index;
        }
    }

    private static String charset(Iterable<Integer> points) {
        StringBuilder text = new StringBuilder();
        for (int point : points)
            text.append(text.length() == 0 ? "" : " ").append(Integer.toHexString(point));
        return text.toString();
    }

    /** The TrueType faces fontconfig lists for pattern, in a fixed order. */
    private static List<Face> listedFaces(String pattern) throws IOException {
        Process list = new ProcessBuilder("fc-list", "--format", "%{file}\t%{index}\n", pattern)
                           .redirectError(ProcessBuilder.Redirect.DISCARD).start();
        String listed = new String(list.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        TreeMap<String, Face> faces = new TreeMap<>();
        for (String line : listed.split("\n")) {
            String[] parts = line.split("\t");
            if (parts.length == 0 || parts[0].trim().isEmpty())
                continue;
            int index = 0;
            try {
                index = parts.length > 1 ? Integer.parseInt(parts[1].trim()) : 0;
            } catch (NumberFormatException notANumber) {
                index = 0;
            }
            Face face = new Face(parts[0].trim(), index);
            faces.put(face.file + "\u0000" + String.format("%05d", index), face);
        }
        return new ArrayList<>(faces.values());
    }

    /** The face loaded for embedding, or null when it cannot be read. */
    private TrueTypeFont load(Face face) {
        if (loaded.containsKey(face.key()))
            return loaded.get(face.key());
        TrueTypeFont font = null;
        try {
            if (face.file.toLowerCase().endsWith(".ttc")) {
                TrueTypeCollection collection = new TrueTypeCollection(new File(face.file));
                collections.add(collection);
                List<TrueTypeFont> members = new ArrayList<>();
                collection.processAllFonts(members::add);
                font = face.index < members.size() ? members.get(face.index) : null;
            } else {
                font = new TTFParser().parse(new File(face.file));
            }
            if (font != null && font.getUnicodeCmapLookup(false) == null)
                font = null;
        } catch (IOException | RuntimeException unreadable) {
            font = null;
        }
        loaded.put(face.key(), font);
        return font;
    }

    private static boolean has(TrueTypeFont font, int point) {
        try {
            return font.getUnicodeCmapLookup(false).getGlyphId(point) > 0;
        } catch (IOException | RuntimeException unreadable) {
            return false;
        }
    }

    private PDFont embed(Face face) throws IOException {
        PDFont font = embedded.get(face.key());
        if (font == null) {
            font = PDType0Font.load(pdf, load(face), true);
            embedded.put(face.key(), font);
        }
        return font;
    }

    /**
     * Chooses the face for the text no embedded font draws: the first Chinese
     * TrueType face fontconfig lists with a glyph for every character of the
     * exported pages, else the one with the most of them. Faces listed first
     * are often fallbacks without digits, Latin letters or "¥".
     */
    private void chooseMainFace(List<Integer> pages) throws IOException {
        TreeSet<Integer> points = new TreeSet<>();
        for (int index : pages)
            collectText(reader.page(index), points);
        points.removeIf(point -> Character.isWhitespace(point) || Character.isISOControl(point));
        List<Face> candidates = new ArrayList<>();
        if (!points.isEmpty())
            candidates.addAll(listedFaces(":lang=zh:fontformat=TrueType:charset=" + charset(points)));
        for (Face face : listedFaces(":lang=zh:fontformat=TrueType")) {
            if (candidates.stream().noneMatch(known -> known.key().equals(face.key())))
                candidates.add(face);
        }
        int best = -1;
        for (Face face : candidates) {
            TrueTypeFont font = load(face);
            if (font == null)
                continue;
            int covered = 0;
            for (int point : points)
                covered += has(font, point) ? 1 : 0;
            if (covered > best) {
                best = covered;
                mainFace = face;
            }
            if (covered == points.size())
                break;
        }
    }

    private static void collectText(Element element, TreeSet<Integer> points) {
        if (element == null)
            return;
        for (Node n = element.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (!(n instanceof Element))
                continue;
            Element child = (Element) n;
            if (OFDReader.local(child).equals("TextCode"))
                child.getTextContent().codePoints().forEach(points::add);
            else
                collectText(child, points);
        }
    }

    /** The system face that draws point: the main face, or one that has the glyph. */
    private PDFont systemFont(int point) throws IOException {
        if (mainFace == null)
            throw new IOException("no Chinese TrueType face");
        if (has(load(mainFace), point) || Character.isWhitespace(point))
            return embed(mainFace);
        if (!fallbacks.containsKey(point)) {
            Face chosen = mainFace;
            for (Face face : listedFaces(":fontformat=TrueType:charset=" + Integer.toHexString(point))) {
                TrueTypeFont font = load(face);
                if (font != null && has(font, point)) {
                    chosen = face;
                    break;
                }
            }
            fallbacks.put(point, chosen);
        }
        return embed(fallbacks.get(point));
    }

    private PDFont font(String id) throws IOException {
        if (fonts.containsKey(id))
            return fonts.get(id);
        PDFont chosen = null;
        OFDReader.FontRes res = reader.font(id);
        if (res != null && res.data != null) {
            try {
                chosen = PDType0Font.load(pdf, new ByteArrayInputStream(res.data), true);
            } catch (IOException | RuntimeException notTrueType) {
                chosen = null;   // CFF or damaged outlines: the system face draws it
            }
        }
        fonts.put(id, chosen);   // null: the system faces draw it
        return chosen;
    }

    private static List<Double> deltas(String text) {
        List<Double> values = new ArrayList<>();
        String[] parts = text.trim().isEmpty() ? new String[0] : text.trim().split("\\s+");
        for (int i = 0; i < parts.length; ++i) {
            if (parts[i].equals("g") && i + 2 < parts.length) {
                int count = Integer.parseInt(parts[i + 1]);
                double value = Double.parseDouble(parts[i + 2]);
                for (int k = 0; k < count; ++k)
                    values.add(value);
                i += 2;
            } else {
                values.add(Double.parseDouble(parts[i]));
            }
        }
        return values;
    }

    /** The advance of glyph drawn in face at size, in the same unit as size. */
    private static double advance(PDFont face, String glyph, double size) {
        try {
            return face.getStringWidth(glyph) / 1000.0 * size;
        } catch (IOException | IllegalArgumentException unmeasured) {
            return size;
        }
    }

    private void drawText(PDPageContentStream stream, Element object, float height) throws IOException {
        double[] boundary = OFDReader.box(object.getAttribute("Boundary"));
        double size = object.hasAttribute("Size") ? Double.parseDouble(object.getAttribute("Size")) : 3.5;
        PDFont font = font(object.getAttribute("Font"));
        float[] fill = color(object, "FillColor", new float[] {0, 0, 0});
        for (Element code : OFDReader.children(object, "TextCode")) {
            String text = code.getTextContent();
            double x = boundary[0] + Double.parseDouble(code.getAttribute("X").isEmpty() ? "0" : code.getAttribute("X"));
            double y = boundary[1] + Double.parseDouble(code.getAttribute("Y").isEmpty() ? "0" : code.getAttribute("Y"));
            List<Double> dx = deltas(code.getAttribute("DeltaX"));
            List<Double> dy = deltas(code.getAttribute("DeltaY"));
            int offset = 0;
            for (int i = 0; i < text.length();) {
                int point = text.codePointAt(i);
                String glyph = new String(Character.toChars(point));
                i += Character.charCount(point);
                PDFont face = font;
                try {
                    if (face != null)
                        face.encode(glyph);
                } catch (IOException | IllegalArgumentException missing) {
                    face = null;
                }
                if (face == null)
                    face = systemFont(point);
                stream.beginText();
                stream.setNonStrokingColor(fill[0], fill[1], fill[2]);
                stream.setFont(face, (float) (size * POINTS));
                stream.setTextMatrix(Matrix.getTranslateInstance((float) (x * POINTS), (float) (height - y * POINTS)));
                try {
                    stream.showText(glyph);
                } catch (IllegalArgumentException unencodable) {
                    // a glyph no face holds is left out
                }
                stream.endText();
                // The next glyph stands where DeltaX and DeltaY put it; where
                // they end, after this glyph's own advance on the same line.
                x += offset < dx.size() ? dx.get(offset) : advance(face, glyph, size);
                y += offset < dy.size() ? dy.get(offset) : 0;
                ++offset;
            }
        }
    }

    private void drawPath(PDPageContentStream stream, Element object, float height) throws IOException {
        double[] boundary = OFDReader.box(object.getAttribute("Boundary"));
        Element data = OFDReader.first(object, "AbbreviatedData");
        if (data == null)
            return;
        String[] tokens = OFDReader.text(data).split("\\s+");
        boolean stroke = !"false".equals(object.getAttribute("Stroke"));
        boolean fill = "true".equals(object.getAttribute("Fill"));
        double lineWidth = object.hasAttribute("LineWidth") ? Double.parseDouble(object.getAttribute("LineWidth")) : 0.353;
        float[] strokeColor = color(object, "StrokeColor", new float[] {0, 0, 0});
        float[] fillColor = color(object, "FillColor", new float[] {0, 0, 0});
        stream.setLineWidth((float) (lineWidth * POINTS));
        stream.setStrokingColor(strokeColor[0], strokeColor[1], strokeColor[2]);
        stream.setNonStrokingColor(fillColor[0], fillColor[1], fillColor[2]);
        int i = 0;
        boolean drawn = false;
        while (i < tokens.length) {
            String op = tokens[i++];
            int args = op.equals("M") || op.equals("S") || op.equals("L") ? 2 : op.equals("Q") ? 4 : op.equals("B") ? 6
                       : op.equals("A") ? 7 : 0;
            if (i + args > tokens.length)
                break;
            float[] p = new float[args];
            for (int k = 0; k < args; ++k) {
                double v = Double.parseDouble(tokens[i + k]);
                boolean isX = (args == 7) ? k == 5 : k % 2 == 0;
                boolean isY = (args == 7) ? k == 6 : k % 2 == 1;
                if (isX)
                    p[k] = (float) ((boundary[0] + v) * POINTS);
                else if (isY)
                    p[k] = (float) (height - (boundary[1] + v) * POINTS);
                else
                    p[k] = (float) v;
            }
            i += args;
            switch (op) {
            case "M":
            case "S":
                stream.moveTo(p[0], p[1]);
                break;
            case "L":
                stream.lineTo(p[0], p[1]);
                drawn = true;
                break;
            case "Q":
                stream.curveTo1(p[0], p[1], p[2], p[3]);
                drawn = true;
                break;
            case "B":
                stream.curveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
                drawn = true;
                break;
            case "A":
                stream.lineTo(p[5], p[6]);   // arcs as chords
                drawn = true;
                break;
            case "C":
                stream.closePath();
                break;
            default:
                break;
            }
        }
        if (!drawn)
            return;
        if (fill && stroke)
            stream.fillAndStroke();
        else if (fill)
            stream.fill();
        else
            stream.stroke();
    }

    private void drawImage(PDPageContentStream stream, Element object, float height) throws IOException {
        OFDReader.MediaRes res = reader.media(object.getAttribute("ResourceID"));
        if (res == null || res.data == null)
            return;
        double[] boundary = OFDReader.box(object.getAttribute("Boundary"));
        PDImageXObject image = PDImageXObject.createFromByteArray(pdf, res.data, "image." + res.format);
        stream.drawImage(image, (float) (boundary[0] * POINTS), (float) (height - (boundary[1] + boundary[3]) * POINTS),
                         (float) (boundary[2] * POINTS), (float) (boundary[3] * POINTS));
    }
}
