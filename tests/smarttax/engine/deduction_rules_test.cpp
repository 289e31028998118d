/*
 * Exercises the loading of deduction rules from JSON, the conversion of a deduction state into
 * amounts in cents, and the check that a confirmed choice still fits the rules in force. A test
 * writes JSON to a temporary file, points the environment variable QRX_DEDUCTION_RULES_DATA at it
 * and calls the loader, which finds the file through that variable. The directory and the
 * environment guard are shared by the test functions, so a test must write its own rules before
 * loading, or it would see the path left by an earlier one. Table rows change one thing in a valid
 * base.
 */
#include "smarttax/engine/deduction_rules.h"

#include "library/content/published_content_registry.h"
#include "tests/support/scoped_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using namespace smarttax;

using RulesEdit = std::function<void(QJsonObject &)>;
// Qt Test keeps table cells in QVariant, so this std::function type must be a known meta-type
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(RulesEdit)

class DeductionRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names have to change together.
    void LoadsOrRejects_data();
    void LoadsOrRejects();
    void RawFiles_data();
    void RawFiles();
    void States_data();
    void States();
    void MedicalAverage();
    void MatchesCurrentRules();
    void ShippedRulesUsableInTheirYear();

private:
    void Write(const QByteArray &bytes);
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;
};

namespace {

// The loader refuses rules whose year differs from the registry's, as the "other year" row shows.
// Reading the year here keeps the base rules valid when the registry's date moves on.
int Year()
{
    return PublishedContentRegistry::Instance().asOf.year();
}

// Builds a fresh, acceptable rule set on each call, so one row's edit cannot leak into the next.
// The figures feed the sums in States_data and must be changed together with them.
QJsonObject ValidRules()
{
    QJsonObject sources;
    // Each of these items needs a source entry with a url; dropping the url of one item is enough
    // to make the whole rule set unusable.
    for (const char *item : {"baby", "child", "housing_loan", "housing_rent", "elderly", "education", "medical", "supplements"}) {
        sources.insert(QLatin1String(item), QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.gov.cn/zhengce/")},
                                                        {QStringLiteral("effective_from"), QStringLiteral("2023-01-01")}});
    }
    // child_monthly is 2000.01 on purpose of the arithmetic: the odd cent shows up in a total, so
    // 890001 cents for the default state proves that cents survive loading and summing.
    return QJsonObject{
        {QStringLiteral("year"), Year()},
        {QStringLiteral("version"), 3},
        {QStringLiteral("parameters"),
         QJsonObject{{QStringLiteral("baby_monthly"), 2000}, {QStringLiteral("child_monthly"), 2000.01},
                     {QStringLiteral("loan_monthly"), 1000}, {QStringLiteral("elderly_only_monthly"), 3000},
                     {QStringLiteral("elderly_other_max_monthly"), 1500}, {QStringLiteral("education_monthly"), 400},
                     {QStringLiteral("certificate_annual"), 3600}, {QStringLiteral("medical_annual_max"), 80000},
                     {QStringLiteral("medical_self_pay_threshold"), 15000}, {QStringLiteral("annuity_wage_percent"), 4},
                     {QStringLiteral("deferred_wage_percent"), 6}, {QStringLiteral("deferred_monthly_max"), 1000},
                     {QStringLiteral("health_monthly_max"), 200}}},
        {QStringLiteral("rent_tiers"), QJsonArray{1500, 1100, 800}},
        {QStringLiteral("source_by_item"), sources},
    };
}

// toObject() returns a copy, so the changed parameters must be inserted into the rules again;
// editing the copy alone would leave the rules as they were.
void SetParameter(QJsonObject &rules, const char *key, const QJsonValue &value)
{
    QJsonObject parameters = rules.value(QStringLiteral("parameters")).toObject();
    parameters.insert(QLatin1String(key), value);
    rules.insert(QStringLiteral("parameters"), parameters);
}

// Same copy, change and reinsert pattern for one item of a state. An item that is absent would
// start as an empty object and be created by the final insert.
void SetItemKey(QJsonObject &state, const char *item, const char *key, const QJsonValue &value)
{
    QJsonObject object = state.value(QLatin1String(item)).toObject();
    object.insert(QLatin1String(key), value);
    state.insert(QLatin1String(item), object);
}

