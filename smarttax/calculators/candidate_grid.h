#pragma once

#include <QList>

namespace smarttax {

// Points of a fixed-step grid collected near anchor amounts, so a split
// search tries a few dozen amounts around the bracket limits instead of all.
struct CandidateGrid {
    double lower = 0;   // the first grid point
    double upper = 0;   // no point above it
    double step = 50;
    bool exact = false; // an anchor inside a cell adds just that cell's ends
    QList<double> points;

    void AddNear(double anchor);
    // Sorted ascending, exact duplicates dropped.
    QList<double> Finished() const;
};

QList<double> CandidateAmountGrid(double lower, double upper, double offset, double total, int divisor);
QList<double> IntermediaryCandidates(double upper, double total);
QList<double> SalaryBonusCandidates(double upper, double pivot, double offset, double lessA, double lessB,
                                    int multiplier);

} // namespace smarttax
