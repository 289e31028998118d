#include "workers/sheetlynx/prevalidate.h"

#include "workers/sheetlynx/ooxml_package.h"
#include "workers/sheetlynx/text_utf.h"
#include "workers/sheetlynx/workbook_limits.h"
#include "workers/sheetlynx/worksheet_cells.h"
#include "workers/sheetlynx/xml_scan.h"
#include "workers/sheetlynx/zip_package.h"

#include <cstdio>
#include <cstring>

namespace sheetlynx {
namespace {

constexpr size_t kMaxEntries = 4096;
constexpr uint64_t kMaxTotalDeclared = 268435456;
constexpr uint64_t kMaxScannedEntry = 67108864;
constexpr int kMaxWorksheets = limits::kMaxSheets;
constexpr uint64_t kMaxCollectedCells = limits::kMaxWorkbookCells + 1;

const unsigned char kCompoundSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

} // namespace

Failure prevalidate_xlsx(const std::string &path)
{
    return prevalidate_xlsx(path, nullptr);
}

namespace {

Failure WalkPackage(const std::string &path, PrevalidatedSheets *collected)
{
    if (LowerExtension(path) != "xlsx")
        return std::nullopt;

    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return InvalidWorkbook("无法读取 OOXML 工作簿");
    unsigned char head[8];
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (got == sizeof head && std::memcmp(head, kCompoundSignature, sizeof head) == 0)
        return ParseFailure{"ENCRYPTED_WORKBOOK",
                            "检测到加密的 Excel 工作簿，请先在记账软件或 Excel 中取消打开密码"};

    if (std::FILE *again = std::fopen(path.c_str(), "rb"))
        std::fclose(again);
    else
        return InvalidWorkbook("无法读取 OOXML 工作簿");

    std::unique_ptr<ZipPackage> package = ZipPackage::Open(path);
    if (!package)
        return InvalidWorkbook("XLSX 压缩包结构无效");
    const auto &entries = package->Entries();
    if (entries.size() > kMaxEntries)
        return ResourceLimit("XLSX 内部文件数量超过上限");

    uint64_t total = 0;
    int worksheets = 0;
    std::string content;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ZipPackage::Entry &entry = entries[i];
        if (!package->CanOpen(i))
            return InvalidWorkbook("XLSX 内部文件无法读取");
        if (total > UINT64_MAX - entry.declaredSize)
            return ResourceLimit("XLSX 解压大小溢出");
        total += entry.declaredSize;
        if (total > kMaxTotalDeclared)
            return ResourceLimit("XLSX 解压后内容超过上限");

        std::string name = entry.name;
        for (char &c : name) {
            if (c == '\\')
                c = '/';
        }
        const bool worksheet = name.size() >= 18 && name.compare(0, 14, "xl/worksheets/") == 0
                               && name.compare(name.size() - 4, 4, ".xml") == 0;
        const bool sharedStrings = name == "xl/sharedStrings.xml";
        if (!worksheet && !sharedStrings)
            continue;
        if (entry.declaredSize > kMaxScannedEntry)
            return ResourceLimit("XLSX XML 内容超过上限");
        if (sharedStrings) {
            // Scanned as it inflates, and the table read in the same pass
            // for the reading: the part is never held whole.
            SharedStringsPieces scan;
            std::unique_ptr<SharedStringsCollector> strings;
            if (collected && collected->stringsEntry < 0)
                strings = std::make_unique<SharedStringsCollector>(
                    SharedStringsCollector::PackLong(entry.declaredSize, entry.compressedSize));
            const auto result = package->ReadPieces(i, UINT64_MAX, [&scan, &strings](std::string_view piece) {
                scan.Feed(piece);
                if (strings)
                    strings->Feed(piece);
            });
            if (result == ZipPackage::ReadResult::CannotOpen)
                return InvalidWorkbook("XLSX 内部文件无法读取");
            if (result != ZipPackage::ReadResult::Ok)
                return InvalidWorkbook("XLSX XML 内容无法读取");
            if (Failure failure = scan.Finish())
                return failure;
            if (strings) {
                collected->stringsOk = strings->Finish(collected->strings);
                collected->stringsEntry = static_cast<long>(i);
            }
            continue;
        }
        const bool collecting = worksheet && collected && collected->cells <= kMaxCollectedCells;
        if (collecting) {
            if (Failure earlier = collected->ResolvePending())
                return earlier;
        }
        // A worksheet whose cells are kept goes through the plain pass while
        // it inflates.
        CollectedCells cells;
        StreamingPlainWorksheet plain;
        bool streaming = false;
        if (collecting) {
            cells.wantFormulas = collected->formulas;
            cells.packTexts = SharedStringsCollector::PackLong(entry.declaredSize, entry.compressedSize);
            streaming = plain.Start(cells.wantFormulas, static_cast<size_t>(entry.declaredSize), cells.packTexts);
        }
        const auto result = streaming ? package->Read(i, content, UINT64_MAX,
                                                      [&plain](const char *data, size_t filled) {
                                                          plain.Arrived(data, filled);
                                                      })
                                      : package->Read(i, content);
        if (result == ZipPackage::ReadResult::CannotOpen)
            return InvalidWorkbook("XLSX 内部文件无法读取");
        if (result != ZipPackage::ReadResult::Ok)
            return InvalidWorkbook("XLSX XML 内容无法读取");
        Failure failure;
        if (worksheet) {
            if (++worksheets > kMaxWorksheets)
                return ResourceLimit("工作表数量超过上限");
            if (collecting) {
                const bool plainTaken = streaming ? plain.Complete(content.data(), content.size(), cells)
                                                  : CollectPlainWorksheet(content, cells);
                if (!plainTaken) {
                    // The general path: expat judges the markup on a thread
                    // of its own, and the reading may go ahead of its verdict.
                    auto scan = std::make_unique<StreamingWorksheetScan>();
                    failure = scan->Start(false)
                                  ? CollectScannedWorksheet(std::move(content), std::move(scan), cells,
                                                            collected->pending)
                                  : ScanAndCollectWorksheet(content, cells);
                }
                collected->cells += cells.size();
                // Past the workbook's limit the reading fails anyway; what it
                // needs then it parses for itself.
                if (!failure && collected->cells <= kMaxCollectedCells)
                    collected->sheets[NormalPartName(name)] = std::move(cells);
            } else {
                failure = scan_worksheet_xml(content);
            }
        }
        if (failure)
            return failure;
        std::string().swap(content);  // released before the next entry
    }
    return std::nullopt;
}

} // namespace

Failure prevalidate_xlsx(const std::string &path, PrevalidatedSheets *collected)
{
    Failure failure = WalkPackage(path, collected);
    // A pending worksheet lies before whatever failed after it.
    if (failure && collected) {
        if (Failure earlier = collected->ResolvePending())
            return earlier;
    }
    return failure;
}

} // namespace sheetlynx
