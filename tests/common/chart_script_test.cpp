#include "common/chart_json_writer.h"
#include "common/chart_option_keys.h"
#include "common/chart_parser.h"
#include "common/chart_script_compiler.h"
#include "common/chart_value.h"
#include "common/random_picker.h"

#include <QFile>
#include <QtTest>

#include <cmath>

namespace {

QByteArray Schema()
{
    QFile file(QStringLiteral(":/historical/historical-chart-schema.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QVariantMap SchemaMap()
{
    return QJsonDocument::fromJson(Schema()).object().toVariantMap();
}

QString DumpTokens(const QList<ChartToken> &tokens)
{
    QStringList parts;
    for (const ChartToken &token : tokens)
        parts.append((token.isFormatString ? QStringLiteral("F:") : token.isString ? QStringLiteral("S:") : QString())
                     + token.text);
    return parts.join(QLatin1Char('|'));
}

// Evaluates one expression with the given variables; the error text on failure.
QString Evaluate(const QString &expression, const QVariantMap &variables = QVariantMap())
{
    QList<EmbeddedChart> charts;
    try {
        ChartParser parser(expression, SchemaMap(), &charts);
        parser.Variables() = variables;
        const QVariant value = parser.ParseExpression();
        if (!parser.AtEnd())
            return QStringLiteral("<left over>");
        return WriteChartJson(value);
    } catch (const ChartError &error) {
        return QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

QVariant JsonValue(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).toVariant();
}

QVariant OptionPath(const QVariantMap &option, const QStringList &path)
{
    QVariant value = option;
    for (const QString &step : path) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        value = isIndex ? value.toList().value(index) : value.toMap().value(step);
    }
    return value;
}

} // namespace

class ChartScriptTest : public QObject
{
    Q_OBJECT
private slots:
    void Tokens_data();
    void Tokens();
    void UnterminatedString_data();
    void UnterminatedString();
    void Expressions_data();
    void Expressions();
    void ValueText();
    void ArgumentLookup();
    void CompileErrors_data();
    void CompileErrors();
    void HtmlVariables();
    void ChartMethods_data();
    void ChartMethods();
    void FailedScriptKeepsNothing();
    void RenderEmbedPlaceholders();
    void WordCloudColours();
    void WordCloudColoursFromAnInstalledPicker();
    void OptionKeys_data();
    void OptionKeys();
    void Pruning();
    void PathSetting_data();
    void PathSetting();
    void Writer_data();
    void Writer();
};

void ChartScriptTest::Tokens_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("adjacent strings stay apart") << "x = 'a' 'b'" << "x|=|S:a|S:b";
    QTest::newRow("triple quotes keep inner quotes") << "\"\"\"say \"hi\" \"\"\"" << "S:say \"hi\" ";
    QTest::newRow("triple single quotes keep pairs") << "'''it''s'''" << "S:it''s";
    QTest::newRow("unknown escape kept") << "'C:\\data'" << "S:C:\\data";
    QTest::newRow("escaped quote") << "'a\\'b'" << "S:a'b";
    QTest::newRow("line feed escape") << "'\\n'" << "S:\n";
    QTest::newRow("format string") << "f'{x}'" << "F:{x}";
    QTest::newRow("upper F is a name") << "F'a'" << "F|S:a";
    QTest::newRow("hash inside string") << "'#x' # note\ny" << "S:#x|y";
    QTest::newRow("signed number") << "-5" << "-|5";
    QTest::newRow("leading point") << ".5" << ".|5";
    QTest::newRow("no exponent") << "1e5" << "1|e5";
    QTest::newRow("dotted number") << "1.2.3" << "1.2.3";
    QTest::newRow("wide blanks") << QString::fromUtf8("a\u00a0\u3000b") << "a|b";
    QTest::newRow("double equals") << "==" << "=|=";
    QTest::newRow("quoted paren") << "'('" << "S:(";
    QTest::newRow("chinese name") << QString::fromUtf8("图表=1") << QString::fromUtf8("图表|=|1");
    QTest::newRow("empty string") << "''" << "S:";
}

void ChartScriptTest::Tokens()
{
    QFETCH(QString, script);
    QFETCH(QString, tokens);
    QCOMPARE(DumpTokens(TokenizeChartScript(script)), tokens);
}

void ChartScriptTest::UnterminatedString_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("single") << "x = 'abc";
    QTest::newRow("triple") << "x = '''abc''";
    QTest::newRow("format") << "x = f\"{a}";
    QTest::newRow("backslash at end") << "x = 'abc\\";
}

void ChartScriptTest::UnterminatedString()
{
    QFETCH(QString, script);
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    QVERIFY(!CompileChartScript(script, Schema(), &charts, &html, &error));
    QCOMPARE(error, QString::fromUtf8("报告图表转换失败：unterminated chart string"));
}

void ChartScriptTest::Expressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("json");
    const QString formatArgs = QStringLiteral("error: invalid chart format arguments");
    QTest::newRow("comprehension") << "[list(row) for row in [[1,2],[3]]]" << "[[1,2],[3]]";
    QTest::newRow("comprehension with other names")
        << "[list(a) for b in x]" << "error: expected 'a' near token 6 (b)";
    QTest::newRow("parenthesised") << "(1)" << "1";
    QTest::newRow("one-tuple") << "(1,)" << "[1]";
    QTest::newRow("empty tuple") << "()" << "[]";
    QTest::newRow("empty list") << "[]" << "[]";
    QTest::newRow("trailing comma list") << "[1, 2,]" << "[1,2]";
    QTest::newRow("empty dict") << "{}" << "{}";
    QTest::newRow("number key") << "{1: 'a'}" << "{\"1\":\"a\"}";
    QTest::newRow("repeated key") << "{'k': 1, 'k': 2}" << "{\"k\":2}";
    QTest::newRow("percent pair") << "'%s-%s' % ('a', 'b')" << "\"a-b\"";
    QTest::newRow("percent keeps spare slot") << "'%s %s' % 'a'" << "\"a %s\"";
    QTest::newRow("percent too many") << "'%s' % ('x', 'y')" << formatArgs;
    QTest::newRow("percent restarts search") << "'%s and %s' % ('%s', 'x')" << "\"x and %s\"";
    QTest::newRow("percent right associative") << "'%s' % '%s' % 'z'" << "\"z\"";
    QTest::newRow("negated true") << "-True" << "-1";
    QTest::newRow("plus text") << "+'abc'" << "0";
    QTest::newRow("decimal") << "2.5" << "2.5";
    QTest::newRow("gauge percentage") << "9.47" << "9.47";
    QTest::newRow("symbol rect") << "SymbolType.RECT" << "\"rect\"";
    QTest::newRow("symbol circle") << "SymbolType.CIRCLE" << "error: unknown chart variable: SymbolType.CIRCLE";
    QTest::newRow("theme dark") << "ThemeType.DARK" << "error: unknown chart variable: ThemeType.DARK";
    QTest::newRow("factory without call") << "opts.TitleOpts" << "error: unknown chart variable: opts.TitleOpts";
    QTest::newRow("init opts as written") << "opts.InitOpts(theme='dark', width='100%')"
                                          << "{\"theme\":\"dark\",\"width\":\"100%\"}";
    QTest::newRow("title opts") << "opts.TitleOpts(title='A')"
                                << "[{\"itemGap\":10,\"padding\":5,\"show\":true,\"subtarget\":\"blank\","
                                   "\"target\":\"blank\",\"text\":\"A\",\"textAlign\":\"auto\","
                                   "\"textVerticalAlign\":\"auto\",\"triggerEvent\":false}]";
    QTest::newRow("positional factory") << "opts.TitleOpts('A')"
                                        << "error: unsupported chart option constructor: opts.TitleOpts";
    QTest::newRow("unknown factory") << "opts.NoSuchOpts()" << "error: unsupported chart option constructor: opts.NoSuchOpts";
    QTest::newRow("unknown factory keyword") << "opts.LabelOpts(bogus=1)" << "error: unsupported LabelOpts option: bogus";
    QTest::newRow("nested path") << "opts.TooltipOpts(axis_pointer_type='cross')"
                                 << "";   // checked below through the path
    QTest::newRow("duplicate keyword") << "opts.LabelOpts(color='a', color='b')" << "error: duplicate chart option: color";
    QTest::newRow("format string") << "f'{a}{{b}}'" << "\"1{b}\"";
    QTest::newRow("format string list") << "f'{names}'" << "\"[\\\"x\\\", \\\"y\\\"]\"";
    QTest::newRow("format string quoted brace") << "f'{\"}\"}'" << "\"}\"";
    QTest::newRow("format string unclosed") << "f'{a'" << "error: unclosed chart interpolation";
    QTest::newRow("format string brace last") << "f'x{'" << "error: unclosed chart interpolation";
    QTest::newRow("format spec") << "f'{a:.2f}'" << "error: invalid chart interpolation";
    QTest::newRow("format empty field") << "f'{}'" << "error: unexpected end of chart specification";
    QTest::newRow("format single close") << "f'a}b'" << "\"a}b\"";
    QTest::newRow("js code") << "JsCode('function(){}')" << "function(){}";
    QTest::newRow("js code empty") << "JsCode()" << "error: invalid chart formatter";
    QTest::newRow("js code two") << "JsCode('a', 'b')" << "error: invalid chart formatter";
    QTest::newRow("js code keyword") << "JsCode('a', x=1)" << "error: invalid chart formatter";
    QTest::newRow("str of list") << "str(names)" << "\"[\\\"x\\\", \\\"y\\\"]\"";
    QTest::newRow("str of string") << "str('a')" << "\"a\"";
    QTest::newRow("str of number") << "str(2)" << "\"2\"";
    QTest::newRow("str without argument") << "str()" << "error: invalid chart string conversion";
    QTest::newRow("zip") << "zip([1, 2, 3], ['a', 'b'])" << "[[1,\"a\"],[2,\"b\"]]";
    QTest::newRow("zip one argument") << "zip([1])" << "error: invalid chart data pairing";
    QTest::newRow("unknown chart") << "Pyramid()" << "error: unsupported chart constructor: Pyramid";
    QTest::newRow("chart positional") << "Bar(1)" << "error: unexpected chart constructor argument";
    QTest::newRow("chart setting") << "Bar(theme='dark')" << "error: unsupported chart constructor setting";
    QTest::newRow("method on number") << "(1).render_embed()" << "error: chart method used on non-chart";
    QTest::newRow("method without parens") << "Bar().render_embed" << "error: expected '(' near token 5 ()";
    QTest::newRow("unknown method") << "Bar().explode()" << "error: unsupported chart operation: explode";
    QTest::newRow("render with argument") << "Bar().render_embed(1)" << "error: invalid chart render arguments";
    QTest::newRow("no axis") << "Pie().add_xaxis(['a'])" << "error: chart has no horizontal axis";
    QTest::newRow("grid child") << "Grid().add(1)" << "error: invalid grid child";
    QTest::newRow("pie datum of three") << "Pie().add('s', [['A', 1, 2]])" << "error: invalid paired chart datum";
    QTest::newRow("unknown variable") << "missing" << "error: unknown chart variable: missing";
    QTest::newRow("end of text") << "[1," << "error: unexpected end of chart specification";
    QTest::newRow("deep nesting") << QString(500, QLatin1Char('[')) << "error: chart script nested too deeply";
}

