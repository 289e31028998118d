#pragma once

#include <string>

// Shortcuts as freedesktop desktop entries: a program target is a
// "Type=Application" entry whose Exec is the quoted target, a document (a
// ".txt" guide) a "Type=Link" entry with a file URL; Path is the working
// folder and Icon, where asked, the target itself. An entry with anything
// more (arguments, a comment, further keys or groups, a foreign icon) is not
// one of ours.

namespace shell_entries {

class Link
{
public:
    // Writes a standard shortcut to file, named displayName.
    // "cannot generate shortcut".
    static void save(const std::string &target, const std::string &workingFolder, const std::string &file, bool icon,
                     const std::string &displayName);
    // The shortcut's bytes as save would write them.
    static std::string compose(const std::string &target, const std::string &workingFolder, bool icon,
                               const std::string &displayName);
    // The target of a standard shortcut (its working folder to
    // workingFolder), or empty.
    static std::string standard(const std::string &file, std::string *workingFolder);
    // The target the shortcut names, standard or not; empty when unreadable.
    static std::string rawTarget(const std::string &file);
};

}   // namespace shell_entries
