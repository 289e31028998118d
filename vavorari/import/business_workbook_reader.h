#pragma once

#include "vavorari/import/pdfium_financial_workbook_reader.h"
#include "vavorari/import/quillan_process_workbook_reader.h"

// The statement reader for places where the user may hand in a spreadsheet
// or a text PDF: the file suffix chooses the inner reader ("pdf" in any
// letter case the PDF reader, everything else the spreadsheet reader). A
// failed read is followed by one probe of the file, so that a file the user
// may not read gets a plain message instead of the inner reader's. Belongs
// to the thread that created it; HitResourceLimit is always false.
class BusinessWorkbookReader : public FinancialWorkbookReader
{
public:
    BusinessWorkbookReader();
    ~BusinessWorkbookReader() override;

    bool ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook, QString *errorText) override;

private:
    QuillanProcessWorkbookReader m_spreadsheets;
    PdfiumFinancialWorkbookReader m_pdfs;
};
