#include "smarttax/engine/deduction_rules.h"

#include "smarttax/engine/published_content_stamp.h"

#include "library/content/published_content_registry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>

namespace smarttax {

namespace {

const char *const kParameterKeys[] = {
    "baby_monthly", "child_monthly", "loan_monthly", "elderly_only_monthly",
    "elderly_other_max_monthly", "education_monthly", "certificate_annual", "medical_annual_max",
    "medical_self_pay_threshold", "annuity_wage_percent", "deferred_wage_percent",
    "deferred_monthly_max", "health_monthly_max",
};
const char *const kItems[] = {
    "baby", "child", "housing_loan", "housing_rent", "elderly", "education", "medical", "supplements",
};

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList ItemKeys(const char *item)
{
    const QByteArray name(item);
    if (name == "baby" || name == "child")
        return {QStringLiteral("selected"), QStringLiteral("count"), QStringLiteral("shared")};
    if (name == "housing_loan")
        return {QStringLiteral("selected"), QStringLiteral("shared")};
    if (name == "housing_rent")
        return {QStringLiteral("selected"), QStringLiteral("tier")};
    if (name == "elderly")
        return {QStringLiteral("selected"), QStringLiteral("only_child"), QStringLiteral("amount")};
    if (name == "education")
        return {QStringLiteral("selected"), QStringLiteral("degree"), QStringLiteral("certificate")};
    if (name == "medical")
        return {QStringLiteral("selected"), QStringLiteral("annual_amount")};
    return {QStringLiteral("selected"), QStringLiteral("annuity"), QStringLiteral("annuity_amount"),
            QStringLiteral("deferred_annuity"), QStringLiteral("deferred_annuity_amount"),
            QStringLiteral("health_insurance"), QStringLiteral("health_insurance_amount")};
}

bool HasExactKeys(const QJsonObject &object, const QStringList &keys)
{
    if (object.size() != keys.size())
        return false;
    for (const QString &key : keys) {
        if (!object.contains(key))
            return false;
    }
    return true;
}

qint64 ToCents(double yuan)
{
    return static_cast<qint64>(std::round(yuan * 100));   // halves away from zero
}

bool IsWhole(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && std::floor(number) == number;
}

bool ValidParameter(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && number > 0 && number <= 1000000;
}

qint64 ParameterCents(const DeductionRules &rules, const char *key)
{
    return ToCents(rules.parameters.value(QLatin1String(key)).toDouble());
}

// An amount is a JSON number or a decimal text: finite, >= 0, <= bound, whole cents.
bool ReadAmountCents(const QJsonValue &value, qint64 boundCents, qint64 &cents)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (!std::isfinite(number) || number < 0)
        return false;
    const double scaled = number * 100;
    if (std::fabs(scaled - std::round(scaled)) > 1e-6)
        return false;
    cents = ToCents(number);
    return cents <= boundCents;
}

QString FallbackRulesPath()
{
    const QByteArray overridePath = qgetenv("QRX_DEDUCTION_RULES_DATA");
    if (!overridePath.isEmpty())
        return QString::fromLocal8Bit(overridePath);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/deduction-items/rules.json");
}

} // namespace

qint64 DeductionAmounts::TotalCents(int months) const
{
    return static_cast<qint64>(months) * (monthlyCents + supplementMonthlyCents)
           + certificateAnnualCents + medicalAnnualCents;
}

bool DeductionRules::IsUsable() const
{
    return IsUsable(*CurrentPublishedContent());
}

bool DeductionRules::IsUsable(const PublishedContentRegistry &content) const
{
    if (year != content.asOf.year())
        return false;
    if (version <= 0 || digest.isEmpty())
        return false;
    for (const char *key : kParameterKeys) {
        if (!ValidParameter(parameters.value(QLatin1String(key))))
            return false;
    }
    if (rentTiers.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (rentTiers.at(i) < 1 || rentTiers.at(i) > 1000000)
            return false;
        if (i > 0 && rentTiers.at(i - 1) <= rentTiers.at(i))
            return false;
    }
    for (const char *item : kItems) {
        const QJsonObject source = sourceByItem.value(QLatin1String(item)).toObject();
        if (source.value(QStringLiteral("url")).toString().isEmpty()
            || source.value(QStringLiteral("effective_from")).toString().isEmpty())
            return false;
    }
    return true;
}

bool DeductionChoice::MatchesCurrentRules(QString *message) const
{
    return MatchesCurrentRules(*CurrentPublishedContent(), message);
}

bool DeductionChoice::MatchesCurrentRules(const PublishedContentRegistry &content, QString *message) const
{
    QString error;
    const DeductionRules current = LoadDeductionRules(content, &error);
    if (confirmed && current.IsUsable(content) && current.year == rules.year
        && current.version == rules.version && current.digest == rules.digest)
        return true;
    if (message)
        *message = error.isEmpty() ? Text("扣除项规则已变化，请重新打开配置窗并确认。") : error;
    return false;
}

QString DeductionRulesPath()
{
    return DeductionRulesPath(*CurrentPublishedContent());
}

