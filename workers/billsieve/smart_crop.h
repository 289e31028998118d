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

// The crop pixel budget of a request. Pages may be checked at the same time
// on several threads, yet the budget is spent in page order, as if one
// after another: each page holds a turn (handed out in page order) and
// spends or passes it once every earlier turn is over.
class CropBudget
{
public:
    explicit CropBudget(std::int64_t pixels = kCropPixelBudget) : m_left(pixels) {}
    CropBudget(const CropBudget &) = delete;
    CropBudget &operator=(const CropBudget &) = delete;

    // The next page's turn.
    int NextTurn();
    // Waits for the turn, then spends pixels when that many are left. True
    // when they were spent.
    bool Spend(int turn, std::int64_t pixels);
    // Ends the turn without spending; does not wait.
    void Pass(int turn);

private:
    void Advance(); // with m_mutex held

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::int64_t m_left;
    int m_current = 0;
    std::vector<bool> m_passed;
};

// Trims the blank outer margin of one page of an open document when the
// page's object bounds and its rendering agree; otherwise leaves the page
// as it is. Returns the outcome text (a kept page's text ends with
// "保留原页"); spends render pixels from budget on the page's turn, which
// it always ends.
QString SmartCropPage(PdfiumBinding &pdf, FPDF_DOCUMENT document, int pageIndex, CropBudget &budget, int turn);
