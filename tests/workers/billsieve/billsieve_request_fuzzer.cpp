// Any bytes as the request of the invoice PDF worker, with the built PDF
// library; requests name the seed PDFs by their file names. Merge requests
// are dropped: their output would land on the disk.
#include "workers/billsieve/process_invoice_request.h"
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
    static char name[] = "billsieve_request_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const QByteArray request(reinterpret_cast<const char *>(data), static_cast<int>(size));
    if (request.contains("merge"))
        return 0;
    ProcessInvoiceRequest(request);
    return 0;
}
