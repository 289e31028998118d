#include "invoices/panels/invoice_processing_vavorari_panel.h"
#include "widgets/dialog_start_folder.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString SideLabel(int side)
{
    return side == 0 ? QStringLiteral("进项") : QStringLiteral("销项");
}

QTableWidget *DetailsTable(int side, QWidget *parent)
{
    auto *table = new QTableWidget(0, 12, parent);
    table->setObjectName(side == 0 ? QStringLiteral("invoicePurchaseDetailsTable")
                                   : QStringLiteral("invoiceSalesDetailsTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("发票号码"),
                                      side == 0 ? QStringLiteral("销方名称") : QStringLiteral("购方名称"),
                                      QStringLiteral("开票日期"), QStringLiteral("商品名称"), QStringLiteral("金额"),
                                      QStringLiteral("税率"), QStringLiteral("税额"), QStringLiteral("价税合计"),
                                      QStringLiteral("票种"), QStringLiteral("状态"), QStringLiteral("开票人")});
    const int widths[12] = {42, 110, 130, 88, 130, 88, 60, 88, 96, 76, 60, 76};
    for (int column = 0; column < 12; ++column)
        table->setColumnWidth(column, widths[column]);
    table->verticalHeader()->hide();
    table->setMinimumHeight(100);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideNone);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setMinimumSectionSize(42);
    return table;
}

}   // namespace

InvoiceProcessingVavorariPanel::InvoiceProcessingVavorariPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceProcessingVavorariPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    auto *intro = new QLabel(QStringLiteral("导入电子税局的进销项发票记录，生成进销项分析报告"), this);
    intro->setWordWrap(true);
    header->addWidget(intro, 1);
    auto *help = new QPushButton(QStringLiteral("导入说明"), this);
    help->setObjectName(QStringLiteral("invoiceImportHelp"));
    connect(help, &QPushButton::clicked, this, &InvoiceProcessingVavorariPanel::ShowHelp);
    header->addWidget(help);
    layout->addLayout(header);

    for (int side = 0; side < 2; ++side) {
        const QString name = side == 0 ? QStringLiteral("Purchase") : QStringLiteral("Sales");
        countLabel[side] = new QLabel(QStringLiteral("共 0 条记录"), this);
        countLabel[side]->setObjectName(QStringLiteral("invoice%1Count").arg(name));
        fileLabel[side] = new QLabel(QStringLiteral("尚未选择文件"), this);
        fileLabel[side]->setTextFormat(Qt::PlainText);
        fileLabel[side]->setWordWrap(true);
        fileLabel[side]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fileLabel[side]->hide();
        clearButton[side] = new QPushButton(QStringLiteral("清空%1发票记录").arg(SideLabel(side)), this);
        clearButton[side]->setObjectName(QStringLiteral("invoiceClear%1").arg(name));
        clearButton[side]->setEnabled(false);
        connect(clearButton[side], &QPushButton::clicked, this, [this, side] {
            if (cleared)
                cleared(side);
        });
        detailsTable[side] = DetailsTable(side, this);
    }
    // The sales side comes first on screen.
    for (const int side : {1, 0}) {
        const QString name = side == 0 ? QStringLiteral("Purchase") : QStringLiteral("Sales");
        auto *row = new QHBoxLayout;
        auto *import = new QPushButton(QStringLiteral("导入%1发票（Excel格式）").arg(SideLabel(side)), this);
        import->setObjectName(QStringLiteral("invoiceImport%1").arg(name));
        import->setMinimumHeight(32);
        connect(import, &QPushButton::clicked, this, [this, side] { ChooseFile(side); });
        row->addWidget(import);
        row->addWidget(countLabel[side]);
        row->addStretch(1);
        row->addWidget(clearButton[side]);
        layout->addLayout(row);
        layout->addWidget(detailsTable[side], 1);
    }
}

void InvoiceProcessingVavorariPanel::ShowHelp()
{
    QMessageBox::information(
        this, QStringLiteral("进销项发票导入说明"),
        QStringLiteral("选择电子税务局导出的进项或销项 Excel（xls/xlsx）。每次选择后独立显示该侧记录，"
                       "不需要先填写报告参数。\n选择行业后可生成单侧或进销项合并分析报告。原文件不会被修改。"),
        QMessageBox::Ok);
}

void InvoiceProcessingVavorariPanel::ChooseFile(int side)
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("导入%1发票").arg(SideLabel(side)),
                                                      DialogStartFolder(), QStringLiteral("Excel 文件 (*.xls *.xlsx)"));
    if (!path.isEmpty() && fileChosen)
        fileChosen(side, path);
}

bool ConfirmInvoiceReview(QWidget *parent, const QString &message)
{
    if (message.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("请核对发票"), message, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("invoiceReviewConfirmation"));
    box.setTextFormat(Qt::PlainText);
    QPushButton *back = box.addButton(QStringLiteral("返回核对"), QMessageBox::NoRole);
    QPushButton *go = box.addButton(QStringLiteral("继续生成"), QMessageBox::YesRole);
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == go;
}