void ChartScriptTest::Expressions()
{
    QFETCH(QString, expression);
    QFETCH(QString, json);
    const QVariantMap variables{{QStringLiteral("a"), 1.0},
                                {QStringLiteral("names"), QVariantList{QStringLiteral("x"), QStringLiteral("y")}},
                                {QStringLiteral("x"), QVariantList{1.0}}};
    const QString result = Evaluate(expression, variables);
    if (json.isEmpty()) {
        const QVariant value = JsonValue(result);
        QCOMPARE(value.toMap().value(QStringLiteral("axisPointer")).toMap().value(QStringLiteral("type")).toString(),
                 QStringLiteral("cross"));
        QCOMPARE(value.toMap().value(QStringLiteral("trigger")).toString(), QStringLiteral("item"));
        return;
    }
    QCOMPARE(result, json);
}

void ChartScriptTest::ValueText()
{
    const QVariantList value{QStringLiteral("a"), 1.0, QVariant(QVariantList{true})};
    QCOMPARE(ChartValueText(value), QStringLiteral("[\"a\", 1, [true]]"));
    QCOMPARE(ChartValueText(0.5), QStringLiteral("0.5"));
    QCOMPARE(ChartValueText(QVariant()), QString());
}

void ChartScriptTest::ArgumentLookup()
{
    const QVariantMap keywords{{QStringLiteral("y"), 5.0}};
    QCOMPARE(ChartArgumentAt({10.0, 20.0}, keywords, 1, QStringLiteral("y")).toDouble(), 5.0);
    QCOMPARE(ChartArgumentAt({10.0, 20.0}, QVariantMap(), 1, QStringLiteral("y")).toDouble(), 20.0);
    QVERIFY(!ChartArgumentAt({10.0}, QVariantMap(), 3, QStringLiteral("y")).isValid());
}

