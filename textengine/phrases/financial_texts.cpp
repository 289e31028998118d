#include "textengine/phrases/financial_texts.h"

#include "common/random_picker.h"

int FinancialTexts::PickIndex(quint32 n)
{
    static ClockSeededPicker engine;  // this unit's alone; lives until the process ends
    return static_cast<int>(engine.Pick(n));
}