// Everything unselected: a clean base for single-item checks.
QJsonObject NothingSelected()
{
    QJsonObject state = DefaultDeductionState();
    for (auto it = state.begin(); it != state.end(); ++it) {
        QJsonObject object = it.value().toObject();
        object.insert(QStringLiteral("selected"), false);
        // The object above is a copy; assigning through the iterator's reference writes it back.
        // Fields other than "selected" keep their defaults and are still validated.
        it.value() = object;
    }
    return state;
}

} // namespace

// Replaces the previous rules.json and makes it the file the next LoadDeductionRules call reads.
void DeductionRulesTest::Write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("rules.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    // Closing flushes the buffered bytes, so the loader sees the complete file as soon as this
    // function returns.
    file.close();
    m_env.Set("QRX_DEDUCTION_RULES_DATA", path.toLocal8Bit());
}

// An empty error column means the rules must load; other rows name the exact message expected.
void DeductionRulesTest::LoadsOrRejects_data()
{
    QTest::addColumn<RulesEdit>("edit");
    QTest::addColumn<QString>("error");
    const QString unusable = QStringLiteral("扣除项规则缺少版本或参数。");
    QTest::newRow("intact") << RulesEdit([](QJsonObject &) {}) << QString();
    QTest::newRow("other year") << RulesEdit([](QJsonObject &r) { r.insert(QStringLiteral("year"), Year() - 1); }) << unusable;
    QTest::newRow("version 0") << RulesEdit([](QJsonObject &r) { r.insert(QStringLiteral("version"), 0); }) << unusable;
    // The next rows fix the accepted range of a parameter as above 0 up to and including 1000000:
    // 0, -1 and 1000000.01 are refused, while 1000000 loads.
    QTest::newRow("parameter 0") << RulesEdit([](QJsonObject &r) { SetParameter(r, "loan_monthly", 0); }) << unusable;
    QTest::newRow("parameter -1") << RulesEdit([](QJsonObject &r) { SetParameter(r, "loan_monthly", -1); }) << unusable;
    QTest::newRow("parameter 1000000.01") << RulesEdit([](QJsonObject &r) { SetParameter(r, "loan_monthly", 1000000.01); }) << unusable;
    QTest::newRow("parameter 1000000") << RulesEdit([](QJsonObject &r) { SetParameter(r, "loan_monthly", 1000000); }) << QString();
    // A parameter must be a JSON number. This is stricter than the amount in a deduction state,
    // where the text "1000.00" is accepted.
    QTest::newRow("parameter as text") << RulesEdit([](QJsonObject &r) { SetParameter(r, "loan_monthly", QStringLiteral("1000")); }) << unusable;
    // A missing key makes the rules unusable even for a parameter that the row's name calls
    // unused, so a rules file has to be complete.
    QTest::newRow("unused parameter missing") << RulesEdit([](QJsonObject &r) {
        QJsonObject p = r.value(QStringLiteral("parameters")).toObject();
        p.remove(QStringLiteral("annuity_wage_percent"));
        r.insert(QStringLiteral("parameters"), p);
    }) << unusable;
    // Rent tiers must be three strictly falling values: a repeated 1500, a rising order and a
    // fourth tier are each refused with the general message.
    QTest::newRow("equal tiers") << RulesEdit([](QJsonObject &r) { r.insert(QStringLiteral("rent_tiers"), QJsonArray{1500, 1500, 800}); }) << unusable;
    QTest::newRow("rising tiers") << RulesEdit([](QJsonObject &r) { r.insert(QStringLiteral("rent_tiers"), QJsonArray{800, 1100, 1500}); }) << unusable;
    QTest::newRow("four tiers") << RulesEdit([](QJsonObject &r) { r.insert(QStringLiteral("rent_tiers"), QJsonArray{1500, 1100, 800, 500}); }) << unusable;
    // A tier that is not a whole number, such as 1500.5, gets its own message, although its order
    // and count are right.
    QTest::newRow("fractional tier") << RulesEdit([](QJsonObject &r) { r.insert(QStringLiteral("rent_tiers"), QJsonArray{1500.5, 1100, 800}); })
                                     << QStringLiteral("住房租金档位无效。");
    QTest::newRow("source without url") << RulesEdit([](QJsonObject &r) {
        QJsonObject s = r.value(QStringLiteral("source_by_item")).toObject();
        // The replacement object holds only effective_from, so the url is what this row takes
        // away.
        s.insert(QStringLiteral("medical"), QJsonObject{{QStringLiteral("effective_from"), QStringLiteral("2019-01-01")}});
        r.insert(QStringLiteral("source_by_item"), s);
    }) << unusable;
}

