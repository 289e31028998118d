// The transaction pages built into the workspace's own scenario page: the
// internet labour panel over the form's rows with its own buttons and result
// views, and the vehicle and property rental panels over the form's editors
// with the page's widgets restyled through a borrowed state that leaving
// the page writes back.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/salaries/widgets/borrowed_state.h"
#include "smarttax/panels/transactions/internet_labor_panel.h"
#include "smarttax/panels/transactions/property_rental_panel.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/panels/transactions/vehicle_rental_panel.h"
#include "smarttax/workspace/source_hover.h"
#include "smarttax/workspace/transaction_panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "platform/desktop/default_application.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

const QColor kIdle(QStringLiteral("#315A80"));

void RestoreState(QPointer<SeveranceUi::BorrowedState> &state)
{
    if (!state)
        return;
    state->Restore();
    state->setParent(nullptr);
    state->deleteLater();
    state = nullptr;
}

}   // namespace

void SmartTaxWorkspace::BuildTransactionPanels(const QString &id)
{
    if (!m_transactionPanels)
        m_transactionPanels = std::make_shared<SmartTaxTransactionPanelHosts>();
    if (Is(id, "internet-labor"))
        ArrangeInternetLaborFields();
    else if (Is(id, "vehicle-rental"))
        BuildVehicleRentalPanel();
    else if (Is(id, "property-rental"))
        BuildPropertyRentalPanel();
}

void SmartTaxWorkspace::LeaveTransactionPanels()
{
    if (!m_transactionPanels)
        return;
    SmartTaxTransactionPanelHosts &hosts = *m_transactionPanels;
    if (hosts.vehicleState || hosts.propertyState) {
        // Texts are no part of the borrowed look.
        m_resultTitle->setText(Text("计算结果"));
        m_calculateButton->setAccessibleName(Text("开始计算"));
    }
    if (hosts.vehicleState) {
        if (auto actionLayout = static_cast<QBoxLayout *>(m_calculateButton->parentWidget()->layout());
            actionLayout->count() > 0)
            actionLayout->setStretch(0, 0);
    }
    RestoreState(hosts.vehicleState);
    RestoreState(hosts.propertyState);
    for (const QPointer<QPushButton> &link : qAsConst(hosts.links)) {
        if (link) {
            link->hide();
            link->setParent(nullptr);
            link->deleteLater();
        }
    }
    hosts.links.clear();
    if (hosts.vehicleRental) {
        hosts.vehicleRental->availabilityCheck = [] { return false; };
        hosts.vehicleRental->attachSourceHelp = nullptr;
    }
    // The panels are children of the form and go with it, once the page's
    // state (the lease months) is captured.
    m_resultBrowser->setProperty("internetLaborOriginalHtml", QVariant());
    setProperty("internetLaborMonthlyOnly", false);
}

bool SmartTaxWorkspace::FinishTransactionPanelCalculation(const SmartTaxResult &result, QString *status,
                                                          QString *shownText)
{
    if (!m_transactionPanels)
        return false;
    SmartTaxTransactionPanelHosts &hosts = *m_transactionPanels;
    const QString &id = m_currentId;
    if (Is(id, "internet-labor") && hosts.internetLabor) {
        m_resultBrowser->SetStatus(QString(), kIdle);
        m_resultBrowser->FinishReveal();
        StyleResultBrowser(m_resultBrowser, 0);
        m_resultBrowser->setHtml(result.html);
        m_resultBrowser->setProperty("internetLaborOriginalHtml", result.html);
        InternetLaborPanel::ShowResult(hosts.internetLabor, result.html, property("internetLaborMonthlyOnly").toBool());
        ArrangeInternetLaborResult();
        *status = Text("计算完成；更改参数后结果会失效，请重新测算。");
        return true;
    }
    if (Is(id, "vehicle-rental") && hosts.vehicleRental) {
        m_resultBrowser->FinishReveal();
        m_resultBrowser->SetStatus(QString(), kIdle);
        StyleResultBrowser(m_resultBrowser, 0);
        m_resultBrowser->setHtml(VehicleRentalPanel::RestyleResult(result.html));
        *status = Text("计算完成；更改参数后需重新测算。");
        return true;
    }
    if (Is(id, "property-rental") && hosts.propertyRental) {
        *shownText = PropertyRentalPanel::RestyleResult(PropertyRentalPanel::BuildResultText(result));
        m_resultBrowser->FinishReveal();
        m_resultBrowser->SetStatus(QString(), kIdle);
        StyleResultBrowser(m_resultBrowser, 0);
        m_resultBrowser->setHtml(*shownText);
        *status = Text("计算完成；更改参数后需重新计算。");
        return true;
    }
    return false;
}