void ChartScriptTest::CompileErrors_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("schema");
    QTest::addColumn<QString>("reason");
    const QByteArray schema = Schema();
    QTest::newRow("addition") << "x = 1 + 2" << schema << "expected chart assignment";
    QTest::newRow("comparison") << "x == 1" << schema << "unknown chart variable: =";
    QTest::newRow("no equals") << "x 1" << schema << "expected '=' near token 1 (1)";
    QTest::newRow("non-ascii name") << QString::fromUtf8("图表 = 1") << schema << "expected chart assignment";
    QTest::newRow("second adjacent string") << "x = 'a' 'b'" << schema << "expected '=' near token 4 ()";
    QTest::newRow("schema array") << "x = 1" << QByteArray("[]") << "invalid chart schema resource";
    QTest::newRow("schema not json") << "x = 1" << QByteArray("{oops") << "invalid chart schema resource";
}

void ChartScriptTest::CompileErrors()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, schema);
    QFETCH(QString, reason);
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html{{QStringLiteral("stale"), QStringLiteral("x")}};
    QString error;
    QVERIFY(!CompileChartScript(script, schema, &charts, &html, &error));
    QCOMPARE(error, QString::fromUtf8("报告图表转换失败：") + reason);
    QVERIFY(charts.isEmpty());
    QVERIFY(html.isEmpty());
}