void DeductionRulesTest::LoadsOrRejects()
{
    QFETCH(RulesEdit, edit);
    QFETCH(QString, error);
    QJsonObject rules = ValidRules();
    edit(rules);
    Write(QJsonDocument(rules).toJson());
    QString message;
    const DeductionRules loaded = LoadDeductionRules(&message);
    QCOMPARE(message, error);
    // The message and IsUsable() must agree; a caller may test either one.
    QCOMPARE(loaded.IsUsable(), error.isEmpty());
    if (error.isEmpty()) {
        QCOMPARE(loaded.version, 3);
        QCOMPARE(loaded.digest.size(), 64);
        QCOMPARE(loaded.rentTiers, (QList<int>{1500, 1100, 800}));
    } else {
        // The file carries version 3 in nearly all rejected rows, so a version of 0 and an empty
        // digest show that a refused load hands back no half-filled rules.
        QCOMPARE(loaded.version, 0);
        QVERIFY(loaded.digest.isEmpty());
    }
}

void DeductionRulesTest::RawFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // Four kinds of bad content: cut-off JSON, a valid array where an object is needed, an object
    // with nothing in it, and no bytes at all. Only the empty object gets as far as the content
    // check and its different message.
    QTest::newRow("not json") << QByteArray("{\"year\": ") << QStringLiteral("扣除项规则文件格式无效。");
    QTest::newRow("array") << QByteArray("[1, 2]") << QStringLiteral("扣除项规则文件格式无效。");
    QTest::newRow("empty object") << QByteArray("{}") << QStringLiteral("扣除项规则缺少版本或参数。");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("扣除项规则文件格式无效。");
}

void DeductionRulesTest::RawFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    Write(bytes);
    QString message;
    QVERIFY(!LoadDeductionRules(&message).IsUsable());
    QCOMPARE(message, error);
    // absent.json is not created anywhere in this test. The expected message holds just the file
    // name, not the directory, and must replace the text that the first load left in the same
    // variable.
    m_env.Set("QRX_DEDUCTION_RULES_DATA", m_dir.filePath(QStringLiteral("absent.json")).toLocal8Bit());
    LoadDeductionRules(&message);
    QCOMPARE(message, QStringLiteral("无法读取扣除项规则：absent.json"));
}


void DeductionRulesTest::States_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("monthly");
    const QString invalid = QStringLiteral("扣除项金额、数量或住房选项无效；请检查白色输入框及互斥选项。");
    // In cents: baby 2000, child 2000.01, rent 1500, elderly 3000 and degree 400 yuan give 890001.
    // The supplements and the certificate are checked separately in States.
    QTest::newRow("default") << "default" << QString() << qint64(200000 + 200001 + 150000 + 300000 + 40000);
    QTest::newRow("ninth item") << "ninth" << QStringLiteral("扣除项规则或项目不完整。") << qint64(0);
    QTest::newRow("baby without shared") << "babyNoShared" << QStringLiteral("扣除项字段不完整。") << qint64(0);
    QTest::newRow("both housing") << "bothHousing" << invalid << qint64(0);
    QTest::newRow("loan alone halved") << "loanShared" << QString() << qint64(50000);
    QTest::newRow("rent alone") << "rentAlone" << QString() << qint64(110000);
    QTest::newRow("rent not a tier") << "rentOther" << invalid << qint64(0);
    // Values are checked even for an item that is not selected: these counts belong to an
    // unselected baby item, and the rent tier of 1200 above to an unselected rent item.
    QTest::newRow("count 0 unselected") << "count0" << invalid << qint64(0);
    QTest::newRow("count 1.5 unselected") << "count15" << invalid << qint64(0);
    QTest::newRow("elderly amount as text") << "elderlyText" << QString() << qint64(100000);
    QTest::newRow("elderly half cent") << "elderlyHalfCent" << invalid << qint64(0);
    QTest::newRow("elderly above bound") << "elderlyAbove" << invalid << qint64(0);
    QTest::newRow("elderly null") << "elderlyNull" << invalid << qint64(0);
    QTest::newRow("flag not boolean") << "flagNumber" << invalid << qint64(0);
    // The order of steps matters: 2000.01 × 2 ÷ 2 is exactly 200001 cents. Halving first gives
    // 100000.5 cents per child, which in whole cents would end at 200000 or 200002.
    QTest::newRow("two children shared lose half cent") << "childShared" << QString() << qint64(200001);
}

