#include "vavorari/vavorari_parameters_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

VavorariParameters Manufacturing()
{
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    return parameters;
}

QString Summary(VavorariParametersWidget &panel)
{
    return panel.findChild<QLabel *>(QStringLiteral("vavorariParametersSummary"))->text();
}

QRadioButton *Choice(VavorariParametersWidget &panel, const QString &value)
{
    for (QRadioButton *button : panel.findChildren<QRadioButton *>(QStringLiteral("financialParameterChoice")))
        if (button->property("parameterValue").toString() == value)
            return button;
    return nullptr;
}

}   // namespace

class VavorariParametersWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void NewPanelIsIncompleteAndStaysOpen()
    {
        VavorariParametersWidget panel;
        panel.show();
        QVERIFY(!panel.IsComplete());
        QCOMPARE(Summary(panel), QStringLiteral("4 项必填，请逐项选择"));
        auto *toggle = panel.findChild<QToolButton *>(QStringLiteral("vavorariParametersToggle"));
        toggle->click();
        QVERIFY(toggle->isChecked());
        QVERIFY(panel.findChild<QWidget *>(QStringLiteral("vavorariParametersBody"))->isVisible());
        QCOMPARE(panel.CurrentParameters().industry, QString());
        QCOMPARE(panel.CurrentParameters().financialHtmlTheme, QStringLiteral("random"));
    }

    void SetParametersShowsTheChoice()
    {
        VavorariParametersWidget panel;
        panel.show();
        QSignalSpy changes(&panel, &VavorariParametersWidget::ParametersChanged);
        panel.SetParameters(Manufacturing());
        QCOMPARE(changes.size(), 1);
        QVERIFY(panel.IsComplete());
        QCOMPARE(Summary(panel), QStringLiteral("制造业｜一般纳税人｜小微企业｜城区"));
        auto *toggle = panel.findChild<QToolButton *>(QStringLiteral("vavorariParametersToggle"));
        toggle->click();
        QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("vavorariParametersBody"))->isVisible());
        QCOMPARE(toggle->arrowType(), Qt::RightArrow);

        // A choice that leaves the panel incomplete opens it again.
        panel.findChild<QComboBox *>(QStringLiteral("vavorariRegionSelect"))->setCurrentIndex(0);
        QVERIFY(toggle->isChecked());
        QVERIFY(panel.findChild<QWidget *>(QStringLiteral("vavorariParametersBody"))->isVisible());
        QCOMPARE(changes.size(), 2);
    }

    void UnknownIdSelectsThePrompt()
    {
        VavorariParametersWidget panel;
        VavorariParameters parameters = Manufacturing();
        parameters.industry = QStringLiteral("mining");
        panel.SetParameters(parameters);
        QVERIFY(!panel.IsComplete());
        QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("vavorariIndustrySelect"))->currentIndex(), 0);
    }

    void ChoiceGroupsFollowTheComboBoxes()
    {
        VavorariParametersWidget panel;
        panel.UseChoiceGroups();
        panel.UseChoiceGroups();
        QCOMPARE(panel.objectName(), QStringLiteral("financialParametersPanel"));
        QCOMPARE(panel.findChildren<QFrame *>(QStringLiteral("financialParameterGroup")).size(), 4);
        QSignalSpy changes(&panel, &VavorariParametersWidget::ParametersChanged);
        Choice(panel, QStringLiteral("real-estate"))->click();
        QCOMPARE(panel.CurrentParameters().industry, QStringLiteral("real-estate"));
        QCOMPARE(changes.size(), 1);
        panel.SetParameters(Manufacturing());
        QVERIFY(Choice(panel, QStringLiteral("manufacturing"))->isChecked());
        QVERIFY(!Choice(panel, QStringLiteral("real-estate"))->isChecked());
        panel.Clear();
        for (QRadioButton *button : panel.findChildren<QRadioButton *>(QStringLiteral("financialParameterChoice")))
            QVERIFY(!button->isChecked());
    }
};

QTEST_MAIN(VavorariParametersWidgetTest)
#include "vavorari_parameters_widget_test.moc"
