#include "smarttax/panels/transactions/vehicle_rental_panel.h"

#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;

namespace {

const char kPanelStyle[] =
    "QWidget#vehicleRentalPanel{background:transparent;}QWidget#vehicleRentalPanel QLabel,QWidget#vehicleRentalPanel "
    "QCheckBox{color:#164B82;font-size:14px;}QWidget#vehicleRentalPanel QLineEdit,QWidget#vehicleRentalPanel "
    "QComboBox{min-height:0;font-size:14px;padding:3px 7px;}";

// The wage dialog's fields: key and label.
const char *const kWageFields[][2] = {
    {"salary", "车主每月工资"}, {"social", "个人社保"}, {"fund", "个人公积金"}, {"special", "专项附加扣除"}};

int ChoiceData(const QWidget *editor)
{
    auto *box = qobject_cast<const QComboBox *>(editor);
    return box ? box->currentData().toInt() : 0;
}

void SelectData(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

QString Cents(qint64 cents)
{
    return QString::number(double(cents) / 100.0, 'f', 2);
}

}   // namespace

VehicleRentalPanel::VehicleRentalPanel(const QMap<QString, QWidget *> &editorMap, QWidget *parent)
        : QWidget(parent), editors(editorMap)
{
    setObjectName(QStringLiteral("vehicleRentalPanel"));
    setStyleSheet(QLatin1String(kPanelStyle));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *heading = new QLabel(QStringLiteral("个人将车辆租给公司使用，每月收取月租金，要缴哪些税？"), this);
    heading->setObjectName(QStringLiteral("vehicleRentalHeading"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("color:#164B82;font-size:18px;font-weight:600;"));
    column->addWidget(heading);
    column->addSpacing(10);

    for (QWidget *editor : qAsConst(editors)) {
        if (editor) {
            editor->setParent(this);
            editor->hide();
        }
    }

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    const struct {
        const char *key;
        const char *label;
        const char *unit;
        int column;
    } amounts[] = {{"rent", "月租金金额", "元", 0}, {"months", "月租金支付周期", "月", 4}};
    for (const auto &amount : amounts) {
        QWidget *editor = editors.value(QString::fromLatin1(amount.key));
        auto *label = new QLabel(QString::fromUtf8(amount.label), this);
        label->setBuddy(editor);
        grid->addWidget(label, 0, amount.column);
        if (editor) {
            editor->setMinimumWidth(120);
            editor->setMaximumWidth(QWIDGETSIZE_MAX);
            editor->setFixedHeight(30);
            grid->addWidget(editor, 0, amount.column + 1);
            editor->show();
        }
        grid->setColumnStretch(amount.column + 1, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(amount.unit), this), 0, amount.column + 2);
    }
    grid->setColumnMinimumWidth(3, 24);
    column->addLayout(grid);

    auto *regionRow = new QHBoxLayout;
    regionRow->setContentsMargins(0, 0, 0, 0);
    QWidget *region = editors.value(QStringLiteral("region"));
    auto *regionLabel = new QLabel(QStringLiteral("所在地区"), this);
    regionLabel->setBuddy(region);
    regionRow->addWidget(regionLabel);
    if (region) {
        region->setFixedSize(130, 30);
        regionRow->addWidget(region);
        region->show();
    }
    regionRow->addStretch();
    column->addLayout(regionRow);

    AddChoiceCheckBox(column, QStringLiteral("agreement"), QStringLiteral("与车主签订了租车协议"));

    auto *employeeRow = new QHBoxLayout;
    employeeRow->setContentsMargins(0, 0, 0, 0);
    auto *employeeBox = new QWidget(this);
    auto *employeeColumn = new QVBoxLayout(employeeBox);
    employeeColumn->setContentsMargins(0, 0, 0, 0);
    AddChoiceCheckBox(employeeColumn, QStringLiteral("employee"), QStringLiteral("车主在公司上班，有在公司领取工资"));
    employeeRow->addWidget(employeeBox);
    wagesButton = new QPushButton(QStringLiteral("工资与扣除…"), this);
    wagesButton->setObjectName(QStringLiteral("vehicleRentalWages"));
    wagesButton->setFixedHeight(28);
    employeeRow->addWidget(wagesButton);
    employeeRow->addStretch();
    column->addLayout(employeeRow);

    connect(wagesButton, &QPushButton::clicked, this, &VehicleRentalPanel::EditWages);
    UpdateConditionalFields();
}

VehicleRentalPanel::~VehicleRentalPanel() = default;

QCheckBox *VehicleRentalPanel::AddChoiceCheckBox(QBoxLayout *layout, const QString &key, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(editors.value(key));
    auto *box = new QCheckBox(text, layout->parentWidget() ? layout->parentWidget() : this);
    box->setObjectName(QStringLiteral("vehicleRental_") + key);
    box->setChecked(ChoiceData(combo) == 1);
    layout->addWidget(box);
    if (combo) {
        connect(box, &QCheckBox::toggled, combo, [combo](bool checked) { SelectData(combo, checked ? 1 : 0); });
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), box, [box, combo] {
            const QSignalBlocker blocker(box);
            box->setChecked(ChoiceData(combo) == 1);
        });
        // The workspace updates the conditional fields on every choice too;
        // doing it here keeps the button right however the choice changed.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &VehicleRentalPanel::UpdateConditionalFields);
    }
    return box;
}

