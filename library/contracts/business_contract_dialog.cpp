#include "library/contracts/business_contract_dialog.h"

#include "library/catalog/business_contracts.h"
#include "library/catalog/capital_numerals.h"
#include "platform/desktop/default_application.h"
#include "widgets/remark_icon.h"
#include "widgets/dialog_start_folder.h"
#include "widgets/plain_tool_tip.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QTextDocument>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

const QString kClients = QStringLiteral("businessContracts/clients");
const QStringList kExpenses {QStringLiteral("水费"), QStringLiteral("电费"), QStringLiteral("燃气费"),
                             QStringLiteral("有线电视费"), QStringLiteral("网费"), QStringLiteral("物业费")};
const QStringList kDateKeys {QStringLiteral("start"),     QStringLiteral("end"),      QStringLiteral("fixedStart"),
                             QStringLiteral("fixedEnd"),  QStringLiteral("openStart"), QStringLiteral("taskStart"),
                             QStringLiteral("taskEnd"),   QStringLiteral("signed"),   QStringLiteral("trialStart"),
                             QStringLiteral("rentMonth")};
const QStringList kBankFields {QStringLiteral("holder"), QStringLiteral("account"), QStringLiteral("bank")};

QString ClientPrefix(const QString &client)
{
    return kClients + QLatin1Char('/') + client + QLatin1Char('/');
}

QString SubjectPrefix(const QString &client, const QString &subject)
{
    return ClientPrefix(client) + QStringLiteral("subjects/") + subject + QLatin1Char('/');
}

QString ItemText(const QString &name, const QString &id)
{
    return name + QStringLiteral(" · ") + id.right(4);
}

QStringList ChildGroups(QSettings &settings, const QString &group)
{
    settings.beginGroup(group);
    const QStringList children = settings.childGroups();
    settings.endGroup();
    return children;
}

QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QDate IsoDate(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

QDate ReadContractDate(const QMap<QString, QString> &values, const QString &key)
{
    return IsoDate(values.value(key));
}

int ComboIndexOfData(QComboBox *combo, const QString &id)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString() == id)
            return i;
    return -1;
}

bool Modified(const QLineEdit *edit)
{
    return edit->isModified();
}

}   // namespace

QString PartyFieldLabel(const QString &field, bool person)
{
    if (field == QLatin1String("name"))
        return person ? Text("姓名") : Text("单位名称");
    if (field == QLatin1String("id"))
        return person ? Text("身份证号") : Text("单位税号");
    static const QMap<QString, QString> labels {
        {QStringLiteral("phone"), Text("联系电话")},   {QStringLiteral("address"), Text("联系地址")},
        {QStringLiteral("rep"), Text("法定代表人")},   {QStringLiteral("sex"), Text("性别")},
        {QStringLiteral("education"), Text("文化程度")}, {QStringLiteral("holder"), Text("账户名称")},
        {QStringLiteral("account"), Text("银行账号")}, {QStringLiteral("bank"), Text("开户银行")}};
    return labels.value(field, field);
}

QString NewRecordId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString ContractFieldLabel(const QString &key)
{
    static const QMap<QString, QString> labels {
        {QStringLiteral("start"), Text("起始日期")},
        {QStringLiteral("end"), Text("结束日期")},
        {QStringLiteral("signed"), Text("签订日期")},
        {QStringLiteral("trialStart"), Text("试用期起始日期")},
        {QStringLiteral("trialEnd"), Text("试用期结束日期")},
        {QStringLiteral("fixedStart"), Text("固定期限起始日期")},
        {QStringLiteral("fixedEnd"), Text("固定期限结束日期")},
        {QStringLiteral("taskStart"), Text("任务起始日期")},
        {QStringLiteral("taskEnd"), Text("任务结束日期")},
        {QStringLiteral("openStart"), Text("无固定期限起始日期")},
        {QStringLiteral("rentMonth"), Text("支付租金月份")},
        {QStringLiteral("birth"), Text("出生年月")},
        {QStringLiteral("leaseMonths"), Text("租赁时长（月）")},
        {QStringLiteral("fee"), Text("报酬（元）")},
        {QStringLiteral("term"), Text("合同类型")},
        {QStringLiteral("hours"), Text("工作时间")},
        {QStringLiteral("preEnabled"), Text("收取预付款")},
        {QStringLiteral("guaranteeEnabled"), Text("收取质保金")},
        {QStringLiteral("depositEnabled"), Text("收取押金")},
        {QStringLiteral("deposit"), Text("押金（元）")},
        {QStringLiteral("today"), Text("今天签订")},
        {QStringLiteral("invoice"), Text("开具发票类型")},
        {QStringLiteral("notice"), Text("单方解除提前通知天数")},
        {QStringLiteral("penalty"), Text("违约金（元）")},
        {QStringLiteral("landlordCosts"), Text("出租方承担费用")},
        {QStringLiteral("tenantCosts"), Text("承租方承担费用")},
        {QStringLiteral("model"), Text("车辆型号")},
    };
    return labels.value(key);
}

QString ContractFieldValue(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().trimmed();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentData().toString();
    if (const auto *date = qobject_cast<const QDateEdit *>(widget))
        return date->date().toString(Qt::ISODate);
    if (const auto *check = qobject_cast<const QCheckBox *>(widget))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (widget && widget->property("expenseChoices").toBool()) {
        QStringList chosen;
        for (const QString &expense : kExpenses) {
            const auto *box = widget->findChild<QCheckBox *>(widget->objectName().mid(5) + expense);
            if (box && box->isChecked())
                chosen << expense;
        }
        return chosen.join(Text("、"));
    }
    return QString();
}

