#pragma once

#include "platform/pdfium/pdfium_api.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class PdfiumBinding;

// Pixels that smart crop may render within one request.
constexpr std::int64_t kCropPixelBudget = 536870912;

// Pixels of the largest bitmap smart crop renders for one page.
constexpr std::int64_t kLargestCropBitmap = 8388608;

// The crop pixel budget of a request. Pages may be checked at the same time
// on several threads, yet the budget is spent in page order, as if one
// after another: each page holds a turn (handed out in page order) and
// spends or passes it once every earlier turn is over. A turn whose outcome
// no earlier turn can change any more (however much of the largest bitmap
// each still open one spends) is decided without waiting.
class CropBudget
{
public:
    explicit CropBudget(std::int64_t pixels = kCropPixelBudget) : m_left(pixels) {}
    CropBudget(const CropBudget &) = delete;
    CropBudget &operator=(const CropBudget &) = delete;

    // The next page's turn.
    int NextTurn();
    // Spends pixels (at most kLargestCropBitmap) on the turn when that many
    // are left once every earlier turn is over. True when they were spent.
    bool Spend(int turn, std::int64_t pixels);
    // Ends the turn without spending; does not wait.
    void Pass(int turn);

private:
    enum class TurnState : unsigned char { Open, Passed, Spent, Refused };

    void Advance(); // with m_mutex held
    // The outcome of turn when it is already certain, with m_mutex held.
    bool Decided(int turn, std::int64_t pixels, bool &spent) const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::int64_t m_left; // after every turn before m_current
    int m_current = 0;
    std::vector<TurnState> m_turns;
    std::vector<std::int64_t> m_spent; // of turns decided as spent
};

// Trims the blank outer margin of one page of an open document when the
// page's object bounds and its rendering agree; otherwise leaves the page
// as it is. Returns the outcome text (a kept page's text ends with
// "保留原页"); spends render pixels from budget on the page's turn, which
// it always ends.
QString SmartCropPage(PdfiumBinding &pdf, FPDF_DOCUMENT document, int pageIndex, CropBudget &budget, int turn);
