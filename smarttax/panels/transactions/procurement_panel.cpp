#include "smarttax/panels/transactions/procurement_panel.h"

#include "smarttax/calculators/scenario_table.h"
#include "widgets/dialog_start_folder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>

using namespace smarttax;

namespace ProcurementUi {
namespace {

const char *const kRows0[] = {"供应商报价(含税价)", "成本", "省增值税", "省附加税", "省所得税", "实际支出"};
const char *const kRows1[] = {"供应商报价(含税价)", "缴增值税", "缴附加税", "利润", "缴企业所得税", "净利润", "缴分红个税", "老板到手"};

int RowCount(int table)
{
    return table == 0 ? 6 : 8;
}

QColor RowBackground(int row, int rows)
{
    if (row == rows - 1)
        return QColor(QStringLiteral("#E4EFFA"));
    return row % 2 ? QColor(QStringLiteral("#F4F8FC")) : QColor(QStringLiteral("#FFFFFF"));
}

QString QuoteKey(int column)
{
    return QStringLiteral("quote%1").arg(column);
}

bool IsQuoteCell(const QModelIndex &index)
{
    return index.row() == 0 && index.column() >= 2;
}

}   // namespace

void AmountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(item.rect.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, text);
    painter->restore();
}

QWidget *AmountDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (!IsQuoteCell(index))
        return nullptr;
    auto *editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setObjectName(QStringLiteral("procurementQuoteEditor"));
    editor->setAccessibleName(QStringLiteral("供应商含税报价（元）"));
    return editor;
}

void AmountDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
        line->selectAll();
    }
}

void AmountDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text().trimmed(), Qt::EditRole);
}

Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("procurementPanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setStyleSheet(QStringLiteral(
        "QWidget#procurementPanel{background:#FFFFFF;color:#164B82;}QWidget#procurementPanel QLabel,QWidget#procurementPanel "
        "QRadioButton{font-size:14px;color:#164B82;}QWidget#procurementPanel QLineEdit,QWidget#procurementPanel QComboBox{"
        "font-size:14px;min-height:26px;padding:0 5px;border:1px solid #A9C6E7;background:#FFFFFF;}QWidget#procurementPanel "
        "QTableWidget{font-size:14px;color:#164B82;background:#FFFFFF;gridline-color:#C7D9EE;border:1px solid #C7D9EE;"
        "selection-background-color:#DCEBFA;selection-color:#164B82;}QWidget#procurementPanel QHeaderView::section{"
        "font-size:14px;font-weight:600;background:#DCEBFA;color:#164B82;border:0;border-right:1px solid #C7D9EE;"
        "padding:2px;}"));
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id != QLatin1String("procurement"))
            continue;
        for (const ScenarioField &field : scenario.fields)
            defaults.insert(field.key, field.defaultValue);
    }
    const auto defaultInt = [this](const char *key) { return static_cast<int>(defaults.value(QString::fromLatin1(key))); };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    const auto radioRow = [this](QHBoxLayout *row, QButtonGroup *group, const QString &text, int id, bool checked) {
        auto *box = new QHBoxLayout;
        box->setSpacing(3);
        auto *radio = new QRadioButton(text, this);
        radio->setChecked(checked);
        group->addButton(radio, id);
        box->addWidget(radio);
        row->addLayout(box);
        row->addStretch();
    };
    auto *enterpriseRow = new QHBoxLayout;
    enterpriseRow->setSpacing(12);
    enterpriseRow->addWidget(new QLabel(QStringLiteral("采购方企业属性"), this));
    enterpriseGroup = new QButtonGroup(this);
    enterpriseGroup->setObjectName(QStringLiteral("procurementEnterprise"));
    radioRow(enterpriseRow, enterpriseGroup, QStringLiteral("一般企业(企业所得税25%)"), 25, defaultInt("incomeRate") == 25);
    radioRow(enterpriseRow, enterpriseGroup, QStringLiteral("高新企业(企业所得税15%)"), 15, defaultInt("incomeRate") == 15);
    radioRow(enterpriseRow, enterpriseGroup, QStringLiteral("小微企业(企业所得税5%)"), 5, defaultInt("incomeRate") == 5);
    layout->addLayout(enterpriseRow);
    auto *taxpayerRow = new QHBoxLayout;
    taxpayerRow->setSpacing(12);
    taxpayerRow->addWidget(new QLabel(QStringLiteral("采购方企业类型"), this));
    taxpayerGroup = new QButtonGroup(this);
    taxpayerGroup->setObjectName(QStringLiteral("procurementTaxpayer"));
    radioRow(taxpayerRow, taxpayerGroup, QStringLiteral("一般纳税人"), 1, defaultInt("general") == 1);
    radioRow(taxpayerRow, taxpayerGroup, QStringLiteral("小规模纳税人"), 0, defaultInt("general") == 0);
    taxpayerRow->addWidget(new QLabel(QStringLiteral("所在地区"), this));
    regionCombo = new QComboBox(this);
    regionCombo->setObjectName(QStringLiteral("procurementRegion"));
    regionCombo->addItems({QStringLiteral("市区"), QStringLiteral("县城、镇"), QStringLiteral("其他地区")});
    regionCombo->setCurrentIndex(defaultInt("region"));
    taxpayerRow->addWidget(regionCombo);
    layout->addLayout(taxpayerRow);

    const auto heading = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size:16px;font-weight:600;color:#164B82;padding:3px;"));
        return label;
    };
    const auto errorLabel = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color:#A52A2A;font-size:13px;"));
        label->hide();
        return label;
    };
    layout->addWidget(heading(QStringLiteral("不考虑产品最终售价的模式")));
    auto *instructions = new QLabel(QStringLiteral("使用方法介绍：选择上方企业属性和类型，在下方表格“供应商报价”这一行，对应发票类型下双击单元格（标黄色底纹）")
                                        + QLatin1Char('\n') + QStringLiteral("填写供应商的报价，选择实际支出最少的方案即可（标绿色底纹）"),
                                    this);
    instructions->setObjectName(QStringLiteral("procurementInstructions"));
    instructions->setWordWrap(true);
    layout->addWidget(instructions);
    tables[0] = BuildTable(this, 0);
    layout->addWidget(tables[0], 6);
    errorLabels[0] = errorLabel("procurementNoSaleError");
    layout->addWidget(errorLabels[0]);

    layout->addWidget(heading(QStringLiteral("考虑产品销售带来收益的模式")));
    auto *saleRow = new QHBoxLayout;
    saleRow->setSpacing(6);
    saleRow->addWidget(new QLabel(QStringLiteral("产品销售含税价："), this));
    salePriceEdit = new QLineEdit(QString::number(defaults.value(QStringLiteral("salePrice")), 'f', 2), this);
    salePriceEdit->setObjectName(QStringLiteral("procurementSalePrice"));
    salePriceEdit->setMaximumWidth(155);
    saleRow->addWidget(salePriceEdit);
    saleRow->addWidget(new QLabel(QStringLiteral("元\u3000销售发票类型："), this));
    saleInvoiceTypeCombo = new QComboBox(this);
    saleInvoiceTypeCombo->setObjectName(QStringLiteral("procurementInvoiceType"));
    saleRow->addWidget(saleInvoiceTypeCombo);
    auto *saleHint = new QLabel(QStringLiteral("使用方法同上，选择老板到手最多的方案（标绿色底纹）"), this);
    saleHint->setWordWrap(true);
    saleRow->addWidget(saleHint, 1);
    layout->addLayout(saleRow);
    FillSaleInvoiceTypes();
    tables[1] = BuildTable(this, 1);
    layout->addWidget(tables[1], 8);
    errorLabels[1] = errorLabel("procurementSaleError");
    layout->addWidget(errorLabels[1]);

    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveButton = new QPushButton(QStringLiteral("保存测算单"), this);
    saveButton->setObjectName(QStringLiteral("procurementSave"));
    saveButton->setEnabled(false);
    saveRow->addWidget(saveButton);
    layout->addLayout(saveRow);

    const auto both = [this] {
        Calculate(0);
        Calculate(1);
    };
    connect(enterpriseGroup, &QButtonGroup::idClicked, this, both);
    connect(taxpayerGroup, &QButtonGroup::idClicked, this, [this, both] {
        FillSaleInvoiceTypes();
        both();
    });
    connect(regionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, both);
    connect(saleInvoiceTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { Calculate(1); });
    connect(salePriceEdit, &QLineEdit::textChanged, this, [this] { Calculate(1); });
    for (int t = 0; t < 2; ++t) {
        connect(tables[t], &QTableWidget::cellChanged, this, [this, t](int row, int column) {
            if (row == 0 && column > 1)
                Calculate(t);
        });
    }
    connect(saveButton, &QPushButton::clicked, this, &Panel::SaveSheet);
}

Panel::~Panel() = default;

