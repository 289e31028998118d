#include "common/report_styles.h"

#include "common/report_cdn_links.h"

#include <QStringList>

namespace {

enum class Look { Lively, Dark, Official, Retro, Simple };

struct LookTraits
{
    QString font;
    QString pageBackground;
    QString text;
    QString header;         // declarations of .header
    QString logo;
    QString title;
    QString section;        // declarations of .section
    QString tableHead;      // declarations of th
    QString dataCard;
    QString highlight;      // declarations of .highlight
    QString tableBorder;
    int paletteKind;
};

LookTraits TraitsOf(Look look)
{
    switch (look) {
    case Look::Lively:
        return {QStringLiteral("'Segoe UI', sans-serif"), QStringLiteral("#f5f7fa"), QStringLiteral("#1d2939"),
                QStringLiteral("background: white; border-radius: 1.25rem; padding: 24px 32px; margin-bottom: 24px; "
                               "box-shadow: 0 10px 25px rgba(0, 0, 0, 0.06); transition: transform 0.3s ease"),
                QStringLiteral("#2563eb"), QStringLiteral("#1d2939"),
                QStringLiteral("background: white; border-radius: 1rem; padding: 24px; margin-bottom: 24px; "
                               "box-shadow: 0 6px 18px rgba(0, 0, 0, 0.05); transition: transform 0.3s ease"),
                QStringLiteral("background-color: #f3f4f6; color: #2563eb; position: sticky; top: 0"),
                QStringLiteral("#f8f0fc"), QStringLiteral("color: #dc2626; font-weight: 600"),
                QStringLiteral("#e5e7eb"), 0};
    case Look::Dark:
        return {QStringLiteral("'Segoe UI', Tahoma, Geneva, Verdana, sans-serif"), QStringLiteral("#121212"),
                QStringLiteral("#e0e0e0"),
                QStringLiteral("background: #23324e; border-radius: 15px; padding: 24px 32px; margin-bottom: 24px; "
                               "box-shadow: 0 8px 20px rgba(0, 0, 0, 0.4)"),
                QStringLiteral("#00BFFF"), QStringLiteral("#e0e0e0"),
                QStringLiteral("background: #293441; border-radius: 15px; padding: 24px; margin-bottom: 24px; "
                               "box-shadow: 0 6px 18px rgba(0, 0, 0, 0.35); transition: transform 0.3s ease"),
                QStringLiteral("background-color: #121212; color: #00BFFF"), QStringLiteral("#3b71d5"),
                QStringLiteral("color: #FF6347; font-weight: 600"), QStringLiteral("#3a4656"), 1};
    case Look::Official:
        return {QStringLiteral("'Segoe UI', sans-serif"), QStringLiteral("#f5f7fa"), QStringLiteral("#333"),
                QStringLiteral("background: #007bff; color: #fff; padding: 24px 32px; margin: -30px -30px 30px -30px; "
                               "border-radius: 8px 8px 0 0"),
                QStringLiteral("#fff"), QStringLiteral("#f0f0f0"),
                QStringLiteral("padding: 20px 0; margin-bottom: 20px; border-bottom: 2px solid #a5998c"),
                QStringLiteral("background-color: #f8f9fa; color: #1a73e8"), QStringLiteral("#e9f1fa"),
                QStringLiteral("color: #dc3545; font-weight: 600"), QStringLiteral("#dee2e6"), 0};
    case Look::Retro:
        return {QStringLiteral("'Segoe UI', Tahoma, Geneva, Verdana, sans-serif"), QStringLiteral("#e9e4d4"),
                QStringLiteral("#5d4037"),
                QStringLiteral("background: #dacbb3; border: 2px solid #b8a78f; border-radius: 12px; padding: 24px 32px; "
                               "margin-bottom: 24px"),
                QStringLiteral("#795548"), QStringLiteral("#5d4037"),
                QStringLiteral("background: #F0E8CB; border: 2px solid #b8a78f; border-radius: 12px; padding: 24px; "
                               "margin-bottom: 24px; transition: transform 0.3s ease"),
                QStringLiteral("background-color: #c9b088; color: #2563eb; position: sticky; top: 0"),
                QStringLiteral("#c9b088"), QStringLiteral("color: #9c27b0; font-weight: 600"),
                QStringLiteral("#b8a78f"), 3};
    case Look::Simple:
        break;
    }
    return {QStringLiteral("'微软雅黑', sans-serif"), QStringLiteral("#f5f5f5"), QStringLiteral("#333"),
            QStringLiteral("background: none; text-align: center; padding: 20px 0; margin-bottom: 20px"),
            QStringLiteral("#1a73e8"), QStringLiteral("#333"), QStringLiteral("padding: 16px 0; margin-bottom: 16px"),
            QStringLiteral("background-color: #f8f9fa; color: #333"), QStringLiteral("#fcf9f1"),
            QStringLiteral("color: #27ae60; font-weight: bold"), QStringLiteral("#e0e0e0"), 0};
}

Look LookOf(ReportStyleIndex style)
{
    switch (style) {
    case 0:
        return Look::Lively;
    case 1:
        return Look::Dark;
    case 2:
        return Look::Official;
    case 3:
        return Look::Retro;
    case 4:
        return Look::Simple;
    default:
        break;
    }
    // The random look never takes the dark or retro one.
    static const Look randomLooks[] = {Look::Lively, Look::Official, Look::Simple};
    return randomLooks[RandomUpTo(2)];
}

// Collects rules in their plain form; Finish() doubles every brace.
class Block
{
public:
    void Rule(const QString &selector, const QString &declarations, int indent = 8)
    {
        m_text += QString(indent, QLatin1Char(' ')) + selector + QStringLiteral(" { ") + declarations
                  + QStringLiteral("; }\n");
    }
    void Line(const QString &line, int indent = 4) { m_text += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n'); }
    QString Finish() const
    {
        QString text = m_text;
        text.replace(QLatin1String("{"), QLatin1String("{{"));
        text.replace(QLatin1String("}"), QLatin1String("}}"));
        return text;
    }

private:
    QString m_text;
};

QString Script(const char *link)
{
    return QStringLiteral("<script src=\"%1\"></script>").arg(QLatin1String(link));
}

QString Sheet(const char *link)
{
    return QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">").arg(QLatin1String(link));
}

QString TailwindConfig(const QList<QPair<QString, QString>> &colors)
{
    QStringList entries;
    for (const auto &color : colors)
        entries.append(QStringLiteral("'%1': '%2'").arg(color.first, color.second));
    return QStringLiteral("tailwind.config = { theme: { extend: { colors: { ") + entries.join(QStringLiteral(", "))
           + QStringLiteral(" }, fontFamily: { sans: ['Inter', 'system-ui', 'sans-serif'] } } } };");
}

void AddConfig(Block &block, const QList<QPair<QString, QString>> &colors)
{
    block.Line(QStringLiteral("<script>"));
    block.Line(TailwindConfig(colors), 8);
    block.Line(QStringLiteral("</script>"));
}

QList<QPair<QString, QString>> BaseColors()
{
    return {{QStringLiteral("base-100"), QStringLiteral("#FFFFFF")},
            {QStringLiteral("base-200"), QStringLiteral("#F2F2F2")},
            {QStringLiteral("base-300"), QStringLiteral("#E5E6E6")}};
}

// The class vocabulary shared by the card and page blocks of one look. The
// deregistration page takes the lively rules with plain, padded tables.
void AddLookRules(Block &block, Look look, bool deregistration = false)
{
    LookTraits t = TraitsOf(look);
    if (deregistration) {
        t.tableHead = QStringLiteral("background-color: #f8f9fa; color: #333");
        t.highlight = QStringLiteral("color: #1E5FBB; font-weight: 600");
    }
    const bool dark = look == Look::Dark;
    block.Rule(QStringLiteral("body"), QStringLiteral("font-family: %1; background-color: %2; color: %3; margin: 0; "
                                                      "padding: 20px; line-height: 1.6")
                                           .arg(t.font, t.pageBackground, t.text));
    block.Rule(QStringLiteral(".container"),
               look == Look::Official
                   ? QStringLiteral("max-width: 1100px; margin: 0 auto; background: white; padding: 30px; "
                                    "border-radius: 8px; box-shadow: 0 2px 12px rgba(0, 0, 0, 0.08)")
               : look == Look::Simple
                   ? QStringLiteral("max-width: 1100px; margin: 0 auto; background: white; padding: 30px")
                   : QStringLiteral("max-width: 1100px; margin: 0 auto"));
    block.Rule(QStringLiteral(".header"), t.header);
    if (look == Look::Lively)
        block.Rule(QStringLiteral(".header:hover"), QStringLiteral("transform: translateY(-8px)"));
    block.Rule(QStringLiteral(".logo"), QStringLiteral("font-size: 22px; font-weight: bold; color: %1").arg(t.logo));
    block.Rule(QStringLiteral(".report-title"),
               QStringLiteral("font-size: 28px; font-weight: bold; color: %1; margin: 10px 0").arg(t.title));
    block.Rule(QStringLiteral(".section"), t.section);
    if (look == Look::Lively || look == Look::Dark || look == Look::Retro)
        block.Rule(QStringLiteral(".section:hover"), QStringLiteral("transform: translateY(-8px)"));
    block.Rule(QStringLiteral(".chart-container"), QStringLiteral("width: 100%; margin: 20px 0"));
    if (deregistration) {
        block.Rule(QStringLiteral("table"), QStringLiteral("width: 100%; border-collapse: collapse"));
        block.Rule(QStringLiteral("th, td"), QStringLiteral("padding: 12px; border-bottom: 1px solid %1").arg(t.tableBorder));
    } else if (look != Look::Simple) {
        block.Rule(QStringLiteral(".table-container"), QStringLiteral("overflow-x: auto; margin: 16px 0"));
        block.Rule(QStringLiteral(".table-container table"), QStringLiteral("width: 100%; border-collapse: collapse"));
        block.Rule(QStringLiteral(".table-container th, .table-container td"),
                   QStringLiteral("padding: 10px 12px; border-bottom: 1px solid %1; text-align: right").arg(t.tableBorder));
        block.Rule(QStringLiteral(".table-container caption"), QStringLiteral("padding: 8px 0; text-align: left"));
    }
    block.Rule(QStringLiteral("th"), t.tableHead);
    block.Rule(QStringLiteral("th:first-child, td:first-child"), QStringLiteral("text-align: left"));
    block.Rule(QStringLiteral(".data-metric"), QStringLiteral("display: flex; flex-wrap: wrap; gap: 16px; margin: 16px 0"));
    block.Rule(QStringLiteral(".data-card"),
               QStringLiteral("flex: 1 1 200px; background: %1; border-radius: 12px; padding: 16px; text-align: center")
                   .arg(t.dataCard));
    block.Rule(QStringLiteral(".data-card span"),
               QStringLiteral("display: block; font-size: 24px; font-weight: bold; color: %1").arg(dark ? QStringLiteral("#fff") : t.logo == QLatin1String("#fff") ? QStringLiteral("#007bff") : t.logo));
    block.Rule(QStringLiteral(".data-card small"), QStringLiteral("font-size: 13px; color: %1").arg(dark ? QStringLiteral("#e0e0e0") : QStringLiteral("#666")));
    block.Rule(QStringLiteral(".highlight-green"), QStringLiteral("color: #28a745; font-weight: 600"));
    block.Rule(QStringLiteral(".highlight-red"), QStringLiteral("color: #dc3545; font-weight: 600"));
    if (look != Look::Official && look != Look::Simple)
        block.Rule(QStringLiteral(".sub-title"), QStringLiteral("font-size: 18px; font-weight: 600; margin: 12px 0; color: %1").arg(t.logo));
    block.Rule(QStringLiteral(".highlight"), t.highlight);
    block.Rule(QStringLiteral(".blue-rounded-box"),
               QStringLiteral("border: 1px solid #2563eb; border-radius: 10px; padding: 12px 16px; margin: 12px 0"));
    block.Rule(QStringLiteral(".list-disc"), QStringLiteral("list-style-type: disc"));
    block.Rule(QStringLiteral(".list-inside"), QStringLiteral("list-style-position: inside"));
    block.Rule(QStringLiteral(".space-y-1 > * + *"), QStringLiteral("margin-top: 0.25rem"));
    block.Rule(QStringLiteral(".text-gray-700"), QStringLiteral("color: %1").arg(dark ? QStringLiteral("#d1d5db") : QStringLiteral("#374151")));
    block.Rule(QStringLiteral(".cy"),
               QStringLiteral("width: 1000px; max-width: 100%; margin: 16px auto; padding: 16px 20px; border-radius: 10px; "
                              "background: %1")
                   .arg(dark ? QStringLiteral("#1e2835") : QStringLiteral("#fff")));
    block.Rule(QStringLiteral(".good"), QStringLiteral("border-left: 4px solid #4CAF50"));
    block.Rule(QStringLiteral(".risk"), QStringLiteral("border-left: 4px solid #f44336"));
    block.Rule(QStringLiteral(".suggestion"), QStringLiteral("border-left: 4px solid #2196F3"));
    block.Rule(QStringLiteral(".cy-h-container"),
               QStringLiteral("display: flex; gap: 20px; width: 1100px; max-width: 100%; margin: 0 auto"));
    if (look == Look::Dark || look == Look::Retro) {
        block.Rule(QStringLiteral(".key-indicator"), QStringLiteral("display: flex; flex-wrap: wrap; gap: 16px"));
        block.Rule(QStringLiteral(".indicator-card"),
                   QStringLiteral("flex: 1 1 220px; padding: 16px; border-radius: 12px; background: %1")
                       .arg(dark ? QStringLiteral("#23324e") : QStringLiteral("#dacbb3")));
        block.Rule(QStringLiteral(".vavorari-text"), QStringLiteral("line-height: 1.8; color: %1").arg(t.text));
    }
    if (look == Look::Official)
        block.Rule(QStringLiteral(".title"), QStringLiteral("font-size: 20px; font-weight: bold; color: #007bff; margin: 16px 0"));
    if (look == Look::Simple) {
        block.Rule(QStringLiteral(".subheader"), QStringLiteral("font-size: 16px; color: #666; margin-bottom: 12px"));
        block.Rule(QStringLiteral(".chart"), QStringLiteral("width: 100%; margin: 16px 0"));
        block.Rule(QStringLiteral(".warning"), QStringLiteral("color: #e67e22; font-weight: bold"));
    }
}

void AddRiskCards(Block &block, bool dark)
{
    const QString lift = QStringLiteral("transition: transform 0.3s ease");
    block.Rule(QStringLiteral(".risk-safe"), QStringLiteral("background: %1; border-left: 4px solid %2; padding: 1.25rem; "
                                                            "border-radius: 8px; %3")
                                                 .arg(dark ? QStringLiteral("#284b18") : QStringLiteral("#edffed"),
                                                      dark ? QStringLiteral("#3b9e0f") : QStringLiteral("#6bcc69"), lift));
    block.Rule(QStringLiteral(".risk-alert"), QStringLiteral("background: %1; border-left: 4px solid %2; padding: 1.25rem; "
                                                             "border-radius: 8px; %3")
                                                  .arg(dark ? QStringLiteral("#6a602c") : QStringLiteral("#fffbe6"),
                                                       dark ? QStringLiteral("#ccaf1a") : QStringLiteral("#ffbc52"), lift));
    block.Rule(QStringLiteral(".risk-danger"), QStringLiteral("background: %1; border-left: 4px solid %2; padding: 1.25rem; "
                                                              "border-radius: 8px; %3")
                                                   .arg(dark ? QStringLiteral("#3a0e0e") : QStringLiteral("#fdebea"),
                                                        dark ? QStringLiteral("#d22c2c") : QStringLiteral("#e53c2f"), lift));
    block.Rule(QStringLiteral(".risk-safe:hover, .risk-alert:hover, .risk-danger:hover"),
               QStringLiteral("transform: translateY(-5px)"));
    block.Rule(QStringLiteral(".gradient-underline"),
               QStringLiteral("border-bottom: 1px solid transparent; border-image: linear-gradient(to right, #2c9bfc, "
                              "#c229b9) 1"));
}

void AddCardUtilities(Block &block)
{
    block.Rule(QStringLiteral(".card-shadow"), QStringLiteral("box-shadow: 0 4px 20px rgba(0, 0, 0, 0.08)"), 12);
    block.Rule(QStringLiteral(".section-transition"), QStringLiteral("transition: all 0.3s ease"), 12);
    block.Rule(QStringLiteral(".section-transition:hover"), QStringLiteral("transform: translateY(-5px)"), 12);
    block.Rule(QStringLiteral(".bottom-stripe"),
               QStringLiteral("height: 1px; background: linear-gradient(to right, #36D399, #165DFF, #F87272)"), 12);
}

// The utility layer of the page blocks; the deregistration block leaves out
// the card headers, the numbered accent classes and the title fills.
void AddPageUtilities(Block &block, Look look, bool numbered)
{
    const bool dark = look == Look::Dark;
    const int kind = TraitsOf(look).paletteKind;
    const QStringList &accent = StyleAccentPalette(kind);
    if (numbered) {
        for (int k = 1; k <= 10; ++k)
            block.Rule(QStringLiteral(".card-bor%1").arg(k),
                       QStringLiteral("box-shadow: 0 4px 12px rgba(0, 0, 0, 0.00), 0 0 0 1px %1")
                           .arg(ThemeAccentRgba(k - 1, kind, 0.3)),
                       12);
    }
    block.Rule(QStringLiteral(".progress-bar"),
               QStringLiteral("height: 8px; border-radius: 4px; background-color: %1; overflow: hidden")
                   .arg(dark ? QStringLiteral("#9CA3AF") : QStringLiteral("#E5E6EB")),
               12);
    block.Rule(QStringLiteral(".progress-value"), QStringLiteral("height: 100%; border-radius: 4px; transition: width 1s ease"), 12);
    const QString alpha = dark ? QStringLiteral("0.6") : QStringLiteral("0.3");
    block.Rule(QStringLiteral(".score-green"), QStringLiteral("filter: drop-shadow(0 4px 12px rgba(22, 93, 255, %1))").arg(alpha), 12);
    block.Rule(QStringLiteral(".score-yellow"), QStringLiteral("filter: drop-shadow(0 4px 12px rgba(229, 92, 9, %1))").arg(alpha), 12);
    block.Rule(QStringLiteral(".score-red"), QStringLiteral("filter: drop-shadow(0 4px 12px rgba(126, 45, 143, %1))").arg(alpha), 12);
    if (numbered) {
        static const char *gradients[10][2] = {{"#3B82F6", "#60A5FA"}, {"#8B5CF6", "#A78BFA"}, {"#EC4899", "#F472B6"},
                                               {"#10B981", "#34D399"}, {"#F59E0B", "#FBBF24"}, {"#EF4444", "#F87171"},
                                               {"#06B6D4", "#22D3EE"}, {"#84CC16", "#A3E635"}, {"#D946EF", "#F0ABFC"},
                                               {"#6366F1", "#818CF8"}};
        for (int k = 0; k < 10; ++k)
            block.Rule(QStringLiteral(".card-header-%1").arg(k + 1),
                       QStringLiteral("background: linear-gradient(135deg, %1, %2); padding: 0.8rem 1.3rem; color: white")
                           .arg(QLatin1String(gradients[k][0]), QLatin1String(gradients[k][1])),
                       12);
    }
    block.Rule(QStringLiteral(".content-auto"), QStringLiteral("content-visibility: auto"), 12);
    block.Rule(QStringLiteral(".gradient-bg"), QStringLiteral("background: linear-gradient(135deg, #1e40af, #3b82f6)"), 12);
    block.Rule(QStringLiteral(".stat-item"), QStringLiteral("position: relative; overflow: hidden"), 12);
    block.Rule(QStringLiteral(".stat-item::after"),
               QStringLiteral("content: ''; position: absolute; left: 0; bottom: 0; width: 0; height: 5px; "
                              "transition: width 0.3s ease"),
               12);
    block.Rule(QStringLiteral(".stat-item:hover::after"), QStringLiteral("width: 100%"), 12);
    if (numbered) {
        const QString fill = dark ? QStringLiteral("0.7") : QStringLiteral("0.5");
        const QString tint = dark ? QStringLiteral("0.3") : QStringLiteral("0.1");
        for (int k = 1; k <= 15; ++k) {
            const QString colour = accent.at(k - 1);
            block.Rule(QStringLiteral(".stat-%1::after").arg(k), QStringLiteral("background-color: %1").arg(colour), 12);
            block.Rule(QStringLiteral(".divider-%1").arg(k), QStringLiteral("border-left: 4px solid %1").arg(colour), 12);
            block.Rule(QStringLiteral(".hover-animate-title.wl%1").arg(k),
                       QStringLiteral("background-color: %1").arg(RgbaText(colour, tint.toDouble())), 12);
            block.Rule(QStringLiteral(".hover-animate-title.wl%1:hover").arg(k),
                       QStringLiteral("background-color: %1%2")
                           .arg(RgbaText(colour, fill.toDouble()), dark ? QStringLiteral("; color: #e0e0e0") : QString()),
                       12);
        }
        block.Rule(QStringLiteral(".hover-animate-title"),
                   QStringLiteral("transition: background-color 0.3s ease; border-radius: 6px; padding: 4px 8px"), 12);
    }
    block.Rule(QStringLiteral(".divider-vertical"), QStringLiteral("border-left-width: 4px; border-left-style: solid; padding-left: 12px"), 12);
    block.Rule(QStringLiteral(".divider-warning"), QStringLiteral("border-left-color: #f59e0b"), 12);
    block.Rule(QStringLiteral(".divider-primary"), QStringLiteral("border-left-color: #1e40af"), 12);
    block.Rule(QStringLiteral(".divider-accent"), QStringLiteral("border-left-color: #60a5fa"), 12);
    block.Rule(QStringLiteral(".divider-danger"), QStringLiteral("border-left-color: #ef4444"), 12);
    block.Rule(QStringLiteral(".divider-secondary"), QStringLiteral("border-left-color: #3b82f6"), 12);
    block.Rule(QStringLiteral(".hover-lift"), QStringLiteral("transition: transform 0.3s ease, box-shadow 0.3s ease"), 12);
    block.Rule(QStringLiteral(".hover-lift:hover"), QStringLiteral("transform: translateY(-5px); box-shadow: 0 10px 25px rgba(0, 0, 0, 0.1)"), 12);
    block.Rule(QStringLiteral(".hover-container"), QStringLiteral("transition: all 0.3s ease"), 12);
    block.Rule(QStringLiteral(".hover-container:hover"), QStringLiteral("box-shadow: 0 8px 20px rgba(0, 0, 0, 0.12)"), 12);
    block.Rule(QStringLiteral(".card-shadow"), QStringLiteral("box-shadow: 0 4px 20px rgba(0, 0, 0, %1)").arg(dark ? QStringLiteral("0.35") : QStringLiteral("0.08")), 12);
    block.Rule(QStringLiteral(".card-hover"), QStringLiteral("transition: transform 0.3s ease"), 12);
    block.Rule(QStringLiteral(".card-hover:hover"), QStringLiteral("transform: translateY(-3px)"), 12);
    block.Rule(QStringLiteral(".rounded-title"), QStringLiteral("border-radius: 9999px; padding: 2px 12px; display: inline-block"), 12);
    if (!dark) {
        block.Rule(QStringLiteral(".progress-ring-circle"),
                   QStringLiteral("transition: stroke-dashoffset 1s ease; transform: rotate(-90deg); transform-origin: 50% 50%"), 12);
        block.Rule(QStringLiteral(".chart-loading"), QStringLiteral("display: flex; align-items: center; justify-content: center; min-height: 200px"), 12);
        block.Rule(QStringLiteral(".spinner"),
                   QStringLiteral("width: 30px; height: 30px; border: 3px solid #e5e7eb; border-top-color: #3b82f6; "
                                  "border-radius: 50%; animation: spin 1s linear infinite"),
                   12);
        block.Rule(QStringLiteral("@keyframes spin"), QStringLiteral("to { transform: rotate(360deg); }"), 12);
    }
    if (look == Look::Official || look == Look::Simple || dark) {
        block.Rule(QStringLiteral(".section-transition"), QStringLiteral("transition: all 0.3s ease"), 12);
        block.Rule(QStringLiteral(".section-transition:hover"), QStringLiteral("transform: translateY(-5px)"), 12);
        block.Rule(QStringLiteral(".bottom-stripe"),
                   QStringLiteral("height: 1px; background: linear-gradient(to right, #36D399, #165DFF, #F87272)"), 12);
    }
}

QList<QPair<QString, QString>> PageColors(Look look)
{
    QList<QPair<QString, QString>> colors;
    if (look == Look::Lively) {
        colors = {{QStringLiteral("primary"), QStringLiteral("#3B82F6")},
                  {QStringLiteral("secondary"), QStringLiteral("#6366F1")},
                  {QStringLiteral("success"), QStringLiteral("#10B981")},
                  {QStringLiteral("warning"), QStringLiteral("#F59E0B")},
                  {QStringLiteral("danger"), QStringLiteral("#EF4444")},
                  {QStringLiteral("info"), QStringLiteral("#06B6D4")}};
    } else {
        colors = {{QStringLiteral("primary"), QStringLiteral("#165DFF")},
                  {QStringLiteral("secondary"), QStringLiteral("#6366F1")},
                  {QStringLiteral("success"), QStringLiteral("#36D399")},
                  {QStringLiteral("warning"), QStringLiteral("#FBBD23")},
                  {QStringLiteral("danger"), QStringLiteral("#F87272")}};
        if (look == Look::Retro)
            colors.append({QStringLiteral("info"), QStringLiteral("#06B6D4")});
        colors += BaseColors();
    }
    const QString neutral = look == Look::Lively || look == Look::Official ? QStringLiteral("#86909C")
                            : look == Look::Dark                          ? QStringLiteral("#cbcbcb")
                            : look == Look::Retro                         ? QStringLiteral("#8c8d8f")
                                                                          : QStringLiteral("#3D4451");
    colors.append({QStringLiteral("neutral"), neutral});
    if (look == Look::Dark) {
        colors.append({QStringLiteral("dark"), QStringLiteral("#e1e1e1")});
    } else {
        colors.append({QStringLiteral("dark"), QStringLiteral("#1F2937")});
        colors.append({QStringLiteral("light"), look == Look::Retro ? QStringLiteral("#f1f5f9") : QStringLiteral("#e2effb")});
        colors.append({QStringLiteral("normal"), QStringLiteral("#64748b")});
    }
    const QStringList &accent = StyleAccentPalette(TraitsOf(look).paletteKind);
    for (int k = 1; k <= 15; ++k)
        colors.append({QStringLiteral("tt%1").arg(k), accent.at(k - 1)});
    return colors;
}

QList<QPair<QString, QString>> CardColors()
{
    QList<QPair<QString, QString>> colors = {{QStringLiteral("primary"), QStringLiteral("#165DFF")},
                                             {QStringLiteral("success"), QStringLiteral("#36D399")},
                                             {QStringLiteral("warning"), QStringLiteral("#FBBD23")},
                                             {QStringLiteral("danger"), QStringLiteral("#F87272")},
                                             {QStringLiteral("neutral"), QStringLiteral("#3D4451")}};
    return colors + BaseColors();
}

QList<QPair<QString, QString>> DeregistrationColors()
{
    QList<QPair<QString, QString>> colors = {
        {QStringLiteral("primary"), QStringLiteral("#165DFF")}, {QStringLiteral("secondary"), QStringLiteral("#6366F1")},
        {QStringLiteral("success"), QStringLiteral("#36D399")}, {QStringLiteral("warning"), QStringLiteral("#FBBD23")},
        {QStringLiteral("danger"), QStringLiteral("#F87272")},  {QStringLiteral("debt"), QStringLiteral("#F87272")},
        {QStringLiteral("neutral"), QStringLiteral("#3D4451")}, {QStringLiteral("accent"), QStringLiteral("#3b82f6")},
        {QStringLiteral("lyellow"), QStringLiteral("#fefef2")}, {QStringLiteral("main"), QStringLiteral("#0f52ba")},
        {QStringLiteral("dark"), QStringLiteral("#1e293b")},    {QStringLiteral("light"), QStringLiteral("#eff8ff")},
        {QStringLiteral("normal"), QStringLiteral("#64748b")}};
    return colors + BaseColors();
}

void OpenStyle(Block &block)
{
    block.Line(QStringLiteral("<style>"));
}

void CloseStyle(Block &block)
{
    block.Line(QStringLiteral("</style>"));
}

void OpenUtilities(Block &block)
{
    block.Line(QStringLiteral("<style type=\"text/tailwindcss\">"));
    block.Line(QStringLiteral("@layer utilities {"), 8);
}

void CloseUtilities(Block &block)
{
    block.Line(QStringLiteral("}"), 8);
    block.Line(QStringLiteral("</style>"));
}

} // namespace

