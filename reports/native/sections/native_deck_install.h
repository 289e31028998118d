#pragma once

// Sets every builder of the native tax-risk deck in the native route's
// builder table. Called once at start-up, before any report is built.
void InstallNativeTaxDeckBuilders();
