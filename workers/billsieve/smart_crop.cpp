#include "workers/billsieve/smart_crop.h"

#include "workers/billsieve/pdfium_binding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLargestSide = 2048;
constexpr double kScale = 2;
constexpr int kLargestObjectCount = 100000;
constexpr double kTolerance = 2;
constexpr double kMargin = 12;
constexpr double kWorthwhile = 0.95;
constexpr int kTextObject = 1;

struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

bool Finite(const Box &b)
{
    return std::isfinite(b.left) && std::isfinite(b.bottom) && std::isfinite(b.right) && std::isfinite(b.top);
}

void Extend(Box &union_, const Box &b)
{
    union_.left = std::min(union_.left, b.left);
    union_.bottom = std::min(union_.bottom, b.bottom);
    union_.right = std::max(union_.right, b.right);
    union_.top = std::max(union_.top, b.top);
}

class PageGuard
{
public:
    PageGuard(PdfiumBinding &pdf, FPDF_PAGE page) : m_pdf(pdf), m_page(page) {}
    ~PageGuard()
    {
        if (m_page)
            m_pdf.closePage(m_page);
    }
    PageGuard(const PageGuard &) = delete;
    PageGuard &operator=(const PageGuard &) = delete;

private:
    PdfiumBinding &m_pdf;
    FPDF_PAGE m_page;
};

class BitmapGuard
{
public:
    BitmapGuard(PdfiumBinding &pdf, FPDF_BITMAP bitmap) : m_pdf(pdf), m_bitmap(bitmap) {}
    ~BitmapGuard()
    {
        if (m_bitmap)
            m_pdf.bitmapDestroy(m_bitmap);
    }
    BitmapGuard(const BitmapGuard &) = delete;
    BitmapGuard &operator=(const BitmapGuard &) = delete;

private:
    PdfiumBinding &m_pdf;
    FPDF_BITMAP m_bitmap;
};

// Passes a page's budget turn on every way out that did not spend it.
class TurnGuard
{
public:
    TurnGuard(CropBudget &budget, int turn) : m_budget(budget), m_turn(turn) {}
    ~TurnGuard()
    {
        if (!m_over)
            m_budget.Pass(m_turn);
    }
    TurnGuard(const TurnGuard &) = delete;
    TurnGuard &operator=(const TurnGuard &) = delete;

    bool Spend(std::int64_t pixels)
    {
        m_over = true;
        return m_budget.Spend(m_turn, pixels);
    }

private:
    CropBudget &m_budget;
    int m_turn;
    bool m_over = false;
};

} // namespace

int CropBudget::NextTurn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_turns.push_back(TurnState::Open);
    m_spent.push_back(0);
    return static_cast<int>(m_turns.size()) - 1;
}

void CropBudget::Advance()
{
    ++m_current;
    while (m_current < static_cast<int>(m_turns.size()) &&
           m_turns[static_cast<std::size_t>(m_current)] != TurnState::Open) {
        m_left -= m_spent[static_cast<std::size_t>(m_current)];
        ++m_current;
    }
    m_changed.notify_all();
}

bool CropBudget::Decided(int turn, std::int64_t pixels, bool &spent) const
{
    // What is left only shrinks: more than that now never fits.
    if (pixels > m_left) {
        spent = false;
        return true;
    }
    if (pixels > kLargestCropBitmap)
        return false;
    // The least that can be left at the turn: each earlier open turn spends
    // its largest bitmap, each decided one what it spent.
    std::int64_t least = m_left;
    for (int t = m_current; t < turn && least >= pixels; ++t) {
        const std::size_t k = static_cast<std::size_t>(t);
        least -= m_turns[k] == TurnState::Open ? kLargestCropBitmap : m_spent[k];
    }
    if (least < pixels)
        return false;
    spent = true;
    return true;
}

bool CropBudget::Spend(int turn, std::int64_t pixels)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::size_t k = static_cast<std::size_t>(turn);
    bool spent = false;
    if (m_current != turn && Decided(turn, pixels, spent)) {
        m_turns[k] = spent ? TurnState::Spent : TurnState::Refused;
        m_spent[k] = spent ? pixels : 0;
        return spent;
    }
    m_changed.wait(lock, [&] { return m_current == turn; });
    spent = pixels <= m_left;
    if (spent)
        m_left -= pixels;
    Advance();
    return spent;
}

