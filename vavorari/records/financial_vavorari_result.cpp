#include "vavorari/records/financial_vavorari_result.h"

// The records are plain values; this unit gives the library its object file.