bool SmartTaxWorkspace::UpdateTransactionPanelFields()
{
    if (!m_transactionPanels || !Is(m_currentId, "vehicle-rental") || !m_transactionPanels->vehicleRental)
        return false;
    // The panel keeps the choice editors hidden and shows its wages button.
    m_transactionPanels->vehicleRental->UpdateConditionalFields();
    return true;
}

void SmartTaxWorkspace::ClearTransactionPanelResult()
{
    if (!m_transactionPanels || !Is(m_currentId, "internet-labor"))
        return;
    InternetLaborPanel::ClearResults(m_transactionPanels->internetLabor);
    m_resultBrowser->setProperty("internetLaborOriginalHtml", QVariant());
}

void SmartTaxWorkspace::CaptureTransactionPanelState(const QString &scenarioId, QVariantMap &state) const
{
    if (!m_transactionPanels || !Is(scenarioId, "property-rental"))
        return;
    if (PropertyRentalPanel *panel = m_transactionPanels->propertyRental; panel && panel->leaseField)
        state.insert(QStringLiteral("_leaseMonths"), panel->leaseField->text());
}

void SmartTaxWorkspace::ReleaseTransactionPanels()
{
    if (!m_transactionPanels)
        return;
    if (VehicleRentalPanel *panel = m_transactionPanels->vehicleRental) {
        panel->availabilityCheck = [] { return false; };
        panel->attachSourceHelp = nullptr;
    }
}

// --- Internet labour ----------------------------------------------------------

void SmartTaxWorkspace::ArrangeInternetLaborFields()
{
    SmartTaxTransactionPanelHosts &hosts = *m_transactionPanels;
    HideLayoutWidgets(m_formLayout);
    QWidget *panel = InternetLaborPanel::Build(m_inputForm, m_formLayout, m_fieldRows, m_fieldEditors, m_fieldLabels);
    hosts.internetLabor = panel;
    m_fieldGrids.clear();   // the panel lays the rows out
    panel->show();
    InternetLaborPanel::ClearResults(panel);
    setProperty("internetLaborMonthlyOnly", false);

    // Its own result views take the place of the generic result area, and
    // its own calculate and clear buttons that of the action row
    // (ArrangeInternetLaborResult, with the page's layout).
    const auto calculate = [this](bool monthlyOnly) {
        if (m_calculationThread || !Is(m_currentId, "internet-labor"))
            return;
        setProperty("internetLaborMonthlyOnly", monthlyOnly);
        Calculate();
    };
    if (auto button = panel->findChild<QPushButton *>(QStringLiteral("internetLaborCalculateMonthly")))
        connect(button, &QPushButton::clicked, this, [calculate] { calculate(true); });
    if (auto button = panel->findChild<QPushButton *>(QStringLiteral("internetLaborCalculateAnnual")))
        connect(button, &QPushButton::clicked, this, [calculate] { calculate(false); });
    for (const char *name : {"internetLaborClearMonthly", "internetLaborClearAnnual"}) {
        if (auto button = panel->findChild<QPushButton *>(QLatin1String(name)))
            connect(button, &QPushButton::clicked, this, &SmartTaxWorkspace::ClearResult);
    }
    if (auto button = panel->findChild<QPushButton *>(QStringLiteral("internetLaborExport")))
        connect(button, &QPushButton::clicked, m_exportButton, &QPushButton::click);
    ArrangeInternetLaborResult();
}

// --- Vehicle rental -----------------------------------------------------------

