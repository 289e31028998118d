#include "smarttax/workspace/smart_tax_workspace.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

std::function<bool(const QString &)> &HasHelpCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

std::function<void(const QString &, QWidget *)> &ShowHelp()
{
    static std::function<void(const QString &, QWidget *)> show;
    return show;
}

const QLatin1String kOriginalPrefix("original:");

// The calculator dialogs the home page offers until the scenario catalogue
// is installed.
struct Tile {
    const char *dialogId;
    const char *title;
};
const Tile kTiles[] = {
    {"qgzch", "全年工资筹划"}, {"qlwbc", "劳务报酬计算"}, {"qgth", "个体户税费测算"},
    {"qkpjs", "开票计算"},     {"qgq", "股权收益计算"},
};

} // namespace

SmartTaxWorkspace::SmartTaxWorkspace(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("smartTaxWorkspace"));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    m_home = new QWidget(m_pages);
    m_home->setObjectName(QStringLiteral("smartTaxHome"));
    auto home = new QVBoxLayout(m_home);
    home->setContentsMargins(32, 28, 32, 28);
    home->setSpacing(14);
    auto title = new QLabel(QStringLiteral("智能算税"), m_home);
    title->setObjectName(QStringLiteral("smartTaxHomeTitle"));
    auto introduction = new QLabel(QStringLiteral("按业务场景计算税费，查看明细与计税口径"), m_home);
    introduction->setObjectName(QStringLiteral("smartTaxHomeIntroduction"));
    introduction->setWordWrap(true);
    m_search = new QLineEdit(m_home);
    m_search->setObjectName(QStringLiteral("smartTaxSearch"));
    m_search->setPlaceholderText(QStringLiteral("搜索算税场景"));
    m_search->setClearButtonEnabled(true);
    m_status = new QLabel(QStringLiteral("算税场景目录尚未安装，可先使用下列计算器。"), m_home);
    m_status->setObjectName(QStringLiteral("smartTaxCatalogStatus"));
    m_status->setWordWrap(true);
    auto grid = new QWidget(m_home);
    grid->setObjectName(QStringLiteral("smartTaxCategoryGrid"));
    auto gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(12);
    int index = 0;
    for (const Tile &tile : kTiles) {
        auto button = new QPushButton(QString::fromUtf8(tile.title), grid);
        button->setObjectName(QStringLiteral("smartTaxCategory_") + QLatin1String(tile.dialogId));
        const QString id = QLatin1String(tile.dialogId);
        connect(button, &QPushButton::clicked, this, [this, id] { emit CalculatorDialogRequested(id); });
        gridLayout->addWidget(button, index / 3, index % 3);
        m_tiles.append(button);
        ++index;
    }
    home->addWidget(title);
    home->addWidget(introduction);
    home->addWidget(m_search);
    home->addWidget(m_status);
    home->addWidget(grid);
    home->addStretch(1);
    m_pages->addWidget(m_home);
    ApplyScale(1.0);
}

void SmartTaxWorkspace::SetOriginalHelpCheck(std::function<bool(const QString &)> hasHelp,
                                             std::function<void(const QString &, QWidget *)> showHelp)
{
    HasHelpCheck() = std::move(hasHelp);
    ShowHelp() = std::move(showHelp);
}

void SmartTaxWorkspace::ApplyScale(double factor)
{
    m_scale = qBound(1.0, factor, 1.5);
    const QSize tile(int(std::lround(200 * m_scale)), int(std::lround(76 * m_scale)));
    for (QWidget *button : qAsConst(m_tiles))
        button->setFixedSize(tile);
}

bool SmartTaxWorkspace::HasMaterial(const QString &materialId) const
{
    if (materialId.startsWith(kOriginalPrefix))
        return HasHelpCheck() && HasHelpCheck()(materialId.mid(kOriginalPrefix.size()));
    return false;   // no library catalogue in this build
}

void SmartTaxWorkspace::OpenMaterial(const QString &materialId)
{
    if (materialId.startsWith(kOriginalPrefix) && ShowHelp() && HasMaterial(materialId)) {
        ShowHelp()(materialId.mid(kOriginalPrefix.size()), this);
        return;
    }
    ShowInputError(QStringLiteral("文章未能打开，请检查资料包和本机 PDF 阅读器。"), QString());
}

bool SmartTaxWorkspace::OpenScenario(const QString &)
{
    return false;   // no scenario catalogue in this build
}

void SmartTaxWorkspace::ShowInputError(const QString &message, const QString &)
{
    m_lastError = message;
    m_status->setText(message);
}

QString SmartTaxWorkspace::SearchText() const
{
    return m_search->text();
}

void SmartTaxWorkspace::ShowCategories()
{
    m_pages->setCurrentWidget(m_home);
}

void SmartTaxWorkspace::SetSearchTextSlot(const QString &text)
{
    if (m_search->text() != text)
        m_search->setText(text);
    if (m_pages->currentWidget() != m_home || !isVisible())
        ShowCategories();
}
