/*
 * Registers the smarttax_data resource; Q_INIT_RESOURCE must expand outside any namespace.
 */
#include "smarttax/dialogs/smarttax_data.h"

#include <QtGlobal>

void InitSmartTaxData()
{
    Q_INIT_RESOURCE(smarttax_data);
}
