#include "smarttax/workspace/source_hover.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

class SourceHoverTest : public QObject
{
    Q_OBJECT

private slots:
    void ParsesGroupsAndSkipsHeldBindings();
    void GroupsKeepTheirWrittenOrder();
    void CheckBoxConditionAddsAndRemovesTheRemark();
    void ConditionsOfTheWrongKindNeverHold();
    void PeopleCountFillsTheText();
    void LabelWithBuddyCarriesTheMark();
    void LineEditAloneGetsAnInsideMark();
    void ComboBoxesGetNothing();
    void SameTextIsAddedOnce();
};

namespace {

SourceHoverBinding Binding(const QString &object, const QString &text, const QString &when = QString())
{
    SourceHoverBinding binding;
    binding.group = QStringLiteral("qtest");
    binding.object = object;
    binding.when = when;
    binding.text = text;
    return binding;
}

void Use(const QList<SourceHoverBinding> &bindings)
{
    SourceHover::SetBindingsForTesting({{QStringLiteral("page"), bindings}});
}

QList<QWidget *> Marks(QWidget &root)
{
    QList<QWidget *> marks;
    for (QWidget *mark : root.findChildren<QWidget *>(QStringLiteral("sourceHoverMark"))) {
        if (!mark->property("remarkIcon").isNull() || mark->objectName() == QLatin1String("sourceHoverMark"))
            marks << mark;
    }
    return marks;
}

}   // namespace

void SourceHoverTest::ParsesGroupsAndSkipsHeldBindings()
{
    const QByteArray json = R"({
      "zeta": {"scenarios": ["a"], "bindings": [{"object": "x", "text": "first"}]},
      "alpha": {"scenarios": ["a", "b"], "existingHelpIcons": ["f2"], "omittedFields": ["f3"],
                "bindings": [{"object": "y", "text": "second", "field": "f2"},
                             {"object": "z", "text": "held", "hold": 1},
                             {"object": "z", "text": "dialog", "dialog": true},
                             {"object": "z", "text": "omitted", "field": "f3"},
                             {"caption": "c", "text": "own", "scenarios": ["c"]}]}
    })";
    const auto table = ParseSourceHoverBindings(json);
    QCOMPARE(table.value(QStringLiteral("a")).size(), 2);
    QCOMPARE(table.value(QStringLiteral("a")).at(0).text, QStringLiteral("first"));   // file order kept
    QCOMPARE(table.value(QStringLiteral("a")).at(1).group, QStringLiteral("alpha"));
    QVERIFY(table.value(QStringLiteral("a")).at(1).existingHelpIcon);
    QCOMPARE(table.value(QStringLiteral("b")).size(), 1);
    QCOMPARE(table.value(QStringLiteral("c")).first().caption, QStringLiteral("c"));
    QVERIFY(ParseSourceHoverBindings("[1, 2]").isEmpty());
    QVERIFY(ParseSourceHoverBindings("not json").isEmpty());
}

// A group's name that also stands as a text earlier in the file, or that is
// written with an escape, keeps its group's place.
void SourceHoverTest::GroupsKeepTheirWrittenOrder()
{
    const QByteArray json = R"({
      "qfirst": {"scenarios": ["a"], "bindings": [{"object": "x", "text": "one", "field": "qthird"}]},
      "qsecond": {"scenarios": ["a"], "bindings": [{"object": "x", "text": "two"}]},
      "qthird": {"scenarios": ["a"], "bindings": [{"object": "x", "text": "three"}]},
      "\u0071fourth": {"scenarios": ["a"], "bindings": [{"object": "x", "text": "four"}]}
    })";
    QStringList texts;
    QStringList groups;
    for (const SourceHoverBinding &binding : ParseSourceHoverBindings(json).value(QStringLiteral("a"))) {
        texts << binding.text;
        groups << binding.group;
    }
    QCOMPARE(texts, QStringList({"one", "two", "three", "four"}));
    QCOMPARE(groups.last(), QStringLiteral("qfourth"));
}

void SourceHoverTest::CheckBoxConditionAddsAndRemovesTheRemark()
{
    Use({Binding(QStringLiteral("amount"), QStringLiteral("备注"), QStringLiteral("extra:checked"))});
    QWidget root;
    auto row = new QHBoxLayout(&root);
    auto box = new QCheckBox(QStringLiteral("额外"), &root);
    box->setObjectName(QStringLiteral("extra"));
    auto amount = new QLineEdit(&root);
    amount->setObjectName(QStringLiteral("amount"));
    amount->setToolTip(QStringLiteral("原提示"));
    row->addWidget(box);
    row->addWidget(amount);
    root.show();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QCOMPARE(amount->toolTip(), QStringLiteral("原提示"));
    QVERIFY(Marks(root).isEmpty());
    box->setChecked(true);   // the watched control schedules a refresh
    QTRY_COMPARE(amount->toolTip(), QStringLiteral("备注"));
    QCOMPARE(Marks(root).size(), 1);
    QCOMPARE(row->indexOf(Marks(root).first()), row->indexOf(amount) + 1);   // beside, in the row
    box->setChecked(false);
    QTRY_COMPARE(amount->toolTip(), QStringLiteral("原提示"));
    QTRY_VERIFY(Marks(root).isEmpty());
}

