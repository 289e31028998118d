#pragma once

#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <random>
#include <vector>

// Random indices for the text units and the report kit. Each product unit
// keeps its own engine; a test installs a picker of its own for the life of a
// ScopedRandomPicker, and every draw of every unit asks that picker instead.
// Everything here may be called from any thread.

class RandomPicker
{
public:
    virtual ~RandomPicker() = default;
    // A whole number from 0 to n inclusive.
    virtual quint32 Pick(quint32 n) = 0;
};

// Maps engine outputs onto 0..n by rejection: n = 0xFFFFFFFF returns one raw
// output; otherwise, with scale = 0xFFFFFFFF / (n + 1), outputs at or above
// (n + 1) * scale are discarded and the first kept one is divided by scale.
quint32 PickByRejection(std::mt19937 &engine, quint32 n);

// True, with *index set, while a test has a picker installed; the product's
// engines are then left untouched. Draws through the installed picker are
// serialised, so a test picker needs no lock of its own.
bool PickFromInstalled(quint32 n, quint32 *index);

// The engine of one text unit: MT19937, created at the unit's first draw and
// seeded once (thread-safely) with the low 32 bits of the clock's nanoseconds
// since 1970. Its mutex is held for a whole draw, rejected outputs included.
class ClockSeededPicker final : public RandomPicker
{
public:
    quint32 Pick(quint32 n) override;

private:
    std::once_flag m_seeded;
    std::mutex m_mutex;
    std::mt19937 m_engine;  // guarded by m_mutex once m_seeded has run
};

// Installs a picker until the end of the scope; the previous one (if any)
// comes back afterwards. The picker must outlive the scope.
class ScopedRandomPicker
{
public:
    explicit ScopedRandomPicker(RandomPicker &picker);
    ~ScopedRandomPicker();
    ScopedRandomPicker(const ScopedRandomPicker &) = delete;
    ScopedRandomPicker &operator=(const ScopedRandomPicker &) = delete;

private:
    RandomPicker *m_previous;
};

// Test pickers.

// Always the index asked for, or n when that is larger than n.
class FixedIndexPicker final : public RandomPicker
{
public:
    explicit FixedIndexPicker(quint32 index) : m_index(index) {}
    quint32 Pick(quint32 n) override { return m_index < n ? m_index : n; }

private:
    const quint32 m_index;
};

// The given indices in turn (each clamped to n), then 0; records the bound of
// every draw, so a test can see how many draws a call made and over what.
class ScriptedPicker final : public RandomPicker
{
public:
    explicit ScriptedPicker(std::vector<quint32> indices = {}) : m_indices(std::move(indices)) {}
    quint32 Pick(quint32 n) override;
    const std::vector<quint32> &Bounds() const { return m_bounds; }

private:
    std::vector<quint32> m_indices;
    size_t m_next = 0;
    std::vector<quint32> m_bounds;
};

// MT19937 from a fixed seed with the product's mapping: a reproducible run.
class SeededPicker final : public RandomPicker
{
public:
    explicit SeededPicker(quint32 seed) : m_engine(seed) {}
    quint32 Pick(quint32 n) override { return PickByRejection(m_engine, n); }

private:
    std::mt19937 m_engine;
};
