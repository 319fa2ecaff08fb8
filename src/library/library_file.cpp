#include "library/library_file.h"

#include "library/record_chunks.h"
#include "library/record_file.h"
#include "library/record_replacement.h"
#include "model/system_reason.h"
#include "model/file_lock.h"
#include "model/orvan_error.h"
#include "model/sjis.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>

namespace orvan {
namespace {

// Anything of the name counts: a folder or a link loop in place of the file is an error
// to report, not a missing file.
bool Exists(const QString& path) { return RecordFileIsThere(path); }

}  // namespace

QString LibraryPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("orvan.dat")); }

QString LastStatePath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("last.dat")); }

void DeleteLastState(const QString& folder) {
    const QString path = LastStatePath(folder);
    if (!Exists(path)) return;
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        throw OrvanError(
            WithReason(QCoreApplication::translate("LibraryFile", "%1 を削除できません")
                           .arg(QDir::toNativeSeparators(path)),
                       SystemReason(errno)));
}

QString KeepLastStateAside(const QString& folder) {
    const QString path = LastStatePath(folder);
    const QString aside = path + QStringLiteral(".bad");
    // rename() replaces an older .bad whole; the link itself moves when last.dat is one.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        //: %1 is a file, %2 the name it was to be kept aside as
        throw OrvanError(
            WithReason(QCoreApplication::translate("LibraryFile", "%1 を %2 として残せません")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside)),
                       SystemReason(errno)));
    return aside;
}

int LibraryRecordCount(const QString& folder) {
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return 0;
    return TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly).Count();
}

std::optional<int> FindRecordByName(const QString& folder, std::string_view name) {
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return std::nullopt;
    return FindRecordByName(TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly), name);
}

std::optional<int> FindRecordByName(const TRecordFile& file, std::string_view name) {
    const int count = file.Count();
    // A longer name was stored cut; compared uncut it would never match its own record.
    const std::string stored = StoredRecordName(name);
    // Only the name fields, as LibraryNames reads them.
    for (int n = 0; n < count; ++n)
        if (SameTextNoCase(DecodeRecordName(file.ReadName(n)), stored)) return n;
    return std::nullopt;
}

std::optional<std::string> LibraryRecordName(const QString& folder, int number) {
    const QString path = LibraryPath(folder);
    if (number < 0 || !Exists(path)) return std::nullopt;
    const TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    if (number >= file.Count()) return std::nullopt;
    return DecodeRecordName(file.ReadName(number));
}

std::vector<std::string> LibraryNames(const QString& folder) {
    std::vector<std::string> names;
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return names;
    const TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    // Only the 101 bytes of each name field: a read of each costs less than bringing the
    // 16,956 bytes of every record through this process (measured on 50,000 records).
    const int count = file.Count();
    names.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n) names.push_back(DecodeRecordName(file.ReadName(n)));
    return names;
}

void VisitLibrary(const QString& folder,
                  const std::function<void(std::string name, const TThumbnail& thumbnail)>& visit) {
    const QString path = LibraryPath(folder);
    if (!Exists(path)) return;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    {
        TRecordChunks chunks(file);
        for (auto chunk = chunks.Next(); !chunk.empty(); chunk = chunks.Next()) {
            const int records = int(chunk.size() / record_layout::kRecordSize);
            for (int n = 0; n < records; ++n) {
                // Only the two fields shown: decoding the whole design would be wasted here.
                const auto record = RecordOf(chunk, n);
                visit(DecodeRecordName(NameFieldOf(record)), DecodeThumbnail(record));
            }
        }
    }
    file.Close();
}

std::vector<TLibraryEntry> ListLibrary(const QString& folder) {
    std::vector<TLibraryEntry> entries;
    VisitLibrary(folder, [&](std::string name, const TThumbnail& thumbnail) {
        entries.push_back({std::move(name), thumbnail});
    });
    return entries;
}

namespace {

bool DeleteRecord(const QString& folder, int number) {
    const QString path = LibraryPath(folder);
    const TFileLock lock(path);
    if (!Exists(path)) return false;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    const int count = file.Count();
    // The list may be older than the file; a number past its end deletes nothing rather
    // than the last record.
    if (number < 0 || number >= count) return false;
    // The library without the record is written whole beside it and renamed over it, so
    // a crash leaves the library before or after, never records half moved.
    // The records around it are copied as they are, by the kernel where it can.
    TRecordFileReplacement replacement(path);
    replacement.CopyRecords(file, 0, number);
    replacement.CopyRecords(file, number + 1, count - number - 1);
    file.Close();
    replacement.Commit();
    return true;
}

}  // namespace

void FollowDeletion(TEditorState& state, int number) {
    if (state.EditingNr == number) {
        state.EditingNr = -1;
        state.EditingName.reset();
    } else if (state.EditingNr > number) {
        --state.EditingNr;
    }
}

bool DeleteLibraryRecord(const QString& folder, int number, TEditorState& state) {
    if (!DeleteRecord(folder, number)) return false;
    FollowDeletion(state, number);
    return true;
}

bool DeleteLibraryRecord(const QString& folder, int number, std::string_view expectedName) {
    const QString path = LibraryPath(folder);
    const TFileLock lock(path);
    if (!Exists(path)) return false;
    {
        const TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
        if (number < 0 || number >= file.Count() || DecodeRecordName(file.ReadName(number)) != expectedName)
            return false;
    }
    return DeleteRecord(folder, number);
}

std::optional<int> DeleteRecordByName(const QString& folder, std::string_view name,
                                      TEditorState& state) {
    const TFileLock lock(LibraryPath(folder));
    const std::optional<int> found = FindRecordByName(folder, name);
    if (found && DeleteLibraryRecord(folder, *found, state)) return found;
    return std::nullopt;
}

}  // namespace orvan