QString ReportCardStyles(ReportStyleIndex style)
{
    if (style > 5)
        return QString();
    const Look look = LookOf(style);
    Block block;
    OpenStyle(block);
    AddLookRules(block, look);
    CloseStyle(block);
    block.Line(Script(kTailwindCdnLink));
    block.Line(Sheet(kFontAwesome6CdnLink));
    AddConfig(block, CardColors());
    OpenUtilities(block);
    AddCardUtilities(block);
    CloseUtilities(block);
    return block.Finish();
}

QString ReportPageStyles(ReportStyleIndex style)
{
    if (style > 5)
        return QString();
    const Look look = LookOf(style);
    const bool dark = look == Look::Dark;
    Block block;
    OpenStyle(block);
    AddLookRules(block, look);
    AddRiskCards(block, dark);
    if (look == Look::Retro) {
        block.Rule(QStringLiteral("tbody tr:hover"), QStringLiteral("background-color: #c9b088"));
        block.Rule(QStringLiteral(".custom-total-row"), QStringLiteral("background-color: #c9b088"));
    }
    if (dark)
        block.Rule(QStringLiteral(".custom-hover:hover"), QStringLiteral("background-color: #001624"));
    if (dark)
        block.Rule(QStringLiteral("thead th"), QStringLiteral("background-color: #001624"));
    CloseStyle(block);
    block.Line(Script(kTailwindCdnLink));
    block.Line(Sheet(kFontAwesome4CdnLink));
    block.Line(Script(kChartJsCdnLink));
    block.Line(Script(kDataLabelsCdnLink));
    AddConfig(block, PageColors(look));
    OpenUtilities(block);
    AddPageUtilities(block, look, true);
    CloseUtilities(block);
    return block.Finish();
}

