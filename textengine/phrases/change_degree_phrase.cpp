#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/phrases/phrase_pool.h"

namespace {

enum class ChangeCase { RiseMajor, RiseNotable, RiseSlight, FallMajor, FallNotable, FallSlight, Unchanged };

ChangeCase ClassifyChange(double current, double comparison)
{
    if (!(current > comparison) && !(comparison > current))
        return ChangeCase::Unchanged;  // equal, or not a number
    const bool rise = current > comparison;
    if (IsMajorChange(current, comparison))
        return rise ? ChangeCase::RiseMajor : ChangeCase::FallMajor;
    if (IsNotableChange(current, comparison))
        return rise ? ChangeCase::RiseNotable : ChangeCase::FallNotable;
    return rise ? ChangeCase::RiseSlight : ChangeCase::FallSlight;
}

// The seven wordings of a case; positions 3, 5 and 7 carry "企业" before the name.
const char *const *Wordings(ChangeCase change)
{
    static const char *const kWordings[][7] = {
        {"大幅提升", "实现显著跃升", "获得大幅改善", "呈现跨越式增强态势", "实现量级提升", "迎来实质性强化", "获得显著突破"},
        {"显著提升", "呈现明显提升", "获得显著改善", "实现显著增强态势", "呈现显著优化", "迎来显著强化", "获得显著提升"},
        {"轻微上涨", "呈现微弱提升", "出现小幅抬升", "实现边际性改善", "出现轻微上扬", "呈现微幅增强迹象", "实现小幅进阶"},
        {"大幅降低", "呈现断崖式下滑", "遭遇显著削弱", "出现量级式衰退", "遭遇大幅弱化", "呈现突破性下滑态势", "出现急剧衰退"},
        {"显著下降", "呈现明显下滑", "出现显著弱化", "实现显著衰退态势", "呈现明显衰退", "迎来显著下滑", "出现显著弱化迹象"},
        {"轻微下降", "呈现微弱下滑", "出现小幅回落", "实现边际性弱化", "出现轻微走低", "呈现微幅衰退迹象", "实现小幅弱化"},
        {"未发生变化", "维持原有水平", "保持相对稳定", "呈现持续平稳态势", "保持固有状态", "维持原有格局", "保持基本稳定"},
    };
    return kWordings[static_cast<int>(change)];
}

} // namespace

QString FinancialTexts::ChangeDegreePhrase(const QString &name, double current, double comparison) const
{
    const char *const *wordings = Wordings(ClassifyChange(current, comparison));
    QStringList pool;
    for (int i = 0; i < 7; ++i) {
        const bool withSubject = i == 2 || i == 4 || i == 6;
        pool.append((withSubject ? QStringLiteral("企业") : QString()) + name + QString::fromUtf8(wordings[i]));
    }
    return PickPhrasing<FinancialTexts>(pool);
}
