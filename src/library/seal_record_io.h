#pragma once
#include "library/library_context.h"
#include "library/seal_record.h"
#include "model/seal_design.h"

#include <QImage>

#include <optional>
#include <string>

#include "model/orvan_error.h"

// Storing a design as a record and loading one back: records of the library by number,
// and the last-state file. Writing neither talks to the user nor touches Edited; telling
// the user and marking the design saved is the commands' job, as is redrawing after a load.
namespace orvan {

// The design with its thumbnail (from sealImage, the painted seal of that design) and name
// as record `number` of the library of folder; the record count appends. Throws OrvanError
// when a file step is refused; the file is then as it was before (an append cut short by a
// crash leaves only bytes after the last whole record, which readers ignore). The name is
// stored cut to 100 bytes (StoredRecordName). An append that would take the library past
// kMaxRecordFileBytes, the size every reader accepts, is refused first.
void WriteLibraryRecord(const QString& folder, const TSealDesign& design, const QImage& sealImage,
                        int number, const std::string& name);

// A fresh last.dat of folder: the design, an empty name and an all-zero thumbnail. It
// replaces the old file only once written whole.
void WriteLastState(const QString& folder, const TSealDesign& design);

// Save under a name: under the library's lock, the first record of the name (compared as
// stored, any letter case) is overwritten when mayOverwrite, else the design is appended
// (also when a record of the name appeared since the caller looked, so that nobody's
// design is lost). EditingNr becomes the record's number and EditingName its stored name,
// before the write. Returns the number.
int WriteNamedRecord(const QString& folder, TEditorState& state, const QImage& sealImage,
                     const std::string& name, bool mayOverwrite);

// last.dat holds something that is not a sound record (RecordFault): the message names the
// file and the fault, which Fault() gives alone.
class UnsoundRecordError : public OrvanError {
public:
    UnsoundRecordError(const QString& path, const QString& fault);
    const QString& Fault() const { return fault_; }

private:
    QString fault_;
};

// Record number of the library as stored; nullopt when the file does not exist. Throws
// OrvanError when it cannot be read or has no such whole record.
std::optional<TSealRecord> LoadLibraryRecord(const QString& folder, int number);
// The last state; nullopt when last.dat does not exist. Throws OrvanError when it cannot be
// read, and UnsoundRecordError when it is not exactly one sound record: the window and
// orvan-cli --last never take damage for the user's design.
std::optional<TSealRecord> LoadLastState(const QString& folder);

// Puts a loaded record's design into state: face names select their font list entries
// (without regard to letter case; a face that is not installed leaves no selection), the
// coupling rules are applied and Edited becomes false. EditingNr is the caller's. The
// coupling rules throw OrvanError when the record wants the single-byte face to follow a
// full-width face that is not installed; the design is in state all the same.
void ApplySealRecord(const TLibraryContext& context, TEditorState& state,
                     const TSealRecord& record);

}  // namespace orvan