void VehicleRentalPanel::UpdateConditionalFields()
{
    for (const char *key : {"agreement", "employee", "salary", "social", "fund", "special"}) {
        if (QWidget *editor = editors.value(QString::fromLatin1(key)))
            editor->hide();
    }
    if (!wagesButton)
        return;
    const bool wages = ChoiceData(editors.value(QStringLiteral("agreement"))) == 0
        && ChoiceData(editors.value(QStringLiteral("employee"))) == 1;
    wagesButton->setVisible(wages);
}

void VehicleRentalPanel::EditWages()
{
    if (!Available())
        return;
    QPointer<VehicleRentalPanel> self(this);
    WageSession session;
    session.dialog = new QDialog(window());
    QDialog *dialog = session.dialog;
    dialog->setObjectName(QStringLiteral("vehicleRentalWageDialog"));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setWindowTitle(QStringLiteral("车主工资与个人扣除（元/月）"));
    dialog->setMinimumWidth(440);
    connect(this, &QObject::destroyed, dialog, &QDialog::reject);
    auto *column = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    column->addLayout(form);
    for (const auto &field : kWageFields) {
        const QString key = QString::fromLatin1(field[0]);
        auto *edit = new QLineEdit(dialog);
        if (auto *source = qobject_cast<QLineEdit *>(editors.value(key)))
            edit->setText(source->text());
        edit->setObjectName(QStringLiteral("vehicleRentalWage_") + key);
        form->addRow(QString::fromUtf8(field[1]), edit);
        session.edits.insert(key, edit);
    }
    session.socialChoice = socialChoice;
    session.deductionChoice = deductionChoice;

    auto *estimates = new QHBoxLayout;
    auto *socialButton = new QPushButton(QStringLiteral("测算社保和公积金"), dialog);
    socialButton->setObjectName(QStringLiteral("vehicleRentalSocialEstimate"));
    auto *deductionButton = new QPushButton(QStringLiteral("测算专项附加扣除"), dialog);
    deductionButton->setObjectName(QStringLiteral("vehicleRentalDeductionEstimate"));
    estimates->addWidget(socialButton);
    estimates->addWidget(deductionButton);
    column->addLayout(estimates);
    // The session lives on this frame for the whole exec(); the buttons die
    // with the dialog before it ends.
    connect(socialButton, &QPushButton::clicked, dialog, [self, &session] {
        if (self)
            self->EstimateSocial(session);
    });
    connect(deductionButton, &QPushButton::clicked, dialog, [self, &session] {
        if (self)
            self->EstimateDeductions(session);
    });

    session.error = new QLabel(dialog);
    session.error->setObjectName(QStringLiteral("vehicleRentalWageError"));
    session.error->setWordWrap(true);
    session.error->setStyleSheet(QStringLiteral("color:#B4233F;"));
    column->addWidget(session.error);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [self, &session] {
        if (self)
            self->ValidateWages(session);
        else if (session.dialog)
            session.dialog->reject();
    });
    column->addWidget(buttons);
    if (attachSourceHelp)
        attachSourceHelp(dialog);

    const int answer = dialog->exec();
    const bool commit = answer == QDialog::Accepted && self && session.dialog && self->Available();
    if (commit) {
        socialChoice = session.socialChoice;
        deductionChoice = session.deductionChoice;
        for (auto it = session.edits.cbegin(); it != session.edits.cend(); ++it) {
            if (auto *target = qobject_cast<QLineEdit *>(editors.value(it.key())))
                target->setText(it.value()->text().trimmed());
        }
    }
    delete session.dialog;
}

