#pragma once

#include "library/content/published_content_registry.h"

#include <QString>

// Checks the content kinds and datasets of a candidate snapshot with the
// process-wide registry temporarily replaced by it (GUI thread): images
// decode within bounds, JSON items are objects, and the smart-tax datasets
// pass their own loaders. The registry is put back whatever the result.
bool ValidateContentSnapshot(const PublishedContentRegistry &candidate);

// Installs a snapshot as the process-wide registry (GUI thread) and hands
// the calculation threads the same state.
void InstallPublishedContent(const PublishedContentRegistry &snapshot);

// An image the reader recognises, 1 to 8192 pixels a side, at most
// 24,000,000 pixels, decoding to a non-empty image.
bool IsAcceptableContentImage(const QString &path);
// A file whose whole content is a JSON object.
bool IsJsonObjectFile(const QString &path);
