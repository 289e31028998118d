/*
 * Supplies the Python text from which the deck script is put together. The functions ending in
 * Script return whole definitions at the left margin, while the snippets are indented by four
 * spaces and belong inside a function body. They work on prs and on variables whose names the
 * caller passes in, and the enclosing script has to import what they use, such as os, copy, Pt,
 * Cm, Inches and RGBColor. Texts enter that code through Quoted, TextMap and TextRows. The
 * remaining functions read bundled resources, build picture paths and split HTML.
 */
#include "reports/scripted/script_snippets.h"

#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_text.h"

#include <QFile>

QString InsertTableDataScript()
{
    // Fills existing rows first and adds the rest as copies of the template row. With a header,
    // three rows and four data rows, existing is 3 and to_add is 1: rows 1 to 3 are filled, then
    // row 1 is copied and overwritten. Data shorter than the table leaves the surplus rows as they
    // are. A cell that has a run keeps that run's format; one without takes font and alignment
    // from the template row, and black if no RGB colour is set there. Further text pieces in a
    // cell are removed so that no old text remains beside the new value.
    return QStringLiteral(
        "def insert_table_data(prs, slide_index, table_data, template_row_index=1, table_idx=0, "
        "contain_punctuation=False):\n"
        "    from pptx.oxml.ns import qn\n"
        "    if len(prs.slides) <= slide_index:\n"
        "        return False\n"
        "    tables = [shape for shape in prs.slides[slide_index].shapes if shape.has_table]\n"
        "    if table_idx < 0 or table_idx >= len(tables):\n"
        "        return False\n"
        "    table = tables[table_idx].table\n"
        "    if table is None or len(table.rows) <= template_row_index:\n"
        "        return False\n"
        "    template_row = table.rows[template_row_index]\n"
        "    existing = len(table.rows) - template_row_index\n"
        "    to_add = max(0, len(table_data) - existing)\n"
        "\n"
        "    def fill(row, values):\n"
        "        cells = row.cells\n"
        "        template_cells = template_row.cells\n"
        "        for col, value in enumerate(values):\n"
        "            if col >= len(cells):\n"
        "                break\n"
        "            cell = cells[col]\n"
        "            for extra in cell._tc.findall('.//' + qn('a:t'))[1:]:\n"
        "                extra.getparent().remove(extra)\n"
        "            paragraphs = cell.text_frame.paragraphs\n"
        "            if paragraphs and paragraphs[0].runs:\n"
        "                paragraphs[0].runs[0].text = value\n"
        "                continue\n"
        "            template = template_cells[col] if col < len(template_cells) else None\n"
        "            cell.text_frame.clear()\n"
        "            paragraph = cell.text_frame.add_paragraph()\n"
        "            color = RGBColor(0, 0, 0)\n"
        "            source_run = None\n"
        "            if template is not None and template.text_frame.paragraphs:\n"
        "                source = template.text_frame.paragraphs[0]\n"
        "                paragraph.alignment = source.alignment\n"
        "                if source.runs:\n"
        "                    source_run = source.runs[0]\n"
        "            run = paragraph.add_run()\n"
        "            if source_run is not None:\n"
        "                run.font.name = source_run.font.name\n"
        "                run.font.size = source_run.font.size\n"
        "                run.font.bold = source_run.font.bold\n"
        "                run.font.italic = source_run.font.italic\n"
        "                run.font.underline = source_run.font.underline\n"
        "                try:\n"
        "                    explicit = source_run.font.color.rgb\n"
        "                except AttributeError:\n"
        "                    explicit = None\n"
        "                if explicit is not None:\n"
        "                    color = explicit\n"
        "            run.font.color.rgb = color\n"
        "            run.text = value\n"
        "\n"
        "    for i, values in enumerate(table_data[:len(table_data) - to_add]):\n"
        "        fill(table.rows[template_row_index + i], values)\n"
        "    for values in table_data[len(table_data) - to_add:]:\n"
        "        table._tbl.append(copy.deepcopy(template_row._tr))\n"
        "        fill(table.rows[len(table.rows) - 1], values)\n"
        "    if contain_punctuation:\n"
        "        for r in range(template_row_index, template_row_index + len(table_data)):\n"
        "            for cell in table.rows[r].cells:\n"
        "                for paragraph in cell.text_frame.paragraphs:\n"
        "                    p = paragraph._p\n"
        "                    properties = p.find(qn('a:pPr'))\n"
        "                    if properties is None:\n"
        "                        properties = p.makeelement(qn('a:pPr'), {})\n"
        "                        p.insert(0, properties)\n"
        "                    properties.set('hangingPunct', '0')\n"
        "    return True");
}

