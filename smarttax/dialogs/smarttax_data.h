#pragma once

// Registers the embedded ":/smart-tax/" data (parameter catalogue, help
// notes); the dialogs call it before they read one of them, since the
// resource lives in a static library the linker may otherwise leave out.
void InitSmartTaxData();
