#pragma once

#include "vavorari/vavorari_types.h"

struct InvoiceDataSet;

#include <QString>
#include <QStringList>

#include <memory>

// The analysis operations behind the worker; each returns one outcome with a
// success flag and a Chinese message.
class BusinessVavorariAdapter
{
public:
    virtual ~BusinessVavorariAdapter() = default;
    virtual ValidationOutcome Validate(const QString &moduleId, const QStringList &filePaths,
                                       const VavorariParameters &parameters) = 0;
    virtual InvoicePreviewOutcome PreviewInvoices(const QStringList &filePaths) = 0;
    virtual ReportOutcome Generate(const QString &moduleId, const QStringList &filePaths,
                                   const VavorariParameters &parameters) = 0;
    virtual ReviewOutcome Review(const QString &moduleId, const QStringList &filePaths,
                                 const VavorariParameters &parameters) = 0;
    virtual ReportOutcome Export(const QString &moduleId, const VavorariExportRequest &request) = 0;
};

// The adapter of both analysis modules. It keeps the validated input and the
// last review between calls; use one instance from one thread at a time.
class LegacyBusinessVavorariAdapter : public BusinessVavorariAdapter
{
public:
    // reportRoot: where report folders go; empty for the documents folder.
    explicit LegacyBusinessVavorariAdapter(const QString &reportRoot = QString());
    ~LegacyBusinessVavorariAdapter() override;

    ValidationOutcome Validate(const QString &moduleId, const QStringList &filePaths,
                               const VavorariParameters &parameters) override;
    InvoicePreviewOutcome PreviewInvoices(const QStringList &filePaths) override;
    ReportOutcome Generate(const QString &moduleId, const QStringList &filePaths,
                           const VavorariParameters &parameters) override;
    ReviewOutcome Review(const QString &moduleId, const QStringList &filePaths,
                         const VavorariParameters &parameters) override;
    ReportOutcome Export(const QString &moduleId, const VavorariExportRequest &request) override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A new adapter with an empty report root; the caller owns it until it hands
// it to BusinessVavorariController.
BusinessVavorariAdapter *CreateLegacyBusinessVavorariAdapter();

// The four choices as list positions and the summary line; false with the
// error when a choice is missing or unknown.
bool ResolveVavorariParameters(const VavorariParameters &parameters, VavorariParameterIndices *indices, QString *error);
// "<size>:<last modified ms>" per path, in order.
QStringList FileFingerprints(const QStringList &paths);
// The validation's message for statements read whose own figures disagree
// (StatementIdentityCheck), naming each line and both figures.
QString StatementNotesMessage(const QStringList &notes);
// The message for cells read as 0 and lines left unchecked: what the
// reading says, without a word of the figures disagreeing.
QString StatementReadNotesMessage(const QStringList &notes);
// The counts, the summary and the first 1000 rows of each side as the
// twelve preview column texts.
InvoicePreviewData BuildInvoicePreview(const InvoiceDataSet &invoices);