QString ReplaceTableCellTextScript()
{
    // The font settings are read before the text changes and written back afterwards, so the
    // header keeps its look. defaultcolor steps in when the run has no plain RGB colour, for
    // instance a theme colour. Only the first run of the first paragraph receives the text. Table,
    // row and column count from 0, and a position outside the table returns False.
    return QStringLiteral(
        "def replace_table_cell_text(prs, slide_idx, table_idx, row_idx, col_idx, new_text, defaultcolor):\n"
        "    slide = prs.slides[slide_idx]\n"
        "    tables = [shape.table for shape in slide.shapes if shape.has_table]\n"
        "    if table_idx < 0 or table_idx >= len(tables):\n"
        "        return False\n"
        "    table = tables[table_idx]\n"
        "    if row_idx < 0 or row_idx >= len(table.rows) or col_idx < 0 or col_idx >= len(table.columns):\n"
        "        return False\n"
        "    cell = table.cell(row_idx, col_idx)\n"
        "    paragraphs = cell.text_frame.paragraphs\n"
        "    if paragraphs and paragraphs[0].runs:\n"
        "        paragraph = paragraphs[0]\n"
        "        run = paragraph.runs[0]\n"
        "        font = run.font\n"
        "        name, size, bold, italic, underline = font.name, font.size, font.bold, font.italic, font.underline\n"
        "        alignment = paragraph.alignment\n"
        "        if font.color is None:\n"
        "            color = RGBColor(0, 0, 0)\n"
        "        else:\n"
        "            try:\n"
        "                color = font.color.rgb\n"
        "            except AttributeError:\n"
        "                color = None\n"
        "            if color is None:\n"
        "                color = defaultcolor\n"
        "        run.text = new_text\n"
        "        font.name = name\n"
        "        font.size = size\n"
        "        font.bold = bold\n"
        "        font.italic = italic\n"
        "        font.underline = underline\n"
        "        font.color.rgb = color\n"
        "        paragraph.alignment = alignment\n"
        "    elif paragraphs:\n"
        "        paragraphs[0].add_run().text = new_text\n"
        "    else:\n"
        "        cell.text_frame.add_paragraph().add_run().text = new_text");
}

QString ModifyRoundedRectangleLengthScript()
{
    // rect_index counts only the shapes collected in candidates, in the slide's shape order, so
    // adding or reordering such shapes in the template changes which one is meant. Only the width
    // is set; the left edge stays in place.
    return QStringLiteral(
        "def modify_rounded_rectangle_length(prs, slide_index, rect_index, new_width_inches):\n"
        "    if slide_index < 0 or slide_index >= len(prs.slides):\n"
        "        return False\n"
        "    candidates = []\n"
        "    for shape in prs.slides[slide_index].shapes:\n"
        "        if shape.shape_type == MSO_SHAPE.ROUNDED_RECTANGLE:\n"
        "            candidates.append(shape)\n"
        "        elif shape.shape_type == MSO_SHAPE.RECTANGLE and len(shape.adjustments) > 0 \\\n"
        "                and shape.adjustments[0] > 0:\n"
        "            candidates.append(shape)\n"
        "    if not candidates or rect_index < 0 or rect_index >= len(candidates):\n"
        "        return False\n"
        "    candidates[rect_index].width = Inches(new_width_inches)\n"
        "    return True");
}

