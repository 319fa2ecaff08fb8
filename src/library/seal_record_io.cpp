#include "library/seal_record_io.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/record_replacement.h"
#include "library/record_soundness.h"
#include "library/thumbnail.h"
#include "model/atomic_file.h"
#include "model/bounded_read.h"
#include "model/file_lock.h"
#include "model/orvan_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvan {
namespace {

// Anything of the name counts: a folder or a link loop in place of the file is an error
// to report, not a missing file.
bool Exists(const QString& path) { return RecordFileIsThere(path); }

// Replaces the file at path by the one record, whole.
void ReplaceWith(const QString& path, const TRecordBytes& bytes) {
    TRecordFileReplacement replacement(path);
    replacement.Write(bytes);
    replacement.Commit();
}

std::optional<TSealRecord> LoadRecord(const QString& path, int number) {
    if (!Exists(path)) return std::nullopt;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    file.Seek(number);
    const TRecordBytes bytes = file.Read();
    file.Close();
    return DecodeSealRecord(bytes);
}

TRecordBytes LibraryRecordBytes(const TSealDesign& design, const QImage& sealImage,
                                const std::string& name) {
    TSealRecord record;
    record.Design = design;
    record.Name = StoredRecordName(name);
    record.Thumbnail = MakeThumbnail(sealImage, design);
    return EncodeSealRecord(record);
}

// Writes bytes as record `number` of the library open in file (at path); the record count
// appends. Called under the library's lock.
void WriteInto(TRecordFile& file, const QString& path, int number, const TRecordBytes& bytes) {
    const int count = file.Count();
    if (number >= count) {
        // Never past the size every reader of the library accepts.
        if (std::int64_t(number + 1) * std::int64_t(record_layout::kRecordSize) >
            kMaxRecordFileBytes)
            throw OrvanError(CannotWriteMessage(
                path,
                QCoreApplication::translate("SealRecordIo",
                                            "ライブラリーが上限の %1 バイトに達するため、これ以上"
                                            "追加できません。")
                    .arg(kMaxRecordFileBytes)));
        // An append writes after the last whole record, over any partial bytes a
        // cut-short append left there; cut short itself, it adds only such bytes.
        file.Seek(number);
        file.Write(bytes);
        file.Sync();
        file.Close();
        return;
    }
    // Overwriting in place could leave the record half old, half new.
    TRecordFileReplacement replacement(path);
    file.Seek(0);
    for (int n = 0; n < count; ++n) {
        const TRecordBytes old = file.Read();
        replacement.Write(n == number ? bytes : old);
    }
    file.Close();
    replacement.Commit();
}

}  // namespace

void WriteLibraryRecord(const QString& folder, const TSealDesign& design, const QImage& sealImage,
                        int number, const std::string& name) {
    const QString path = LibraryPath(folder);
    const TRecordBytes bytes = LibraryRecordBytes(design, sealImage, name);
    const TFileLock lock(path);
    // An append writes in place; what killed writers left in the folder goes here too.
    RemoveDeadTemporaries(QFileInfo(ResolvedFilePath(path)).absolutePath());
    // A new library gets the record as its record 0.
    if (!Exists(path)) return ReplaceWith(path, bytes);
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadWrite);
    WriteInto(file, path, number, bytes);
}

void WriteLastState(const QString& folder, const TSealDesign& design) {
    const QString path = LastStatePath(folder);
    TSealRecord record;
    record.Design = design;
    record.Thumbnail.fill(0);
    const TRecordBytes bytes = EncodeSealRecord(record);
    const TFileLock lock(path);
    RemoveDeadTemporaries(QFileInfo(ResolvedFilePath(path)).absolutePath());
    ReplaceWith(path, bytes);
}

int WriteNamedRecord(const QString& folder, TEditorState& state, const QImage& sealImage,
                     const std::string& name, bool mayOverwrite) {
    const QString path = LibraryPath(folder);
    const TRecordBytes bytes = LibraryRecordBytes(state.Design, sealImage, name);
    // The library is opened once, under its lock, for the lookup and the write.
    const TFileLock lock(path);
    RemoveDeadTemporaries(QFileInfo(ResolvedFilePath(path)).absolutePath());
    state.EditingName = StoredRecordName(name);
    if (!Exists(path)) {
        state.EditingNr = 0;
        ReplaceWith(path, bytes);
        return 0;
    }
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadWrite);
    const std::optional<int> found = FindRecordByName(file, name);
    const int number = found && mayOverwrite ? *found : file.Count();
    state.EditingNr = number;
    WriteInto(file, path, number, bytes);
    return number;
}

std::optional<TSealRecord> LoadLibraryRecord(const QString& folder, int number) {
    return LoadRecord(LibraryPath(folder), number);
}

UnsoundRecordError::UnsoundRecordError(const QString& path, const QString& fault)
    : OrvanError(
          WithReason(QCoreApplication::translate("SealRecordIo", "%1 は正しい記録ではありません。")
                         .arg(QDir::toNativeSeparators(path)),
                     fault)),
      fault_(fault) {}

std::optional<TSealRecord> LoadLastState(const QString& folder) {
    const QString path = LastStatePath(folder);
    if (!Exists(path)) return std::nullopt;
    const TBoundedRead read = ReadBoundedFile(path, std::int64_t(record_layout::kRecordSize));
    if (read.Missing) return std::nullopt;
    if (!read.Problem.isEmpty()) {
        // A regular file refused for its size is a last.dat of the wrong size, not one
        // that cannot be read.
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable() && info.size() > std::int64_t(record_layout::kRecordSize))
            throw UnsoundRecordError(path, RecordSizeFault(info.size()));
        throw OrvanError(read.Problem);
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.Bytes.data()),
                                              read.Bytes.size());
    const QString fault = RecordFault(bytes);
    if (!fault.isEmpty()) throw UnsoundRecordError(path, fault);
    return DecodeSealRecord(bytes.first<record_layout::kRecordSize>());
}

void ApplySealRecord(const TLibraryContext& context, TEditorState& state,
                     const TSealRecord& record) {
    state.Design = record.Design;
    state.Design.FullFont = FindFace(context.Fonts.Full, record.Design.FullFont);
    state.Design.HalfFont = FindFace(context.Fonts.Half, record.Design.HalfFont);
    state.Edited = false;
    try {
        ApplyCouplings(state.Design);
    } catch (const OrvanError&) {
        // The rules stopped before the slider ranges; keep the sliders within them.
        ClampToRanges(state.Design);
        throw;
    }
}

}  // namespace orvan
