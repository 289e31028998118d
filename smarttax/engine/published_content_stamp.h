#pragma once

#include <QString>

#include <memory>

class PublishedContentRegistry;

namespace smarttax {

// The published-content registry in force. A calculation takes it once and
// reads only that one, so a replacement while it runs changes nothing it sees.
std::shared_ptr<const PublishedContentRegistry> CurrentPublishedContent();

// Lowercase hex SHA-256 of the published-content reference date and every
// registered entry, or an empty text when no published content is registered.
QString PublishedContentStamp(const PublishedContentRegistry &content);

} // namespace smarttax
