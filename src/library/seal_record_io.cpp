#include "library/seal_record_io.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/record_replacement.h"
#include "library/thumbnail.h"
#include "model/atomic_file.h"
#include "model/file_lock.h"
#include "model/orvan_error.h"

#include <QFileInfo>

namespace orvan {
namespace {

QString RecordPath(const QString& folder, int number) {
    return number == -1 ? LastStatePath(folder) : LibraryPath(folder);
}

// A folder or other thing of the name is not a missing file but one that cannot be read.
bool Exists(const QString& path) { return QFileInfo::exists(path); }

}  // namespace

void WriteSealRecord(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                     int number, const std::string& name) {
    const bool lastState = number == -1;
    const QString path = RecordPath(context.Folder, number);

    TSealRecord record;
    record.Design = state.Design;
    if (lastState) {
        record.Thumbnail.fill(0);
    } else {
        record.Name = StoredRecordName(name);
        record.Thumbnail = MakeThumbnail(sealImage, state.Design);
    }
    const TRecordBytes bytes = EncodeSealRecord(record);

    {
        const TFileLock lock(path);
        // An append writes in place; what killed writers left in the folder goes here too.
        RemoveDeadTemporaries(QFileInfo(ResolvedFilePath(path)).absolutePath());
        if (lastState || !Exists(path)) {
            // last.dat is always made anew (it replaces the old one only once written
            // whole); a new library gets the record as its record 0.
            TRecordFileReplacement replacement(path);
            replacement.Write(bytes);
            replacement.Commit();
        } else {
            TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadWrite);
            const int count = file.Count();
            if (number >= count) {
                // Never past the size every reader of the library accepts.
                if (std::int64_t(number + 1) * std::int64_t(record_layout::kRecordSize) >
                    kMaxRecordFileBytes)
                    throw OrvanError(CannotWriteMessage(
                        path, QStringLiteral("ライブラリーが上限の %1 バイトに達するため、これ以上"
                                             "追加できません。")
                                  .arg(kMaxRecordFileBytes)));
                // An append writes after the last whole record, over any partial bytes a
                // cut-short append left there; cut short itself, it adds only such bytes.
                file.Seek(number);
                file.Write(bytes);
                file.Sync();
                file.Close();
            } else {
                // Overwriting in place could leave the record half old, half new.
                TRecordFileReplacement replacement(path);
                for (int n = 0; n < count; ++n) {
                    const TRecordBytes old = file.Read();
                    replacement.Write(n == number ? bytes : old);
                }
                file.Close();
                replacement.Commit();
            }
        }
    }

    if (!lastState) {
        if (context.Ui.Inform) context.Ui.Inform(QStringLiteral("保存しました"));
        state.Edited = false;
    }
}

int WriteNamedRecord(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                     const std::string& name, bool mayOverwrite) {
    const TFileLock lock(LibraryPath(context.Folder));
    const std::optional<int> found = FindRecordByName(context.Folder, name);
    const int number = found && mayOverwrite ? *found : LibraryRecordCount(context.Folder);
    state.EditingNr = number;
    state.EditingName = StoredRecordName(name);
    WriteSealRecord(context, state, sealImage, number, name);
    return number;
}

std::optional<TSealRecord> LoadSealRecord(const QString& folder, int number) {
    const QString path = RecordPath(folder, number);
    if (!Exists(path)) return std::nullopt;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    if (number != -1) file.Seek(number);
    const TRecordBytes bytes = file.Read();
    file.Close();
    return DecodeSealRecord(bytes);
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

bool ReadSealRecord(const TLibraryContext& context, TEditorState& state, int number) {
    const std::optional<TSealRecord> record = LoadSealRecord(context.Folder, number);
    if (!record) {
        SetDefaults(state, FirstFace(context.Fonts.Full), FirstFace(context.Fonts.Half));
        return false;
    }
    ApplySealRecord(context, state, *record);
    return true;
}

}  // namespace orvan
