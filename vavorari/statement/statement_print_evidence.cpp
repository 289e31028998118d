/*
 * Folds the evidence of several statements into one verdict on the print's rounding, then tells
 * whether a statement's own verdict differs from it.
 */
#include "vavorari/statement/statement_print_evidence.h"

PrintRounding PrintRoundingOf(const QList<StatementPrintEvidence> &statements)
{
    bool decided = false;
    int slipped = 0;
    double chance = 1.0;
    for (const StatementPrintEvidence &evidence : statements) {
        if (!evidence.decided)
            continue;
        decided = true;
        // Multiplied before the books check, so such a statement's ties still count: chances 0.02
        // and 0.04 are each undecided alone, but together 0.0008, hence exact.
        chance *= evidence.chance;
        if (evidence.books || !evidence.differences)
            continue;
        // Differences no one figure makes are the print's rounding.
        if (!evidence.oneFigure)
            return PrintRounding::Rounded;
        ++slipped;
    }
    if (!decided)
        return PrintRounding::Undecided;
    // A single slip doesn't settle it; the chance below still decides.
    if (slipped > 1)
        return PrintRounding::Rounded;
    return chance < kExactByChance ? PrintRounding::Exact : PrintRounding::Undecided;
}

bool ReadAgainByFile(const StatementPrintEvidence &own, PrintRounding file)
{
    return !own.books && own.own != file;
}
