#include "launcher/progress_window.h"

#include "launcher/release/install_root_files.h"
#include "launcher/release/unicode_case.h"
#include "platform/launcher_window/marked_window.h"
#include "platform/launcher_window/update_window.h"

#include <algorithm>
#include <cstdio>

namespace progress {
namespace {

constexpr std::chrono::milliseconds kPass{35};

std::string Title(const std::string &version)
{
    return version.empty() ? "Tarvic2.0 · 正在升级" : "Tarvic2.0 · 正在自动更新到 " + version;
}

void WindowThread(std::shared_ptr<ProgressChannel> channel, std::shared_ptr<std::atomic<std::uint8_t>> choice,
                  std::string marker, std::string version)
{
    platform::UpdateWindowLayout layout;
    layout.windowClass = "VlkNativeUpdateWindowV2";
    layout.title = Title(version);
    layout.label = progress_label("正在准备升级", 0);
    layout.buttonText = version.empty() ? std::string() : "先用旧版";
    layout.markerName = marker;
    layout.width = 420;
    layout.height = version.empty() ? 142 : 174;
    std::unique_ptr<platform::UpdateWindow> window = platform::UpdateWindow::Create(layout);

    unsigned shown = 0;
    std::string lastLine;
    for (;;) {
        if (window) {
            if (!version.empty())
                window->SetButtonEnabled(choice->load() == Undecided);
            if (window->DispatchEvents()) {
                std::uint8_t expected = Undecided;
                choice->compare_exchange_strong(expected, UseOldVersion);
            }
        }
        ProgressMessage message;
        const ProgressChannel::Outcome outcome = channel->Receive(kPass, &message);
        if (outcome == ProgressChannel::Outcome::Closed)
            break;
        if (outcome != ProgressChannel::Outcome::Value)
            continue;
        shown = std::max(shown, std::min(message.percent, 100u));
        const std::string label = progress_label(message.text, shown);
        if (window) {
            window->SetLabel(label);
            window->SetProgress(shown);
        } else if (label != lastLine) {
            // No display: the progress is told on standard error instead.
            std::fprintf(stderr, "%s：%s\n", layout.title.c_str(), label.c_str());
            lastLine = label;
        }
    }
    window.reset();
    channel->CloseReceiver();
}

} // namespace

std::string progress_label(const std::string &text, unsigned percent)
{
    return text + "\u3000" + std::to_string(percent) + "%";
}

std::unique_ptr<ProgressWindow> ProgressWindow::open(const std::string &marker, const std::string &version,
                                                     bool choiceAllowed)
{
    std::unique_ptr<ProgressWindow> window(new ProgressWindow());
    window->m_channel = std::make_shared<ProgressChannel>();
    window->m_choice = std::make_shared<std::atomic<std::uint8_t>>(choiceAllowed ? Undecided : Committed);
    try {
        window->m_thread = std::thread(WindowThread, window->m_channel, window->m_choice, marker, version);
    } catch (const std::exception &) {
        window->m_channel->CloseReceiver();   // no thread: posts are swallowed
    }
    return window;
}

ProgressWindow::~ProgressWindow()
{
    close();
}

bool ProgressWindow::commit()
{
    std::uint8_t expected = Undecided;
    return m_choice->compare_exchange_strong(expected, Committed);
}

void ProgressWindow::close()
{
    if (m_channel)
        m_channel->CloseSender();
    if (m_thread.joinable())
        m_thread.join();
}

std::string marker_property_name(const std::string &root)
{
    return "VlkUpdate-" + lib::sha256_hex(manifest::unicode_lower(root));
}

bool find_progress_window(const std::string &marker, const std::string &ownExecutable)
{
    return platform::RaiseMarkedWindow(marker, ownExecutable);
}

} // namespace progress
