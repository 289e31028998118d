// The read-only overview of the adopted material: one row per worksheet of
// every kept file, with how the worksheet is used.
#include "reportcenter/report_batch_panel.h"

#include "widgets/plain_tool_tip.h"

#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

void ReportBatchPanel::ShowMaterialDetails()
{
    auto dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("reportMaterialDetails"));
    dialog->setWindowTitle(QStringLiteral("资料与采用情况"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->resize(880, 480);
    auto layout = new QVBoxLayout(dialog);
    auto table = new QTableWidget(0, 3, dialog);
    table->setObjectName(QStringLiteral("reportMaterialDetailsTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("文件"), QStringLiteral("工作表"), QStringLiteral("处理方式")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    const QJsonArray files = m_importRecord.value(QStringLiteral("files")).toArray();
    const QJsonArray excluded = m_selection.value(QStringLiteral("excluded")).toArray();
    const QJsonObject selected = m_selection.value(QStringLiteral("selected")).toObject();
    const QJsonObject selectedSheets = m_selection.value(QStringLiteral("selectedSheets")).toObject();
    // The sheets a list's chosen one is read with (a sheet a month).
    const QJsonObject alikeSheets = m_selection.value(QStringLiteral("alikeSheets")).toObject();
    const QList<QPair<QString, QString>> usages{
        {QStringLiteral("balance"), QStringLiteral("财务资料")},
        {QStringLiteral("profit"), QStringLiteral("财务资料")},
        {QStringLiteral("purchase"), QStringLiteral("进项分析")},
        {QStringLiteral("sales"), QStringLiteral("销项分析")},
    };
    for (int f = 0; f < files.size(); ++f) {
        if (excluded.contains(f))
            continue;
        const QJsonObject file = files.at(f).toObject();
        const bool pdf = file.value(QStringLiteral("extension")).toString() == QLatin1String(".pdf");
        const QString fileName = QFileInfo(SourceDisplayName(f)).fileName();
        const QJsonArray sheets = file.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("sheets")).toArray();
        for (int s = 0; s < sheets.size(); ++s) {
            const QJsonObject sheet = sheets.at(s).toObject();
            QStringList used;
            for (const auto &usage : usages) {
                const bool inRole =
                    pdf ? selected.value(usage.first).toArray().contains(f)
                        : selectedSheets.value(usage.first).toObject().value(QString::number(f)) == QJsonValue(s)
                              || alikeSheets.value(usage.first)
                                     .toObject()
                                     .value(QString::number(f))
                                     .toArray()
                                     .contains(QJsonValue(s));
                if (inRole && !used.contains(usage.second))
                    used << usage.second;
            }
            QString handling = used.isEmpty() ? QStringLiteral("仅附件")
                                              : QStringLiteral("已采用：") + used.join(QStringLiteral("、"));
            if (sheet.value(QStringLiteral("roles")).toArray().isEmpty())
                handling += QStringLiteral("（未识别为分析表）");
            const int row = table->rowCount();
            table->insertRow(row);
            const QStringList texts{fileName, sheet.value(QStringLiteral("name")).toString(), handling};
            for (int column = 0; column < texts.size(); ++column) {
                auto item = new QTableWidgetItem(texts.at(column));
                item->setToolTip(PlainToolTip(texts.at(column)));   // file and sheet names
                table->setItem(row, column, item);
            }
        }
    }
    layout->addWidget(table);
    auto buttons = new QHBoxLayout;
    auto adjust = new QPushButton(QStringLiteral("调整资料"), dialog);
    auto close = new QPushButton(QStringLiteral("关闭"), dialog);
    buttons->addWidget(adjust);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    connect(adjust, &QPushButton::clicked, this, [this, dialog] {
        dialog->close();
        OpenReview(true, false);
    });
    dialog->show();
}
