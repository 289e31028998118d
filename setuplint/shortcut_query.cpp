#include "setuplint/shortcut_query.h"

#include "setuplint/installed_copies.h"
#include "setuplint/shell_link.h"
#include "setuplint/shell_names.h"

int shortcutPointsTo(const std::string &linkFile, const std::string &expected, bool guideMode)
{
    const std::string target = shell_entries::Link::rawTarget(linkFile);
    if (target.empty())
        return 1;
    if (guideMode)
        return shell_entries::ownedGuide(target, expected) ? 0 : 1;
    return shell_entries::same(target, expected) ? 0 : 1;
}
