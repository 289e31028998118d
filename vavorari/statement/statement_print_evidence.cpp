#include "vavorari/statement/statement_print_evidence.h"

int PrintExact(const QList<StatementPrintEvidence> &statements)
{
    bool decided = false;
    bool differences = false;
    double chance = 1.0;
    for (const StatementPrintEvidence &evidence : statements) {
        if (!evidence.decided)
            continue;
        decided = true;
        // Differences no one figure makes are the print's rounding.
        if (!evidence.oneFigure)
            return 0;
        differences = differences || evidence.differences;
        chance *= evidence.chance;
    }
    if (!decided)
        return -1;
    return !differences || chance < kExactByChance ? 1 : 0;
}
