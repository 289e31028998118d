#include "smarttax/payroll/social_contribution_dialog.h"
#include "tests/support/scoped_environment.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace smarttax;

namespace {

QJsonObject ShippedRegions()
{
    QFile file(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString Status(const SocialContributionDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("socialStatus"))->text();
}

QLineEdit *Edit(const SocialContributionDialog &dialog, const QString &name)
{
    return dialog.findChild<QLineEdit *>(name);
}

QPushButton *Button(const SocialContributionDialog &dialog, const QString &name)
{
    return dialog.findChild<QPushButton *>(name);
}

// Answers the next message box with the given button.
void AnswerNextQuestion(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    QTimer::singleShot(0, [answer, text] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto box = qobject_cast<QMessageBox *>(widget)) {
                if (box->isVisible()) {
                    if (text)
                        *text = box->text();
                    box->button(answer)->click();
                    return;
                }
            }
        }
    });
}

const char kDefaultKey[] = "annual/social-default-v1";

}   // namespace

class SocialContributionDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void OpensFirstRegion();
    void Amounts();
    void ReopensCallersChoice();
    void OutdatedChoice();
    void RemovedRegion();
    void ClickOnRegionThatIsGone_data();
    void ClickOnRegionThatIsGone();
    void SwitchingAsksWhenModified();
    void ConfirmsAndAsksOutsideRange();
    void HiddenSides();
    void AsksAboveConfirmedRange();
    void DisabledRejects();
    void SavesAndLoadsDefault();
    void LoadsDefaultAfterTheFileChanged_data();
    void LoadsDefaultAfterTheFileChanged();
    void RefusesDefaults_data();
    void RefusesDefaults();

private:
    void WriteRegions(const QJsonObject &root);
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;
};

void SocialContributionDialogTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Settings of this process only: other tests save and clear the same
    // default at the same time.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
}

void SocialContributionDialogTest::init()
{
    WriteRegions(ShippedRegions());
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("vizevo")).remove(QLatin1String(kDefaultKey));
}

