#include "smarttax/panels/transactions/property_sale_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace PropertySaleUi {
namespace {

const char *const kSupplementary[] = {"deedTax", "assessedRate"};

QHBoxLayout *FirstLine(QWidget *row)
{
    if (!row || !row->layout() || row->layout()->count() == 0)
        return nullptr;
    return qobject_cast<QHBoxLayout *>(row->layout()->itemAt(0)->layout());
}

int ChoiceData(const QComboBox *box)
{
    return box ? box->currentData().toInt() : 0;
}

void SelectData(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

}   // namespace

ExtrasDialog::ExtrasDialog(const QMap<QString, QWidget *> &editorMap, const QMap<QString, QWidget *> &rows,
                           const QMap<QString, QLabel *> &labels, QWidget *parent)
    : QDialog(parent)
    , editors(editorMap)
    , deedTaxRow(rows.value(QStringLiteral("deedTax")))
{
    setObjectName(QStringLiteral("smartTaxPropertySaleExtrasDialog"));
    setWindowTitle(QStringLiteral("个人卖房补充条件"));
    setFixedSize(650, 165);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    for (const char *name : kSupplementary) {
        const QString key = QString::fromLatin1(name);
        const bool assessed = key == QLatin1String("assessedRate");
        if (QLabel *label = labels.value(key))
            label->setFixedWidth(assessed ? 168 : 120);
        if (QWidget *editor = editors.value(key))
            editor->setMinimumWidth(100);
        if (QWidget *row = rows.value(key)) {
            if (assessed)
                grid->addWidget(row, 0, 0);
            else
                grid->addWidget(row, 1, 0, 1, 2);
        }
    }
    layout->addLayout(grid);
    layout->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("propertySaleExtrasButtons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ExtrasDialog::~ExtrasDialog() = default;

void ExtrasDialog::showEvent(QShowEvent *event)
{
    snapshot.clear();
    for (const char *name : kSupplementary) {
        const QString key = QString::fromLatin1(name);
        QWidget *editor = editors.value(key);
        if (auto *date = qobject_cast<QDateEdit *>(editor))
            snapshot.insert(key, date->date());
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            snapshot.insert(key, line->text());
    }
    QDialog::showEvent(event);
}

void ExtrasDialog::done(int result)
{
    if (result != QDialog::Accepted) {
        for (const char *name : kSupplementary) {
            const QString key = QString::fromLatin1(name);
            if (!snapshot.contains(key))
                continue;
            QWidget *editor = editors.value(key);
            if (auto *date = qobject_cast<QDateEdit *>(editor))
                date->setDate(snapshot.value(key).toDate());
            else if (auto *line = qobject_cast<QLineEdit *>(editor))
                line->setText(snapshot.value(key).toString());
        }
    }
    QDialog::done(result);
}

Panel::Panel(const QMap<QString, QWidget *> &editors, const QMap<QString, QWidget *> &rows,
             const QMap<QString, QLabel *> &labels, QTextEdit *view, QComboBox *unitBox, ExtrasDialog *extras,
             QWidget *parent)
    : QWidget(parent)
    , resultView(view)
{
    if (resultView) {
        savedVerticalPolicy = resultView->verticalScrollBarPolicy();
        savedHorizontalPolicy = resultView->horizontalScrollBarPolicy();
        savedWrapMode = resultView->wordWrapMode();
        savedDocumentMargin = resultView->document()->documentMargin();
    }
    setObjectName(QStringLiteral("smartTaxPropertySaleCommon"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(10);
    layout->setColumnMinimumWidth(0, 290);
    layout->setColumnMinimumWidth(1, 220);
    layout->setColumnStretch(2, 1);

    static const char *const texts[][2] = {{"region", "个人所在地区"},      {"propertyType", "住宅类型"},
                                           {"purchaseDate", "个人购房时间"},  {"salePrice", "卖给公司的价格"},
                                           {"priceProof", "房屋原价证明方式"}, {"originalPrice", "购房发票房屋总价"},
                                           {"deedTax", "取得房产时缴纳的契税"}};
    for (const auto &text : texts) {
        const QString key = QString::fromLatin1(text[0]);
        if (QLabel *label = labels.value(key)) {
            label->setText(QString::fromUtf8(text[1]));
            label->setFixedWidth(135);
            label->setWordWrap(false);
        }
        if (QWidget *editor = editors.value(key)) {
            editor->setMinimumWidth(80);
            editor->setFixedHeight(28);
        }
        if (QWidget *row = rows.value(key); row && row->layout())
            row->layout()->setSpacing(0);
    }
    if (QLabel *label = labels.value(QStringLiteral("deedTax")))
        label->setFixedWidth(160);

    const auto place = [&rows, layout](const char *key, int row, int column, int rowSpan, int columnSpan) {
        if (QWidget *widget = rows.value(QString::fromLatin1(key)))
            layout->addWidget(widget, row, column, rowSpan, columnSpan);
    };
    place("region", 0, 0, 1, 1);
    place("propertyType", 1, 0, 1, 3);
    place("purchaseDate", 2, 0, 1, 1);
    place("onlyHome", 2, 1, 1, 1);
    place("salePrice", 2, 2, 1, 1);
    place("priceProof", 3, 0, 1, 2);
    place("originalPrice", 4, 0, 1, 2);

    auto *propertyType = qobject_cast<QComboBox *>(editors.value(QStringLiteral("propertyType")));
    const auto placeDeedTax = [this, layout, extras, propertyType] {
        if (!extras || !extras->deedTaxRow)
            return;
        if (ChoiceData(propertyType) == 1)
            layout->addWidget(extras->deedTaxRow, 4, 2);
        else
            extras->grid->addWidget(extras->deedTaxRow, 1, 0, 1, 2);
        extras->deedTaxRow->show();
    };
    placeDeedTax();

    QWidget *typeRow = rows.value(QStringLiteral("propertyType"));
    if (propertyType && FirstLine(typeRow)) {
        propertyType->hide();
        auto *choices = new QWidget(typeRow);
        auto *line = new QHBoxLayout(choices);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(28);
        auto *group = new QButtonGroup(choices);
        const QList<QPair<int, QString>> options{{0, QStringLiteral("住宅(70年产权公寓、别墅等)")},
                                                 {1, QStringLiteral("非住宅(40年产权公寓、商铺等)")}};
        for (const auto &option : options) {
            auto *radio = new QRadioButton(option.second, choices);
            radio->setObjectName(option.first == 0 ? QStringLiteral("propertySaleResidential")
                                                   : QStringLiteral("propertySaleNonResidential"));
            radio->setChecked(option.first == ChoiceData(propertyType));
            group->addButton(radio, option.first);
            line->addWidget(radio);
        }
        line->addStretch();
        FirstLine(typeRow)->insertWidget(1, choices, 1);
        connect(group, &QButtonGroup::idClicked, propertyType, [propertyType](int id) { SelectData(propertyType, id); });
        connect(propertyType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [group, propertyType, placeDeedTax] {
            if (QAbstractButton *button = group->button(ChoiceData(propertyType)))
                button->setChecked(true);
            placeDeedTax();
        });
    }

    QWidget *homeRow = rows.value(QStringLiteral("onlyHome"));
    auto *onlyHome = qobject_cast<QComboBox *>(editors.value(QStringLiteral("onlyHome")));
    if (onlyHome && FirstLine(homeRow)) {
        if (QLabel *label = labels.value(QStringLiteral("onlyHome")))
            label->hide();
        onlyHome->hide();
        if (auto *help = homeRow->findChild<QToolButton *>())
            help->hide();
        auto *box = new QCheckBox(QStringLiteral("是个人名下唯一住房"), homeRow);
        box->setObjectName(QStringLiteral("propertySaleOnlyHome"));
        box->setChecked(ChoiceData(onlyHome) == 1);
        FirstLine(homeRow)->addWidget(box);
        FirstLine(homeRow)->setSpacing(0);
        connect(box, &QCheckBox::clicked, onlyHome, [onlyHome](bool checked) { SelectData(onlyHome, checked ? 1 : 0); });
        connect(onlyHome, QOverload<int>::of(&QComboBox::currentIndexChanged), box,
                [box, onlyHome] { box->setChecked(ChoiceData(onlyHome) == 1); });
    }

    for (const char *name : {"salePrice", "originalPrice", "deedTax"}) {
        const QString key = QString::fromLatin1(name);
        QWidget *row = rows.value(key);
        QHBoxLayout *line = FirstLine(row);
        if (!line)
            continue;
        auto *unit = new QLabel(unitBox && unitBox->currentIndex() != 0 ? QStringLiteral("万元") : QStringLiteral("元"), row);
        unit->setObjectName(QStringLiteral("propertySaleUnit_") + key);
        const int at = line->indexOf(editors.value(key));
        line->insertWidget(at >= 0 ? at + 1 : line->count(), unit);
        if (unitBox) {
            connect(unitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), unit,
                    [unit](int index) { unit->setText(index != 0 ? QStringLiteral("万元") : QStringLiteral("元")); });
        }
    }

    if (resultView) {
        resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resultView->document()->setDocumentMargin(8);
    }
}

Panel::~Panel() = default;

}   // namespace PropertySaleUi

QString NormalizeResultHtml(const QString &html)
{
    QString text = html;
    text.remove(QStringLiteral("<h3>计算过程与说明</h3>"));
    text.remove(QRegularExpression(QStringLiteral("(?:background-color|padding|line-height)\\s*:[^;\"']*;?"),
                                   QRegularExpression::CaseInsensitiveOption));
    text.replace(QStringLiteral("<p>"), QStringLiteral("<p style='margin:1px 0;line-height:115%'>"));
    return QStringLiteral("<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:15px;color:#F7FBFF;}p{margin:1px "
                          "0;}</style></head><body>%1</body></html>")
        .arg(text);
}
