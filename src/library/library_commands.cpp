#include "library/library_commands.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/seal_record_io.h"
#include "model/file_lock.h"
#include "model/init_settings.h"
#include "model/orvan_error.h"
#include "model/sjis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace orvan {
namespace {

bool Ask(const TLibraryContext& context, const QString& text) {
    return context.Ui.AskYesNo && context.Ui.AskYesNo(text);
}

std::optional<std::string> Browse(const TLibraryContext& context, const QString& caption) {
    if (!context.Ui.BrowseName) return std::nullopt;
    return context.Ui.BrowseName(caption);
}

}  // namespace

QString StoredNameMessage(const std::string& storedName) {
    return QCoreApplication::translate("LibraryCommands",
                                       "名前は %1 バイトまでのため「%2」として保存しました。")
        .arg(record_layout::kName.Capacity)
        .arg(FromSjis(storedName));
}

bool SavePrompt(const TLibraryContext& context, TEditorState& state, const QImage& sealImage,
                bool mayCancel) {
    if (!state.Edited) return true;
    const QString question = QCoreApplication::translate("LibraryCommands", "変更を保存しますか？");
    if (!mayCancel || !context.Ui.AskYesNoCancel) {
        if (Ask(context, question)) SaveCommand(context, state, sealImage);
        return true;
    }
    const std::optional<bool> yes = context.Ui.AskYesNoCancel(question);
    if (!yes) return false;
    if (*yes) SaveCommand(context, state, sealImage);
    return !(*yes && state.Edited);
}

namespace {

// After a library write: the user hears of it and the design has no unsaved changes.
void MarkSaved(const TLibraryContext& context, TEditorState& state) {
    if (context.Ui.Inform)
        context.Ui.Inform(QCoreApplication::translate("LibraryCommands", "保存しました"));
    state.Edited = false;
}

}  // namespace

void NewCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage) {
    SavePrompt(context, state, sealImage);
    SetDefaults(state, FirstFace(context.Fonts.Full), FirstFace(context.Fonts.Half));
}

bool SaveAsCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage) {
    const std::optional<std::string> typed =
        Browse(context, QCoreApplication::translate("LibraryCommands", "Orvanデータの保存"));
    if (!typed) return false;
    // The record holds only the first 100 bytes; the question names what is stored.
    const std::string name = StoredRecordName(*typed);
    const bool exists = FindRecordByName(context.Folder, name).has_value();
    if (exists && !Ask(context, QCoreApplication::translate(
                                    "LibraryCommands", "「%1」は既に存在します。上書きしますか？")
                                    .arg(FromSjis(name))))
        return false;
    // No lock is held while the question is open; the write looks the name up again.
    WriteNamedRecord(context.Folder, state, sealImage, name, exists);
    MarkSaved(context, state);
    if (name != *typed && context.Ui.Inform)
        context.Ui.Inform(StoredNameMessage(name));
    return true;
}

bool SaveCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage) {
    if (state.EditingNr == -1) return SaveAsCommand(context, state, sealImage);
    const QString path = LibraryPath(context.Folder);
    std::string name;
    {
        const TFileLock lock(path);
        if (!RecordFileIsThere(path)) return false;
        if (!state.EditingName) {
            // Not known: the record's own name stands (a record past the end fails here).
            TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
            file.Seek(state.EditingNr);
            name = DecodeSealRecord(file.Read()).Name;
            file.Close();
            WriteLibraryRecord(context.Folder, state.Design, sealImage, state.EditingNr, name);
            MarkSaved(context, state);
            state.EditingName = name;
            return true;
        }
        name = *state.EditingName;
        // Another program may have saved or deleted since the design was opened: the
        // record at its number is written only while it still has the design's name, in
        // any letter case as names are compared everywhere (another program's Save as may
        // have changed only the case). The record keeps the name it has now.
        const std::optional<std::string> there = LibraryRecordName(context.Folder, state.EditingNr);
        if (there && SameTextNoCase(*there, name)) {
            WriteLibraryRecord(context.Folder, state.Design, sealImage, state.EditingNr, *there);
            MarkSaved(context, state);
            state.EditingName = *there;
            return true;
        }
        const std::vector<std::string> names = LibraryNames(context.Folder);
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](const std::string& n) { return SameTextNoCase(n, name); });
        if (found != names.end()) {
            const int was = state.EditingNr;
            state.EditingNr = int(found - names.begin());
            name = *found;
            state.EditingName = name;
            WriteLibraryRecord(context.Folder, state.Design, sealImage, state.EditingNr, name);
            MarkSaved(context, state);
            if (context.Ui.Inform)
                context.Ui.Inform(QCoreApplication::translate(
                                      "LibraryCommands",
                                      "「%1」は他のプログラムの変更で %2 番から %3 番に移って"
                                      "いたため、移った先に保存しました。")
                                      .arg(FromSjis(name), QString::number(was),
                                           QString::number(state.EditingNr)));
            return true;
        }
    }
    // Asked without the lock held, as every question is; the append looks again.
    if (!Ask(context,
             QCoreApplication::translate("LibraryCommands",
                                         "「%1」は他のプログラムが削除しました。新しいデータとして"
                                         "保存しますか？")
                 .arg(FromSjis(name))))
        return false;
    WriteNamedRecord(context.Folder, state, sealImage, name, false);
    MarkSaved(context, state);
    return true;
}