QString DeregistrationReportStyles()
{
    Block block;
    OpenStyle(block);
    AddLookRules(block, Look::Lively, true);
    const QString lift = QStringLiteral("padding: 1.0rem; border-radius: 8px; transition: transform 0.3s ease");
    block.Rule(QStringLiteral(".risk-safe"), QStringLiteral("background: #edffed; border-left: 4px solid #6bcc69; ") + lift);
    block.Rule(QStringLiteral(".risk-alert"), QStringLiteral("background: #fffbe6; border-left: 4px solid #ffbc52; ") + lift);
    block.Rule(QStringLiteral(".risk-danger"), QStringLiteral("background: #fdebea; border-left: 4px solid #e53c2f; ") + lift);
    block.Rule(QStringLiteral(".risk-safe:hover, .risk-alert:hover, .risk-danger:hover"), QStringLiteral("transform: translateY(-5px)"));
    block.Rule(QStringLiteral(".gradient-underline"),
               QStringLiteral("border-bottom: 1px solid transparent; border-image: linear-gradient(to right, #2c9bfc, #c229b9) 1"));
    block.Rule(QStringLiteral(".account-entry"),
               QStringLiteral("background: #fefef2; font-family: 'Courier New', monospace; padding: 12px 16px; "
                              "border-radius: 6px; border: 1px solid #ecebd0; white-space: pre-wrap"));
    block.Rule(QStringLiteral(".content-list"), QStringLiteral("list-style: none; padding-left: 1.2em"));
    block.Rule(QStringLiteral(".content-list li::before"),
               QStringLiteral("content: '•'; color: #2563eb; display: inline-block; width: 1em; margin-left: -1em"));
    block.Rule(QStringLiteral(".step-list"), QStringLiteral("list-style-type: decimal; padding-left: 1.5em"));
    block.Rule(QStringLiteral(".chapter-title"),
               QStringLiteral("font-size: 22px; color: #2563eb; font-weight: bold; border-bottom: 2px solid #e6edf7; "
                              "padding-bottom: 8px; margin: 24px 0 16px"));
    block.Rule(QStringLiteral(".section-title"), QStringLiteral("font-size: 19px; color: #1e3a8a; font-weight: bold; margin: 18px 0 10px"));
    block.Rule(QStringLiteral(".sub-section-title"), QStringLiteral("font-size: 17px; color: #1e3a8a; font-weight: 600; margin: 14px 0 8px"));
    block.Rule(QStringLiteral(".negative-balance-note"),
               QStringLiteral("background: #f0f9ff; border-radius: 6px; padding: 10px 14px; margin: 10px 0"));
    CloseStyle(block);
    block.Line(Script(kTailwindCdnLink));
    block.Line(Sheet(kFontAwesome4CdnLink));
    block.Line(Script(kChartJsCdnLink));
    block.Line(Script(kDataLabelsCdnLink));
    AddConfig(block, DeregistrationColors());
    OpenUtilities(block);
    AddPageUtilities(block, Look::Lively, false);
    block.Rule(QStringLiteral(".code-block"),
               QStringLiteral("font-family: 'Courier New', monospace; background: #f8fafc; padding: 12px; border-radius: 6px"), 12);
    block.Rule(QStringLiteral(".step-number"),
               QStringLiteral("width: 2rem; height: 2rem; border-radius: 9999px; background: #2563EB; color: white; "
                              "display: inline-flex; align-items: center; justify-content: center; font-weight: bold"),
               12);
    block.Rule(QStringLiteral(".step-icon"),
               QStringLiteral("width: 2rem; height: 2rem; border-radius: 9999px; background: #2563EB; color: white; "
                              "display: inline-flex; align-items: center; justify-content: center"),
               12);
    block.Rule(QStringLiteral(".badge"),
               QStringLiteral("display: inline-block; padding: 2px 10px; border-radius: 9999px; background: #E8F0FE; "
                              "color: #0F62FE; font-size: 12px"),
               12);
    CloseUtilities(block);
    return block.Finish();
}

