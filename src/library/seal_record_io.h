#pragma once
#include "library/library_context.h"
#include "library/seal_record.h"
#include "model/seal_design.h"

#include <QImage>

#include <optional>
#include <string>

// Storing the current design as a record and loading one back. Number -1 stands for the
// last-state file, any other number for that record of the library. Redrawing after a
// load is the caller's job.
namespace orvan {

// WriteSealRecord: the design of state with its thumbnail (from sealImage, the painted
// seal of that design) and name as record number of the library; for -1 into a fresh
// last.dat with an empty name and an all-zero thumbnail. After a library write the user
// is told "保存しました" and Edited becomes false. Throws OrvanError when a file step is
// refused; Edited then keeps its value, and the file is as it was before (an append cut
// short by a crash leaves only bytes after the last whole record, which readers ignore).
// The name is stored cut to 100 bytes (StoredRecordName). An append that would take the
// library past kMaxRecordFileBytes, the size every reader accepts, is refused first.
void WriteSealRecord(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                     int number, const std::string& name);

// Save under a name: under the library's lock, the first record of the name (compared as
// stored, any letter case) is overwritten when mayOverwrite, else the design is appended
// (also when a record of the name appeared since the caller looked, so that nobody's
// design is lost). EditingNr becomes the record's number and EditingName its stored name,
// before the write. Returns the number.
int WriteNamedRecord(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                     const std::string& name, bool mayOverwrite);

// The record number of the library (or last.dat for -1) as stored; nullopt when the file
// does not exist. Throws OrvanError when it cannot be read or has no such whole record.
std::optional<TSealRecord> LoadSealRecord(const QString& folder, int number);

// Puts a loaded record's design into state: face names select their font list entries
// (without regard to letter case; a face that is not installed leaves no selection), the
// coupling rules are applied and Edited becomes false. EditingNr is the caller's. The
// coupling rules throw OrvanError when the record wants the single-byte face to follow a
// full-width face that is not installed; the design is in state all the same.
void ApplySealRecord(const TLibraryContext& context, TEditorState& state,
                     const TSealRecord& record);

// ReadSealRecord: LoadSealRecord then ApplySealRecord. When the file does not exist,
// SetDefaults instead (EditingNr -1, Edited false) and false is returned.
bool ReadSealRecord(const TLibraryContext& context, TEditorState& state, int number);

}  // namespace orvan