QString DeductionRulesPath(const PublishedContentRegistry &content)
{
    return content.VerifiedPath(QStringLiteral("deduction-items"), FallbackRulesPath());
}

DeductionRules LoadDeductionRules(QString *error)
{
    return LoadDeductionRules(*CurrentPublishedContent(), error);
}

DeductionRules LoadDeductionRules(const PublishedContentRegistry &content, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return DeductionRules();
    };
    const QString path = DeductionRulesPath(content);
    QFile file(path);
    // Refused by the published content, the file is still named: the one asked for.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        const QString named = path.isEmpty() ? FallbackRulesPath() : path;
        return fail(Text("无法读取扣除项规则：") + QFileInfo(named).fileName());
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(Text("扣除项规则文件格式无效。"));
    const QJsonObject root = document.object();
    DeductionRules rules;
    const QJsonValue year = root.value(QStringLiteral("year"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    rules.year = IsWhole(year) && std::fabs(year.toDouble()) < 2e9 ? static_cast<int>(year.toDouble()) : 0;
    rules.version =
        IsWhole(version) && std::fabs(version.toDouble()) < 2e9 ? static_cast<int>(version.toDouble()) : 0;
    rules.parameters = root.value(QStringLiteral("parameters")).toObject();
    rules.sourceByItem = root.value(QStringLiteral("source_by_item")).toObject();
    const QJsonArray tiers = root.value(QStringLiteral("rent_tiers")).toArray();
    for (const QJsonValue &tier : tiers) {
        if (!IsWhole(tier))
            return fail(Text("住房租金档位无效。"));
        const double value = tier.toDouble();
        // Out-of-range tiers are kept as an impossible value so IsUsable refuses them.
        rules.rentTiers << (std::fabs(value) <= 1e9 ? static_cast<int>(value) : 0);
    }
    rules.digest = QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(root).toJson(QJsonDocument::Compact),
                                 QCryptographicHash::Sha256)
            .toHex());
    if (!rules.IsUsable(content))
        return fail(Text("扣除项规则缺少版本或参数。"));
    return rules;
}

QJsonObject DefaultDeductionState()
{
    const DeductionRules rules = LoadDeductionRules();
    const int tier = rules.rentTiers.isEmpty() ? 1500 : rules.rentTiers.first();
    QJsonObject state;
    state.insert(QStringLiteral("baby"), QJsonObject{{QStringLiteral("selected"), true},
                                                     {QStringLiteral("count"), 1},
                                                     {QStringLiteral("shared"), false}});
    state.insert(QStringLiteral("child"), QJsonObject{{QStringLiteral("selected"), true},
                                                      {QStringLiteral("count"), 1},
                                                      {QStringLiteral("shared"), false}});
    state.insert(QStringLiteral("housing_loan"),
                 QJsonObject{{QStringLiteral("selected"), false}, {QStringLiteral("shared"), false}});
    state.insert(QStringLiteral("housing_rent"),
                 QJsonObject{{QStringLiteral("selected"), true}, {QStringLiteral("tier"), tier}});
    state.insert(QStringLiteral("elderly"), QJsonObject{{QStringLiteral("selected"), true},
                                                        {QStringLiteral("only_child"), true},
                                                        {QStringLiteral("amount"), 0}});
    state.insert(QStringLiteral("education"), QJsonObject{{QStringLiteral("selected"), true},
                                                          {QStringLiteral("degree"), true},
                                                          {QStringLiteral("certificate"), true}});
    state.insert(QStringLiteral("medical"), QJsonObject{{QStringLiteral("selected"), true},
                                                        {QStringLiteral("annual_amount"), QJsonValue()}});
    state.insert(QStringLiteral("supplements"),
                 QJsonObject{{QStringLiteral("selected"), true},
                             {QStringLiteral("annuity"), true},
                             {QStringLiteral("annuity_amount"), 500},
                             {QStringLiteral("deferred_annuity"), true},
                             {QStringLiteral("deferred_annuity_amount"), 600},
                             {QStringLiteral("health_insurance"), true},
                             {QStringLiteral("health_insurance_amount"), 200}});
    return state;
}