void ChartScriptTest::HtmlVariables()
{
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    QVERIFY2(CompileChartScript(QStringLiteral("# only a comment\n"), Schema(), &charts, &html, &error), qPrintable(error));
    QVERIFY(charts.isEmpty() && html.isEmpty());
    const QString script = QStringLiteral(
        "a_html = 'x'\na_html = 'y'\nc = Bar()\nchart_html = c.render_embed()\nchart = c.render_embed() n_html = 5\n"
        "x = 1 y = 2");
    QVERIFY2(CompileChartScript(script, Schema(), &charts, &html, &error), qPrintable(error));
    QCOMPARE(html.keys(), (QStringList{QStringLiteral("a_html"), QStringLiteral("chart_html")}));
    QCOMPARE(html.value(QStringLiteral("a_html")), QStringLiteral("y"));
    QCOMPARE(charts.size(), 2);
}

void ChartScriptTest::ChartMethods_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("json");
    QTest::newRow("bar series")
        << "c = Bar().add_xaxis(['a', 'b']).add_yaxis('S', [1, 2])\nx = c.render_embed()"
        << QStringList{"series", "0"} << "type=bar name=S data=[1,2]";
    QTest::newRow("bar legend") << "c = Bar().add_xaxis(['a', 'b']).add_yaxis('S', [1, 2])\nx = c.render_embed()"
                                << QStringList{"legend", "0", "data"} << "[\"S\"]";
    QTest::newRow("line pairs") << "x = Line().add_xaxis(['a','b','c']).add_yaxis('L', [1, 2]).render_embed()"
                                << QStringList{"series", "0", "data"} << "[[\"a\",1],[\"b\",2]]";
    QTest::newRow("line without categories") << "x = Line().add_yaxis('L', [1, 2]).render_embed()"
                                             << QStringList{"series", "0", "data"} << "[]";
    QTest::newRow("pie legend") << "x = Pie().add('s', [['A', 1], ['B', 2]]).render_embed()"
                                << QStringList{"legend", "0", "data"} << "[\"A\",\"B\"]";
    QTest::newRow("pie data") << "x = Pie().add('s', [['A', 1]]).render_embed()"
                              << QStringList{"series", "0", "data"} << "[{\"name\":\"A\",\"value\":1}]";
    QTest::newRow("custom colours lead the palette")
        << "x = Bar().add_xaxis(['a']).add_yaxis('A', [1], color='#111').add_yaxis('B', [2], color='#222').render_embed()"
        << QStringList{"color"}
        << "[\"#111\",\"#222\",\"#5470c6\",\"#91cc75\",\"#fac858\",\"#ee6666\",\"#73c0de\",\"#3ba272\",\"#fc8452\","
           "\"#9a60b4\",\"#ea7ccc\"]";
    QTest::newRow("colour ignored with a theme")
        << "x = Bar(init_opts=opts.InitOpts(theme='macarons')).add_yaxis('A', [1], color='#111').render_embed()"
        << QStringList{"color"} << "null";
    QTest::newRow("white theme keeps palette") << "x = Bar(init_opts=opts.InitOpts(theme='white')).render_embed()"
                                               << QStringList{"color", "8"} << "\"#ea7ccc\"";
    QTest::newRow("global opts keep legend data")
        << "x = Bar().add_yaxis('A', [1]).add_yaxis('B', [2]).set_global_opts(title_opts=opts.TitleOpts(title='T')).render_embed()"
        << QStringList{"legend", "0", "data"} << "[\"A\",\"B\"]";
    QTest::newRow("global opts reset legend look")
        << "x = Bar().add_yaxis('A', [1]).set_global_opts(legend_opts=opts.LegendOpts(is_show=False)).set_global_opts().render_embed()"
        << QStringList{"legend", "0", "show"} << "true";
    QTest::newRow("given legend selected replaced")
        << "x = Bar().add_yaxis('A', [1]).set_global_opts(legend_opts=opts.LegendOpts(selected_map={'A': False})).render_embed()"
        << QStringList{"legend", "0", "selected"} << "{}";
    QTest::newRow("xaxis opts merge")
        << "x = Bar().add_xaxis(['a']).set_global_opts(xaxis_opts={'name': 'N'}).render_embed()"
        << QStringList{"xAxis", "0"} << "name=N data=[\"a\"]";
    QTest::newRow("series opts") << "x = Bar().add_yaxis('A', [1]).set_series_opts(label_opts={'show': False}, z=5).render_embed()"
                                 << QStringList{"series", "0"} << "label={\"show\":false} z=5 rippleEffect";
    QTest::newRow("radar schema")
        << "x = Radar().add_schema(schema=[{'name': 'a', 'max': 5}], textstyle_opts={'color': 'red'}).render_embed()"
        << QStringList{"radar", "0"} << "indicator=[{\"max\":5,\"name\":\"a\"}] name={\"textStyle\":{\"color\":\"red\"}}";
    QTest::newRow("grid second child")
        << "a = Bar().add_xaxis(['a']).add_yaxis('A', [1])\nb = Line().add_xaxis(['b']).add_yaxis('B', [2])\n"
           "x = Grid().add(a, grid_opts={'left': 1}).add(b).render_embed()"
        << QStringList{"series", "1"} << "xAxisIndex=1 yAxisIndex=1 name=B";
    QTest::newRow("grid axes reindexed")
        << "a = Bar().add_xaxis(['a'])\nb = Line().add_xaxis(['b'])\nx = Grid().add(a).add(b).render_embed()"
        << QStringList{"xAxis", "1", "gridIndex"} << "1";
    QTest::newRow("grid options per child")
        << "a = Bar()\nb = Line()\nx = Grid().add(a, grid_opts={'left': 1}).add(b).render_embed()"
        << QStringList{"grid"} << "[{\"left\":1},null]";
    QTest::newRow("grid with theme clears palette")
        << "a = Bar()\nx = Grid(init_opts=opts.InitOpts(theme='chalk')).add(a).render_embed()"
        << QStringList{"color"} << "[]";
    QTest::newRow("word cloud rect shape") << "x = WordCloud().add('w', [['a', 1]], shape='rect').render_embed()"
                                           << QStringList{"series", "0", "shape"} << "\"circle\"";
    QTest::newRow("word cloud other shape") << "x = WordCloud().add('w', [['a', 1]], shape='diamond').render_embed()"
                                            << QStringList{"series", "0", "shape"} << "\"diamond\"";
    QTest::newRow("unnamed series") << "x = Bar().add_yaxis(data=[1]).render_embed()"
                                    << QStringList{"legend", "0", "data"} << "[\"\"]";
    QTest::newRow("unnamed series has no name") << "x = Bar().add_yaxis(data=[1]).render_embed()"
                                                << QStringList{"series", "0", "name"} << "null";
    QTest::newRow("bar3d axis at top level")
        << "x = Bar3D().add('b', [[0, 0, 1]], xaxis3d_opts={'type': 'category'}).render_embed()"
        << QStringList{"xAxis3D"} << "{\"type\":\"category\"}";
    QTest::newRow("liquid outline") << "x = Liquid().add('l', [0.6], is_outline_show=False).render_embed()"
                                    << QStringList{"series", "0", "outline"} << "{\"borderDistance\":8,\"show\":false}";
    QTest::newRow("reversal") << "x = Bar().add_xaxis(['a']).reversal_axis().render_embed()"
                              << QStringList{"yAxis", "0", "data"} << "[\"a\"]";
    QTest::newRow("snapshot at render")
        << "c = Bar()\nx = c.render_embed()\nc = c.add_yaxis('late', [1])"
        << QStringList{"series"} << "[]";
}

