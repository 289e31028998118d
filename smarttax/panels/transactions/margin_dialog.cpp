#include "smarttax/panels/transactions/margin_dialog.h"

#include "library/content/published_content_registry.h"
#include "smarttax/panels/transactions/industry_rates.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QJsonArray>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using MarginTable = QList<QPair<QString, QString>>;

namespace {

const MarginTable &BuiltInMargins()
{
    static const MarginTable table = [] {
        static const char *const entries[][2] = {
            {"食品、饮料", "31.08"},       {"农、林、牧、渔业", "20.42"},       {"纺织、服装、皮毛", "19.29"},
            {"木材、家具", "27.02"},       {"批发和零售贸易", "13.2"},          {"交通运输、仓储业", "24.41"},
            {"信息技术业", "25.62"},       {"社会服务业", "32.04"},             {"传播与文化产业", "28.93"},
            {"电力、煤气、水", "9.8"},     {"电子", "17.1"},                    {"金融、保险业", "33.94"},
            {"金属、非金属", "13.25"},     {"采掘业", "22.11"},                 {"造纸、印刷", "21.37"},
            {"医药、生物制品", "28.25"},   {"石油、化学、塑胶、塑料", "14.85"}, {"机械、设备、仪表", "16.80"},
            {"建筑业", "11.64"},           {"房地产业", "39.89"},               {"其他制造业", "15.64"},
            {"综合类", "17.81"},
        };
        MarginTable built;
        for (const auto &entry : entries)
            built << qMakePair(QString::fromUtf8(entry[0]), QString::fromLatin1(entry[1]));
        return built;
    }();
    return table;
}

}   // namespace

MarginTable LoadIndustryMargins()
{
    const QString key = QStringLiteral("industry-margin");
    const PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    if (registry.allowsBuiltIn && !registry.entries.contains(key))
        return BuiltInMargins();
    MarginTable table;
    const QJsonArray entries = PublishedContentRegistry::ReadObject(key).value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        table << qMakePair(object.value(QStringLiteral("name")).toString(),
                           QString::number(object.value(QStringLiteral("value")).toDouble(0), 'g', 12));
    }
    return table;
}

namespace InvoiceUpliftUi {

MarginDialog::MarginDialog(const QString &currentMargin, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("invoiceUpliftMarginDialog"));
    setWindowTitle(QStringLiteral("各行业毛利率参考值"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setStyleSheet(QStringLiteral(
        "QDialog#invoiceUpliftMarginDialog{background:#EDF4FB;}QPushButton{color:#164B82;background:#FFFFFF;border:1px "
        "solid #C7D9EE;border-radius:3px;padding:3px 8px;font-size:14px;min-height:0;min-width:0;}QPushButton:hover{"
        "background:#DDEBFA;}QPushButton:checked{background:#1768B3;color:#FFFFFF;border-color:#1768B3;}QPushButton:focus{"
        "border:2px solid #1768B3;padding:2px 7px;}QPushButton:disabled{color:#7B8590;background:#E1E5EA;}"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    layout->addLayout(grid);

    auto *actions = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    actions->setObjectName(QStringLiteral("invoiceUpliftMarginActions"));
    confirmButton = actions->button(QDialogButtonBox::Ok);
    confirmButton->setText(QStringLiteral("确定"));
    confirmButton->setObjectName(QStringLiteral("invoiceUpliftMarginConfirm"));
    confirmButton->setEnabled(false);
    QPushButton *cancel = actions->button(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("取消"));
    cancel->setObjectName(QStringLiteral("invoiceUpliftMarginCancel"));
    connect(actions, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(actions, &QDialogButtonBox::rejected, this, &QDialog::reject);

    bool currentOk = false;
    const double current = currentMargin.trimmed().toDouble(&currentOk);
    const MarginTable table = LoadIndustryMargins();
    for (int i = 0; i < table.size(); ++i) {
        const QString &margin = table.at(i).second;
        auto *button = new QPushButton(QStringLiteral("%1：%2%").arg(table.at(i).first, margin), this);
        button->setObjectName(QStringLiteral("invoiceUpliftMargin_%1").arg(i));
        button->setProperty("marginPercent", margin);
        button->setCheckable(true);
        button->setMinimumSize(234, 27);
        marginButtons << button;
        grid->addWidget(button, i / 2, i % 2);
        connect(button, &QPushButton::clicked, this, [this, i] {
            selectedIndex = i;
            for (int j = 0; j < marginButtons.size(); ++j)
                marginButtons.at(j)->setChecked(j == i);
            confirmButton->setEnabled(true);
        });
        if (currentOk && std::isfinite(current) && std::fabs(current - margin.toDouble()) < 0.000001)
            selectedIndex = i;
    }
    layout->addWidget(actions);
    if (selectedIndex >= 0) {
        for (int j = 0; j < marginButtons.size(); ++j)
            marginButtons.at(j)->setChecked(j == selectedIndex);
        confirmButton->setEnabled(true);
    }
    setFixedSize(sizeHint());
}

MarginDialog::~MarginDialog() = default;

}   // namespace InvoiceUpliftUi