void SmartTaxWorkspace::BuildVehicleRentalPanel()
{
    SmartTaxTransactionPanelHosts &hosts = *m_transactionPanels;
    QWidget *inputPane = m_formScroll->parentWidget();
    QWidget *resultPane = m_resultBrowser->parentWidget();
    QWidget *actionHost = m_calculateButton->parentWidget();
    auto state = new SeveranceUi::BorrowedState(m_detail);
    state->setObjectName(QStringLiteral("vehicleRentalBorrowedState"));
    hosts.vehicleState = state;
    auto leadSpacer = actionHost->findChild<QWidget *>(QStringLiteral("actionLeadSpacer"));
    auto gapSpacer = actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer"));
    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_detail, m_bodySplitter, inputPane, resultPane, m_resultBrowser, m_formScroll, m_inputForm,
             m_calculateButton, m_clearResultButton, leadSpacer, gapSpacer})
        state->Capture(widget);
    for (QLayout *layout : std::initializer_list<QLayout *> {m_formLayout, inputPane->layout(), resultPane->layout()})
        state->CaptureLayout(layout);

    HideLayoutWidgets(m_formLayout);
    auto panel = new VehicleRentalPanel(m_fieldEditors, m_inputForm);
    hosts.vehicleRental = panel;
    panel->availabilityCheck = [this] {
        return m_currentId == QLatin1String("vehicle-rental") && m_detail->isVisible();
    };
    // The wage dialog owns its remarks filter.
    panel->attachSourceHelp = [](QDialog *dialog) {
        (new SourceHover(dialog))->LoadSourceHelp(QStringLiteral("vehicle-rental"));
    };
    m_formLayout->addWidget(panel);
    m_formLayout->setSpacing(0);
    panel->show();
    // The panel lays out and checks its inputs; Calculate still reads the editors.
    m_fieldRows.clear();
    m_fieldGrids.clear();
    m_inlineErrors.clear();

    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_inputTitle, m_pageDescription, m_pageTitle, m_unitCombo, PageWidget(QStringLiteral("_helpRow")),
             PageWidget(QStringLiteral("_unitLabel")), m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted")),
             PageWidget(QStringLiteral("smartTaxBack")), PageWidget(QStringLiteral("smartTaxParameters")), m_copyButton,
             m_exportButton, m_reportButton, BottomFiller()}) {
        if (widget) {
            state->Capture(widget);
            widget->hide();
        }
    }
    m_resultTitle->setText(Text("结果"));
    m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->document()->setDocumentMargin(6);
    inputPane->layout()->setContentsMargins(12, 6, 12, 6);
    inputPane->layout()->setSpacing(4);
    resultPane->layout()->setContentsMargins(12, 6, 12, 6);

    m_calculateButton->setFixedSize(145, 32);
    m_clearResultButton->setFixedSize(145, 32);
    SetStyleSheetIfChanged(m_calculateButton,
                           QStringLiteral("QPushButton#primaryButton{padding:0 22px;}"
                                          "QPushButton#primaryButton:focus{padding:0 21px;}"));
    m_calculateButton->setText(Text("测 算"));
    m_calculateButton->setAccessibleName(Text("测 算"));
    m_clearResultButton->setText(Text("清空结果"));
    // The buttons sit centred: an expanding lead, a gap of 80 between them.
    if (leadSpacer) {
        leadSpacer->setMinimumWidth(0);
        leadSpacer->setMaximumWidth(QWIDGETSIZE_MAX);
        leadSpacer->setSizePolicy(QSizePolicy::Expanding, leadSpacer->sizePolicy().verticalPolicy());
    }
    if (gapSpacer)
        gapSpacer->setFixedWidth(80);
    auto actionLayout = static_cast<QBoxLayout *>(actionHost->layout());
    for (int i = 0; i < actionLayout->count(); ++i) {
        if (i == 0 || actionLayout->itemAt(i)->spacerItem())
            actionLayout->setStretch(i, 1);
    }
    panel->UpdateConditionalFields();

    struct Link {
        const char *text;
        const char *resource;
    };
    static const Link links[] = {{"签订租车合同", "doc-22fa5d5d8e1b6bb6"},
                                 {"月租金1000以下写收据入账", ""},
                                 {"月租金定多少合适？", "article-3-25-1"},
                                 {"4种私车公用方式的对比", "original:scgyhz"},
                                 {"私车公用时哪些费用能在公司报销", "original:zcbx"}};
    QHBoxLayout *row = ResultActionRow(resultPane, m_copyButton);
    for (const Link &link : links) {
        const QString resource = QLatin1String(link.resource);
        auto button = new QPushButton(Text(link.text), resultPane);
        button->setObjectName(QStringLiteral("vehicleRentalLink"));
        MakeFooterReadingLink(button, 1);
        button->setProperty("resourceId", resource);
        button->setStyleSheet(QStringLiteral(
            "QPushButton{border:0;background:transparent;color:#1768B3;font-size:12px;padding:0;text-decoration:"
            "underline;font-weight:600;}QPushButton:disabled{color:#526D88;text-decoration:none;}"));
        if (resource.startsWith(QLatin1String("original:"))) {
            AddFooterReadingLink(button, resource.mid(9));
        } else if (resource.startsWith(QLatin1String("article-"))) {
            const bool available = HasMaterial(resource);
            button->setEnabled(available);
            button->setToolTip(available ? Text("打开资料") : Text("当前资料包缺少对应原文，暂不可打开"));
            connect(button, &QPushButton::clicked, this, [this, resource] { OpenMaterial(resource); });
        } else {
            BindDocumentButton(button,
                               resource.startsWith(QLatin1String("doc-")) ? QStringLiteral("zcht")
                                                                          : QStringLiteral("vehicle-receipt"));
        }
        if (row)
            row->addWidget(button);
        hosts.links << button;
    }
    LayoutScenarioPage();
}

