#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace lib {

// An unbounded channel between two threads. Either end may be dropped: a
// send to a dropped receiver is swallowed, and a receiver sees "closed" once
// the sender is gone and the queue is empty.
template<typename T>
class Channel
{
public:
    enum class Outcome { Value, Empty, Closed };

    // False when the receiver is gone (the value is dropped).
    bool Send(T value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_receiverGone)
            return false;
        m_queue.push_back(std::move(value));
        m_ready.notify_one();
        return true;
    }

    // Waits up to timeout (zero: not at all) for a value.
    Outcome Receive(std::chrono::milliseconds timeout, T *value)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (timeout.count() > 0)
            m_ready.wait_for(lock, timeout, [this] { return !m_queue.empty() || m_senderGone; });
        if (!m_queue.empty()) {
            *value = std::move(m_queue.front());
            m_queue.pop_front();
            return Outcome::Value;
        }
        return m_senderGone ? Outcome::Closed : Outcome::Empty;
    }

    void CloseSender()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_senderGone = true;
        m_ready.notify_all();
    }

    void CloseReceiver()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_receiverGone = true;
        m_queue.clear();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    // guarded by m_mutex
    std::deque<T> m_queue;
    bool m_senderGone = false;
    bool m_receiverGone = false;
};

} // namespace lib
