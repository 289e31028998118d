#include "smarttax/engine/published_content_stamp.h"

namespace smarttax {

std::shared_ptr<const PublishedContentRegistry> CurrentPublishedContent()
{
    return PublishedContentRegistry::Current();
}

} // namespace smarttax
