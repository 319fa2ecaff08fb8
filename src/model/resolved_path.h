#pragma once
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace orvan {

// The file a write to path really changes: symbolic links followed (also one to a file
// not there yet, and links among its folders), "." and ".." taken as the system takes
// them; the rest of a name that is not there stays as written, and a loop stays where it
// was found, for the write to report. The lock of a file and its writer use it alike, so
// that two ways to name one file share one lock. A link is followed only where the
// system's protected_symlinks would follow it (WhyNotFollowLink): the program resolves
// the link itself and writes beside its target, where the system's own check would never
// see the link. Throws OrvanError "<path> に書き込めません" with the reason for a link it
// will not follow.
QString ResolvedFilePath(const QString& path);

// Why the link at linkPath (its lstat in link), in folder (its stat), is not to be
// followed: another user's link in a folder that is sticky and writable by everyone
// (such as /tmp), unless the folder is that user's own. nullopt when it may be followed:
// our own link, the folder owner's, or any link in another folder.
std::optional<QString> WhyNotFollowLink(const QString& linkPath, const struct stat& link,
                                        const struct stat& folder);

}  // namespace orvan
