// The individual-company page: the standard form is built, then the panel
// takes the page's editors under its own labels and borrows the action bar
// and the result view, which it gives back when the page is left.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QColor kIdle(QStringLiteral("#315A80"));

}   // namespace

void SmartTaxWorkspace::BuildIndividualCompanyPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    for (int i = 0; i < m_formLayout->count(); ++i) {
        if (QWidget *widget = m_formLayout->itemAt(i)->widget())
            widget->hide();
    }
    QWidget *inputPane = m_bodySplitter->widget(0);
    auto panel = new IndividualCompanyPanel(m_fieldEditors, &hosts.individualCompanyChoices, HintIcon(), inputPane);
    hosts.individualCompany = panel;
    m_fieldLabels = panel->labels;
    m_fieldRows.clear();
    m_fieldGrids.clear();
    m_inlineErrors.clear();
    panel->onChanged = [this] { Invalidate(); };
    panel->generation = [this] { return m_resultGeneration; };
    panel->canEdit = [this] {
        return m_currentId == QLatin1String("individual-company") && m_detail->isVisible();
    };
    panel->showInputError = [this](const QString &message, const QString &key) { ShowInputError(message, key); };
    QWidget *actionBar = m_calculateButton->parentWidget();
    panel->SetupResultBrowsers(actionBar, m_resultBrowser);
    panel->AddMaterialLinks({{Text("个体户和公司的区别"), QStringLiteral("original:gthvsgs")},
                             {Text("个体户成本费用"), QStringLiteral("original:gthcb")},
                             {Text("个体户的4大优势"), QStringLiteral("article-2-7")},
                             {Text("个体户的4大劣势"), QStringLiteral("article-2-8")},
                             {Text("个体户给老板发工资"), QStringLiteral("original:gthlbfgz")}},
                            [this](const QString &id) { return HasMaterial(id); },
                            [this](const QString &id) { OpenMaterial(id); });
    static_cast<QVBoxLayout *>(inputPane->layout())->insertWidget(1, panel, 1);
    panel->installEventFilter(this);

    BeginHostedPage(static_cast<QVBoxLayout *>(m_detail->layout())->contentsMargins(), m_detail->layout()->spacing(),
                    m_detail->styleSheet());
    // The panel lives inside the body, which keeps the page's height.
    auto detailLayout = static_cast<QVBoxLayout *>(m_detail->layout());
    for (int i = 0; i < detailLayout->count(); ++i) {
        if (detailLayout->itemAt(i)->layout() == m_bodyRow)
            detailLayout->setStretch(i, 1);
    }
    m_formScroll->hide();
    HidePageWidgets({QStringLiteral("pageDescription"), QStringLiteral("smartTaxStatus"), QStringLiteral("smartTaxBasis"),
                     QStringLiteral("smartTaxMuted"), QStringLiteral("_helpRow"), QStringLiteral("smartTaxBack"),
                     QStringLiteral("_unitLabel"), QStringLiteral("smartTaxUnit")});
    m_inputTitle->hide();
    m_resultTitle->hide();
    m_bodySplitter->widget(1)->hide();
    m_unitCombo->setEnabled(false);   // the page works in yuan
    hosts.pageTitleStyle = m_pageTitle->styleSheet();
    hosts.pageTitleAlignment = m_pageTitle->alignment();
    m_pageTitle->setText(Text("查账征收个体户和小规模公司缴税情况对比（单位：元）"));
    m_pageTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pageTitle->setStyleSheet(QStringLiteral("font-size:18px;font-weight:600;color:#164B82;"));
    m_reportButton->hide();
    m_resultBrowser->setToolTip(Text("右键可复制完整结果或保存测算单"));
    m_calculateButton->setText(Text("计 算"));
    m_calculateButton->setStyleSheet(
        QStringLiteral("QPushButton#primaryButton{padding:0 16px;}QPushButton#primaryButton:focus{padding:0 15px;}"));
    m_calculateButton->setMinimumSize(145, 32);
    m_calculateButton->setMaximumSize(16777215, 32);
    m_calculateButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_clearResultButton->setText(Text("清空结果"));
    m_clearResultButton->setFixedSize(145, 32);
    m_clearResultButton->setStyleSheet(QStringLiteral(
        "QPushButton{background:#FFFFFF;color:#1768B3;border:1px solid #9ABFE5;border-radius:5px;min-height:0;"
        "padding:0;font-size:14px;}QPushButton:hover{background:#EFF6FF;}"));
    // The two buttons stand centred: the lead spacer and every stretch share
    // the free width, the gap between the buttons is fixed.
    auto row = qobject_cast<QBoxLayout *>(actionBar->layout());
    if (auto lead = actionBar->findChild<QWidget *>(QStringLiteral("actionLeadSpacer"), Qt::FindDirectChildrenOnly)) {
        lead->setMinimumWidth(0);
        lead->setMaximumWidth(QWIDGETSIZE_MAX);
        lead->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    if (auto gap = actionBar->findChild<QWidget *>(QStringLiteral("actionGapSpacer"), Qt::FindDirectChildrenOnly))
        gap->setFixedWidth(100);
    if (row) {
        for (int i = 0; i < row->count(); ++i) {
            if (i == 0 || row->itemAt(i)->spacerItem())
                row->setStretch(i, 1);
        }
    }
}

