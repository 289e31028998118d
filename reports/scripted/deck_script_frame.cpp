/*
 * Builds the fixed parts of a deck's Python script and writes the finished file. DeckScriptHead
 * opens generate_webpage() and leaves it open, so body lines must be indented by four spaces; they
 * can use its variables prs and output_ppt. WriteDeckScript then adds body, slide deletions, save
 * and main guard in that order.
 */
#include "reports/scripted/deck_script_frame.h"

#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_snippets.h"

#include <algorithm>

// Milliseconds are not padded: 5 March, 09:07:02 and 45 ms gives the prefix followed by
// 030509070245.pptx.
QString DeckOutputFileName(const QString &prefix, const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    return prefix
        + QString::asprintf("%02d%02d%02d%02d%02d%d.pptx", date.month(), date.day(), time.hour(), time.minute(),
                            time.second(), time.msec());
}

ScriptLines DeckScriptHead(const QString &continuationModule, const QString &templateFile,
                           const QString &outputFile)
{
    const QString job = LegacyPptJobDirectory();
    ScriptLines head;
    head << continuationModule;
    head << QStringLiteral("from pptx import Presentation\n"
                           "import os\n"
                           "from pptx.oxml.ns import nsdecls\n"
                           "from pptx.oxml import parse_xml\n"
                           "from pptx.util import Cm, Pt, Inches\n"
                           "from pptx.enum.text import PP_ALIGN\n"
                           "from pptx.dml.color import RGBColor\n"
                           "from pptx.enum.shapes import MSO_SHAPE\n"
                           "import copy");
    head << QString();
    head << InsertTableDataScript() << QString() << ReplaceTableCellTextScript() << QString()
         << ModifyRoundedRectangleLengthScript() << QString() << AdjustTableRowHeightsScript() << QString();
    head << QStringLiteral("def generate_webpage():");
    // Paths stay with "/" as JSON string literals, which Python reads alike.
    head << QStringLiteral("    input_ppt = os.path.join(%1, %2)")
                .arg(ScriptPathLiteral(job + QStringLiteral("/report/tempt/")), ScriptPathLiteral(templateFile));
    head << QStringLiteral("    output_ppt = os.path.join(%1, %2)")
                .arg(ScriptPathLiteral(job + QStringLiteral("/report/")), ScriptPathLiteral(outputFile));
    head << QStringLiteral("    prs = Presentation(input_ppt)");
    head << QString();
    return head;
}

// Head and deletions are taken by value, so appending and sorting leave the caller's lists
// untouched. scriptPath is set before the file is written and therefore holds the path even when
// the result is false.
bool WriteDeckScript(ScriptLines head, const ScriptLines &body, SlidesToDelete deletions, const QString &stem,
                     QString &scriptPath, QString &error)
{
    head << body;
    // unique drops only neighbouring repeats, so the sort must come first: 22, 14, 22 becomes 22,
    // 14. Removing 14 first would move slide 22 to index 21. The deletions follow the body because
    // its lines address slides by template index.
    std::sort(deletions.begin(), deletions.end(), std::greater<int>());
    deletions.erase(std::unique(deletions.begin(), deletions.end()), deletions.end());
    for (const int index : qAsConst(deletions))
        head << DeleteSlideSnippet(index) << QString();
    head << QStringLiteral("    save_tax_presentation(prs, output_ppt)");
    head << QStringLiteral("if __name__ == \"__main__\":");
    head << QStringLiteral("    generate_webpage()");

    scriptPath = NextLegacyPptScriptPath(stem);
    QByteArray bytes;
    for (const QString &entry : qAsConst(head))
        bytes += entry.toUtf8() + '\n';
    if (!SaveJobFile(scriptPath, bytes)) {
        error = QStringLiteral("无法创建报告文件");
        return false;
    }
    return true;
}
