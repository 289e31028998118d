#pragma once

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"

class QWidget;

namespace smarttax {

// The social contribution and deduction item dialogs run modally on a
// choice; true, with the confirmed choice written back, on accept. The
// planning pages use them when their host sets no editor of its own.
bool RunSocialContributionDialog(SocialContributionChoice &choice, QWidget *parent);
bool RunDeductionItemsDialog(DeductionChoice &choice, QWidget *parent);

}   // namespace smarttax
