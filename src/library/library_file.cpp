#include "library/library_file.h"

#include "library/record_file.h"
#include "library/system_reason.h"
#include "model/orvan_error.h"
#include "model/sjis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>

namespace orvan {
namespace {

bool Exists(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

QString LibraryPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("orvan.dat")); }

QString LastStatePath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("last.dat")); }

void DeleteLastState(const QString& folder) {
    const QString path = LastStatePath(folder);
    if (!Exists(path)) return;
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        throw OrvanError(WithReason(
            QStringLiteral("%1 を削除できません").arg(QDir::toNativeSeparators(path)),
            SystemReason(errno)));
}

int LibraryRecordCount(const QString& folder) {
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return 0;
    return TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly).Count();
}

std::optional<int> FindRecordByName(const QString& folder, std::string_view name) {
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return std::nullopt;
    const TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    const int count = file.Count();
    for (int n = 0; n < count; ++n)
        if (SameTextNoCase(DecodeRecordName(file.ReadName(n)), name)) return n;
    return std::nullopt;
}

std::vector<std::string> LibraryNames(const QString& folder) {
    std::vector<std::string> names;
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return names;
    const TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    const int count = file.Count();
    names.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n) names.push_back(DecodeRecordName(file.ReadName(n)));
    return names;
}

std::vector<TLibraryEntry> ListLibrary(const QString& folder) {
    std::vector<TLibraryEntry> entries;
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return entries;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    const int count = file.Count();
    entries.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n) {
        TSealRecord record = DecodeSealRecord(file.Read());
        entries.push_back({std::move(record.Name), record.Thumbnail});
    }
    file.Close();
    return entries;
}

bool DeleteLibraryRecord(const QString& folder, int number, TEditorState& state) {
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return false;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadWrite);
    const int count = file.Count();
    // The list may be older than the file; a number past its end deletes nothing rather
    // than the last record.
    if (number < 0 || number >= count) return false;
    try {
        for (int n = number + 1; n < count; ++n) {
            file.Seek(n);
            const TRecordBytes bytes = file.Read();
            file.Seek(n - 1);
            file.Write(bytes);
        }
        file.CutFrom(count - 1);
        file.Close();
    } catch (...) {
        if (state.EditingNr >= number) state.EditingNr = -1;
        throw;
    }
    if (state.EditingNr == number)
        state.EditingNr = -1;
    else if (state.EditingNr > number)
        --state.EditingNr;
    return true;
}

}  // namespace orvan
