#pragma once

#include "widgets/module_descriptor.h"

// The five work modules of the main window, always the same, in sidebar
// order. A new list on every call.
QList<ModuleDescriptor> ModuleRegistry();