void CropBudget::Pass(int turn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_turns[static_cast<std::size_t>(turn)] = TurnState::Passed;
    if (turn == m_current)
        Advance();
}

QString SmartCropPage(PdfiumBinding &pdf, FPDF_DOCUMENT document, int pageIndex, CropBudget &budget, int turn)
{
    TurnGuard turnGuard(budget, turn);
    FPDF_PAGE page = pdf.loadPage(document, pageIndex);
    if (!page)
        return QStringLiteral("页面无法检查，保留原页");
    PageGuard pageGuard(pdf, page);

    if (pdf.getRotation(page) != 0 || pdf.getAnnotCount(page) != 0)
        return QStringLiteral("含旋转或批注，保留原页");

    Box media;
    if (!pdf.getMediaBox(page, &media.left, &media.bottom, &media.right, &media.top))
        return QStringLiteral("页面边界不明，保留原页");
    Box working = media;
    Box crop;
    if (pdf.getCropBox(page, &crop.left, &crop.bottom, &crop.right, &crop.top)) {
        working.left = std::max(working.left, crop.left);
        working.bottom = std::max(working.bottom, crop.bottom);
        working.right = std::min(working.right, crop.right);
        working.top = std::min(working.top, crop.top);
    }
    if (!Finite(working) || working.left >= working.right || working.bottom >= working.top)
        return QStringLiteral("页面边界异常，保留原页");

    const int objectCount = pdf.countObjects(page);
    if (objectCount < 1 || objectCount > kLargestObjectCount)
        return QStringLiteral("无法可靠确定内容边界，保留原页");

    const Box empty{working.right, working.top, working.left, working.bottom};
    Box all = empty;
    Box text = empty;
    for (int i = 0; i < objectCount; ++i) {
        FPDF_PAGEOBJECT object = pdf.getObject(page, i);
        Box b;
        if (!object || !pdf.getObjectBounds(object, &b.left, &b.bottom, &b.right, &b.top) || !Finite(b) ||
            b.left > b.right || b.bottom > b.top)
            return QStringLiteral("内容边界不确定，保留原页");
        b.left = std::max(b.left, working.left);
        b.bottom = std::max(b.bottom, working.bottom);
        b.right = std::min(b.right, working.right);
        b.top = std::min(b.top, working.top);
        if (b.left >= b.right || b.bottom >= b.top)
            continue;
        Extend(all, b);
        if (pdf.getObjectType(object) == kTextObject)
            Extend(text, b);
    }

    const double width = pdf.getPageWidth(page);
    const double height = pdf.getPageHeight(page);
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0 || width > kLargestSide ||
        height > kLargestSide)
        return QStringLiteral("页面超出裁剪尺寸上限，保留原页");

    const int pixelWidth = static_cast<int>(std::ceil(kScale * width));
    const int pixelHeight = static_cast<int>(std::ceil(kScale * height));
    const std::int64_t pixels = static_cast<std::int64_t>(pixelWidth) * pixelHeight;
    if (pixels > kLargestCropBitmap || !turnGuard.Spend(pixels))
        return QStringLiteral("达到裁剪像素上限，保留原页");

    FPDF_BITMAP bitmap = pdf.bitmapCreate(pixelWidth, pixelHeight, 0);
    if (!bitmap)
        return QStringLiteral("无法分配裁剪检查内存，保留原页");
    BitmapGuard bitmapGuard(pdf, bitmap);
    pdf.bitmapFillRect(bitmap, 0, 0, pixelWidth, pixelHeight, 0xFFFFFFFF);
    pdf.renderPageBitmap(bitmap, page, 0, 0, pixelWidth, pixelHeight, 0, 0);
    const auto *buffer = static_cast<const unsigned char *>(pdf.bitmapGetBuffer(bitmap));
    const int stride = pdf.bitmapGetStride(bitmap);
    if (!buffer || stride < 4 * pixelWidth)
        return QStringLiteral("页面渲染无效，保留原页");

    // Content: blue, green or red not 0xFF (the fourth byte is a filler).
    const auto content = [](const unsigned char *pixel) { return (pixel[0] & pixel[1] & pixel[2]) != 0xFF; };
    int minColumn = pixelWidth, maxColumn = -1, minRow = pixelHeight, maxRow = -1;
    for (int y = 0; y < pixelHeight; ++y) {
        const unsigned char *row = buffer + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        // Only a row's outermost content counts: from each end inwards.
        int first = 0;
        while (first < pixelWidth && !content(row + 4 * first))
            ++first;
        if (first == pixelWidth)
            continue;
        int last = pixelWidth - 1;
        while (last > first && !content(row + 4 * last))
            --last;
        minColumn = std::min(minColumn, first);
        maxColumn = std::max(maxColumn, last);
        minRow = std::min(minRow, y);
        maxRow = y;
    }
    if (maxColumn < 0)
        return QStringLiteral("未可靠识别可见内容，保留原页");

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!pdf.deviceToPage(page, 0, 0, pixelWidth, pixelHeight, 0, minColumn, minRow, &x1, &y1) ||
        !pdf.deviceToPage(page, 0, 0, pixelWidth, pixelHeight, 0, maxColumn + 1, maxRow + 1, &x2, &y2))
        return QStringLiteral("裁剪坐标转换失败，保留原页");
    double renderedLeft = std::min(x1, x2), renderedRight = std::max(x1, x2);
    double renderedBottom = std::min(y1, y2), renderedTop = std::max(y1, y2);

    if (!std::isfinite(renderedLeft) || !std::isfinite(renderedRight) || !std::isfinite(renderedBottom) ||
        !std::isfinite(renderedTop) || renderedLeft < all.left - kTolerance ||
        renderedBottom < all.bottom - kTolerance || renderedRight > all.right + kTolerance ||
        renderedTop > all.top + kTolerance)
        return QStringLiteral("渲染与对象边界不一致，保留原页");

    if (text.right > text.left && text.top > text.bottom) {
        renderedLeft = std::min<double>(renderedLeft, text.left);
        renderedBottom = std::min<double>(renderedBottom, text.bottom);
        renderedRight = std::max<double>(renderedRight, text.right);
        renderedTop = std::max<double>(renderedTop, text.top);
    }

    Box cropped;
    cropped.left = static_cast<float>(std::max<double>(std::floor(renderedLeft - kMargin), working.left));
    cropped.bottom = static_cast<float>(std::max<double>(std::floor(renderedBottom - kMargin), working.bottom));
    cropped.right = static_cast<float>(std::min<double>(std::ceil(renderedRight + kMargin), working.right));
    cropped.top = static_cast<float>(std::min<double>(std::ceil(renderedTop + kMargin), working.top));
    if (cropped.left >= cropped.right || cropped.bottom >= cropped.top)
        return QStringLiteral("无明显空白可裁，保留原页");

    const double workingArea =
        (static_cast<double>(working.right) - working.left) * (static_cast<double>(working.top) - working.bottom);
    const double croppedArea =
        (static_cast<double>(cropped.right) - cropped.left) * (static_cast<double>(cropped.top) - cropped.bottom);
    if (croppedArea <= kWorthwhile * workingArea) {
        pdf.setMediaBox(page, cropped.left, cropped.bottom, cropped.right, cropped.top);
        pdf.setCropBox(page, cropped.left, cropped.bottom, cropped.right, cropped.top);
        return QStringLiteral("已裁去外围空白，已核对可见内容与文字边界");
    }

    const double mediaArea =
        (static_cast<double>(media.right) - media.left) * (static_cast<double>(media.top) - media.bottom);
    if (!std::isfinite(mediaArea))
        return QStringLiteral("无明显空白可裁，保留原页");
    if (kWorthwhile * mediaArea > workingArea) {
        pdf.setMediaBox(page, working.left, working.bottom, working.right, working.top);
        pdf.setCropBox(page, working.left, working.bottom, working.right, working.top);
        return QStringLiteral("已按原裁切框去除外围空白，可见内容保持不变");
    }
    return QStringLiteral("无明显空白可裁，保留原页");
}