void ChartScriptTest::ChartMethods()
{
    QFETCH(QString, script);
    QFETCH(QStringList, path);
    QFETCH(QString, json);
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    QVERIFY2(CompileChartScript(script, Schema(), &charts, &html, &error), qPrintable(error));
    QVERIFY(!charts.isEmpty());
    const QVariant value = OptionPath(charts.last().option, path);
    if (!json.contains(QLatin1Char('=')) && json != QLatin1String("rippleEffect")) {
        QCOMPARE(WriteChartJson(value), json);
        return;
    }
    // "key=json" pairs (or a bare key that must be present) checked on a map.
    const QVariantMap map = value.toMap();
    for (const QString &check : json.split(QLatin1Char(' '))) {
        const int equals = check.indexOf(QLatin1Char('='));
        if (equals < 0) {
            QVERIFY2(map.contains(check), qPrintable(check));
            continue;
        }
        const QString key = check.left(equals);
        QString expected = check.mid(equals + 1);
        const QString actual = WriteChartJson(map.value(key));
        if (!expected.startsWith(QLatin1Char('[')) && !expected.startsWith(QLatin1Char('{'))
            && !expected.at(0).isDigit() && expected != QLatin1String("true") && expected != QLatin1String("false"))
            expected = QuoteChartString(expected);
        QCOMPARE(actual, expected);
    }
}

