#pragma once

#include "launcher/progress_message.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace progress {

// What the user chose in the window; changed only by compare-and-swap:
// Undecided -> UseOldVersion (the user), Undecided -> Committed (the owner).
enum ProgressChoice : std::uint8_t { Undecided = 0, UseOldVersion = 1, Committed = 2 };

// The launcher's progress window on a thread of its own, fed through a
// channel. The shown percentage never goes down. With a version it offers
// "先用旧版"; its close request asks the same. Without a display the
// progress goes to standard error as lines instead.
class ProgressWindow
{
public:
    // marker: the window property another launcher finds it by (may be empty).
    static std::unique_ptr<ProgressWindow> open(const std::string &marker, const std::string &version,
                                                bool choiceAllowed);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    ProgressChannel *channel() { return m_channel.get(); }
    std::uint8_t choice() const { return m_choice->load(); }
    // Undecided -> Committed; false when the user chose first.
    bool commit();
    // Drops the channel's sender and waits for the window thread.
    void close();

private:
    ProgressWindow() = default;

    std::shared_ptr<ProgressChannel> m_channel;
    std::shared_ptr<std::atomic<std::uint8_t>> m_choice;
    std::thread m_thread;
};

// "VlkUpdate-" + SHA-256 of the lower-cased canonical installation root.
std::string marker_property_name(const std::string &root);

// Shows and raises the session window of this installation that a process
// of the same launcher executable owns.
bool find_progress_window(const std::string &marker, const std::string &ownExecutable);

// The label line: text, an ideographic space, the percentage.
std::string progress_label(const std::string &text, unsigned percent);

} // namespace progress
