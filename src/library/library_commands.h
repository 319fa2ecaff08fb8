#pragma once
#include "library/library_context.h"
#include "model/seal_design.h"

#include <QImage>
#include <QString>

#include <string>

// The file commands of the main window and the start and close of the program, as
// functions of a folder, the editor state and the user's answers. sealImage is the painted
// seal of the current design (the thumbnail of a save is made from it). Each throws
// OrvanError when a file step is refused and stops there. The caller redraws afterwards.
namespace orvan {

// "名前は 100 バイトまでのため「<name>」として保存しました。": a name longer than the
// record holds was stored cut.
QString StoredNameMessage(const std::string& storedName);

// The one save prompt, of New, Open and the close: only when Edited, "変更を保存しますか？";
// Yes runs Save. New and Open ask Yes or No and go on either way (true). The close
// (mayCancel) asks with Cancel too, and returns false for Cancel and for a Yes whose save
// did not happen (no name given, the overwrite declined): the window then stays open.
bool SavePrompt(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                bool mayCancel = false);

// New: the save prompt, then a new design (EditingNr -1, Edited false).
void NewCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage);

// Save as: a name from the browser, cut to what the record holds; the first record of
// that name (any letter case) is overwritten after a Yes, otherwise the design is
// appended. A cut name is told to the user (StoredNameMessage) after the save. Returns
// true when written.
bool SaveAsCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage);

// Save: into record EditingNr under its stored name; Save as when there is none; nothing
// when the library does not exist. Under the library's lock the record must still have
// the name the design was opened or saved with (EditingName): when another program moved
// it, it is found by that name again, written there and the user is told; when it is
// gone, the user is asked whether to save the design as a new record. Returns true when
// written.
bool SaveCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage);

// Open: the save prompt, a name from the browser, and the first record of that name (any
// letter case) becomes the design. A name that no record has is told to the user and
// changes nothing. Returns true when a record was loaded.
bool OpenCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage);

// The start-up restore: with the remember-state flag on (ReadInitFlag), the last state
// from last.dat with EditingNr and Edited as the close left them; otherwise, or without last.dat, a new design. A last.dat that cannot be read, or is
// not a sound record, gives a new design and throws OrvanError naming it and the reason;
// an unsound one is first kept aside as last.dat.bad (UnsoundLastStateMessage).
void RestoreAtStartup(const TLibraryContext& context, TEditorState& state);

// Keeps the unsound last.dat of folder aside (KeepLastStateAside) and says so: the file,
// where it went (or why it could not), that a new design starts, and the fault.
QString UnsoundLastStateMessage(const QString& folder, const QString& fault);

// The close is SavePrompt with Cancel, then this: with the remember-state flag on
// (ReadInitFlag) EditingNr, Edited and the record's name into the settings and the design
// into last.dat, which it replaces whole only after the settings are written (nothing old
// removed before its replacement is written); with the flag off last.dat deleted.
void StoreLastState(const TLibraryContext& context, const TEditorState& state);

}  // namespace orvan
