#pragma once
#include "library/seal_record.h"
#include "model/seal_design.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The library orvan.dat and the last-state file last.dat of a folder (the program passes
// its own folder). Failures throw OrvanError naming the file and the system's reason; a
// file of the name that cannot be read (a folder, a FIFO, no access) is such a failure,
// not a missing file. Every change holds the file's lock (TFileLock) from reading to
// writing and is written whole before it replaces the old file, except an append, which
// writes in place after the last whole record: when it is cut short, the bytes after the
// last whole record are ignored by every reader and the next append writes over them.
namespace orvan {

QString LibraryPath(const QString& folder);    // <folder>/orvan.dat
QString LastStatePath(const QString& folder);  // <folder>/last.dat

// Deletes last.dat when it exists.
void DeleteLastState(const QString& folder);

// Renames a damaged last.dat to last.dat.bad (replacing an older one), so that the user
// keeps it and the next close does not write over it. Returns the new path; throws
// OrvanError naming both files and the reason when the folder refuses.
QString KeepLastStateAside(const QString& folder);

// Whole records of the library; 0 when it does not exist.
int LibraryRecordCount(const QString& folder);

// The first record in file order whose name equals name without regard to letter case;
// nullopt when there is none or the library does not exist. The name is compared in its
// stored form (StoredRecordName). Reads only the name fields.
std::optional<int> FindRecordByName(const QString& folder, std::string_view name);
// The same in a library already open.
class TRecordFile;
std::optional<int> FindRecordByName(const TRecordFile& file, std::string_view name);

// The name of record number as stored; nullopt when the library does not exist or has no
// such whole record. Reads only that record's name field.
std::optional<std::string> LibraryRecordName(const QString& folder, int number);

// The names of the whole records in file order, reading only the name fields; empty when
// the library does not exist.
std::vector<std::string> LibraryNames(const QString& folder);

// One record as the browser lists it.
struct TLibraryEntry {
    std::string Name;
    TThumbnail Thumbnail{};
};

// Every whole record of the library in file order; empty when it does not exist.
std::vector<TLibraryEntry> ListLibrary(const QString& folder);

// The same one record at a time, reading the file front to back once: visit gets each
// whole record's name and thumbnail in file order. Nothing when the library does not exist.
void VisitLibrary(const QString& folder,
                  const std::function<void(std::string name, const TThumbnail& thumbnail)>& visit);

// Deletes record number from the library, moving the records behind it up one place
// (partial bytes at the end go too). Returns false and changes nothing when the library
// does not exist or has no such record. The library without the record replaces the old
// one whole, so a failure or a crash leaves the library as it was. The state follows the
// deletion (FollowDeletion).
bool DeleteLibraryRecord(const QString& folder, int number, TEditorState& state);

// Deletes record number as above, only when it still has the name expectedName (its
// stored bytes): under the lock, so that a list older than the file (another program
// saved or deleted since) never deletes another design. Returns false and changes nothing
// otherwise. No state follows: the browser reports the deletion to the state's owner.
bool DeleteLibraryRecord(const QString& folder, int number, std::string_view expectedName);

// After record number was deleted, EditingNr keeps designating the same design: it moves
// up with its record, and becomes -1 (its name forgotten) when its record is the one
// deleted, so that a later Save can never write over another design.
void FollowDeletion(TEditorState& state, int number);

// Finds the first record of the name (as FindRecordByName) and deletes it, both under
// the library's lock, so that no other program's change comes between. Returns the
// number of the deleted record; nullopt when there is none of that name.
std::optional<int> DeleteRecordByName(const QString& folder, std::string_view name,
                                      TEditorState& state);

}  // namespace orvan