void VehicleRentalPanel::ValidateWages(WageSession &session)
{
    if (!session.dialog)
        return;
    for (const auto &field : kWageFields) {
        const QString key = QString::fromLatin1(field[0]);
        QLineEdit *edit = session.edits.value(key);
        if (!edit)
            continue;
        const bool salary = key == QLatin1String("salary");
        bool number = false;
        const double value = edit->text().trimmed().toDouble(&number);
        if (!number || !std::isfinite(value) || value < 0 || (salary && value <= 0)) {
            session.error->setText(QStringLiteral("请填写有效的%1%2。")
                                       .arg(QString::fromUtf8(field[1]),
                                            salary ? QStringLiteral("（须大于0）") : QStringLiteral("（不能为负）")));
            edit->setFocus();
            return;
        }
    }
    session.dialog->accept();
}

void VehicleRentalPanel::EstimateSocial(WageSession &session)
{
    if (!session.dialog || !Available())
        return;
    QPointer<VehicleRentalPanel> self(this);
    SocialContributionDialog social(session.socialChoice, session.dialog);
    const int answer = social.exec();
    if (answer != QDialog::Accepted || !self || !session.dialog || !Available())
        return;
    session.socialChoice = social.Choice();
    // Declared base 0: the choice's own actual bases, else the region's
    // lowest bases.
    const SocialContributionAmounts amounts = ComputeSocialContribution(session.socialChoice, 0);
    if (QLineEdit *edit = session.edits.value(QStringLiteral("social")))
        edit->setText(Cents(amounts.employeeSocialCents));
    if (QLineEdit *edit = session.edits.value(QStringLiteral("fund")))
        edit->setText(Cents(amounts.employeeHousingCents));
}

void VehicleRentalPanel::EstimateDeductions(WageSession &session)
{
    if (!session.dialog || !Available())
        return;
    QPointer<VehicleRentalPanel> self(this);
    DeductionItemsDialog deductions(session.deductionChoice, session.dialog);
    const int answer = deductions.exec();
    if (answer != QDialog::Accepted || !self || !session.dialog || !Available())
        return;
    session.deductionChoice = deductions.Choice();
    if (QLineEdit *edit = session.edits.value(QStringLiteral("special")))
        edit->setText(Cents(session.deductionChoice.amounts.monthlyCents));
}

QString VehicleRentalPanel::RestyleResult(const QString &html)
{
    QString text = html;
    text.remove(QStringLiteral("<h3>计算过程与说明</h3>"));
    text.replace(QLatin1String("background-color:#050f28;color:#F0F0F0;padding:18px;line-height:1.8"),
                 QLatin1String("color:#164B82"));
    // Every colour the calculators write for their dark box, the marked
    // terms' #ef63fc (代开发票) too: left as it is it would be pink on white.
    static const char *const colours[][2] = {{"#e8e810", "#9A5800"}, {"#f4550c", "#B4233F"}, {"#01c5e0", "#1768B3"},
                                             {"#e3dfdc", "#164B82"}, {"#F0F0F0", "#164B82"}, {"#d87819", "#8A4D00"},
                                             {"#ef63fc", "#1768B3"}};
    for (const auto &colour : colours)
        text.replace(QLatin1String(colour[0]), QLatin1String(colour[1]), Qt::CaseInsensitive);
    return QStringLiteral("<html><head><style>p{margin:0 0 4px;}body{font-family:'Microsoft YaHei UI';font-size:14px;"
                          "color:#164B82;}</style></head><body>%1</body></html>")
        .arg(text);
}
