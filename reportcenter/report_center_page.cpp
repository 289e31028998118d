#include "reportcenter/report_center_page.h"

#include "reportcenter/report_batch_panel.h"

#include <QLabel>
#include <QVBoxLayout>

ReportCenterPage::ReportCenterPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportCenterPage"));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 12, 22, 10);
    layout->setSpacing(8);
    auto title = new QLabel(QStringLiteral("报告中心"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    layout->addWidget(title);
    m_panel = new ReportBatchPanel(this);
    m_panel->RefreshStatus();
    layout->addWidget(m_panel);
    auto description = new QLabel(QStringLiteral("综合报告的生成功能尚未安装，可先上传并核对资料。"), this);
    description->setObjectName(QStringLiteral("pageDescription"));
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addStretch(1);
}
