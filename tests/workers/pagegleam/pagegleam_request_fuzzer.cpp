// Any bytes as one request of the PDF text worker, with the built PDF
// library; requests name the seed PDFs by their file names.
#include "workers/pagegleam/handle_text_request.h"
#include "workers/pagegleam/pdfium_library.h"
#include "tests/platform/pdfium/fuzz_seed_folder.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ::setenv("QRX_PDFIUM_PATH", QRX_PDFIUM_LIBRARY, 0);
    return RunInSeedFolder(argc, argv, QRX_FUZZ_PDF_DIR);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "pagegleam_request_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static PdfiumLibrary library;
    HandleTextRequest(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)), library);
    return 0;
}
