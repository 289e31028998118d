/*
 * Tests residuals against their tolerances and walks or decodes readings as mixed-radix numbers,
 * one digit per active line.
 */
#include "vavorari/statement/statement_reading_tables.h"

bool SearchTables::FitsAll(const QVector<qint64> &residuals) const
{
    for (int i = 0; i < Dims(); ++i) {
        if (Magnitude(residuals.at(i)) > tolerance.at(i))
            return false;
    }
    return true;
}

void SearchTables::Next(int from, int to, QVector<int> *digits, QVector<qint64> *sums, qint64 *cost) const
{
    for (int a = from; a < to; ++a) {
        const int was = digits->at(a);
        const int now = (was + 1) % Options(a);
        (*digits)[a] = now;
        for (int i = 0; i < Dims(); ++i)
            (*sums)[i] += Delta(a, now, i) - Delta(a, was, i);
        *cost += StepCost(a, now) - StepCost(a, was);
        // Without a wrap there is no carry. With 2 and 3 options, digits (1,0) become (0,1), and
        // the last reading (1,2) returns to (0,0).
        if (now != 0)
            break;
    }
}

void SearchTables::Digits(qint64 code, int from, int to, QVector<int> *out) const
{
    for (int a = from; a < to; ++a) {
        (*out)[a] = int(code % Options(a));
        code /= Options(a);
    }
}