void SourceHoverTest::ConditionsOfTheWrongKindNeverHold()
{
    Use({Binding(QStringLiteral("amount"), QStringLiteral("一"), QStringLiteral("amount:data=2")),
         Binding(QStringLiteral("amount"), QStringLiteral("二"), QStringLiteral("missing:visible")),
         Binding(QStringLiteral("amount"), QStringLiteral("三"), QStringLiteral("amount:strange"))});
    QWidget root;
    auto amount = new QLineEdit(&root);
    amount->setObjectName(QStringLiteral("amount"));
    root.show();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QVERIFY(amount->toolTip().isEmpty());
}

void SourceHoverTest::PeopleCountFillsTheText()
{
    Use({Binding(QStringLiteral("amount"), QStringLiteral("共 %d 人")),
         Binding(QStringLiteral("amount"), QStringLiteral("多人"), QStringLiteral("smartTaxInput_people:number>1"))});
    QWidget root;
    auto layout = new QHBoxLayout(&root);
    auto people = new QSpinBox(&root);
    people->setObjectName(QStringLiteral("smartTaxInput_people"));
    people->setValue(3);
    auto amount = new QLineEdit(&root);
    amount->setObjectName(QStringLiteral("amount"));
    layout->addWidget(people);
    layout->addWidget(amount);
    root.show();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QCOMPARE(amount->toolTip(), QStringLiteral("共 3 人\n\n多人"));
    people->setValue(1);
    hover.Refresh();
    QCOMPARE(amount->toolTip(), QStringLiteral("共 1 人"));
}

void SourceHoverTest::LabelWithBuddyCarriesTheMark()
{
    Use({Binding(QStringLiteral("amount"), QStringLiteral("说明"))});
    QWidget root;
    auto grid = new QGridLayout(&root);
    auto label = new QLabel(QStringLiteral("金额"), &root);
    auto amount = new QLineEdit(&root);
    amount->setObjectName(QStringLiteral("amount"));
    label->setBuddy(amount);
    grid->addWidget(label, 0, 0);
    grid->addWidget(amount, 0, 1);
    root.show();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QCOMPARE(label->toolTip(), QStringLiteral("说明"));
    QCOMPARE(amount->toolTip(), QStringLiteral("说明"));
    const auto marks = Marks(root);
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.first()->parentWidget(), label);   // inside the label, after its text
    QCOMPARE(marks.first()->accessibleName(), QStringLiteral("原文说明"));
}

void SourceHoverTest::LineEditAloneGetsAnInsideMark()
{
    Use({Binding(QStringLiteral("amount"), QStringLiteral("说明"))});
    QWidget root;
    auto grid = new QGridLayout(&root);
    auto amount = new QLineEdit(&root);
    amount->setObjectName(QStringLiteral("amount"));
    grid->addWidget(amount, 0, 0);
    root.show();
    const int before = amount->textMargins().right();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QCOMPARE(Marks(root).size(), 1);
    QCOMPARE(Marks(root).first()->parentWidget(), amount);
    QCOMPARE(amount->textMargins().right(), before + 19);
    // Another page: the mark goes and the margin comes back.
    hover.LoadSourceHelp(QStringLiteral("other"));
    hover.Refresh();
    QCOMPARE(amount->textMargins().right(), before);
    QVERIFY(amount->toolTip().isEmpty());
}

void SourceHoverTest::ComboBoxesGetNothing()
{
    Use({Binding(QStringLiteral("choice"), QStringLiteral("说明"))});
    QWidget root;
    auto grid = new QGridLayout(&root);
    auto label = new QLabel(QStringLiteral("方式"), &root);
    label->setObjectName(QStringLiteral("choice"));
    auto combo = new QComboBox(&root);
    label->setBuddy(combo);
    grid->addWidget(label, 0, 0);
    grid->addWidget(combo, 0, 1);
    root.show();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QVERIFY(label->toolTip().isEmpty());
    QVERIFY(Marks(root).isEmpty());
}

void SourceHoverTest::SameTextIsAddedOnce()
{
    Use({Binding(QStringLiteral("amount"), QStringLiteral("一")),
         Binding(QStringLiteral("amount"), QStringLiteral("一")),
         Binding(QStringLiteral("amount"), QStringLiteral("二"))});
    QWidget root;
    auto layout = new QHBoxLayout(&root);
    auto amount = new QLineEdit(&root);
    amount->setObjectName(QStringLiteral("amount"));
    layout->addWidget(amount);
    root.show();
    SourceHover hover(&root);
    hover.LoadSourceHelp(QStringLiteral("page"));
    hover.Refresh();
    QCOMPARE(amount->toolTip(), QStringLiteral("一\n\n二"));
}

QTEST_MAIN(SourceHoverTest)
#include "source_hover_test.moc"