void SocialContributionDialogTest::WriteRegions(const QJsonObject &root)
{
    const QString path = m_dir.filePath(QStringLiteral("regions.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
    file.close();
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", path.toLocal8Bit());
}

void SocialContributionDialogTest::OpensFirstRegion()
{
    SocialContributionDialog dialog {SocialContributionChoice()};
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("shanghai"));
    QVERIFY(Status(dialog).isEmpty());
    QVERIFY(Button(dialog, QStringLiteral("socialRegion_0"))->isChecked());
    QCOMPARE(Button(dialog, QStringLiteral("socialRegion_1"))->text(), QStringLiteral("北京市"));
    QVERIFY(Button(dialog, QStringLiteral("socialRegion_2"))->isHidden());
    QCOMPARE(Edit(dialog, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("7460.00"));
    QVERIFY(Button(dialog, QStringLiteral("socialConfirm"))->isEnabled());
    QCOMPARE(Edit(dialog, QStringLiteral("socialAmount_0_0"))->text(), QStringLiteral("596.80"));
}

void SocialContributionDialogTest::Amounts()
{
    SocialContributionDialog dialog {SocialContributionChoice()};
    QLineEdit *social = Edit(dialog, QStringLiteral("socialActualBase_0"));
    social->setText(QStringLiteral("4321.00"));
    QCOMPARE(Edit(dialog, QStringLiteral("socialAmount_2_0"))->text(), QStringLiteral("21.61"));
    QCOMPARE(Status(dialog), QStringLiteral("自定义：将按本窗口确认的基数和比例计算。"));
    QVERIFY(dialog.IsModified());
    social->setText(QStringLiteral("1.00"));
    QCOMPARE(Edit(dialog, QStringLiteral("socialAmount_2_0"))->text(), QStringLiteral("0.01"));
    social->clear();
    QVERIFY(Edit(dialog, QStringLiteral("socialAmount_0_0"))->text().isEmpty());
    QVERIFY(Edit(dialog, QStringLiteral("socialTotal_2"))->text().isEmpty());
    QVERIFY(!Button(dialog, QStringLiteral("socialConfirm"))->isEnabled());
    QCOMPARE(Status(dialog), QStringLiteral("请填写实际基数（最多两位小数）及有效比例。"));
    // The validator refuses a third decimal.
    social->setText(QStringLiteral("12.34"));
    QTest::keyClick(social, Qt::Key_5);
    QCOMPARE(social->text(), QStringLiteral("12.34"));
}

void SocialContributionDialogTest::ReopensCallersChoice()
{
    SocialContributionChoice saved;
    {
        SocialContributionDialog dialog {SocialContributionChoice()};
        Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("9000.00"));
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_0_0"))->setValue(7.5);
        QVERIFY(dialog.CollectInputs());
        saved = dialog.Choice();
    }
    SocialContributionDialog again(saved);
    QCOMPARE(Edit(again, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("9000.00"));
    QCOMPARE(again.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_0_0"))->value(), 7.5);
    QVERIFY(Status(again).isEmpty());

    SocialContributionChoice unsettled = saved;
    unsettled.items[0].employeeConfirmed = false;
    SocialContributionDialog partial(unsettled);
    QCOMPARE(Edit(partial, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("9000.00"));
    QCOMPARE(partial.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_0_0"))->value(), 8.0);
    QVERIFY(Status(partial).isEmpty());
}

void SocialContributionDialogTest::OutdatedChoice()
{
    SocialContributionChoice saved;
    {
        SocialContributionDialog dialog {SocialContributionChoice()};
        Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("9000.00"));
        QVERIFY(dialog.CollectInputs());
        saved = dialog.Choice();
    }
    QJsonObject root = ShippedRegions();
    QJsonArray regions = root.value(QStringLiteral("regions")).toArray();
    QJsonObject first = regions.at(0).toObject();
    first.insert(QStringLiteral("version"), 2);
    regions[0] = first;
    root.insert(QStringLiteral("regions"), regions);
    WriteRegions(root);
    SocialContributionDialog dialog(saved);
    QCOMPARE(Status(dialog), QStringLiteral("地区参数已更新，旧比例未导入，请重新核对后确认。"));
    QCOMPARE(Edit(dialog, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("7460.00"));
}

void SocialContributionDialogTest::RemovedRegion()
{
    SocialContributionChoice gone;
    gone.regionId = QStringLiteral("atlantis");
    SocialContributionDialog dialog(gone);
    QCOMPARE(Status(dialog), QStringLiteral("地区已停用或移除，请重新选择。"));
    QVERIFY(!Button(dialog, QStringLiteral("socialConfirm"))->isEnabled());
    QVERIFY(!Button(dialog, QStringLiteral("socialRegion_0"))->isChecked());
    Button(dialog, QStringLiteral("socialRegion_1"))->click();
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("beijing"));
    QVERIFY(Button(dialog, QStringLiteral("socialConfirm"))->isEnabled());
}

// The region file changes while the dialog is open: a click on another
// region that can no longer be applied leaves the marks on the working one.
void SocialContributionDialogTest::ClickOnRegionThatIsGone_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("message");
    QTest::newRow("file unreadable") << true << "地区参数文件无法读取：absent.json";
    QTest::newRow("region removed") << false << "地区已停用或移除，请重新选择。";
}

void SocialContributionDialogTest::ClickOnRegionThatIsGone()
{
    QFETCH(bool, unreadable);
    QFETCH(QString, message);
    SocialContributionDialog dialog {SocialContributionChoice()};
    dialog.show();
    if (unreadable) {
        m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", m_dir.filePath(QStringLiteral("absent.json")).toLocal8Bit());
    } else {
        QJsonObject root = ShippedRegions();
        QJsonArray regions = root.value(QStringLiteral("regions")).toArray();
        QJsonObject second = regions.at(1).toObject();
        second.insert(QStringLiteral("id"), QStringLiteral("tianjin"));
        second.insert(QStringLiteral("name"), QStringLiteral("天津市"));
        regions[1] = second;
        root.insert(QStringLiteral("regions"), regions);
        WriteRegions(root);
    }
    Button(dialog, QStringLiteral("socialRegion_1"))->click();
    QCOMPARE(Status(dialog), message);
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("shanghai"));
    QVERIFY(Button(dialog, QStringLiteral("socialRegion_0"))->isChecked());
    QVERIFY(!Button(dialog, QStringLiteral("socialRegion_1"))->isChecked());
    QVERIFY(!Button(dialog, QStringLiteral("socialConfirm"))->isEnabled());
}

void SocialContributionDialogTest::SwitchingAsksWhenModified()
{
    SocialContributionDialog dialog {SocialContributionChoice()};
    dialog.show();
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("8000.00"));
    QString question;
    AnswerNextQuestion(QMessageBox::No, &question);
    Button(dialog, QStringLiteral("socialRegion_1"))->click();
    QCOMPARE(question, QStringLiteral("当前有自定义修改。继续将载入另一份配置，是否替换？"));
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("shanghai"));
    QVERIFY(Button(dialog, QStringLiteral("socialRegion_0"))->isChecked());
    QVERIFY(!Button(dialog, QStringLiteral("socialRegion_1"))->isChecked());
    AnswerNextQuestion(QMessageBox::Yes);
    Button(dialog, QStringLiteral("socialRegion_0"))->click();
    QCOMPARE(Edit(dialog, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("7460.00"));
    QVERIFY(!dialog.IsModified());
}

void SocialContributionDialogTest::ConfirmsAndAsksOutsideRange()
{
    SocialContributionDialog dialog {SocialContributionChoice()};
    dialog.show();
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("abc"));
    dialog.ConfirmClicked();
    QCOMPARE(Status(dialog), QStringLiteral("请先填写有效的实际缴费基数。"));
    QVERIFY(dialog.isVisible());
    // The shipped ranges are not confirmed, so a base above them asks nothing.
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("37302.01"));
    dialog.ConfirmClicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.Choice().IsComplete());
    QVERIFY(dialog.Choice().hasActualBases);
    QCOMPARE(dialog.Choice().actualSocialBase, 37302.01);

    // Region data that vanished while the dialog was open.
    SocialContributionDialog stale {SocialContributionChoice()};
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", m_dir.filePath(QStringLiteral("absent.json")).toLocal8Bit());
    stale.ConfirmClicked();
    QVERIFY(!Status(stale).isEmpty());
    QVERIFY(!Button(stale, QStringLiteral("socialConfirm"))->isEnabled());
    QCOMPARE(stale.result(), int(QDialog::Rejected));
}

