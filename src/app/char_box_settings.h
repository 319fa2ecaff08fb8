#pragma once
#include "model/char_box_options.h"

#include <QFileSystemWatcher>
#include <QString>

namespace orvan {

// The proportions of the settings file of a folder for the redraws of the window, read when
// the file changes rather than at every redraw (a redraw makes no file-system call): the
// system tells of every change of the file or of its folder (a file renamed over it, made
// or removed), by the options dialog or by any other program, and the next redraw has the
// proportions as they are then.
class CharBoxSettings {
public:
    explicit CharBoxSettings(const QString& folder);

    // A save of this program's own is seen at once (CharBoxOptionsSaves), not only when
    // the system's word of it has come through the event loop.
    const TCharBoxOptions& Proportions();

private:
    void Refresh();

    QString folder_;
    QFileSystemWatcher watcher_;
    TCharBoxOptions proportions_;
    int saves_ = 0;  // CharBoxOptionsSaves() when last read
};

}  // namespace orvan