bool OpenCommand(const TLibraryContext& context, TEditorState& state, const QImage& sealImage) {
    SavePrompt(context, state, sealImage);
    const std::optional<std::string> name =
        Browse(context, QCoreApplication::translate("LibraryCommands", "Orvanデータの読み込み"));
    if (!name) return false;
    const std::optional<int> found = FindRecordByName(context.Folder, *name);
    if (!found) {
        if (context.Ui.Inform)
            context.Ui.Inform(QCoreApplication::translate("LibraryCommands",
                                                          "「%1」という名前のデータはありません。")
                                  .arg(FromSjis(*name)));
        return false;
    }
    // EditingNr changes only once the record is read, so that a failed read leaves the
    // design and its record number together.
    const std::optional<TSealRecord> record = LoadLibraryRecord(context.Folder, *found);
    if (!record) {
        SetDefaults(state, FirstFace(context.Fonts.Full), FirstFace(context.Fonts.Half));
        return false;
    }
    state.EditingNr = *found;
    state.EditingName = record->Name;
    ApplySealRecord(context, state, *record);
    return true;
}

void RestoreAtStartup(const TLibraryContext& context, TEditorState& state) {
    auto newDesign = [&] {
        SetDefaults(state, FirstFace(context.Fonts.Full), FirstFace(context.Fonts.Half));
    };
    if (!ReadInitFlag(context.Folder)) return newDesign();
    // A hand-edited value below -1 designates no record.
    const int editingNr = std::max(ReadEditingNr(context.Folder), -1);
    const bool edited = ReadEditedFlag(context.Folder);
    std::optional<TSealRecord> record;
    try {
        record = LoadLastState(context.Folder);
    } catch (const UnsoundRecordError& e) {
        newDesign();
        throw OrvanError(UnsoundLastStateMessage(context.Folder, e.Fault()));
    } catch (const OrvanError&) {
        newDesign();
        throw;
    }
    if (!record) return newDesign();
    // Taken over only with the design they belong to: a last.dat that cannot be read
    // must not leave a record number behind for Save to overwrite. Without a stored
    // name (settings of an earlier version) the record's name now stands in.
    state.EditingNr = editingNr;
    state.EditingName = ReadEditingName(context.Folder);
    if (!state.EditingName && editingNr >= 0) {
        try {
            state.EditingName = LibraryRecordName(context.Folder, editingNr);
        } catch (const OrvanError&) {
            // A library that cannot be read now: a save reads the name when it writes.
        }
    }
    try {
        ApplySealRecord(context, state, *record);
    } catch (const OrvanError&) {
        state.Edited = edited;
        throw;
    }
    state.Edited = edited;
}

QString UnsoundLastStateMessage(const QString& folder, const QString& fault) {
    const QString path = QDir::toNativeSeparators(LastStatePath(folder));
    QString kept;
    try {
        const TFileLock lock(LastStatePath(folder));
        kept = QDir::toNativeSeparators(KeepLastStateAside(folder));
    } catch (const OrvanError& e) {
        //: %1 is the last-state file, %2 the fault found in it, %3 why it could not be kept aside
        return QCoreApplication::translate(
                   "LibraryCommands",
                   "前回の状態 %1 は正しい記録ではないため読み込まず、新しいデザインで"
                   "始めます。\n%2\n%3")
            .arg(path, fault, e.message());
    }
    //: %1 is the last-state file, %2 where it was kept aside, %3 the fault found in it
    return QCoreApplication::translate(
               "LibraryCommands",
               "前回の状態 %1 は正しい記録ではないため読み込まず、%2 として残し、"
               "新しいデザインで始めます。\n%3")
        .arg(path, kept, fault);
}

void StoreLastState(const TLibraryContext& context, const TEditorState& state) {
    // Another copy closing at the same time must not interleave its last state with ours.
    const TFileLock lock(LastStatePath(context.Folder));
    if (!ReadInitFlag(context.Folder)) {
        DeleteLastState(context.Folder);
        return;
    }
    // Nothing goes before its replacement is written: the settings first, then the design
    // replaces last.dat whole. When the settings cannot be written, the state the last
    // close remembered stays, design and settings together.
    WriteEditingState(context.Folder, state.EditingNr, state.Edited,
                      state.EditingName.value_or(std::string()));
    WriteLastState(context.Folder, state.Design);
}

}  // namespace orvan