// A reviewed region whose base ranges are confirmed by a current official
// reference: a base outside them needs the user's word.
void SocialContributionDialogTest::AsksAboveConfirmedRange()
{
    QJsonObject root = ShippedRegions();
    QJsonArray regions = root.value(QStringLiteral("regions")).toArray();
    QJsonObject first = regions.at(0).toObject();
    const QString year = QString::number(QDate::currentDate().year());
    first.insert(QStringLiteral("review_status"), QStringLiteral("已复核"));
    first.insert(QStringLiteral("effective_from"), year + QStringLiteral("-01-01"));
    first.insert(QStringLiteral("effective_to"), year + QStringLiteral("-12-31"));
    const QJsonObject reference {{QStringLiteral("url"), QStringLiteral("https://rsj.example.gov.cn/notice")},
                                 {QStringLiteral("checkedOn"), year + QStringLiteral("-01-01")},
                                 {QStringLiteral("baseYear"), year.toInt()},
                                 {QStringLiteral("scope"), QStringLiteral("全市")}};
    first.insert(QStringLiteral("policy_reference"),
                 QJsonObject {{QStringLiteral("social"), reference}, {QStringLiteral("housing"), reference}});
    regions[0] = first;
    root.insert(QStringLiteral("regions"), regions);
    WriteRegions(root);

    SocialContributionDialog dialog {SocialContributionChoice()};
    dialog.show();
    QVERIFY2(dialog.Choice().socialReferenceCurrent, qPrintable(Status(dialog)));
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("37302.01"));
    QString question;
    AnswerNextQuestion(QMessageBox::No, &question);
    dialog.ConfirmClicked();
    QCOMPARE(question, QStringLiteral("填写值超出当前参考范围。确认这是实际缴费基数并继续计算吗？"));
    QVERIFY(dialog.isVisible());
    // The bound itself is inside.
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("37302.00"));
    dialog.ConfirmClicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void SocialContributionDialogTest::HiddenSides()
{
    SocialContributionDialog dialog {SocialContributionChoice()};
    // Injury insurance has no employee side in the shipped data.
    QVERIFY(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_3_0"))->isHidden());
    QVERIFY(Edit(dialog, QStringLiteral("socialAmount_3_0"))->isHidden());
    QVERIFY(!dialog.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_3_1"))->isHidden());
    // Employee totals: pension 8 %, medical 2 %, unemployment 0.5 % of 7460.
    QCOMPARE(Edit(dialog, QStringLiteral("socialTotal_0"))->text(), QStringLiteral("783.30"));
}

void SocialContributionDialogTest::DisabledRejects()
{
    SocialContributionDialog dialog {SocialContributionChoice()};
    dialog.show();
    dialog.setEnabled(false);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void SocialContributionDialogTest::SavesAndLoadsDefault()
{
    {
        SocialContributionDialog dialog {SocialContributionChoice()};
        dialog.LoadDefault();
        QCOMPARE(Status(dialog), QStringLiteral("本机没有可导入的默认配置。"));
        Button(dialog, QStringLiteral("socialRegion_1"))->click();
        Edit(dialog, QStringLiteral("socialActualBase_1"))->setText(QStringLiteral("5000.50"));
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_5_0"))->setValue(10);
        dialog.SaveDefault();
        QCOMPARE(Status(dialog), QStringLiteral("已存为本机默认配置。"));
    }
    const QJsonObject stored = QJsonDocument::fromJson(QSettings(QStringLiteral("Ostrel"), QStringLiteral("vizevo"))
                                                           .value(QLatin1String(kDefaultKey))
                                                           .toByteArray())
                                   .object();
    QCOMPARE(stored.value(QStringLiteral("region_id")).toString(), QStringLiteral("beijing"));
    QCOMPARE(stored.value(QStringLiteral("schema_version")).toInt(), 3);
    QCOMPARE(stored.value(QStringLiteral("rates")).toArray().size(), 7);

    SocialContributionDialog dialog {SocialContributionChoice()};
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("shanghai"));
    dialog.LoadDefault();
    QCOMPARE(Status(dialog), QStringLiteral("已导入本机自定义配置，请核对实际缴费基数和比例。"));
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("beijing"));
    QCOMPARE(Edit(dialog, QStringLiteral("socialActualBase_1"))->text(), QStringLiteral("5000.50"));
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("socialRate_5_0"))->value(), 10.0);
    QVERIFY(dialog.IsModified());
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("7000.00"));
    QCOMPARE(Status(dialog), QStringLiteral("自定义：将按本窗口确认的基数和比例计算。"));
}