QString AdjustTableRowHeightsScript()
{
    // Acts on the first table of the slide only and sets the same height for all its rows, the
    // header included.
    return QStringLiteral(
        "def adjust_table_row_heights(prs, page_index, new_height_inches):\n"
        "    for shape in prs.slides[page_index].shapes:\n"
        "        if shape.has_table:\n"
        "            for row in shape.table.rows:\n"
        "                row.height = Inches(new_height_inches)\n"
        "            return True\n"
        "    return False");
}

QString DeleteSlideSnippet(int index)
{
    // The index is looked up when the snippet runs. Once slide 32 is gone, the former slide 33 has
    // index 32, so several of these snippets have to run from the highest index down. The break
    // ends the loop right after the list it walks through has been changed.
    const QString name = QStringLiteral("delete_slide%1").arg(index);
    return QStringLiteral("    %1 = prs.slides[%2]\n"
                          "    slide_id = %1.slide_id\n"
                          "    sldIdLst = prs.slides._sldIdLst\n"
                          "    for sldId in sldIdLst:\n"
                          "        if sldId.id == slide_id:\n"
                          "            sldIdLst.remove(sldId)\n"
                          "            break")
        .arg(name)
        .arg(index);
}

QString ReplaceRunTextSnippet(const QString &slide, const QString &map)
{
    // Compares whole runs, not parts of them: " 1 " matches the key "1", but "10" does not. A
    // placeholder split over two runs in the template is therefore not found. Table cells are not
    // reached, as a table shape has no text frame of its own. Font settings stay, because only the
    // run's text is assigned.
    return QStringLiteral("    for shape in %1.shapes:\n"
                          "        if shape.has_text_frame:\n"
                          "            text_frame = shape.text_frame\n"
                          "            for para in text_frame.paragraphs:\n"
                          "                for run in para.runs:\n"
                          "                    for old_text, new_text in %2.items():\n"
                          "                        if run.text.strip() == old_text:\n"
                          "                            run.text = new_text")
        .arg(slide, map);
}

QString ReplaceKeyTextSnippet(const QString &slide, const QString &map)
{
    // Works like ReplaceRunTextSnippet, but each map value is a dictionary with "text" and
    // "font_size", the size being in points. TextMap writes plain strings as values and so does
    // not fit here.
    return QStringLiteral("    for shape in %1.shapes:\n"
                          "        if not shape.has_text_frame:\n"
                          "            continue\n"
                          "        text_frame = shape.text_frame\n"
                          "        for para in text_frame.paragraphs:\n"
                          "            for run in para.runs:\n"
                          "                for key, replace_info in %2.items():\n"
                          "                    if run.text.strip() == key:\n"
                          "                        run.text = replace_info[\"text\"]\n"
                          "                        run.font.size = Pt(replace_info[\"font_size\"])")
        .arg(slide, map);
}

QString AddPictureSnippet(const QString &slide, const QString &path, double left, double top, double height)
{
    // Positions are given in units of which 500 make 12.45 cm. A height of 400 becomes 400 * 12.45
    // / 500 = 9.96 cm, and a left edge of 60 becomes 1.494 cm.
    const auto cm = [](double units) { return FormatScriptNumber(units * 12.45 / 500.0); };
    // A picture that does not exist is passed over and the slide goes without it. Only the height
    // is given, so python-pptx derives the width from the picture's proportions. The path is the
    // name of a Python variable, not a quoted file name.
    return QStringLiteral("    if os.path.exists(%2):\n"
                          "        target_height = Cm(%3)\n"
                          "        img_left = Cm(%4)\n"
                          "        img_top = Cm(%5)\n"
                          "        %1.shapes.add_picture(%2, left=img_left, top=img_top, height=target_height)")
        .arg(slide, path, cm(height), cm(left), cm(top));
}