QString ReportBaseStyle()
{
    Block block;
    OpenStyle(block);
    block.Rule(QStringLiteral("body"),
               QStringLiteral("font-family: 'Microsoft YaHei', 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif; "
                              "background-color: #f8f9fa; color: #343a40; line-height: 1.7"));
    block.Rule(QStringLiteral(".report-container"),
               QStringLiteral("max-width: 1100px; margin: 30px auto; background: white; border-radius: 12px; "
                              "padding: 30px 60px; box-shadow: 0 4px 20px rgba(0, 0, 0, 0.08)"));
    block.Rule(QStringLiteral(".report-header"),
               QStringLiteral("text-align: center; border-bottom: 2px solid #0d6efd; padding-bottom: 20px; margin-bottom: 30px"));
    block.Rule(QStringLiteral(".report-header h1"), QStringLiteral("font-size: 40px; color: #0d6efd; font-weight: bold"));
    block.Rule(QStringLiteral(".section"), QStringLiteral("margin-bottom: 36px"));
    block.Rule(QStringLiteral(".section-title"),
               QStringLiteral("border-left: 4px solid #0d6efd; padding-left: 12px; font-size: 22px; font-weight: bold; "
                              "margin-bottom: 18px"));
    block.Rule(QStringLiteral(".chart-container"), QStringLiteral("height: 400px; max-width: 800px; margin: 20px auto"));
    block.Rule(QStringLiteral(".card"), QStringLiteral("border: none; border-radius: 10px; box-shadow: 0 2px 10px rgba(0, 0, 0, 0.06); margin-bottom: 20px"));
    block.Rule(QStringLiteral(".card-header"), QStringLiteral("background-color: #0d6efd; color: white; font-weight: bold"));
    block.Rule(QStringLiteral(".list-group-item"), QStringLiteral("border-left: none; border-right: none"));
    block.Rule(QStringLiteral(".footer"), QStringLiteral("text-align: center; color: #6c757d; font-size: 13px; margin-top: 40px"));
    block.Rule(QStringLiteral(".solution-table"), QStringLiteral("width: 100%; margin: 16px 0"));
    block.Rule(QStringLiteral("table th"), QStringLiteral("background-color: #165DFF; color: white; padding: 10px"));
    block.Rule(QStringLiteral("table td"), QStringLiteral("padding: 10px; border-bottom: 1px solid #dee2e6"));
    block.Rule(QStringLiteral("table tr:hover td"), QStringLiteral("background-color: #f0f7ff"));
    block.Rule(QStringLiteral(".tip-card"),
               QStringLiteral("background: #fff3cd; border-left: 4px solid #ffc107; padding: 14px 18px; border-radius: 8px; margin: 14px 0"));
    block.Rule(QStringLiteral(".implementation-card"),
               QStringLiteral("background: #f0fff4; border-left: 4px solid #28a745; padding: 14px 18px; border-radius: 8px; margin: 14px 0"));
    // The identity boxes are written as "shareholder-analysis".
    block.Rule(QStringLiteral(".shareholder-vavorari, .shareholder-analysis"), QStringLiteral("border: 1px solid #e3e8ef; border-radius: 10px; padding: 18px; margin: 16px 0"));
    block.Rule(QStringLiteral(".shareholder-analysis-header"), QStringLiteral("font-weight: bold; font-size: 18px; margin-bottom: 12px"));
    block.Rule(QStringLiteral(".shareholder-pros-cons"), QStringLiteral("display: flex; gap: 20px; flex-wrap: wrap"));
    block.Rule(QStringLiteral(".shareholder-pros, .shareholder-cons"), QStringLiteral("flex: 1 1 300px"));
    block.Rule(QStringLiteral(".pros-title"), QStringLiteral("border-bottom: 2px solid #28a745; font-weight: bold; padding-bottom: 6px"));
    block.Rule(QStringLiteral(".cons-title"), QStringLiteral("border-bottom: 2px solid #dc3545; font-weight: bold; padding-bottom: 6px"));
    block.Rule(QStringLiteral(".vavorari-item"), QStringLiteral("padding: 6px 0"));
    block.Rule(QStringLiteral(".gp-lp-container"), QStringLiteral("border-radius: 10px; overflow: hidden; margin: 20px 0; border: 1px solid #e3e8ef"));
    block.Rule(QStringLiteral(".gp-lp-header"), QStringLiteral("background: linear-gradient(135deg, #2c3e50, #34495e); color: white; padding: 14px 20px; font-weight: bold"));
    block.Rule(QStringLiteral(".gp-lp-content"), QStringLiteral("display: flex; gap: 16px; padding: 16px; flex-wrap: wrap"));
    block.Rule(QStringLiteral(".gp-card"), QStringLiteral("flex: 1 1 300px; background: #f9fafc; border-radius: 8px; padding: 14px"));
    block.Rule(QStringLiteral(".lp-card"), QStringLiteral("flex: 1 1 300px; background: #f0f4f8; border-radius: 8px; padding: 14px"));
    block.Rule(QStringLiteral(".role-badge"), QStringLiteral("display: inline-block; padding: 2px 10px; border-radius: 9999px; color: white; font-size: 12px"));
    block.Rule(QStringLiteral(".gp-badge"), QStringLiteral("background: #3498db"));
    block.Rule(QStringLiteral(".lp-badge"), QStringLiteral("background: #2ecc71"));
    block.Rule(QStringLiteral(".feature-item"), QStringLiteral("margin: 8px 0"));
    block.Rule(QStringLiteral(".feature-title"), QStringLiteral("font-weight: bold"));
    block.Rule(QStringLiteral(".feature-desc"), QStringLiteral("color: #555; font-size: 14px"));
    block.Rule(QStringLiteral(".risk-highlight"), QStringLiteral("color: #e74c3c; font-weight: bold"));
    block.Rule(QStringLiteral(".synergy-box"), QStringLiteral("background: #fff7eb; border-top: 3px solid #f39c12; padding: 16px; border-radius: 8px; margin: 16px 0"));
    block.Rule(QStringLiteral(".synergy-title"), QStringLiteral("color: #d35400; font-weight: bold"));
    CloseStyle(block);
    block.Line(Sheet(kBootstrapCdnLink));
    block.Line(Sheet(kFontAwesome4CdnLink));
    block.Line(Script(kChartJsCdnLink));
    block.Line(Script(kDataLabelsCdnLink));
    AddConfig(block, DeregistrationColors());
    return block.Finish();
}