bool SmartTaxWorkspace::ClearIndividualCompanyResult()
{
    IndividualCompanyPanel *panel = m_hosts->individualCompany;
    if (!panel || m_currentId != QLatin1String("individual-company"))
        return false;
    m_resultBrowser->FinishReveal();
    ClearInputErrors();
    ++m_resultGeneration;
    m_resultHtml.clear();
    for (QPushButton *button : {m_exportButton, m_copyButton, m_reportButton, m_clearResultButton})
        button->setEnabled(false);
    m_resultBrowser->SetStatus(QString(), kIdle);
    panel->ClearPreview();
    return true;
}

bool SmartTaxWorkspace::LayoutIndividualCompanyPage()
{
    IndividualCompanyPanel *panel = m_hosts->individualCompany;
    if (!panel || m_currentId != QLatin1String("individual-company"))
        return false;
    // The panel holds the whole comparison in the input column: that column
    // takes the page and the result column stays hidden.
    QWidget *pane1 = m_bodySplitter->widget(1);
    m_bodySplitter->widget(0)->setMaximumHeight(QWIDGETSIZE_MAX);
    pane1->setMinimumHeight(0);
    pane1->hide();
    m_bodySplitter->setHandleWidth(0);
    FitIndividualCompanyPane();
    panel->RenderResultHtml();
    return true;
}

void SmartTaxWorkspace::FitIndividualCompanyPane()
{
    QWidget *pane0 = m_bodySplitter->widget(0);
    pane0->layout()->invalidate();
    pane0->layout()->activate();
    pane0->setMinimumHeight(pane0->layout()->totalMinimumSize().height());
    UpdateMinimumHeights();
    m_bodySplitter->setSizes({qMax(1, pane0->minimumHeight()), 0});
}

void SmartTaxWorkspace::FilterIndividualCompanyEvent(QObject *watched, QEvent *event)
{
    // The panel's rows wrap once it has its width, after the page was laid
    // out: the pane keeps room for what the panel needs then.
    IndividualCompanyPanel *panel = m_hosts->individualCompany;
    if (!panel || watched != panel || event->type() != QEvent::LayoutRequest)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_hosts->individualCompany && m_currentId == QLatin1String("individual-company"))
            FitIndividualCompanyPane();
    });
}

bool SmartTaxWorkspace::ValidateIndividualCompanyReference(QString *message, QString *failingKey) const
{
    const IndividualCompanyChoices &choices = m_hosts->individualCompanyChoices;
    if (!choices.social.regionId.isEmpty() && !VerifySocialRegionCurrent(choices.social, message)) {
        *failingKey = QStringLiteral("social");
        return false;
    }
    if (choices.deduction.confirmed && !choices.deduction.MatchesCurrentRules(message)) {
        *failingKey = QStringLiteral("special");
        return false;
    }
    return true;
}

bool SmartTaxWorkspace::ShowIndividualCompanyResult(const SmartTaxResult &result)
{
    IndividualCompanyPanel *panel = m_hosts->individualCompany;
    if (!panel || m_currentId != QLatin1String("individual-company"))
        return false;
    QString message;
    QString key;
    if (!ValidateIndividualCompanyReference(&message, &key)) {
        ClearResult();
        ShowInputError(message, key);
        return true;
    }
    m_resultHtml = PanelSheet(result, m_currentId);
    m_lastResult = result;
    m_resultBrowser->FinishReveal();
    m_resultBrowser->SetStatus(QString(), kIdle);
    panel->resultHtml = result.html;
    m_resultBrowser->setStyleSheet(QStringLiteral(
        "QTextBrowser{background:#F7FBFF;color:#164B82;border:1px solid #B8CEE5;padding:4px;font-size:14px;}"));
    panel->RenderResultHtml();
    m_copyButton->setEnabled(true);
    m_exportButton->setEnabled(true);
    m_clearResultButton->setEnabled(true);
    return true;
}

void SmartTaxWorkspace::LeaveIndividualCompanyPage()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    IndividualCompanyPanel *panel = hosts.individualCompany;
    if (!panel)
        return;
    // Out of the pane's layout first, so the widgets it gives back take
    // the places they had before it came.
    if (QLayout *pane = m_bodySplitter->widget(0)->layout())
        pane->removeWidget(panel);
    panel->Detach();
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
    hosts.individualCompany = nullptr;
    m_formScroll->show();
    m_bodySplitter->widget(1)->show();
    m_inputTitle->show();
    m_resultTitle->show();
    m_pageTitle->setStyleSheet(hosts.pageTitleStyle);
    m_pageTitle->setAlignment(hosts.pageTitleAlignment);
    m_resultBrowser->setStyleSheet(QString());
}