void DeductionRulesTest::States()
{
    QFETCH(QString, edit);
    QFETCH(QString, message);
    QFETCH(qint64, monthly);
    Write(QJsonDocument(ValidRules()).toJson());
    const DeductionRules rules = LoadDeductionRules();
    QVERIFY(rules.IsUsable());
    // Starting with nothing selected makes the monthly total equal to the amount of the one item a
    // row switches on.
    QJsonObject state = edit == QLatin1String("default") ? DefaultDeductionState() : NothingSelected();
    if (edit == QLatin1String("ninth")) {
        state.insert(QStringLiteral("pets"), QJsonObject());
    } else if (edit == QLatin1String("babyNoShared")) {
        QJsonObject baby = state.value(QStringLiteral("baby")).toObject();
        baby.remove(QStringLiteral("shared"));
        state.insert(QStringLiteral("baby"), baby);
    } else if (edit == QLatin1String("bothHousing")) {
        SetItemKey(state, "housing_loan", "selected", true);
        SetItemKey(state, "housing_rent", "selected", true);
    } else if (edit == QLatin1String("loanShared")) {
        SetItemKey(state, "housing_loan", "selected", true);
        SetItemKey(state, "housing_loan", "shared", true);
    } else if (edit == QLatin1String("rentAlone")) {
        SetItemKey(state, "housing_rent", "selected", true);
        SetItemKey(state, "housing_rent", "tier", 1100);
    } else if (edit == QLatin1String("rentOther")) {
        SetItemKey(state, "housing_rent", "tier", 1200);
    } else if (edit == QLatin1String("count0")) {
        SetItemKey(state, "baby", "count", 0);
    } else if (edit == QLatin1String("count15")) {
        SetItemKey(state, "baby", "count", 1.5);
    } else if (edit.startsWith(QLatin1String("elderly"))) {
        SetItemKey(state, "elderly", "selected", true);
        // With only_child off, the result follows the entered amount (1000.00 gives 100000 cents)
        // instead of the fixed 3000 that the default state yields.
        SetItemKey(state, "elderly", "only_child", false);
        // Four rows share this branch through their "elderly" prefix. 1500.01 is one cent above
        // elderly_other_max_monthly, and the row not named here falls through to null.
        const QJsonValue amount = edit == QLatin1String("elderlyText")       ? QJsonValue(QStringLiteral("1000.00"))
                                  : edit == QLatin1String("elderlyHalfCent") ? QJsonValue(1000.005)
                                  : edit == QLatin1String("elderlyAbove")    ? QJsonValue(1500.01)
                                                                             : QJsonValue(QJsonValue::Null);
        SetItemKey(state, "elderly", "amount", amount);
    } else if (edit == QLatin1String("flagNumber")) {
        SetItemKey(state, "education", "degree", 1);
    } else if (edit == QLatin1String("childShared")) {
        SetItemKey(state, "child", "selected", true);
        SetItemKey(state, "child", "count", 2);
        SetItemKey(state, "child", "shared", true);
    }
    const DeductionAmounts amounts = ComputeMonthlyDeduction(rules, state);
    QCOMPARE(amounts.message, message);
    // An empty message stands for success; on refusal the monthly total must be 0 rather than a
    // partial sum.
    QCOMPARE(amounts.ok, message.isEmpty());
    QCOMPARE(amounts.monthlyCents, monthly);
    if (edit == QLatin1String("default")) {
        QCOMPARE(amounts.supplementMonthlyCents, qint64(130000));
        QCOMPARE(amounts.certificateAnnualCents, qint64(360000));
        QCOMPARE(amounts.medicalAnnualCents, qint64(0));
        // Annual items are spread over twelve months: the certificate's 360000 cents add 30000, so
        // the average is 890001 + 130000 + 30000 = 1050001 cents.
        QCOMPARE(amounts.averageMonthlyCents, monthly + 130000 + 30000);
        // Item amounts are in yuan, unlike the fields above, which are in cents.
        QCOMPARE(amounts.itemAmounts.value(QStringLiteral("child")).toDouble(), 2000.01);
    }
}