BusinessContractDialog::BusinessContractDialog(const QString &documentId, const QString &libraryRoot,
                                               const QVariantMap &documentValues, QWidget *opener,
                                               std::function<bool()> validityCheck)
    : QDialog(opener),
      m_documentId(documentId),
      m_kind(BusinessContractKind(documentId)),
      m_libraryRoot(libraryRoot),
      m_documentValues(documentValues),
      m_opener(opener),
      m_validityCheck(std::move(validityCheck))
{
    m_a.role = QStringLiteral("a");
    m_b.role = QStringLiteral("b");
    setObjectName(QStringLiteral("businessContract_") + documentId);
    setStyleSheet(QStringLiteral(
        "QGroupBox{color:#164B82;font-weight:600;border:1px solid #C7D9E8;border-radius:5px;margin-top:12px;"
        "padding:10px 5px 5px;background:white;}QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top "
        "left;padding:0 4px;}QGroupBox QLabel,QGroupBox QLineEdit,QGroupBox QComboBox{font-weight:normal;}"));
    m_definition = BusinessContractDefinition(m_kind);
    const bool receipt = m_kind == QLatin1String("singlesj");
    setWindowTitle(receipt ? (documentId == QLatin1String("house-receipt") ? Text("房屋出租收据") : Text("租车收据"))
                           : m_definition.value(QStringLiteral("title")).toString());

    auto *layout = new QVBoxLayout(this);
    if (receipt)
        layout->addWidget(new QLabel(Text("单笔1000元以下的支出，可凭收据直接入账"), this));

    auto *clientRow = new QHBoxLayout;
    clientRow->addWidget(new QLabel(Text("客户"), this));
    m_client = new QComboBox(this);
    m_client->setObjectName(QStringLiteral("contractClient"));
    m_client->addItem(Text("新客户"), QString());
    {
        QSettings settings;
        for (const QString &client : ChildGroups(settings, kClients))
            m_client->addItem(ItemText(settings.value(ClientPrefix(client) + QStringLiteral("name")).toString(), client),
                              client);
    }
    m_initialClientId = opener ? opener->property("contractClientId").toString() : QString();
    const int preselected = ComboIndexOfData(m_client, m_initialClientId);
    m_client->setCurrentIndex(preselected > 0 ? preselected : 0);
    m_clientName = new QLineEdit(this);
    m_clientName->setObjectName(QStringLiteral("contractClientName"));
    m_clientName->setPlaceholderText(Text("新客户名称"));
    clientRow->addWidget(m_client);
    clientRow->addWidget(m_clientName);
    clientRow->addStretch();
    layout->addLayout(clientRow);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    auto *content = new QWidget(m_scroll);
    auto *contentLayout = new QVBoxLayout(content);
    if (m_kind == QLatin1String("jkht")) {
        m_loanMode = new QComboBox(content);
        m_loanMode->setObjectName(QStringLiteral("contractLoanMode"));
        m_loanMode->addItem(Text("个人借款给公司"), QStringLiteral("person"));
        m_loanMode->addItem(Text("公司借款给公司"), QStringLiteral("company"));
        m_loanMode->setCurrentIndex(documentId == QLatin1String("jkht-company") ? 1 : 0);
        contentLayout->addWidget(m_loanMode);
    }
    const QRect available = (opener && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen())
                                ->availableGeometry();
    auto *parties = new QBoxLayout(available.width() <= 759 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    contentLayout->addLayout(parties);

    // The fields each party has: the four always, then those a token names.
    const QJsonObject tokens = m_definition.value(QStringLiteral("tokens")).toObject();
    auto fieldsOf = [&tokens](const QString &role) {
        QStringList fields {QStringLiteral("name"), QStringLiteral("id"), QStringLiteral("phone"),
                            QStringLiteral("address")};
        for (const char *extra : {"rep", "sex", "education", "holder", "account", "bank"}) {
            const QString token = role + QLatin1Char('.') + QLatin1String(extra);
            for (const QJsonValue &value : tokens) {
                if (value.toString() == token) {
                    fields << QLatin1String(extra);
                    break;
                }
            }
        }
        return fields;
    };
    const bool aPerson = m_kind == QLatin1String("singlesj") || m_kind == QLatin1String("zfht")
                         || m_kind == QLatin1String("zcht")
                         || (m_kind == QLatin1String("jkht") && m_loanMode->currentIndex() == 0);
    const bool bPerson = m_kind == QLatin1String("ldht") || m_kind == QLatin1String("lwht") || m_kind == QLatin1String("jjht");
    const QJsonArray roles = m_definition.value(QStringLiteral("roles")).toArray();
    BuildPartyBox(&m_a, roles.at(0).toString(), aPerson, fieldsOf(QStringLiteral("a")));
    BuildPartyBox(&m_b, roles.at(1).toString(), bPerson, fieldsOf(QStringLiteral("b")));
    for (BusinessContractParty *party : bPerson ? QList<BusinessContractParty *> {&m_b, &m_a}
                                                : QList<BusinessContractParty *> {&m_a, &m_b})
        parties->addWidget(party->box, 1, Qt::AlignTop);

    QString loadMessage;
    const bool loaded = m_template.Load(BusinessContractTemplatePath(documentId, libraryRoot), &loadMessage);
    auto *formBox = new QGroupBox(receipt ? Text("收据信息") : Text("合同信息"), content);
    auto *form = new QFormLayout(formBox);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    if (loaded)
        BuildContractForm(form);
    else
        formBox->hide();
    contentLayout->addWidget(formBox);
    contentLayout->addStretch();
    m_scroll->setWidget(content);
    layout->addWidget(m_scroll, 1);

    m_status = PlainLabel(loadMessage, this);
    m_status->setObjectName(QStringLiteral("contractStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *extra = new QHBoxLayout;
    m_saveBlank = new QPushButton(Text("另存空白模板"), this);
    m_saveBlank->setObjectName(QStringLiteral("businessSaveBlankTemplate"));
    m_openDocument = new QPushButton(Text("打开已保存的文档"), this);
    m_openDocument->setObjectName(QStringLiteral("businessOpenDocument"));
    for (QPushButton *button : {m_saveBlank, m_openDocument}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->hide();
    }
    extra->addStretch();
    extra->addWidget(m_saveBlank);
    extra->addWidget(m_openDocument);
    layout->addLayout(extra);

    auto *buttons = new QDialogButtonBox(this);
    m_generate = buttons->addButton(receipt ? Text("一键生成收据") : Text("一键生成合同"), QDialogButtonBox::AcceptRole);
    m_generate->setObjectName(QStringLiteral("businessContractGenerate"));
    m_generate->setEnabled(loaded);
    QPushButton *saveParties = buttons->addButton(Text("保存主体资料"), QDialogButtonBox::ActionRole);
    saveParties->setObjectName(QStringLiteral("businessSaveSubjects"));
    QPushButton *cancel = buttons->addButton(Text("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(m_generate, &QPushButton::clicked, this, &BusinessContractDialog::GenerateClicked);
    connect(saveParties, &QPushButton::clicked, this, &BusinessContractDialog::SavePartiesClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_saveBlank, &QPushButton::clicked, this, &BusinessContractDialog::SaveBlankTemplate);
    connect(m_openDocument, &QPushButton::clicked, this, &BusinessContractDialog::OpenSavedDocument);
    connect(m_client, qOverload<int>(&QComboBox::currentIndexChanged), this, &BusinessContractDialog::ClientChanged);
    if (m_loanMode)
        connect(m_loanMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &BusinessContractDialog::LoanModeChanged);

    ReloadSubjects(nullptr);
    m_ready = true;
    ApplyFieldRules();
    resize(std::min(available.width() - 30, 820), std::min(available.height() - 65, 740));
}

BusinessContractDialog::~BusinessContractDialog() = default;

bool BusinessContractDialog::event(QEvent *event)
{
    if (m_ready && event->type() == QEvent::WindowActivate)
        RefreshStoredParties();
    return QDialog::event(event);
}

void BusinessContractDialog::SetStatus(const QString &text)
{
    m_status->setText(text);
}

void BusinessContractDialog::HideExtraButtons()
{
    m_saveBlank->hide();
    m_openDocument->hide();
}

QString BusinessContractDialog::CurrentClientId() const
{
    return m_client->currentData().toString();
}

void BusinessContractDialog::FocusField(QWidget *widget)
{
    if (!widget || !widget->isEnabled())
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->selectAll();
    if (m_scroll->widget() && m_scroll->widget()->isAncestorOf(widget))
        m_scroll->ensureWidgetVisible(widget, 8, 24);
}

// ---------------------------------------------------------------- parties

void BusinessContractDialog::BuildPartyBox(BusinessContractParty *party, const QString &title, bool person,
                                           const QStringList &fields)
{
    party->type = person ? QStringLiteral("person") : QStringLiteral("company");
    party->box = new QGroupBox(title, this);
    auto *form = new QFormLayout(party->box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    party->subjects = new QComboBox(party->box);
    party->subjects->setObjectName(QStringLiteral("subject_") + party->role);
    form->addRow(Text("已存主体"), party->subjects);
    for (const QString &field : fields) {
        if (field == QLatin1String("holder")) {
            party->accounts = new QComboBox(party->box);
            party->accounts->setObjectName(QStringLiteral("accounts_") + party->role);
            form->addRow(Text("已存账户"), party->accounts);
        }
        auto *edit = new QLineEdit(party->box);
        edit->setMaxLength(500);
        edit->setObjectName(party->role + QLatin1Char('_') + field);
        auto *label = PlainLabel(PartyFieldLabel(field, person), party->box);
        label->setObjectName(party->role + QStringLiteral("_label_") + field);
        form->addRow(label, edit);
        party->fields.insert(field, edit);
        if (field == QLatin1String("id")) {
            party->otherId = new QCheckBox(Text("已核对，使用其他证件格式"), party->box);
            party->otherId->setObjectName(party->role + QStringLiteral("_otherId"));
            form->addRow(QString(), party->otherId);
            party->otherId->hide();
            connect(edit, &QLineEdit::textEdited, party->otherId, [party]() {
                party->otherId->setChecked(false);
                party->otherId->hide();
            });
        }
    }
    connect(party->subjects, qOverload<int>(&QComboBox::activated), this,
            [this, party]() { LoadSubjectFields(party, true); });
    if (party->accounts)
        connect(party->accounts, qOverload<int>(&QComboBox::activated), this,
                [this, party]() { LoadAccountFields(party, true); });
}

void BusinessContractDialog::ReloadSubjects(BusinessContractParty *target)
{
    const QString client = CurrentClientId();
    m_clientName->setVisible(client.isEmpty());
    QSettings settings;
    for (BusinessContractParty *party : {&m_a, &m_b}) {
        if (target && target != party)
            continue;
        {
            const QSignalBlocker blocker(party->subjects);
            party->subjects->clear();
            party->subjects->addItem(Text("新主体"), QString());
            if (!client.isEmpty()) {
                for (const QString &subject : ChildGroups(settings, ClientPrefix(client) + QStringLiteral("subjects"))) {
                    const QString prefix = SubjectPrefix(client, subject);
                    if (settings.value(prefix + QStringLiteral("type")).toString() != party->type)
                        continue;
                    const QString id = settings.value(prefix + QStringLiteral("id")).toString();
                    party->subjects->addItem(ItemText(settings.value(prefix + QStringLiteral("name")).toString(),
                                                      id.isEmpty() ? subject : id),
                                             subject);
                }
            }
            party->subjects->setCurrentIndex(party->subjects->count() == 2 && m_a.type != m_b.type ? 1 : 0);
        }
        LoadSubjectFields(party, true);
    }
}

void BusinessContractDialog::LoadSubjectFields(BusinessContractParty *party, bool force)
{
    if (force) {
        if (party->otherId) {
            party->otherId->setChecked(false);
            party->otherId->hide();
        }
        HideExtraButtons();
    }
    party->subjectId = party->subjects->currentData().toString();
    QSettings settings;
    const QString prefix = SubjectPrefix(CurrentClientId(), party->subjectId);
    for (auto it = party->fields.constBegin(); it != party->fields.constEnd(); ++it) {
        if (kBankFields.contains(it.key()) || (!force && Modified(it.value())))
            continue;
        it.value()->setText(party->subjectId.isEmpty() ? QString() : settings.value(prefix + it.key()).toString());
        it.value()->setModified(false);
    }
    if (force)
        ReloadAccounts(party);
    else
        LoadAccountFields(party, false);
}

void BusinessContractDialog::ReloadAccounts(BusinessContractParty *party)
{
    if (!party->accounts)
        return;
    {
        const QSignalBlocker blocker(party->accounts);
        party->accounts->clear();
        party->accounts->addItem(Text("新增账户"), QString());
        if (!party->subjectId.isEmpty()) {
            QSettings settings;
            const QString prefix = SubjectPrefix(CurrentClientId(), party->subjectId) + QStringLiteral("accounts/");
            for (const QString &account : ChildGroups(settings, prefix)) {
                party->accounts->addItem(
                    ItemText(settings.value(prefix + account + QStringLiteral("/bank")).toString(),
                             settings.value(prefix + account + QStringLiteral("/account")).toString()),
                    account);
            }
        }
        party->accounts->setCurrentIndex(party->accounts->count() == 2 ? 1 : 0);
    }
    LoadAccountFields(party, true);
}

void BusinessContractDialog::LoadAccountFields(BusinessContractParty *party, bool force)
{
    if (!party->accounts)
        return;
    party->accountId = party->accounts->currentData().toString();
    QSettings settings;
    const QString prefix = SubjectPrefix(CurrentClientId(), party->subjectId) + QStringLiteral("accounts/")
                           + party->accountId + QLatin1Char('/');
    for (const QString &field : kBankFields) {
        QLineEdit *edit = party->fields.value(field);
        if (!edit || (!force && Modified(edit)))
            continue;
        edit->setText(party->accountId.isEmpty() ? QString() : settings.value(prefix + field).toString());
        edit->setModified(false);
    }
}

void BusinessContractDialog::RefreshStoredParties()
{
    QSettings settings;
    for (const QString &client : ChildGroups(settings, kClients)) {
        if (ComboIndexOfData(m_client, client) < 0) {
            const QSignalBlocker blocker(m_client);
            m_client->addItem(ItemText(settings.value(ClientPrefix(client) + QStringLiteral("name")).toString(), client),
                              client);
        }
    }
    const QString client = CurrentClientId();
    if (client.isEmpty())
        return;
    for (BusinessContractParty *party : {&m_a, &m_b}) {
        const QSignalBlocker blocker(party->subjects);
        for (const QString &subject : ChildGroups(settings, ClientPrefix(client) + QStringLiteral("subjects"))) {
            const QString prefix = SubjectPrefix(client, subject);
            if (settings.value(prefix + QStringLiteral("type")).toString() != party->type)
                continue;
            const QString id = settings.value(prefix + QStringLiteral("id")).toString();
            const QString text = ItemText(settings.value(prefix + QStringLiteral("name")).toString(),
                                          id.isEmpty() ? subject : id);
            const int index = ComboIndexOfData(party->subjects, subject);
            if (index >= 0)
                party->subjects->setItemText(index, text);
            else
                party->subjects->addItem(text, subject);
        }
        if (party->subjectId.isEmpty())
            continue;
        if (party->accounts) {
            const QSignalBlocker accountBlocker(party->accounts);
            const QString prefix = SubjectPrefix(client, party->subjectId) + QStringLiteral("accounts/");
            for (const QString &account : ChildGroups(settings, prefix))
                if (ComboIndexOfData(party->accounts, account) < 0)
                    party->accounts->addItem(
                        ItemText(settings.value(prefix + account + QStringLiteral("/bank")).toString(),
                                 settings.value(prefix + account + QStringLiteral("/account")).toString()),
                        account);
        }
        LoadSubjectFields(party, false);
    }
}

bool BusinessContractDialog::CheckPartyIdNumbers(QString *message)
{
    static const QRegularExpression personPattern(QStringLiteral("^(?:[0-9]{15}|[0-9]{17}[0-9Xx])$"));
    static const QRegularExpression companyPattern(
        QStringLiteral("^[A-Za-z0-9]{15}(?:[A-Za-z0-9]{2,3}|[A-Za-z0-9]{5})?$"));
    for (BusinessContractParty *party : {&m_a, &m_b}) {
        QLineEdit *idEdit = party->fields.value(QStringLiteral("id"));
        const QString id = idEdit->text().trimmed();
        const QString name = party->fields.value(QStringLiteral("name"))->text().trimmed();
        if (id.isEmpty() || name.isEmpty() || party->otherId->isChecked())
            continue;
        const bool person = party->type == QLatin1String("person");
        bool ok;
        if (person) {
            ok = personPattern.match(id).hasMatch();
            if (ok) {
                const QString birth = id.size() == 18 ? id.mid(6, 8) : QStringLiteral("19") + id.mid(6, 6);
                ok = QDate::fromString(birth, QStringLiteral("yyyyMMdd")).isValid();
            }
        } else {
            ok = companyPattern.match(id).hasMatch();
        }
        if (!ok) {
            party->otherId->show();
            *message = Text("请核对%1的%2。若使用其他证件格式，请在号码下方勾选确认。")
                           .arg(party->box->title(), PartyFieldLabel(QStringLiteral("id"), person));
            FocusField(idEdit);
            return false;
        }
    }
    return true;
}

void BusinessContractDialog::SavePartiesClicked()
{
    if (m_validityCheck && !m_validityCheck()) {
        SetStatus(Text("当前客户、权限或测算结果已变化，请重新打开。"));
        return;
    }
    if (CurrentClientId().isEmpty() && m_clientName->text().trimmed().isEmpty()) {
        SetStatus(Text("请选择客户或填写新客户名称。"));
        FocusField(m_clientName);
        return;
    }
    if (m_a.fields.value(QStringLiteral("name"))->text().trimmed().isEmpty()
        && m_b.fields.value(QStringLiteral("name"))->text().trimmed().isEmpty()) {
        SetStatus(Text("请填写需要保存的主体名称。"));
        FocusField(m_a.fields.value(QStringLiteral("name")));
        return;
    }
    QString message;
    if (CheckPartyIdNumbers(&message))
        SaveParties();
    else
        SetStatus(message);
}

void BusinessContractDialog::SaveParties()
{
    QSettings settings;
    settings.sync();
    QString client = CurrentClientId();
    if (client.isEmpty()) {
        client = NewRecordId();
        const QString name = m_clientName->text().trimmed();
        settings.setValue(ClientPrefix(client) + QStringLiteral("name"), name);
        const QSignalBlocker blocker(m_client);
        m_client->addItem(name, client);
        m_client->setCurrentIndex(m_client->count() - 1);
        m_clientName->hide();
    }
    for (BusinessContractParty *party : {&m_a, &m_b}) {
        if (party->fields.value(QStringLiteral("name"))->text().trimmed().isEmpty())
            continue;
        const bool existingSubject = !party->subjectId.isEmpty();
        if (!existingSubject)
            party->subjectId = NewRecordId();
        const QString prefix = SubjectPrefix(client, party->subjectId);
        settings.setValue(prefix + QStringLiteral("type"), party->type);
        const bool hadAccount = !party->accountId.isEmpty();
        for (auto it = party->fields.constBegin(); it != party->fields.constEnd(); ++it) {
            const QString text = it.value()->text().trimmed();
            if (kBankFields.contains(it.key())) {
                if ((hadAccount && !Modified(it.value())) || (!hadAccount && text.isEmpty()))
                    continue;
                if (party->accountId.isEmpty())
                    party->accountId = NewRecordId();
                settings.setValue(prefix + QStringLiteral("accounts/") + party->accountId + QLatin1Char('/') + it.key(),
                                  text);
            } else {
                if (existingSubject && !Modified(it.value()))
                    continue;
                settings.setValue(prefix + it.key(), text);
            }
            it.value()->setModified(false);
        }
        if (!existingSubject) {
            const QSignalBlocker blocker(party->subjects);
            party->subjects->addItem(ItemText(party->fields.value(QStringLiteral("name"))->text().trimmed(),
                                              party->subjectId),
                                     party->subjectId);
            party->subjects->setCurrentIndex(party->subjects->count() - 1);
        }
        if (!hadAccount && !party->accountId.isEmpty() && party->accounts) {
            const QSignalBlocker blocker(party->accounts);
            party->accounts->addItem(ItemText(party->fields.value(QStringLiteral("bank"))->text(),
                                              party->fields.value(QStringLiteral("account"))->text()),
                                     party->accountId);
            party->accounts->setCurrentIndex(party->accounts->count() - 1);
        }
    }
    settings.sync();
    if (m_opener)
        m_opener->setProperty("contractClientId", client);
    m_initialClientId = client;
    SetStatus(settings.status() != QSettings::NoError ? Text("本机主体资料写入失败，请检查用户目录权限。") : QString());
}

void BusinessContractDialog::ClientChanged()
{
    HideExtraButtons();
    SetStatus(QString());
    ReloadSubjects(nullptr);
    const QString client = CurrentClientId();
    if (!m_initialClientId.isEmpty() && m_initialClientId != client) {
        if (m_opener) {
            m_opener->setProperty("contractClientId", client);
            m_opener->setProperty("contractClientChanged", true);
        }
        if (!m_documentValues.isEmpty())
            SetStatus(Text("客户已切换，请返回重新测算。"));
    }
}

void BusinessContractDialog::LoanModeChanged()
{
    const bool person = m_loanMode->currentIndex() != 1;
    m_a.type = person ? QStringLiteral("person") : QStringLiteral("company");
    for (const QString &field : {QStringLiteral("name"), QStringLiteral("id")})
        if (auto *label = m_a.box->findChild<QLabel *>(QStringLiteral("a_label_") + field))
            label->setText(PartyFieldLabel(field, person));
    ReloadSubjects(&m_a);
}

// ---------------------------------------------------------------- the form

void BusinessContractDialog::BuildContractForm(QFormLayout *form)
{
    const QJsonObject tokens = m_definition.value(QStringLiteral("tokens")).toObject();
    QStringList keys;
    for (const ContractTemplateField &field : m_template.fields) {
        const QString token = tokens.value(field.id).toString();
        if (token.isEmpty() || token.startsWith(QLatin1String("a.")) || token.startsWith(QLatin1String("b."))
            || token.startsWith(QLatin1String("upper.")))
            continue;
        const QString key = token.section(QLatin1Char('.'), 0, 0);
        if (!keys.contains(key)) {
            keys << key;
            m_templateLabels.insert(key, field.label);
        }
    }
    static const QStringList derived {
        QStringLiteral("blank"),       QStringLiteral("leaseEnd"),  QStringLiteral("total"),
        QStringLiteral("annualFee"),   QStringLiteral("balanceRate"), QStringLiteral("pre"),
        QStringLiteral("guarantee"),   QStringLiteral("balance"),   QStringLiteral("signature"),
        QStringLiteral("lenderTitle"), QStringLiteral("idTitle"),   QStringLiteral("addressTitle"),
        QStringLiteral("effective"),   QStringLiteral("signing"),   QStringLiteral("lenderSeal"),
        QStringLiteral("prefix"),      QStringLiteral("item"),      QStringLiteral("unit"),
        QStringLiteral("one"),         QStringLiteral("costClause"), QStringLiteral("depositClause"),
        QStringLiteral("trialEnd"),    QStringLiteral("birth")};
    for (const QString &key : derived)
        keys.removeAll(key);
    auto insertBefore = [&keys](const QString &key, const QString &before) {
        const int at = keys.indexOf(before);
        keys.insert(at < 0 ? keys.size() : at, key);
    };
    if (m_kind == QLatin1String("zfht"))
        keys << QStringLiteral("leaseMonths") << QStringLiteral("invoice") << QStringLiteral("depositEnabled")
             << QStringLiteral("deposit");
    else if (m_kind == QLatin1String("zcht"))
        insertBefore(QStringLiteral("depositEnabled"), QStringLiteral("deposit"));
    else if (m_kind == QLatin1String("xsht")) {
        insertBefore(QStringLiteral("preEnabled"), QStringLiteral("preDays"));
        insertBefore(QStringLiteral("guaranteeEnabled"), QStringLiteral("guaranteeRate"));
    }
    keys.removeAll(QStringLiteral("signed"));
    keys << QStringLiteral("today") << QStringLiteral("signed");

    const QJsonObject notes = m_definition.value(QStringLiteral("notes")).toObject();
    QWidget *parent = form->parentWidget();
    for (const QString &key : keys) {
        QString label = ContractFieldLabel(key);
        if (label.isEmpty())
            label = m_templateLabels.value(key, key);
        QWidget *widget = nullptr;
        if (key == QLatin1String("landlordCosts") || key == QLatin1String("tenantCosts")) {
            auto *panel = new QWidget(parent);
            panel->setProperty("expenseChoices", true);
            auto *grid = new QGridLayout(panel);
            grid->setContentsMargins(0, 0, 0, 0);
            for (int i = 0; i < kExpenses.size(); ++i) {
                auto *box = new QCheckBox(kExpenses.at(i), panel);
                box->setObjectName(key + kExpenses.at(i));
                grid->addWidget(box, i / 3, i % 3);
                const QString other = key == QLatin1String("landlordCosts") ? QStringLiteral("tenantCosts")
                                                                             : QStringLiteral("landlordCosts");
                const QString expense = kExpenses.at(i);
                connect(box, &QCheckBox::toggled, this, [this, other, expense](bool checked) {
                    if (!checked)
                        return;
                    if (QWidget *otherPanel = m_formWidgets.value(other))
                        if (auto *twin = otherPanel->findChild<QCheckBox *>(other + expense))
                            twin->setChecked(false);
                });
            }
            widget = panel;
        } else if (kDateKeys.contains(key)) {
            auto *date = new QDateEdit(QDate::currentDate(), parent);
            date->setCalendarPopup(true);
            date->setDisplayFormat(key == QLatin1String("rentMonth") ? QStringLiteral("yyyy-MM")
                                                                     : QStringLiteral("yyyy-MM-dd"));
            widget = date;
        } else if (key.endsWith(QLatin1String("Enabled")) || key == QLatin1String("today")) {
            auto *check = new QCheckBox(parent);
            check->setChecked(key == QLatin1String("today"));
            connect(check, &QCheckBox::toggled, this, &BusinessContractDialog::ApplyFieldRules);
            widget = check;
        } else if (key == QLatin1String("invoice") && m_kind == QLatin1String("kpjdht")
                   && m_documentValues.value(QStringLiteral("chooseInvoice")).toBool()) {
            auto *combo = new QComboBox(parent);
            combo->addItem(Text("普通发票"), Text("普通发票"));
            combo->addItem(Text("增值税专用发票"), Text("增值税专用发票"));
            combo->setToolTip(Text("本次测算已确定税率，请按双方约定选择发票种类。"));
            widget = combo;
        } else if (key == QLatin1String("term") || key == QLatin1String("hours") || key == QLatin1String("freight")) {
            auto *combo = new QComboBox(parent);
            if (key == QLatin1String("term")) {
                combo->addItem(Text("固定期限"), QStringLiteral("1"));
                combo->addItem(Text("无固定期限"), QStringLiteral("2"));
                combo->addItem(Text("以完成一定工作任务为期限"), QStringLiteral("3"));
            } else if (key == QLatin1String("hours")) {
                combo->addItem(Text("标准工时"), QStringLiteral("1"));
                combo->addItem(Text("不定时工作"), QStringLiteral("2"));
                combo->addItem(Text("综合计算工时"), QStringLiteral("3"));
            } else {
                combo->addItem(Text("甲方"), Text("甲方"));
                combo->addItem(Text("乙方"), Text("乙方"));
            }
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &BusinessContractDialog::ApplyFieldRules);
            widget = combo;
        } else {
            auto *edit = new QLineEdit(parent);
            edit->setMaxLength(1500);
            if (m_documentValues.contains(key)) {
                edit->setText(m_documentValues.value(key).toString());
                edit->setReadOnly(key != QLatin1String("leaseMonths"));
            }
            widget = edit;
        }
        widget->setObjectName(QStringLiteral("term_") + key);
        m_formWidgets.insert(key, widget);
        const QString note = notes.value(key).toString();
        if (note.isEmpty()) {
            form->addRow(PlainLabel(label, parent), widget);
            continue;
        }
        auto *labelPanel = new QWidget(parent);
        auto *row = new QHBoxLayout(labelPanel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        auto *text = PlainLabel(label, labelPanel);
        text->setObjectName(QStringLiteral("termLabel_") + key);
        text->setBuddy(widget);
        text->setToolTip(PlainToolTip(note));
        auto *icon = new RemarkIcon(labelPanel);
        icon->setObjectName(QStringLiteral("termNote_") + key);
        icon->setFixedSize(16, 16);
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setAttribute(Qt::WA_NoMousePropagation);
        icon->setProperty("remarkIcon", true);
        icon->setToolTip(PlainToolTip(note));
        icon->setToolTipDuration(30000);
        icon->setAccessibleName(label);
        icon->setAccessibleDescription(note);
        row->addWidget(text);
        row->addWidget(icon);
        row->addStretch();
        form->addRow(labelPanel, widget);
    }
}

void BusinessContractDialog::ApplyFieldRules()
{
    if (!m_ready)
        return;
    auto value = [this](const char *key) { return ContractFieldValue(m_formWidgets.value(QLatin1String(key))); };
    auto enable = [this](std::initializer_list<const char *> keys, bool on) {
        for (const char *key : keys)
            if (QWidget *widget = m_formWidgets.value(QLatin1String(key)))
                widget->setEnabled(on);
    };
    const int term = value("term").toInt();
    enable({"signed"}, value("today") != QLatin1String("1"));
    enable({"preDays", "preRate"}, value("preEnabled") == QLatin1String("1"));
    enable({"guaranteeDays", "guaranteeRate"}, value("guaranteeEnabled") == QLatin1String("1"));
    enable({"deposit"}, value("depositEnabled") == QLatin1String("1"));
    enable({"fixedStart", "fixedEnd"}, term == 1);
    enable({"openStart"}, term == 2);
    enable({"task", "taskStart", "taskEnd"}, term == 3);
}

double BusinessContractDialog::ReadContractNumber(const QMap<QString, QString> &values, const QString &key,
                                                  QString *message)
{
    const QString text = values.value(key);
    if (text.isEmpty())
        return 0;
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = plain.toDouble(text, &ok);
    if (ok && std::isfinite(number) && number >= 0 && number < 1e15)
        return number;
    QString label = m_templateLabels.value(key);
    if (label.isEmpty())
        label = ContractFieldLabel(key);
    *message = Text("请核对“%1”的数值。").arg(label);
    FocusField(m_formWidgets.value(key));
    return 0;
}

QMap<QString, QString> BusinessContractDialog::CollectTokenValues(QString *message)
{
    message->clear();
    if (CurrentClientId().isEmpty() && m_clientName->text().trimmed().isEmpty()) {
        *message = Text("请选择客户或填写新客户名称。");
        FocusField(m_clientName);
        return {};
    }
    QMap<QString, QString> values;
    for (BusinessContractParty *party : {&m_a, &m_b})
        for (auto it = party->fields.constBegin(); it != party->fields.constEnd(); ++it)
            values.insert(party->role + QLatin1Char('.') + it.key(), it.value()->text().trimmed());
    for (BusinessContractParty *party : {&m_a, &m_b}) {
        if (values.value(party->role + QStringLiteral(".name")).isEmpty()) {
            *message = Text("请填写%1的%2。")
                           .arg(party->box->title(),
                                PartyFieldLabel(QStringLiteral("name"), party->type == QLatin1String("person")));
            FocusField(party->fields.value(QStringLiteral("name")));
            return {};
        }
    }
    if (!CheckPartyIdNumbers(message))
        return {};
    for (auto it = m_formWidgets.constBegin(); it != m_formWidgets.constEnd(); ++it)
        if (it.value()->isEnabled())
            values.insert(it.key(), ContractFieldValue(it.value()));
    if (values.value(QStringLiteral("today")) == QLatin1String("1"))
        values.insert(QStringLiteral("signed"), QDate::currentDate().toString(Qt::ISODate));

    for (const auto &pair : {qMakePair(QStringLiteral("start"), QStringLiteral("end")),
                             qMakePair(QStringLiteral("fixedStart"), QStringLiteral("fixedEnd")),
                             qMakePair(QStringLiteral("taskStart"), QStringLiteral("taskEnd"))}) {
        const QDate start = ReadContractDate(values, pair.first);
        const QDate end = ReadContractDate(values, pair.second);
        if (start.isValid() && end.isValid() && end < start) {
            *message = Text("结束日期应在起始日期当天或之后。");
            FocusField(m_formWidgets.value(pair.second));
            return {};
        }
    }
    static const QStringList numbers {
        "trial",         "wage",         "trialWage",    "fee",           "notice",    "handover",   "days",
        "penalty",       "principal",    "misuse",       "rate",          "cycle",     "advance",    "lateRate",
        "lateDays",      "lenderLate",   "quantity",     "price",         "preDays",   "preRate",    "acceptPayDays",
        "guaranteeRate", "guaranteeDays", "deliveryDays", "inspectDays",  "resolveDays", "warranty", "responseHours",
        "solutionDays",  "deliveryRate", "deliveryLate", "rent",          "deposit",   "area",       "usable",
        "propertyFee",   "breachRate"};
    for (const QString &key : numbers) {
        if (!values.contains(key))
            continue;
        ReadContractNumber(values, key, message);
        if (!message->isEmpty())
            return {};
    }
    values.insert(QStringLiteral("signature"), QString());

    auto number = [&](const char *key) { return ReadContractNumber(values, QLatin1String(key), message); };
    auto fail = [&](const QString &text, const char *focus) {
        *message = text;
        FocusField(m_formWidgets.value(QLatin1String(focus)));
        return QMap<QString, QString>();
    };
    if (m_kind == QLatin1String("ldht")) {
        const double trial = number("trial");
        const QString term = values.value(QStringLiteral("term"));
        if (trial != 0) {
            const QDate start = ReadContractDate(values, QStringLiteral("trialStart"));
            const double limit = 120001 - (12.0 * start.year() + start.month());
            if (trial != std::floor(trial) || trial > limit)
                return fail(Text("请填写有效的试用期整月数，无试用期可填 0。"), "trial");
            if (term == QLatin1String("3"))
                return fail(Text("已选择以完成任务为期限，请将试用期填为 0 或调整合同类型。"), "trial");
            const QDate contractStart = ReadContractDate(values, term == QLatin1String("1") ? QStringLiteral("fixedStart")
                                                                                           : QStringLiteral("openStart"));
            if (start < contractStart)
                return fail(Text("试用期起始日期不能早于合同起始日期。"), "trialStart");
            const QDate end = start.addMonths(int(trial)).addDays(-1);
            if (!end.isValid()
                || (term == QLatin1String("1") && ReadContractDate(values, QStringLiteral("fixedEnd")) < end))
                return fail(Text("试用期超出合同期限，请核对试用期月数和起始日期。"), "trial");
            values.insert(QStringLiteral("trialEnd"), end.toString(Qt::ISODate));
        } else {
            values.remove(QStringLiteral("trialStart"));
            values.remove(QStringLiteral("trialEnd"));
        }
        const QString id = values.value(QStringLiteral("b.id"));
        if (!m_b.otherId->isChecked() && id.size() == 18) {
            const QDate birth = QDate::fromString(id.mid(6, 8), QStringLiteral("yyyyMMdd"));
            if (birth.isValid())
                values.insert(QStringLiteral("birth"), birth.toString(Text("yyyy年M月")));
        }
    } else if (m_kind == QLatin1String("jkht")) {
        const bool company = m_loanMode->currentIndex() == 1;
        values.insert(QStringLiteral("lenderTitle"), company ? Text("公司名称") : Text("姓名"));
        values.insert(QStringLiteral("idTitle"), company ? Text("公司税号") : Text("身份证号"));
        values.insert(QStringLiteral("addressTitle"), company ? Text("公司") : Text("联系"));
        values.insert(QStringLiteral("effective"), company ? Text("甲乙双方") : Text("甲方签字、乙方"));
        values.insert(QStringLiteral("signing"), company ? Text("公司盖章") : Text("签字"));
        values.insert(QStringLiteral("signature"), company ? Text("法定代表人签字：") : QString());
        values.insert(QStringLiteral("lenderSeal"), company ? values.value(QStringLiteral("a.name")) : QString());
        values.insert(QStringLiteral("prefix"), company ? QString() : Text("个人与公司"));
    } else if (m_kind == QLatin1String("xsht")) {
        const double product = number("quantity") * number("price");
        const double amount = std::round(product * 100) / 100;   // halves away from zero
        const double pre = number("preRate");
        const double guarantee = number("guaranteeRate");
        QString split;
        if (pre + guarantee > 100)
            split = Text("预付款与质保金比例合计不能超过 100%。");
        values.insert(QStringLiteral("total"), TwoDecimals(amount));
        values.insert(QStringLiteral("balanceRate"), TwoDecimals(100 - pre - guarantee));
        if (values.value(QStringLiteral("preEnabled")) == QLatin1String("1"))
            values.insert(QStringLiteral("pre"), TwoDecimals(amount * pre / 100));
        if (values.value(QStringLiteral("guaranteeEnabled")) == QLatin1String("1"))
            values.insert(QStringLiteral("guarantee"), TwoDecimals(amount * guarantee / 100));
        values.insert(QStringLiteral("balance"), TwoDecimals(amount - number("pre") - number("guarantee")));
        if (!split.isEmpty())
            *message = split;   // the later steps still run; the caller drops the map
    } else if (m_kind == QLatin1String("kpjdht")) {
        values.insert(QStringLiteral("total"), TwoDecimals(number("gross") * (number("uplift") / 100 + 1)));
    } else if (m_kind == QLatin1String("singlesj")) {
        values.insert(QStringLiteral("item"),
                      m_documentId == QLatin1String("house-receipt") ? Text("租房租金") : Text("租车租金"));
        const QDate month = ReadContractDate(values, QStringLiteral("rentMonth"));
        values.insert(QStringLiteral("rentMonth"), month.isValid() ? month.toString(Text("yyyy年M月租金")) : QString());
    } else if (m_kind == QLatin1String("zfht") || m_kind == QLatin1String("zcht")) {
        const double months = number("leaseMonths");
        if (!message->isEmpty())
            return {};
        if (months < 1 || months > 2147483647.0 || months != std::floor(months))
            return fail(Text("请填写整月租赁期限。"), "leaseMonths");
        const QDate end = ReadContractDate(values, QStringLiteral("start")).addMonths(int(months)).addDays(-1);
        const QString leaseEnd = end.isValid() ? end.toString(Qt::ISODate) : QString();
        if (leaseEnd.isEmpty())
            return fail(Text("租赁期限超出可填写的日期范围。"), "leaseMonths");
        values.insert(QStringLiteral("leaseEnd"), leaseEnd);
        const bool deposit = values.value(QStringLiteral("depositEnabled")) == QLatin1String("1");
        if (deposit && number("deposit") <= 0)
            return fail(Text("已勾选收取押金，请填写具体押金金额。"), "deposit");
        if (m_kind == QLatin1String("zfht")) {
            QString bearer;
            if (values.value(QStringLiteral("landlordCosts")).contains(Text("物业费")))
                bearer = Text("出租方");
            else if (values.value(QStringLiteral("tenantCosts")).contains(Text("物业费")))
                bearer = Text("承租方");
            if (!bearer.isEmpty() && number("area") <= 0)
                return fail(Text("已选%1承担物业费，请填写大于 0 的建筑面积。").arg(bearer), "area");
            if (!bearer.isEmpty() && values.value(QStringLiteral("propertyFee")).isEmpty())
                return fail(Text("已选%1承担物业费，请填写物业费单价。免收时请填 0。").arg(bearer), "propertyFee");
        }
        values.insert(QStringLiteral("total"), TwoDecimals(months * number("rent")));
        values.insert(QStringLiteral("annualFee"), TwoDecimals(number("propertyFee") * number("area") * 12));
        if (m_kind == QLatin1String("zfht") && !values.value(QStringLiteral("invoice")).isEmpty())
            values.insert(QStringLiteral("costClause"),
                          Text("双方约定的租金凭据为：%1。").arg(values.value(QStringLiteral("invoice"))));
        if (deposit)
            values.insert(QStringLiteral("depositClause"),
                          Text("另收取押金人民币 %1 元。").arg(TwoDecimals(number("deposit"))));
        else if (m_kind == QLatin1String("zcht"))
            values.insert(QStringLiteral("deposit"), QStringLiteral("0"));
    }
    if (!message->isEmpty())
        return {};

    for (const char *role : {"a", "b"}) {
        const QString prefix = QLatin1String(role) + QLatin1Char('.');
        if (values.value(prefix + QStringLiteral("holder")).isEmpty() && !values.value(prefix + QStringLiteral("account")).isEmpty())
            values.insert(prefix + QStringLiteral("holder"), values.value(prefix + QStringLiteral("name")));
    }

    const QJsonObject tokens = m_definition.value(QStringLiteral("tokens")).toObject();
    QMap<QString, QString> placeholders;
    for (const ContractTemplateField &field : m_template.fields) {
        const QString token = tokens.value(field.id).toString();
        if (token.isEmpty()) {
            *message = Text("业务表单与合同模板版本不匹配。");
            return {};
        }
        QString value = values.value(token);
        if (token.startsWith(QLatin1String("upper."))) {
            const QString key = token.mid(6);
            value = values.value(key).isEmpty() ? QString() : AmountInCapitalNumerals(ReadContractNumber(values, key, message));
            if (!message->isEmpty())
                return {};
        } else if (token.endsWith(QLatin1String(".year")) || token.endsWith(QLatin1String(".month"))
                   || token.endsWith(QLatin1String(".day"))) {
            const QDate date = ReadContractDate(values, token.section(QLatin1Char('.'), 0, 0));
            const QString part = token.section(QLatin1Char('.'), -1);
            value = !date.isValid() ? QString()
                    : part == QLatin1String("year")  ? QString::number(date.year())
                    : part == QLatin1String("month") ? QString::number(date.month())
                                                     : QString::number(date.day());
        }
        placeholders.insert(field.id, value);
    }
    return placeholders;
}

// ---------------------------------------------------------------- actions

QString BusinessContractDialog::AskSavePath(const QString &title, const QString &proposed)
{
    QString path = QFileDialog::getSaveFileName(this, title, InDialogStartFolder(proposed), Text("Word 文档 (*.docx)"));
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        path += QStringLiteral(".docx");
    return path;
}

void BusinessContractDialog::GenerateClicked()
{
    HideExtraButtons();
    if (m_validityCheck && !m_validityCheck()) {
        SetStatus(Text("本次测算或权限已失效，请重新打开。"));
        return;
    }
    QString message;
    CollectTokenValues(&message);
    if (!message.isEmpty()) {
        SetStatus(message);
        return;
    }
    SetStatus(QString());
    const QString path = AskSavePath(Text("选择保存位置"), windowTitle() + QStringLiteral(".docx"));
    if (path.isEmpty())
        return;
    if (GenerateDocument(path, &message)) {
        m_savedPath = path;
        m_openDocument->show();
    } else {
        SetStatus(message);
    }
}

bool BusinessContractDialog::GenerateDocument(const QString &path, QString *message)
{
    HideExtraButtons();
    if (m_validityCheck && !m_validityCheck()) {
        *message = Text("当前客户、权限或测算结果已变化，请重新测算后再生成。");
        return false;
    }
    const QMap<QString, QString> placeholders = CollectTokenValues(message);
    if (!message->isEmpty())
        return false;
    QByteArray docx;
    QStringList paragraphs;
    if (!m_template.BuildDocument(placeholders, &docx, &paragraphs, message)) {
        QByteArray blank;
        QString blankMessage;
        if (BuildBlankDocument(&blank, &blankMessage)) {
            m_saveBlank->show();
            *message += Text(" 可另存空白模板后手动填写。");
        }
        return false;
    }
    if (!m_template.SaveDocument(docx, path, m_libraryRoot, message))
        return false;
    SaveParties();
    return true;
}

bool BusinessContractDialog::BuildBlankDocument(QByteArray *docx, QString *message)
{
    if (m_validityCheck && !m_validityCheck()) {
        *message = Text("当前客户、权限或测算结果已变化，请重新打开。");
        return false;
    }
    if (!m_template.MatchesFile()) {
        *message = Text("原模板已变化，请重新打开并核对。");
        return false;
    }
    QMap<QString, QString> values;
    for (const ContractTemplateField &field : m_template.fields)
        values.insert(field.id, QString());
    QStringList paragraphs;
    return m_template.BuildDocument(values, docx, &paragraphs, message);
}

void BusinessContractDialog::SaveBlankTemplate()
{
    QByteArray blank;
    QString message;
    if (!BuildBlankDocument(&blank, &message)) {
        m_saveBlank->hide();
        SetStatus(message);
        return;
    }
    const QString path = AskSavePath(Text("另存空白模板"), windowTitle() + Text("（空白）.docx"));
    if (path.isEmpty())
        return;
    if (m_validityCheck && !m_validityCheck()) {
        m_saveBlank->hide();
        SetStatus(Text("当前客户、权限或测算结果已变化，请重新打开。"));
        return;
    }
    if (m_template.SaveDocument(blank, path, m_libraryRoot, &message)) {
        m_saveBlank->hide();
        SetStatus(QString());
        m_savedPath = path;
        m_openDocument->show();
    } else {
        if (!m_template.MatchesFile())
            m_saveBlank->hide();
        SetStatus(message);
    }
}

void BusinessContractDialog::OpenSavedDocument()
{
    const QUrl url = QUrl::fromLocalFile(m_savedPath);
    if (!QFileInfo(m_savedPath).isFile() || !OpenWithDefaultApplication(url))
        SetStatus(OpenFailureText(Text("未能打开已保存的文档，请到保存位置检查文件。"), url));
}