// --- Property rental ----------------------------------------------------------

void SmartTaxWorkspace::BuildPropertyRentalPanel()
{
    SmartTaxTransactionPanelHosts &hosts = *m_transactionPanels;
    QWidget *inputPane = m_formScroll->parentWidget();
    QWidget *resultPane = m_resultBrowser->parentWidget();
    QWidget *actionHost = m_calculateButton->parentWidget();
    auto state = new SeveranceUi::BorrowedState(m_detail);
    state->setObjectName(QStringLiteral("propertyRentalBorrowedState"));
    hosts.propertyState = state;
    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_detail, m_bodySplitter, inputPane, resultPane, m_resultBrowser, m_formScroll, m_inputForm,
             m_pageDescription, m_inputTitle, m_resultTitle, m_statusLabel,
             m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted")),
             actionHost->findChild<QWidget *>(QStringLiteral("actionLeadSpacer")),
             actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer")), m_copyButton, m_exportButton,
             m_reportButton, m_calculateButton, m_clearResultButton})
        state->Capture(widget);
    for (QLayout *layout :
         std::initializer_list<QLayout *> {m_detail->layout(), inputPane->layout(), resultPane->layout(), m_formLayout})
        state->CaptureLayout(layout);
    if (QWidget *contents = m_formScroll->widget())
        state->CaptureLayout(contents->layout());
    // The page fits its window: the scroll area holding the workspace shows no bars.
    if (QScrollArea *outer = EnclosingScrollArea(this)) {
        state->Capture(outer);
        outer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        outer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_pageTitle, m_pageDescription, m_inputTitle, PageWidget(QStringLiteral("_unitLabel")), m_unitCombo,
             PageWidget(QStringLiteral("_helpRow")), PageWidget(QStringLiteral("smartTaxSourceHelp")),
             PageWidget(QStringLiteral("smartTaxMaterialsMenu")), PageWidget(QStringLiteral("smartTaxBack")),
             m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted")), BottomFiller()}) {
        if (widget) {
            state->Capture(widget);
            widget->hide();
        }
    }
    auto detailLayout = static_cast<QVBoxLayout *>(m_detail->layout());
    detailLayout->setContentsMargins(16, 12, 16, 12);
    detailLayout->setSpacing(4);
    m_formLayout->setSpacing(0);
    m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    HideLayoutWidgets(m_formLayout);
    auto panel = new PropertyRentalPanel(m_fieldEditors, m_inputForm);
    hosts.propertyRental = panel;
    m_formLayout->addWidget(panel, 0);
    panel->show();
    if (panel->leaseField) {
        const QVariantMap saved = m_savedStates.value(QStringLiteral("property-rental"));
        const QString lease = saved.value(QStringLiteral("_leaseMonths")).toString();
        const QSignalBlocker blocker(panel->leaseField);
        panel->leaseField->setText(lease.isEmpty() ? QStringLiteral("12") : lease);
        connect(panel->leaseField, &QLineEdit::textChanged, this, [this] {
            if (m_currentId == QLatin1String("property-rental"))
                Invalidate();
        });
    }
    panel->ApplyReceiptChoice();

    for (QWidget *pane : {inputPane, resultPane}) {
        pane->layout()->setContentsMargins(10, 4, 10, 4);
        pane->layout()->setSpacing(4);
    }
    if (auto lead = actionHost->findChild<QWidget *>(QStringLiteral("actionLeadSpacer")))
        lead->setFixedWidth(0);
    if (auto gap = actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer")))
        gap->setFixedWidth(100);
    m_calculateButton->setText(Text("计算"));
    m_calculateButton->setAccessibleName(Text("计算"));
    SetStyleSheetIfChanged(m_calculateButton,
                           QStringLiteral("QPushButton#primaryButton{padding-top:0;padding-bottom:0;}"
                                          "QPushButton#primaryButton:focus{padding-top:0;padding-bottom:0;}"));
    m_calculateButton->setFixedSize(130, 32);
    m_clearResultButton->setFixedSize(130, 32);
    m_resultTitle->setText(Text("结果"));
    m_copyButton->hide();
    m_exportButton->hide();
    m_reportButton->hide();
    m_resultBrowser->setMinimumHeight(0);
    m_resultBrowser->setMaximumHeight(QWIDGETSIZE_MAX);
    m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_resultBrowser->document()->setDocumentMargin(4);

    // The footer links: business documents of the lease, then help pages.
    struct Link {
        const char *text;
        const char *document;
        const char *help;
    };
    static const Link links[] = {{"签订租房合同", "zfht", nullptr},
                                 {"查看完税证明", "tax-proof", nullptr},
                                 {"一键生成收据入账", "house-receipt", nullptr},
                                 {"查看租房流程", nullptr, "zflc"},
                                 {"租房没有发票怎么办", nullptr, "zfnofp"},
                                 {"老板能无偿租房给企业吗", nullptr, "lbwczf"}};
    QHBoxLayout *row = ResultActionRow(resultPane, m_copyButton);
    int n = 0;
    for (const Link &link : links) {
        auto button = new QPushButton(Text(link.text), resultPane);
        button->setObjectName(QStringLiteral("propertyRentalFooter_%1").arg(n++));
        MakeFooterReadingLink(button, 1);
        button->setFixedHeight(24);
        button->setStyleSheet(QStringLiteral(
            "QPushButton{background:transparent;border:0;color:#1768B3;text-decoration:underline;font-weight:600;"
            "font-size:12px;padding:0;}QPushButton:disabled{color:#65778A;}"));
        if (row)
            row->insertWidget(qMax(0, row->count() - 1), button);
        if (link.document)
            BindDocumentButton(button, QLatin1String(link.document));
        else
            AddFooterReadingLink(button, QLatin1String(link.help));
        hosts.links << button;
    }
    // The regulation's official publication, at an address the installation
    // may set; only an official https address opens.
    auto regulation = new QPushButton(Text("查看《住房租赁条例》"), resultPane);
    regulation->setObjectName(QStringLiteral("propertyRentalFooter_%1").arg(n));
    MakeFooterReadingLink(regulation, 1);
    regulation->setFixedHeight(24);
    regulation->setStyleSheet(hosts.links.last()->styleSheet());
    const QString address = HousingRentalRegulationUrl();
    const bool official = smarttax::IsOfficialPolicyUrl(address);
    regulation->setEnabled(official);
    regulation->setToolTip(official ? address : Text("未配置《住房租赁条例》的官方网址"));
    connect(regulation, &QPushButton::clicked, this, [this, address] {
        const QUrl url(address);
        if (!(m_urlOpener ? m_urlOpener(url) : OpenWithDefaultApplication(url)))
            ShowInputError(Text("无法打开默认浏览器，请稍后在浏览器中访问：%1").arg(address), QString());
    });
    if (row)
        row->insertWidget(qMax(0, row->count() - 1), regulation);
    hosts.links << regulation;
    LayoutScenarioPage();
}

QString HousingRentalRegulationUrl()
{
    // The national database of laws and regulations publishes the regulation.
    return QSettings().value(QStringLiteral("smart-tax/housingRentalRegulationUrl"),
                             QStringLiteral("https://flk.npc.gov.cn/"))
        .toString();
}
