#pragma once
// Another user on the same machine, for what two users sharing one folder do to each
// other. Switching users needs root (the tests run as root here); elsewhere the tests
// that need it skip.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include <functional>

inline bool CanBecomeAnotherUser() { return ::geteuid() == 0 && ::getpwnam("nobody") != nullptr; }

// Becomes the user "nobody" in the process that calls it (a child about to run something).
inline void BecomeNobody() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) ::_exit(125);
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0)
        ::_exit(126);
}

// Runs body in a child process as "nobody" and returns its result (0 to 124), or -1 when
// the child did not end normally.
inline int RunAsNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        BecomeNobody();
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Lets every user in (a test folder is made for its owner alone).
inline void OpenToEveryone(const QString& folder, mode_t mode = 0777) {
    ::chmod(QFile::encodeName(folder).constData(), mode);
}
