#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/random_picker.h"

int TaxRiskTexts::PickIndex(int n)
{
    static ClockSeededPicker engine;  // the tax-risk texts' own, for the life of the process
    return static_cast<int>(engine.Pick(n > 0 ? static_cast<quint32>(n) : 0u));
}