QTableWidget *Panel::BuildTable(Panel *panel, int table)
{
    const int rows = RowCount(table);
    auto *widget = new QTableWidget(rows, 9, panel);
    widget->setObjectName(table == 0 ? QStringLiteral("procurementNoSaleTable") : QStringLiteral("procurementSaleTable"));
    widget->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("项目"), QStringLiteral("13%专票"),
                                       QStringLiteral("9%专票"), QStringLiteral("6%专票"), QStringLiteral("3%专票"),
                                       QStringLiteral("1%专票"), QStringLiteral("普票"), QStringLiteral("没有发票")});
    widget->viewport()->installEventFilter(panel);
    widget->verticalHeader()->hide();
    // The rows share the viewport's height exactly, however small.
    widget->verticalHeader()->setMinimumSectionSize(0);
    widget->horizontalHeader()->setMinimumSectionSize(0);
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    widget->horizontalHeader()->setFixedHeight(27);
    widget->setWordWrap(true);
    widget->setTextElideMode(Qt::ElideNone);
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    widget->setMinimumSize(0, 0);
    widget->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setItemDelegate(new AmountDelegate(widget));
    const char *const *labels = table == 0 ? kRows0 : kRows1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 9; ++c) {
            QString text;
            if (c == 0)
                text = QString::number(r + 1);
            else if (c == 1)
                text = QString::fromUtf8(labels[r]);
            else if (r == 0)
                text = QString::number(panel->defaults.value(QuoteKey(c)), 'f', 2);
            auto *item = new QTableWidgetItem(text);
            const bool quote = r == 0 && c >= 2;
            item->setFlags(quote ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
                                 : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setForeground(QColor(QStringLiteral("#164B82")));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(quote ? QColor(QStringLiteral("#FFF6D6")) : RowBackground(r, rows));
            if (r == rows - 1) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            widget->setItem(r, c, item);
        }
    }
    return widget;
}

void Panel::FillSaleInvoiceTypes()
{
    const int current = saleInvoiceTypeCombo->currentIndex();
    const QSignalBlocker blocker(saleInvoiceTypeCombo);
    saleInvoiceTypeCombo->clear();
    if (taxpayerGroup->checkedId() == 1)
        saleInvoiceTypeCombo->addItems({QStringLiteral("13%发票"), QStringLiteral("9%发票"), QStringLiteral("6%发票"),
                                        QStringLiteral("免税发票")});
    else
        saleInvoiceTypeCombo->addItems({QStringLiteral("普票(季度未超30万)"), QStringLiteral("普票(季度超30万)"),
                                        QStringLiteral("3%专票"), QStringLiteral("1%专票"), QStringLiteral("免税发票")});
    saleInvoiceTypeCombo->setCurrentIndex(qBound(0, current, saleInvoiceTypeCombo->count() - 1));
}

SmartTaxRequest Panel::BuildRequest(int table, QString *error) const
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("procurement");
    request.values = defaults;
    request.values.insert(QStringLiteral("withSale"), table);
    request.values.insert(QStringLiteral("general"), taxpayerGroup->checkedId());
    request.values.insert(QStringLiteral("incomeRate"), enterpriseGroup->checkedId());
    request.values.insert(QStringLiteral("region"), regionCombo->currentIndex());
    request.values.insert(QStringLiteral("invoiceType"), saleInvoiceTypeCombo->currentIndex());
    QString message;
    if (table == 1) {
        bool ok = false;
        const double price = salePriceEdit->text().trimmed().toDouble(&ok);
        if (!ok)
            message = QStringLiteral("请填写有效的产品销售含税价（元）。");
        request.values.insert(QStringLiteral("salePrice"), ok ? price : 0.0);
    }
    for (int c = 2; c <= 8; ++c) {
        const QTableWidgetItem *item = tables[table]->item(0, c);
        const QString text = item ? item->text().trimmed() : QString();
        double value = 0;
        if (!text.isEmpty()) {
            bool ok = false;
            value = text.toDouble(&ok);
            if (!ok) {
                value = 0;
                message = QStringLiteral("请填写有效的供应商报价（元）。");
            }
        }
        request.values.insert(QuoteKey(c), value);
    }
    if (error)
        *error = message;
    return request;
}