// The region file changes between opening the dialog and loading the
// default: the import is not reported as done.
void SocialContributionDialogTest::LoadsDefaultAfterTheFileChanged_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("message");
    QTest::newRow("file unreadable") << true << "地区参数文件无法读取：absent.json";
    QTest::newRow("new version") << false << "地区参数已更新，旧比例未导入，请重新核对后确认。";
}

void SocialContributionDialogTest::LoadsDefaultAfterTheFileChanged()
{
    QFETCH(bool, unreadable);
    QFETCH(QString, message);
    {
        SocialContributionDialog dialog {SocialContributionChoice()};
        Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("9000.00"));
        dialog.SaveDefault();
    }
    SocialContributionDialog dialog {SocialContributionChoice()};
    if (unreadable) {
        m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", m_dir.filePath(QStringLiteral("absent.json")).toLocal8Bit());
    } else {
        QJsonObject root = ShippedRegions();
        QJsonArray regions = root.value(QStringLiteral("regions")).toArray();
        QJsonObject first = regions.at(0).toObject();
        first.insert(QStringLiteral("version"), 2);
        regions[0] = first;
        root.insert(QStringLiteral("regions"), regions);
        WriteRegions(root);
    }
    dialog.LoadDefault();
    QCOMPARE(Status(dialog), message);
    QVERIFY(!dialog.IsModified());
    QCOMPARE(Edit(dialog, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("7460.00"));
}

