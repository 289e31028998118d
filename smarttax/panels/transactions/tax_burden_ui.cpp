/*
 * Builds the two dialogs around the VAT burden rate and the HTML text that explains a finished
 * calculation. The industry chooser fills an exclusive button group from IndustryBurdenRates(),
 * and the checked id of that group is its whole answer. The help dialog asks HelpAnimationPath for
 * a GIF and then either plays it or shows a notice in its place. ResultHtml works apart from both
 * dialogs: it formats the rows and figures of a SmartTaxResult and recomputes nothing.
 */
#include "smarttax/panels/transactions/tax_burden_ui.h"

#include "smarttax/panels/transactions/industry_rates.h"

#include "library/content/published_content_registry.h"
#include "widgets/once_gif_movie.h"
#include "widgets/original_help_catalog.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {
namespace TaxBurdenUi {
namespace {

// Whole rates are written without decimals and others with two, so 3.0 gives "3" and 2.5 gives
// "2.50".
QString RateText(double rate)
{
    return QString::number(rate, 'f', std::floor(rate) == rate ? 0 : 2);
}

}   // namespace

// An option's id is its index in IndustryBurdenRates(), so selectedIndex and the id read back both
// depend on the order of that list. An index outside it, such as -1, leaves nothing checked.
IndustryDialog::IndustryDialog(int selectedIndex, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("taxBurdenIndustryDialog"));
    setWindowTitle(QStringLiteral("各行业增值税税负率参考值"));
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    auto *container = new QWidget(this);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    layout->addWidget(container);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);

    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("taxBurdenIndustryOptions"));
    group->setExclusive(true);
    const QList<IndustryRate> rates = IndustryBurdenRates();
    for (int i = 0; i < rates.size(); ++i) {
        const QString rate = RateText(rates.at(i).value);
        auto *option = new QPushButton(QStringLiteral("%1    %2% ").arg(rates.at(i).name, rate), container);
        option->setObjectName(QStringLiteral("taxBurdenIndustryOption_%1").arg(i));
        option->setCheckable(true);
        option->setMinimumHeight(34);
        option->setToolTip(QStringLiteral("%1：%2%（历史参考值）").arg(rates.at(i).name, rate));
        option->setStyleSheet(QStringLiteral(
            "QPushButton{background:#FFFFFF;color:#24496D;border:1px solid #B8CCE0;border-radius:3px;padding:4px 8px;"
            "text-align:left;}QPushButton:checked{background:#E7F1FB;border:1px solid #1768B3;color:#174C7D;"
            "font-weight:600;}"));
        group->addButton(option, i);
        // The two columns fill row by row: index 5 lands in row 2, column 1.
        grid->addWidget(option, i / 2, i % 2);
        option->setChecked(i == selectedIndex);
    }
    // checkedId() is -1 while nothing is checked, which keeps OK disabled until there is a choice.
    // The test has to follow the loop, because the group is empty before it.
    ok->setEnabled(group->checkedId() >= 0);
    connect(group, &QButtonGroup::idClicked, this, [group, ok] { ok->setEnabled(group->checkedId() >= 0); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

IndustryDialog::~IndustryDialog() = default;

// The override folder wins only if it is set and holds the wanted file; otherwise the path comes
// from HelpAssetPath. Either path then goes through VerifiedFilePath under an id that also depends
// on abnormal, so file name and id must be kept in step.
QString HelpAnimationPath(bool abnormal)
{
    const QString fileName = abnormal ? QStringLiteral("/zzssflyc.gif") : QStringLiteral("/zzssfl.gif");
    QString path;
    const QString folder = qEnvironmentVariable("QRX_TAX_BURDEN_HELP_PATH");
    if (!folder.isEmpty() && QFileInfo::exists(folder + fileName))
        path = folder + fileName;
    else
        path = HelpAssetPath(QStringLiteral(":/original-help") + fileName);
    return PublishedContentRegistry::VerifiedFilePath(
        abnormal ? QStringLiteral("animation-vat-abnormal") : QStringLiteral("animation-vat-burden"), path);
}

HelpDialog::HelpDialog(bool abnormal, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("taxBurdenHelpDialog"));
    setWindowTitle(abnormal ? QStringLiteral("税负率异常指什么") : QStringLiteral("增值税税负率计算方式"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("taxBurdenOriginalHelp"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *close = new QPushButton(QStringLiteral("关闭"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);

    // The movie counts its frames and rests on the last one by itself.
    auto *movie = new OnceGifMovie(HelpAnimationPath(abnormal), this);
    movie->setObjectName(QStringLiteral("taxBurdenHelpMovie"));
    const bool ready = movie->isValid();
    // Set before the early return, so the property exists whether or not the movie loaded.
    setProperty("animationReady", ready);
    // The close button is already connected at this point, so the dialog can still be dismissed
    // without a movie.
    if (!ready) {
        label->setText(QStringLiteral("说明文件缺失，请联系客服。"));
        return;
    }
    if (movie->FrameSize().isValid()) {
        // Fits the frame into 960 x 580 and keeps its proportions, enlarging small ones too: 1920
        // x 1080 becomes 960 x 540. Movie and label get the same size, so nothing is cropped.
        const QSize size = movie->FrameSize().scaled(QSize(960, 580), Qt::KeepAspectRatio);
        movie->setScaledSize(size);
        label->setFixedSize(size);
    }
    label->setMovie(movie);
    // Playback is started or resumed only before the last frame, so a movie that has already
    // reached its end is not played again.
    if (movie->currentFrameNumber() < movie->LastFrame()) {
        if (movie->state() == QMovie::Paused)
            movie->setPaused(false);
        else if (movie->state() != QMovie::Running)
            movie->start();
    }
}

HelpDialog::~HelpDialog() = default;

QString ResultHtml(const SmartTaxResult &result, bool sales)
{
    if (!result.ok)
        return QString();
    QMap<QString, double> rows;
    // If a key occurs twice, the later row replaces the earlier one. A missing key reads as 0.00
    // below.
    for (const SmartTaxResultRow &row : result.rows)
        rows.insert(row.key, row.amount);
    const auto row = [&rows](const char *key) { return QString::number(rows.value(QString::fromLatin1(key)), 'f', 2); };
    const auto figure = [&result](const char *key) { return result.figures.value(QString::fromLatin1(key), 0.0); };
    const QString outputRate = QString::number(figure("outputRate"), 'g', 12);
    const QString burden = QString::number(figure("burden"), 'f', 2);
    QString text = QStringLiteral("<html><head><style>p{margin:0 0 3px 0;}strong{color:#FFFFFF;}</style></head><body>");
    if (sales) {
        // The amounts come from the result and the formula only displays them. With credit 10000,
        // output rate 13 and burden 3 the text reads 10000.00 ÷ (13% - 3.00%), which matches sales
        // of 100000.00 and a gross of 113000.00.
        text += QStringLiteral("<p>当月可开具的增值税发票<strong>不含税金额</strong>为：<strong>%1</strong> 元</p><p> = %2 ÷ (%3% - "
                               "%4%)</p><p>当月可开具的增值税发票<strong>价税合计</strong>为：<strong>%5</strong> 元</p><p> = %1 "
                               "× (1 + %3%)</p></body></html>")
                    .arg(row("sales"), QString::number(figure("credit"), 'f', 2), outputRate, burden, row("gross"));
    } else {
        text += QStringLiteral("<p>当月可抵扣的<strong>进项税额</strong>为：<strong>%1</strong> 元</p><p> = %2 × (%3% - %4%)</p>"
                               "</body></html>")
                    .arg(row("credit"), QString::number(figure("sales"), 'f', 2), outputRate, burden);
    }
    return text;
}

}   // namespace TaxBurdenUi
}   // namespace smarttax
