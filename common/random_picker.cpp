#include "common/random_picker.h"

#include <chrono>

namespace {

std::atomic<RandomPicker *> g_installed{nullptr};
std::mutex g_installedMutex;  // serialises draws through g_installed and its changes

} // namespace

quint32 PickByRejection(std::mt19937 &engine, quint32 n)
{
    constexpr quint32 kAllOnes = 0xFFFFFFFFu;
    if (n == kAllOnes)
        return static_cast<quint32>(engine());
    const quint32 range = n + 1;
    const quint32 scale = kAllOnes / range;
    const quint32 limit = range * scale;
    quint32 output = 0;
    do {
        output = static_cast<quint32>(engine());
    } while (output >= limit);
    return output / scale;
}

bool PickFromInstalled(quint32 n, quint32 *index)
{
    if (!g_installed.load(std::memory_order_acquire))
        return false;
    const std::lock_guard<std::mutex> lock(g_installedMutex);
    RandomPicker *picker = g_installed.load(std::memory_order_relaxed);
    if (!picker)
        return false;
    *index = picker->Pick(n);
    return true;
}

quint32 ClockSeededPicker::Pick(quint32 n)
{
    quint32 index = 0;
    if (PickFromInstalled(n, &index))
        return index;
    std::call_once(m_seeded, [this] {
        const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        const auto count = static_cast<quint64>(since1970.count());
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_engine.seed(static_cast<quint32>(count & 0xFFFFFFFFu));
    });
    const std::lock_guard<std::mutex> lock(m_mutex);
    return PickByRejection(m_engine, n);
}

ScopedRandomPicker::ScopedRandomPicker(RandomPicker &picker)
{
    const std::lock_guard<std::mutex> lock(g_installedMutex);
    m_previous = g_installed.exchange(&picker, std::memory_order_acq_rel);
}

ScopedRandomPicker::~ScopedRandomPicker()
{
    const std::lock_guard<std::mutex> lock(g_installedMutex);
    g_installed.store(m_previous, std::memory_order_release);
}

quint32 ScriptedPicker::Pick(quint32 n)
{
    m_bounds.push_back(n);
    const quint32 index = m_next < m_indices.size() ? m_indices[m_next++] : 0;
    return index < n ? index : n;
}
