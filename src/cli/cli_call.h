#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "model/date_fields.h"
#include "output/pressed_look.h"
#include "stamp/page_selection.h"
#include "stamp/stamp_placement.h"

#include <optional>

namespace orvan::cli {

// Where the design of a command comes from.
enum class SourceKind { New, Record, Name, Last };

// One call of the command-line tool, parsed but not yet checked against files.
struct CliCall {
    QString Dir;      // folder of orvan.ini, orvan.dat and last.dat
    QString Command;  // help, version, where, fonts, list, show, layout, render, save, delete, stamp
    QString Name;     // the NAME of save and delete
    SourceKind Source = SourceKind::New;
    int RecordNumber = -1;
    QString RecordName;
    QList<QPair<QString, QString>> Sets;  // FIELD=VALUE in the order given
    QString Out;
    QString Type;  // bmp, png, png-transparent, png-alpha, svg, pdf or empty (from the extension)
    QString Batch;
    int Dpi = 0;             // --dpi: the output's dots per inch; 0 the seal's own pixels
    bool Antialias = false;  // --antialias: smooth edges
    TPressedLook Look;       // --effect kasure=40,tilt=-2,nijimi=20,seed=7 (render and stamp)
    QString SizeMm;          // --size-mm V[xH]: the diameters from a size in millimetres
    std::optional<TCalendarDate> Date;  // --date: the day of the date fields (none: today)
    // stamp
    QString Input;                     // IN.pdf (none with --batch)
    TPageSelection Pages{TPageChoice::First, {}};  // --page
    TStampPlacement Placement;         // --at, --from, --opacity, --no-multiply
    QString Password;                  // --password
    bool AllowBreakingSignature = false;
    bool Overwrite = false;            // --overwrite: OUT may be IN
    bool PatternPerPage = false;       // --pattern each: a new pressed pattern on every page
};

// Parses the arguments after the program name. Throws UsageError for anything that does
// not fit the interface. defaultDir is taken when --dir is not given.
CliCall ParseCliCall(const QStringList& args, const QString& defaultDir);

// The range --dpi accepts.
constexpr int kMaxDpi = 9600;

}  // namespace orvan::cli
