#pragma once

#include <QtGlobal>

// The bounds of one invoice request (inspect and merge alike; a batch
// applies them per file and to its totals).
constexpr qint64 kMaxFileBytes = 52428800;      // one input, 50 MiB
constexpr qint64 kMaxInputBytes = 104857600;    // all inputs of a request, 100 MiB
constexpr int kMaxPages = 200;                  // all pages of a request
constexpr int kMaxInputs = 100;