void SocialContributionDialogTest::RefusesDefaults_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("version") << "version"
                             << "地区参数已更新或停用，未替换当前配置；请重新核对后保存。";
    QTest::newRow("schema 2") << "schema"
                              << "旧默认配置未记录各项适用状态，未自动导入；请重新核对并保存。";
    QTest::newRow("six rates") << "six"
                               << "默认配置格式无效，当前修改已保留。";
    QTest::newRow("rate as text") << "text"
                                  << "默认比例格式无效，当前修改已保留。";
    QTest::newRow("no applicability") << "applicable"
                                      << "默认配置缺少适用状态，当前修改已保留。";
    QTest::newRow("no base") << "base"
                             << "默认配置缺少实际缴费基数，当前修改已保留。";
    QTest::newRow("rate 150") << "150"
                              << "默认基数或比例无效，当前修改已保留。";
    QTest::newRow("rate 8.125") << "8.125"
                                << "默认基数或比例无效，当前修改已保留。";
    QTest::newRow("150 not applicable") << "150off"
                                        << "已导入本机自定义配置，请核对实际缴费基数和比例。";
}

void SocialContributionDialogTest::RefusesDefaults()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    {
        SocialContributionDialog dialog {SocialContributionChoice()};
        dialog.SaveDefault();
    }
    QSettings store(QStringLiteral("Ostrel"), QStringLiteral("vizevo"));
    QJsonObject object = QJsonDocument::fromJson(store.value(QLatin1String(kDefaultKey)).toByteArray()).object();
    QJsonArray rates = object.value(QStringLiteral("rates")).toArray();
    QJsonObject item = rates.at(0).toObject();
    if (damage == QLatin1String("version"))
        object.insert(QStringLiteral("version"), 99);
    else if (damage == QLatin1String("schema"))
        object.insert(QStringLiteral("schema_version"), 2);
    else if (damage == QLatin1String("six"))
        rates.removeLast();
    else if (damage == QLatin1String("text"))
        item.insert(QStringLiteral("employer"), QStringLiteral("16"));
    else if (damage == QLatin1String("applicable"))
        item.remove(QStringLiteral("employer_applicable"));
    else if (damage == QLatin1String("base"))
        object.remove(QStringLiteral("actual_housing_base"));
    else if (damage == QLatin1String("150") || damage == QLatin1String("8.125"))
        item.insert(QStringLiteral("employee"), damage.toDouble());
    else if (damage == QLatin1String("150off")) {
        item.insert(QStringLiteral("employee"), 150);
        item.insert(QStringLiteral("employee_applicable"), false);
    }
    if (damage != QLatin1String("six"))
        rates[0] = item;
    object.insert(QStringLiteral("rates"), rates);
    store.setValue(QLatin1String(kDefaultKey), QJsonDocument(object).toJson(QJsonDocument::Compact));
    store.sync();

    SocialContributionDialog dialog {SocialContributionChoice()};
    Edit(dialog, QStringLiteral("socialActualBase_0"))->setText(QStringLiteral("8000.00"));
    if (damage == QLatin1String("150off"))
        AnswerNextQuestion(QMessageBox::Yes);
    dialog.show();
    dialog.LoadDefault();
    QCOMPARE(Status(dialog), message);
    if (damage != QLatin1String("150off"))
        QCOMPARE(Edit(dialog, QStringLiteral("socialActualBase_0"))->text(), QStringLiteral("8000.00"));
}

QTEST_MAIN(SocialContributionDialogTest)
#include "social_contribution_dialog_test.moc"