void ChartScriptTest::FailedScriptKeepsNothing()
{
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    const QString script = QStringLiteral("a_html = Bar().render_embed()\nb_html = Bar().render_embed()\n"
                                          "c_html = Pie().add('s', [[1]]).render_embed()");
    QVERIFY(!CompileChartScript(script, Schema(), &charts, &html, &error));
    QCOMPARE(error, QString::fromUtf8("报告图表转换失败：invalid paired chart datum"));
    QVERIFY(charts.isEmpty());
    QVERIFY(html.isEmpty());
}

void ChartScriptTest::RenderEmbedPlaceholders()
{
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    const QString script = QStringLiteral(
        "a_html = Bar().render_embed()\n"
        "b_html = Pie(init_opts=opts.InitOpts(width='1\"0px', height='300px', theme='shine')).render_embed()");
    QVERIFY2(CompileChartScript(script, Schema(), &charts, &html, &error), qPrintable(error));
    QCOMPARE(html.value(QStringLiteral("a_html")),
             QStringLiteral("<div id=\"historical_chart_1\" class=\"chart-container\" style=\"width:900px;height:500px;\"></div>"));
    QCOMPARE(html.value(QStringLiteral("b_html")),
             QStringLiteral("<div id=\"historical_chart_2\" class=\"chart-container\" style=\"width:1&quot;0px;height:300px;\"></div>"));
    QCOMPARE(charts.at(1).theme, QStringLiteral("shine"));
    QCOMPARE(charts.at(0).theme, QStringLiteral("white"));
}