bool AddLegacyChartScript(const QStringList &lines, QString &error, const QString &pictureName, bool raw)
{
    return WriteLegacyChartScript(lines, error, pictureName, raw);
}

QString HtmlParagraphSeparator()
{
    // SplitHtmlParagraphs searches for exactly this string, line break and indentation included,
    // so HTML that is to be split has to be joined with the same text.
    return QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");
}

QStringList SplitHtmlParagraphs(const QString &html)
{
    const QString separator = HtmlParagraphSeparator();
    QStringList paragraphs;
    QString rest = html;
    int at = rest.indexOf(separator);
    // "a", separator, "b" gives two paragraphs, and a separator at the very end adds no empty one.
    // A separator at position 0 ends the loop, and the rest, separator included, becomes the last
    // paragraph. Empty input gives an empty list.
    while (at > 0) {
        paragraphs << rest.left(at);
        rest = rest.mid(at + separator.size());
        at = rest.indexOf(separator);
    }
    if (!rest.isEmpty())
        paragraphs << rest;
    return paragraphs;
}

// Has to stay outside any namespace, because Q_INIT_RESOURCE declares the initialiser it calls and
// that function is global. The static variable makes the call happen once, on first use.
static void InitLegacyPptResources()
{
    // The bundle lives in a static library; naming its initialiser keeps the
    // linker from dropping it.
    static const bool done = [] {
        Q_INIT_RESOURCE(legacy_ppt);
        return true;
    }();
    Q_UNUSED(done);
}

// ok is written without a check and must not be null. It is also what tells a resource that could
// not be opened from one that is empty, as both return no bytes.
QByteArray ReadLegacyPptResource(const QString &name, bool *ok)
{
    InitLegacyPptResources();
    QFile resource(QStringLiteral(":/legacy-ppt/") + name);
    *ok = resource.open(QIODevice::ReadOnly);
    return *ok ? resource.readAll() : QByteArray();
}

QString LoadRiskContinuationsScript()
{
    // The ok flag is not passed on, so a resource that cannot be opened shows up as an empty
    // string. Text from the first zero byte on is cut off, which keeps zero bytes out of the
    // Python source.
    bool ok = false;
    QByteArray bytes = ReadLegacyPptResource(QStringLiteral("riskcontinuations.py"), &ok);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QString PictureFolderLiteral()
{
    // The job directory is read at the time of the call and written into the script as a fixed
    // path, so the job has to be set up before any line using it is built. The result is already a
    // Python literal and must not be quoted again.
    return ScriptPathLiteral(LegacyPptJobDirectory() + QStringLiteral("/report/pic/"));
}

QString PicturePathLine(const QString &variable, const QString &pictureName)
{
    return QStringLiteral("    %1 = os.path.join(%2, %3)").arg(variable, PictureFolderLiteral(), Quoted(pictureName));
}

QString TextMap(const QList<QPair<QString, QString>> &pairs)
{
    // Entries keep the order of the pairs, which is also the order in which the replace snippets
    // try them. If a key occurs twice, both are written and Python keeps the later value.
    QStringList entries;
    for (const auto &pair : pairs)
        entries << Quoted(pair.first) + QStringLiteral(": ") + Quoted(pair.second);
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString TextMapLines(const QString &variable, const QList<QPair<QString, QString>> &pairs, const QString &slide)
{
    // The slide argument is the name of a Python variable that must already exist where the lines
    // are placed. The assignment comes first because the loop after it reads the map.
    return QStringLiteral("    %1 = %2\n").arg(variable, TextMap(pairs)) + ReplaceRunTextSnippet(slide, variable);
}

QString TextRows(const QList<QStringList> &rows)
{
    // Two rows become [["a", "b"], ["c", "d"]], and no rows become []. Numbers are quoted as well,
    // since insert_table_data assigns each value as the text of a run and needs strings.
    QStringList written;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells << Quoted(cell);
        written << QLatin1Char('[') + cells.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QLatin1Char('[') + written.join(QStringLiteral(", ")) + QLatin1Char(']');
}