void Panel::Calculate(int table)
{
    QTableWidget *widget = tables[table];
    const QSignalBlocker blocker(widget);
    results[table] = SmartTaxResult();
    const int rows = widget->rowCount();
    for (int r = 1; r < rows; ++r) {
        for (int c = 2; c <= 8; ++c) {
            widget->item(r, c)->setText(QString());
            widget->item(r, c)->setBackground(RowBackground(r, rows));
        }
    }
    QString error;
    const SmartTaxRequest request = BuildRequest(table, &error);
    if (error.isEmpty()) {
        results[table] = RunScenarioCalculation(request);
        error = results[table].message;
        if (results[table].ok) {
            QTextDocument document;
            document.setHtml(results[table].html);
            QTextTable *found = nullptr;
            for (QTextFrame *frame : document.rootFrame()->childFrames()) {
                if ((found = qobject_cast<QTextTable *>(frame)))
                    break;
            }
            if (!found || found->rows() != rows + 1 || found->columns() != 8) {
                results[table] = SmartTaxResult();
                error = QStringLiteral("采购测算结果不完整，请保留输入并联系客服。");
            } else {
                for (int r = 1; r < rows; ++r) {
                    for (int c = 2; c <= 8; ++c) {
                        const QTextTableCell cell = found->cellAt(r + 1, c - 1);
                        QTextCursor cursor = cell.firstCursorPosition();
                        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        widget->item(r, c)->setText(cursor.selectedText());
                        if (r == rows - 1 && cell.format().background().color() == QColor(QStringLiteral("#DDF2E6")))
                            widget->item(r, c)->setBackground(QColor(QStringLiteral("#DDF2E6")));
                    }
                }
            }
        }
    }
    QLabel *label = errorLabels[table];
    if (!error.isEmpty()) {
        label->setText(error);
        label->setStyleSheet(QStringLiteral("color:#A52A2A;font-size:13px;"));
    } else {
        // The comparison's own verdict; empty when no column stands out.
        label->setText(results[table].ok ? results[table].summary : QString());
        label->setStyleSheet(QStringLiteral("color:#164B82;font-size:13px;"));
    }
    label->setVisible(!label->text().isEmpty());
    saveButton->setEnabled(results[0].ok || results[1].ok);
    FitTables();
    if (ResultChangedHandler)
        ResultChangedHandler();
}

void Panel::FitTables()
{
    for (QTableWidget *widget : tables) {
        if (!widget)
            continue;
        const int w = widget->viewport()->width();
        const int h = qMax(1, widget->viewport()->height());
        widget->setColumnWidth(0, 42);
        widget->setColumnWidth(1, 164);
        const int rest = qMax(w - 206, 7);
        for (int c = 2; c <= 8; ++c)
            widget->setColumnWidth(c, rest / 7 + (c - 2 < rest % 7 ? 1 : 0));
        const int n = widget->rowCount();
        for (int r = 0; r < n; ++r)
            widget->setRowHeight(r, h / n + (r < h % n ? 1 : 0));
    }
}

QString Panel::SheetHtml() const
{
    if (!results[0].ok && !results[1].ok)
        return QString();
    QString html = QStringLiteral("<!doctype html><html><head><meta charset='utf-8'><title>采购比价</title></head><body><h1>采购比价（元）</h1>");
    const QAbstractButton *enterprise = enterpriseGroup->checkedButton();
    const QAbstractButton *taxpayer = taxpayerGroup->checkedButton();
    html += QStringLiteral("<p>%1 · %2 · %3</p>")
                .arg((enterprise ? enterprise->text() : QString()).toHtmlEscaped(),
                     (taxpayer ? taxpayer->text() : QString()).toHtmlEscaped(), regionCombo->currentText().toHtmlEscaped());
    for (int t = 0; t < 2; ++t) {
        if (t == 0) {
            html += QStringLiteral("<h2>不考虑产品最终售价的模式</h2>");
        } else {
            html += QStringLiteral("<h2>考虑产品销售带来收益的模式</h2><p>产品销售含税价：%1 元；销售发票类型：%2</p>")
                        .arg(salePriceEdit->text().toHtmlEscaped(), saleInvoiceTypeCombo->currentText().toHtmlEscaped());
        }
        if (results[t].ok)
            html += results[t].html + QStringLiteral("<p>") + results[t].summary.toHtmlEscaped() + QStringLiteral("</p>");
        else
            html += QStringLiteral("<p>") + errorLabels[t]->text().toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

bool Panel::WriteSheet(const QString &path, const QString &sheetAtStart)
{
    const QString sheet = SheetHtml();
    const auto show = [this](const QString &text) {
        errorLabels[1]->setText(text);
        errorLabels[1]->setVisible(true);
        return false;
    };
    if (sheet != sheetAtStart)
        return show(QStringLiteral("参数已更改，请核对结果后保存。"));
    const QByteArray bytes = sheet.toUtf8();
    if (bytes.isEmpty())
        return show(QStringLiteral("保存失败：") + QStringLiteral("当前参数尚无有效计算结果。"));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    return show(QStringLiteral("保存失败：") + file.errorString());
}

void Panel::SaveSheet()
{
    const QString sheet = SheetHtml();
    if (sheet.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存测算单"), InDialogStartFolder(QStringLiteral("采购比价.html")),
                                                      QStringLiteral("HTML 测算单 (*.html)"));
    if (path.isEmpty())
        return;
    WriteSheet(path, sheet);
}

bool Panel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        for (QTableWidget *widget : tables) {
            if (widget && watched == widget->viewport())
                QTimer::singleShot(0, this, &Panel::FitTables);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Panel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitTables();
    QTimer::singleShot(0, this, &Panel::FitTables);
}

}   // namespace ProcurementUi
