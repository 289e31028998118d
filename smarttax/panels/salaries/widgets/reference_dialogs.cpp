#include "smarttax/panels/salaries/widgets/reference_dialogs.h"

#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"

namespace smarttax {

bool RunSocialContributionDialog(SocialContributionChoice &choice, QWidget *parent)
{
    SocialContributionDialog dialog(choice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}

bool RunDeductionItemsDialog(DeductionChoice &choice, QWidget *parent)
{
    DeductionItemsDialog dialog(choice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}

}   // namespace smarttax
