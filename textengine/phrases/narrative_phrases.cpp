#include "textengine/phrases/narrative_phrases.h"

#include "common/random_picker.h"

int NarrativePhrases::PickIndex(quint32 n)
{
    static ClockSeededPicker engine;  // this unit's alone; lives until the process ends
    return static_cast<int>(engine.Pick(n));
}
