#include "workers/sheetlynx/handle_request.h"

#include "workers/frame/answer_output.h"
#include "workers/frame/request_input.h"
#include "workers/sheetlynx/answer.h"
#include "workers/sheetlynx/prevalidate.h"
#include "workers/sheetlynx/read_workbook.h"
#include "workers/sheetlynx/request.h"
#include "workers/sheetlynx/text_utf.h"
#include "workers/sheetlynx/workbook_limits.h"
#include "workers/sheetlynx/worksheet_cells.h"

#include <sys/stat.h>

#include <string>

namespace sheetlynx {
namespace {

constexpr size_t kMaxRequestIdBytes = limits::kMaxRequestIdBytes;
constexpr long long kMaxWorkbookBytes = limits::kMaxWorkbookBytes;

int Answer(std::FILE *output, const std::string &requestId, const ParseFailure &failure)
{
    return WriteAnswer(output, requestId, nullptr, &failure) ? 0 : workerframe::kExitAnswerNotWritten;
}

// Checks of the file that need only its metadata, in their fixed order.
Failure CheckFile(const std::string &path)
{
    struct stat info;
    if (path.empty() || path.find('\0') != std::string::npos || ::stat(path.c_str(), &info) != 0)
        return ParseFailure{"FILE_NOT_FOUND", "找不到待解析的文件"};
    if (!S_ISREG(info.st_mode))
        return ParseFailure{"FILE_NOT_FOUND", "待解析路径不是文件"};
    if (info.st_size == 0)
        return InvalidWorkbook("工作簿内容为空");
    if (info.st_size > kMaxWorkbookBytes)
        return ResourceLimit("工作簿超过 50 MB 首版解析上限");
    const std::string extension = LowerExtension(path);
    if (extension != "xls" && extension != "xlsx")
        return ParseFailure{"UNSUPPORTED_FORMAT", "当前 Excel 解析器仅支持 XLS/XLSX"};
    return std::nullopt;
}

} // namespace

int HandleRequestBytes(std::string_view bytes, bool readFailed, std::FILE *output)
{
    if (readFailed || bytes.size() > workerframe::kMaxRequestBytes || !IsValidUtf8(bytes))
        return Answer(output, std::string(), {"INVALID_REQUEST", "解析请求过大或无法读取"});
    const std::optional<ParseRequest> request = ParseRequestText(TrimRequestText(bytes));
    if (!request)
        return Answer(output, std::string(), {"INVALID_REQUEST", "解析请求不符合 JSON 契约"});
    const std::string &requestId = request->requestId;
    if (request->schemaVersion != 1)
        return Answer(output, requestId,
                      {"UNSUPPORTED_SCHEMA", "不支持的解析契约版本：" + std::to_string(request->schemaVersion)});
    if (requestId.empty() || requestId.size() > kMaxRequestIdBytes)
        return Answer(output, requestId, {"INVALID_REQUEST", "requestId 不合法"});
    if (Failure failure = CheckFile(request->path))
        return Answer(output, requestId, *failure);
    PrevalidatedSheets collected;
    collected.formulas = request->includePresentation;
    if (Failure failure = prevalidate_xlsx(request->path, &collected))
        return Answer(output, requestId, *failure);
    auto result = read_workbook(request->path, request->includePresentation, request->payslipRows, &collected);
    // The last worksheet's markup verdict, which the reading went ahead of.
    if (Failure failure = collected.ResolvePending())
        return Answer(output, requestId, *failure);
    if (auto *failure = std::get_if<ParseFailure>(&result))
        return Answer(output, requestId, *failure);
    const ParsedWorkbook &workbook = std::get<ParsedWorkbook>(result);
    return WriteAnswer(output, requestId, &workbook, nullptr) ? 0 : workerframe::kExitAnswerNotWritten;
}

int handle_request(std::FILE *input, std::FILE *output)
{
    const workerframe::RequestBytes request = workerframe::ReadRequest(input);
    return HandleRequestBytes(request.bytes, request.failed, output);
}

} // namespace sheetlynx