DeductionAmounts ComputeMonthlyDeduction(const DeductionRules &rules, const QJsonObject &state)
{
    DeductionAmounts result;
    QStringList itemNames;
    for (const char *item : kItems)
        itemNames << QLatin1String(item);
    if (!rules.IsUsable() || !HasExactKeys(state, itemNames)) {
        result.message = Text("扣除项规则或项目不完整。");
        return result;
    }
    QHash<QString, QJsonObject> items;
    for (const char *item : kItems) {
        const QJsonObject object = state.value(QLatin1String(item)).toObject();
        if (!HasExactKeys(object, ItemKeys(item))) {
            result.message = Text("扣除项字段不完整。");
            return result;
        }
        items.insert(QLatin1String(item), object);
    }
    bool valid = true;
    const auto flag = [&](const char *item, const char *key) {
        const QJsonValue value = items.value(QLatin1String(item)).value(QLatin1String(key));
        if (!value.isBool()) {
            valid = false;
            return false;
        }
        return value.toBool();
    };
    const bool babySelected = flag("baby", "selected");
    const bool childSelected = flag("child", "selected");
    const bool loanSelected = flag("housing_loan", "selected");
    const bool rentSelected = flag("housing_rent", "selected");
    const bool elderlySelected = flag("elderly", "selected");
    const bool educationSelected = flag("education", "selected");
    const bool medicalSelected = flag("medical", "selected");
    const bool supplementsSelected = flag("supplements", "selected");
    const bool babyShared = flag("baby", "shared");
    const bool childShared = flag("child", "shared");
    const bool loanShared = flag("housing_loan", "shared");
    const bool onlyChild = flag("elderly", "only_child");
    const bool degree = flag("education", "degree");
    const bool certificate = flag("education", "certificate");
    const bool annuity = flag("supplements", "annuity");
    const bool deferred = flag("supplements", "deferred_annuity");
    const bool health = flag("supplements", "health_insurance");

    const auto count = [&](const char *item) -> qint64 {
        const QJsonValue value = items.value(QLatin1String(item)).value(QStringLiteral("count"));
        if (!IsWhole(value) || value.toDouble() < 1 || value.toDouble() > 1000000) {
            valid = false;
            return 0;
        }
        return static_cast<qint64>(value.toDouble());
    };
    const qint64 babyCount = count("baby");
    const qint64 childCount = count("child");

    const QJsonValue tierValue = items.value(QStringLiteral("housing_rent")).value(QStringLiteral("tier"));
    qint64 tier = 0;
    if (!IsWhole(tierValue) || !rules.rentTiers.contains(static_cast<int>(tierValue.toDouble()))
        || std::fabs(tierValue.toDouble()) > 1e9)
        valid = false;
    else
        tier = static_cast<qint64>(tierValue.toDouble());
    if (loanSelected && rentSelected)
        valid = false;

    const auto amount = [&](const char *item, const char *key, qint64 bound, bool nullAllowed) -> qint64 {
        const QJsonValue value = items.value(QLatin1String(item)).value(QLatin1String(key));
        if (nullAllowed && value.isNull())
            return 0;
        qint64 cents = 0;
        if (!ReadAmountCents(value, bound, cents)) {
            valid = false;
            return 0;
        }
        return cents;
    };
    const qint64 elderlyAmount =
        amount("elderly", "amount", ParameterCents(rules, "elderly_other_max_monthly"), false);
    const qint64 medicalAmount =
        amount("medical", "annual_amount", ParameterCents(rules, "medical_annual_max"), true);
    const qint64 annuityAmount = amount("supplements", "annuity_amount", 100000000, false);
    const qint64 deferredAmount =
        amount("supplements", "deferred_annuity_amount", ParameterCents(rules, "deferred_monthly_max"), false);
    const qint64 healthAmount =
        amount("supplements", "health_insurance_amount", ParameterCents(rules, "health_monthly_max"), false);

    if (!valid) {
        result.message = Text("扣除项金额、数量或住房选项无效；请检查白色输入框及互斥选项。");
        return result;
    }

    qint64 baby = ParameterCents(rules, "baby_monthly") * babyCount;
    if (babyShared)
        baby /= 2;
    qint64 child = ParameterCents(rules, "child_monthly") * childCount;
    if (childShared)
        child /= 2;
    qint64 loan = ParameterCents(rules, "loan_monthly");
    if (loanShared)
        loan /= 2;
    const qint64 rent = tier * 100;
    const qint64 elderly = onlyChild ? ParameterCents(rules, "elderly_only_monthly") : elderlyAmount;
    const qint64 degreeCents = ParameterCents(rules, "education_monthly");
    const qint64 certificateCents = ParameterCents(rules, "certificate_annual");

    qint64 monthly = 0;
    if (babySelected)
        monthly += baby;
    if (childSelected)
        monthly += child;
    if (loanSelected)
        monthly += loan;
    if (rentSelected)
        monthly += rent;
    if (elderlySelected)
        monthly += elderly;
    if (educationSelected && degree)
        monthly += degreeCents;
    result.monthlyCents = monthly;
    if (supplementsSelected) {
        result.supplementMonthlyCents = (annuity ? annuityAmount : 0) + (deferred ? deferredAmount : 0)
                                        + (health ? healthAmount : 0);
    }
    result.certificateAnnualCents = educationSelected && certificate ? certificateCents : 0;
    result.medicalAnnualCents = medicalSelected ? medicalAmount : 0;
    const double average = static_cast<double>(result.monthlyCents + result.supplementMonthlyCents)
                           + static_cast<double>(result.certificateAnnualCents + result.medicalAnnualCents) / 12.0;
    result.averageMonthlyCents = static_cast<qint64>(std::round(average));
    result.itemAmounts = QJsonObject{
        {QStringLiteral("baby"), baby / 100.0},       {QStringLiteral("child"), child / 100.0},
        {QStringLiteral("loan"), loan / 100.0},       {QStringLiteral("elderly"), elderly / 100.0},
        {QStringLiteral("degree"), degreeCents / 100.0},
        {QStringLiteral("certificate"), certificateCents / 100.0},
    };
    result.ok = true;
    return result;
}

} // namespace smarttax
