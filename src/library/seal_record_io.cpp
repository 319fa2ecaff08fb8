#include "library/seal_record_io.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/thumbnail.h"
#include "model/orvan_error.h"

#include <QFileInfo>

namespace orvan {
namespace {

QString RecordPath(const QString& folder, int number) {
    return number == -1 ? LastStatePath(folder) : LibraryPath(folder);
}

bool Exists(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

void WriteSealRecord(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                     int number, const std::string& name) {
    const bool lastState = number == -1;
    const QString path = RecordPath(context.Folder, number);
    if (lastState) DeleteLastState(context.Folder);

    TSealRecord record;
    record.Design = state.Design;
    if (lastState) {
        record.Thumbnail.fill(0);
    } else {
        record.Name = name;
        record.Thumbnail = MakeThumbnail(sealImage, state.Design);
    }
    const TRecordBytes bytes = EncodeSealRecord(record);

    // last.dat was deleted above, so it is always made anew; a new library gets the record
    // as its record 0.
    const bool exists = Exists(path);
    TRecordFile file = exists ? TRecordFile::Open(path, TRecordFile::TAccess::ReadWrite)
                              : TRecordFile::Create(path);
    if (exists) file.Seek(lastState ? 0 : number);
    file.Write(bytes);
    file.Close();

    if (!lastState) {
        if (context.Ui.Inform) context.Ui.Inform(QStringLiteral("保存しました"));
        state.Edited = false;
    }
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
