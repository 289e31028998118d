#pragma once

#include <QString>

#include <vector>

// The scheme shared by the ratio interpretations: an optional change clause
// with its connector, then one phrasing of the band case's pool.

// When the connector is "但" (and the still-word may be "依旧"); otherwise
// it is "同时" and the still-word stays empty.
enum class ButWhen { Rose, Fell, DidNotRise };

// A phrasing: its start (name, short form or a text of its own), the still-word
// where the pool places it, then the ending.
struct RatioPhrasing
{
    const char *start;
    bool still;
    const char *ending;
};

struct RatioCase
{
    ButWhen butWhen;
    bool stillWithBut;  // false: the still-word stays empty even after "但"
    std::vector<RatioPhrasing> phrasings;
};

// changeName goes into the change clause; the phrasings carry their own starts.
QString InterpretRatio(const QString &changeName, double value, bool hasComparison, double comparisonValue,
                       const RatioCase &ratioCase);