void DeductionRulesTest::MedicalAverage()
{
    Write(QJsonDocument(ValidRules()).toJson());
    QJsonObject state = NothingSelected();
    SetItemKey(state, "medical", "selected", true);
    // 12000 a year counts in full although medical_self_pay_threshold is 15000, so the threshold
    // is not taken off here. It averages 1000 a month, or 100000 cents.
    SetItemKey(state, "medical", "annual_amount", 12000.00);
    const DeductionAmounts amounts = ComputeMonthlyDeduction(LoadDeductionRules(), state);
    QVERIFY(amounts.ok);
    QCOMPARE(amounts.averageMonthlyCents, qint64(100000));
    QCOMPARE(amounts.TotalCents(12), qint64(1200000));
    // A default-constructed QJsonValue is null; the medical amount must then come out as zero.
    SetItemKey(state, "medical", "annual_amount", QJsonValue());
    QCOMPARE(ComputeMonthlyDeduction(LoadDeductionRules(), state).medicalAnnualCents, qint64(0));
}

void DeductionRulesTest::MatchesCurrentRules()
{
    Write(QJsonDocument(ValidRules()).toJson());
    DeductionChoice choice;
    // The choice keeps its own copy of the loaded rules. MatchesCurrentRules is then tried against
    // whatever the file holds at the time of the call.
    choice.rules = LoadDeductionRules();
    choice.state = DefaultDeductionState();
    QString message;
    QVERIFY(!choice.MatchesCurrentRules(&message));   // not confirmed
    QCOMPARE(message, QStringLiteral("扣除项规则已变化，请重新打开配置窗并确认。"));
    choice.confirmed = true;
    QVERIFY(choice.MatchesCurrentRules(&message));

    QJsonObject newer = ValidRules();
    // Only the version differs, 4 against the 3 held in the choice; that alone must make a
    // confirmed choice stale.
    newer.insert(QStringLiteral("version"), 4);
    Write(QJsonDocument(newer).toJson());
    QVERIFY(!choice.MatchesCurrentRules(&message));
    QCOMPARE(message, QStringLiteral("扣除项规则已变化，请重新打开配置窗并确认。"));

    // When the current file cannot be parsed, the loader's error is reported instead of the "rules
    // changed" text.
    Write("not json");
    QVERIFY(!choice.MatchesCurrentRules(&message));
    QCOMPARE(message, QStringLiteral("扣除项规则文件格式无效。"));
}

void DeductionRulesTest::ShippedRulesUsableInTheirYear()
{
    QFile shipped(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QJsonObject rules = QJsonDocument::fromJson(shipped.readAll()).object();
    // The year is checked on the shipped content itself, before it is overwritten below; the
    // changed copy goes to the temporary file, not to the source tree.
    QVERIFY(rules.value(QStringLiteral("year")).toInt() >= 2026);
    // The file is replaced every tax year; its contents are checked as if in force.
    rules.insert(QStringLiteral("year"), Year());
    Write(QJsonDocument(rules).toJson());
    QString error;
    QVERIFY2(LoadDeductionRules(&error).IsUsable(), qPrintable(error));
    const DeductionAmounts amounts = ComputeMonthlyDeduction(LoadDeductionRules(), DefaultDeductionState());
    QVERIFY2(amounts.ok, qPrintable(amounts.message));
    // 2000 infant + 2000 child + 1500 rent + 3000 elderly + 400 degree
    QCOMPARE(amounts.monthlyCents, qint64(890000));
}

QTEST_GUILESS_MAIN(DeductionRulesTest)
#include "deduction_rules_test.moc"
