#pragma once

#include "smarttax/engine/tax_parameter_store.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QTextBrowser;

// The answer page of one found parameter version: every text escaped, the
// placeholders filled in one pass so a published text cannot pull in
// another field.
QString TaxParameterAnswerHtml(const smarttax::TaxParameterRecord &record);
// Shown when no checked version answers the lookup.
QString TaxParameterNotFoundText();

// Looks up one parameter for a region and a date. A reference aid: it never
// writes into the caller's form.
class TaxParameterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TaxParameterDialog(QWidget *parent = nullptr);
    ~TaxParameterDialog() override;

    void RenderTaxParameter();
    void CopyText();

private:
    smarttax::TaxParameterStore m_store;
    QComboBox *m_parameterId = nullptr;
    QComboBox *m_parameterRegion = nullptr;
    QDateEdit *m_parameterDate = nullptr;
    QTextBrowser *m_result = nullptr;
};
