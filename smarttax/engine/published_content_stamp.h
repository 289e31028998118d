#pragma once

#include "library/content/published_content_registry.h"

#include <QString>

#include <memory>

namespace smarttax {

// The published-content registry in force. A calculation takes it once and
// reads only that one, so a replacement while it runs changes nothing it sees.
std::shared_ptr<const PublishedContentRegistry> CurrentPublishedContent();

// The snapshot's fingerprint, beside the registry.
using ::PublishedContentStamp;

} // namespace smarttax
