#include "common/report_palette.h"

#include "common/color_name.h"
#include "common/number_format.h"

#include <QDateTime>

#include <chrono>
#include <mutex>
#include <random>

namespace {

QStringList PickColors(QStringList working, int count)
{
    QStringList taken;
    while (taken.size() < count && !working.isEmpty())
        taken.append(working.takeAt(RandomUpTo(working.size() - 1)));
    return taken;
}

QString AlphaText(double alpha)
{
    return QString::number(alpha, 'g', 6);
}

} // namespace

const QStringList &ReportColorPalette()
{
    static const QStringList palette = {
        QStringLiteral("#FFDB5C"), QStringLiteral("#037ADA"), QStringLiteral("#91CC75"), QStringLiteral("#EE6666"),
        QStringLiteral("#73C0DE"), QStringLiteral("#B6A2DE"), QStringLiteral("#2EC7C9"), QStringLiteral("#D48265"),
        QStringLiteral("#749F83"), QStringLiteral("#5793F3"), QStringLiteral("#D14A61"), QStringLiteral("#6D8346"),
        QStringLiteral("#CA8622"), QStringLiteral("#FC8452"), QStringLiteral("#40B27D"), QStringLiteral("#800080"),
        QStringLiteral("#FF0000"), QStringLiteral("#008000"), QStringLiteral("#6E46CB"), QStringLiteral("#FFC0CB"),
        QStringLiteral("#EA7CCC"), QStringLiteral("#67001F"), QStringLiteral("#472E65"), QStringLiteral("#316BF3"),
        QStringLiteral("#B4D802"), QStringLiteral("#2EA3BF"), QStringLiteral("#0C4C8A"), QStringLiteral("#4B2FF2"),
        QStringLiteral("#EA50F0"), QStringLiteral("#EF4444"), QStringLiteral("#0BC325")};
    return palette;
}

const QStringList &BrightColorPalette()
{
    static const QStringList palette = {
        QStringLiteral("#FFDB5C"), QStringLiteral("#91CC75"), QStringLiteral("#EE6666"), QStringLiteral("#2EC7C9"),
        QStringLiteral("#D48265"), QStringLiteral("#D14A61"), QStringLiteral("#CA8622"), QStringLiteral("#FC8452"),
        QStringLiteral("#40B27D"), QStringLiteral("#FF0000"), QStringLiteral("#FFC0CB"), QStringLiteral("#EA7CCC"),
        QStringLiteral("#B4D802"), QStringLiteral("#EA50F0"), QStringLiteral("#EF4444"), QStringLiteral("#0BC325")};
    return palette;
}

const QStringList &StyleAccentPalette(int paletteKind)
{
    static const QStringList light = {
        QStringLiteral("#316BF3"), QStringLiteral("#2EA3BF"), QStringLiteral("#95b20b"), QStringLiteral("#EF4444"),
        QStringLiteral("#800080"), QStringLiteral("#ea50f0"), QStringLiteral("#0c4c8a"), QStringLiteral("#F59E0B"),
        QStringLiteral("#0bc325"), QStringLiteral("#4b2ff2"), QStringLiteral("#8f40f2"), QStringLiteral("#036d64"),
        QStringLiteral("#9a5f0a"), QStringLiteral("#a22200"), QStringLiteral("#2196f3")};
    static const QStringList dark = {
        QStringLiteral("#83a8fe"), QStringLiteral("#2EA3BF"), QStringLiteral("#95b20b"), QStringLiteral("#EF4444"),
        QStringLiteral("#ffa2ff"), QStringLiteral("#ea50f0"), QStringLiteral("#006fda"), QStringLiteral("#F59E0B"),
        QStringLiteral("#0bc325"), QStringLiteral("#8874ff"), QStringLiteral("#8f40f2"), QStringLiteral("#036d64"),
        QStringLiteral("#ffeb3b"), QStringLiteral("#a22200"), QStringLiteral("#2196f3")};
    static const QStringList retro = {
        QStringLiteral("#316BF3"), QStringLiteral("#2EA3BF"), QStringLiteral("#95b20b"), QStringLiteral("#EF4444"),
        QStringLiteral("#800080"), QStringLiteral("#ea50f0"), QStringLiteral("#0c4c8a"), QStringLiteral("#F59E0B"),
        QStringLiteral("#0bc325"), QStringLiteral("#4b2ff2"), QStringLiteral("#8f40f2"), QStringLiteral("#0e1a79"),
        QStringLiteral("#9a5f0a"), QStringLiteral("#a22200"), QStringLiteral("#2196f3")};
    return paletteKind == 1 ? dark : paletteKind == 3 ? retro : light;
}

