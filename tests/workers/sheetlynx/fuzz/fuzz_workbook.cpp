// Feeds arbitrary bytes as a workbook file through pre-validation and
// reading, with presentation, as a request would.
#include "workers/sheetlynx/prevalidate.h"
#include "workers/sheetlynx/read_workbook.h"
#include "workers/sheetlynx/worksheet_cells.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/sheetlynx_fuzz_" + std::to_string(::getpid()) + "." QRX_FUZZ_EXTENSION;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    sheetlynx::PrevalidatedSheets collected;
    collected.formulas = true;
    if (!sheetlynx::prevalidate_xlsx(path, &collected)) {
        auto result = sheetlynx::read_workbook(path, true, false, &collected);
        (void)result;
        (void)collected.ResolvePending();
    }
    // Removed after every input, so no run leaves its file behind.
    ::unlink(path.c_str());
    return 0;
}