void ChartScriptTest::WordCloudColours()
{
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    QVERIFY(CompileChartScript(QStringLiteral("x = WordCloud().add('w', [['a', 1], ['b', 2], ['c', 3]]).render_embed()"),
                               Schema(), &charts, &html, &error));
    const QRegularExpression rgb(QStringLiteral("^rgb\\((\\d+),(\\d+),(\\d+)\\)$"));
    for (const QVariant &datum : OptionPath(charts.at(0).option, {"series", "0", "data"}).toList()) {
        const QString colour = datum.toMap().value(QStringLiteral("textStyle")).toMap().value(QStringLiteral("color")).toString();
        const QRegularExpressionMatch match = rgb.match(colour);
        QVERIFY2(match.hasMatch(), qPrintable(colour));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(match.captured(i).toInt() <= 160);
    }
}

void ChartScriptTest::WordCloudColoursFromAnInstalledPicker()
{
    // Three draws per datum: the third gives red, the first blue.
    ScriptedPicker picker({10, 20, 30, 160, 0, 161});
    const ScopedRandomPicker installed(picker);
    QList<EmbeddedChart> charts;
    QMap<QString, QString> html;
    QString error;
    QVERIFY(CompileChartScript(QStringLiteral("x = WordCloud().add('w', [['a', 1], ['b', 2]]).render_embed()"),
                               Schema(), &charts, &html, &error));
    const QVariantList data = OptionPath(charts.at(0).option, {"series", "0", "data"}).toList();
    QCOMPARE(data.size(), 2);
    const auto colour = [&](int i) {
        return data.at(i).toMap().value(QStringLiteral("textStyle")).toMap().value(QStringLiteral("color")).toString();
    };
    QCOMPARE(colour(0), QStringLiteral("rgb(30,20,10)"));
    QCOMPARE(colour(1), QStringLiteral("rgb(160,0,160)"));
    QCOMPARE(picker.Bounds(), std::vector<quint32>(6, 160));
}

void ChartScriptTest::OptionKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("table") << "legend_opts" << "legend";
    QTest::newRow("word gap") << "word_gap" << "gridSize";
    QTest::newRow("trailing underscore") << "min_" << "min";
    QTest::newRow("plain") << "label" << "label";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("unknown opts") << "effect_opts" << "effectOpts";
    QTest::newRow("is show") << "is_show" << "isShow";
    QTest::newRow("double underscore") << "a__b" << "aB";
    QTest::newRow("split area without s") << "splitarea_opt" << "splitArea";
}

void ChartScriptTest::OptionKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(OptionKeyForArgument(name), key);
}

void ChartScriptTest::Pruning()
{
    const QVariantMap map{{QStringLiteral("a"), QString(QLatin1String(""))},
                          {QStringLiteral("b"), QVariant()},
                          {QStringLiteral("c"), QVariantList{QVariant(), QString(QLatin1String(""))}},
                          {QStringLiteral("d"), QVariantMap()}};
    QCOMPARE(WriteChartJson(PruneEmptyOptionValues(map)), QStringLiteral("{\"c\":[null,\"\"],\"d\":{}}"));
    QVariantMap option;
    AddLegendEntry(option, QStringLiteral("n"));
    QCOMPARE(WriteChartJson(option), QStringLiteral("{\"legend\":[{\"data\":[\"n\"]}]}"));
}