int RandomUpTo(int n)
{
    static std::mutex mutex;
    static std::mt19937 *engine = nullptr;   // guarded by mutex
    const std::lock_guard<std::mutex> lock(mutex);
    if (!engine) {
        const auto count = std::chrono::system_clock::now().time_since_epoch().count();
        engine = new std::mt19937(static_cast<std::uint32_t>(count));   // lives until exit
    }
    std::uniform_int_distribution<int> draw(0, n < 0 ? 0 : n);
    return draw(*engine);
}

QString EchartsThemeName(ReportStyleIndex style)
{
    static const QStringList single = {QStringLiteral("light"), QStringLiteral("chalk"), QStringLiteral("infographic"),
                                       QStringLiteral("romantic"), QStringLiteral("macarons")};
    static const QStringList any = {
        QStringLiteral("default"), QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("chalk"),
        QStringLiteral("essos"), QStringLiteral("infographic"), QStringLiteral("macarons"),
        QStringLiteral("purple-passion"), QStringLiteral("roma"), QStringLiteral("romantic"), QStringLiteral("shine"),
        QStringLiteral("vintage"), QStringLiteral("walden"), QStringLiteral("westeros"), QStringLiteral("wonderland")};
    if (style < 5)
        return single.at(static_cast<int>(style));
    if (style == 5)
        return any.at(RandomUpTo(any.size() - 1));
    return QStringLiteral("default");
}

void PickElevenColors(QString &c1, QString &c2, QString &c3, QString &c4, QString &c5, QString &c6, QString &c7,
                      QString &c8, QString &c9, QString &c10, QString &c11)
{
    const QStringList taken = PickColors(ReportColorPalette(), 11);
    QString *outputs[] = {&c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9, &c10, &c11};
    for (int i = 0; i < 11; ++i)
        *outputs[i] = taken.at(i);
}

void PickTenColors(QString &c1, QString &c2, QString &c3, QString &c4, QString &c5, QString &c6, QString &c7,
                   QString &c8, QString &c9, QString &c10)
{
    const QStringList taken = PickColors(ReportColorPalette(), 10);
    QString *outputs[] = {&c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9, &c10};
    for (int i = 0; i < 10; ++i)
        *outputs[i] = taken.at(i);
}

void PickFiveColors(QString &c1, QString &c2, QString &c3, QString &c4, QString &c5, bool bright)
{
    const QStringList taken = PickColors(bright ? BrightColorPalette() : ReportColorPalette(), 5);
    c1 = taken.at(0);
    c2 = taken.at(1);
    c3 = taken.at(2);
    c4 = taken.at(3);
    c5 = taken.at(4);
}

void PickFourColors(QString &c1, QString &c2, QString &c3, QString &c4, bool bright)
{
    const QStringList taken = PickColors(bright ? BrightColorPalette() : ReportColorPalette(), 4);
    c1 = taken.at(0);
    c2 = taken.at(1);
    c3 = taken.at(2);
    c4 = taken.at(3);
}

QString ThemeAccentRgba(int colorNumber, int paletteKind, double alpha)
{
    return RgbaText(StyleAccentPalette(paletteKind).value(colorNumber), alpha);
}

QString RgbaText(const QString &colorName, double alpha)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    if (!ParseColorName(colorName, &red, &green, &blue))
        return colorName;
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(red).arg(green).arg(blue).arg(AlphaText(alpha));
}

QString ColorTupleText(const QString &colorName, double alpha)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    if (!ParseColorName(colorName, &red, &green, &blue))
        return colorName;
    QString text = QStringLiteral("(");
    for (const int channel : {red, green, blue}) {
        QString part = QString::asprintf("%.3f", channel / 255.0);
        TrimTrailingZeros(part);
        text += part + QStringLiteral(", ");
    }
    return text + AlphaText(alpha) + QLatin1Char(')');
}