void ChartScriptTest::PathSetting_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("json");
    QTest::newRow("index then key on null") << "null" << "[0, \"text\"]" << "[{\"text\":9}]";
    QTest::newRow("keeps other keys") << "{\"axisPointer\":{\"x\":1}}" << "[\"axisPointer\", \"type\"]"
                                      << "{\"axisPointer\":{\"type\":9,\"x\":1}}";
    QTest::newRow("index beyond end") << "[]" << "[2]" << "[null,null,9]";
    QTest::newRow("negative index") << "[1]" << "[-1]" << "[1]";
    QTest::newRow("empty path") << "{\"a\":1}" << "[]" << "9";
}

void ChartScriptTest::PathSetting()
{
    QFETCH(QString, start);
    QFETCH(QString, path);
    QFETCH(QString, json);
    const QVariant value = start == QLatin1String("null") ? QVariant() : JsonValue(start);
    QCOMPARE(WriteChartJson(SetOptionAtPath(value, JsonValue(path).toList(), 9.0)), json);
}

void ChartScriptTest::Writer_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("json");
    const QVariantMap marker{{QStringLiteral("__javascript"), QStringLiteral("function(p){return p;}")}};
    QTest::newRow("raw javascript inside")
        << QVariant(QVariantMap{{QStringLiteral("a"), 1.0}, {QStringLiteral("formatter"), marker}, {QStringLiteral("z"), 2.0}})
        << "{\"a\":1,\"formatter\":function(p){return p;},\"z\":2}";
    QTest::newRow("marker with a second key")
        << QVariant(QVariantMap{{QStringLiteral("__javascript"), QStringLiteral("x")}, {QStringLiteral("b"), 1.0}})
        << "{\"__javascript\":\"x\",\"b\":1}";
    QTest::newRow("only null entry") << QVariant(QVariantMap{{QStringLiteral("a"), QVariant()}}) << "{}";
    QTest::newRow("null in list") << QVariant(QVariantList{QVariant(), 1.0}) << "[null,1]";
    QTest::newRow("key order") << QVariant(QVariantMap{{QStringLiteral("b"), 1.0}, {QStringLiteral("_"), 1.0},
                                                       {QStringLiteral("B"), 1.0}, {QStringLiteral("bb"), 1.0}})
                               << "{\"B\":1,\"_\":1,\"b\":1,\"bb\":1}";
    QTest::newRow("escapes") << QVariant(QString::fromUtf8("a\n\"中</")) << QString::fromUtf8("\"a\\n\\\"中</\"");
    QTest::newRow("sum") << QVariant(0.1 + 0.2) << "0.3";
    // Fifteen significant digits, as a spreadsheet shows a stored number.
    QTest::newRow("two decimals") << QVariant(9.47) << "9.47";
    QTest::newRow("stored one step below") << QVariant(std::nextafter(75845.51, 0.0)) << "75845.51";
    QTest::newRow("eighteen digits") << QVariant(123456789012345678.0) << "1.23456789012346e+17";
    QTest::newRow("large") << QVariant(1e16) << "1e+16";
    QTest::newRow("small") << QVariant(0.00001) << "1e-05";
    QTest::newRow("whole") << QVariant(2000.0) << "2000";
    QTest::newRow("integer") << QVariant(3) << "3";
    QTest::newRow("boolean") << QVariant(false) << "false";
    QTest::newRow("empty string kept") << QVariant(QVariantMap{{QStringLiteral("a"), QString(QLatin1String(""))}})
                                       << "{\"a\":\"\"}";
    QTest::newRow("not a number") << QVariant(qQNaN()) << "null";
}

void ChartScriptTest::Writer()
{
    QFETCH(QVariant, value);
    QFETCH(QString, json);
    QCOMPARE(WriteChartJson(value), json);
}

QTEST_GUILESS_MAIN(ChartScriptTest)
#include "chart_script_test.moc"
