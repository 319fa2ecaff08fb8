/*
 * Finds, loads and checks the stamping module, then calls its run entry. The search stops at the
 * first folder holding the file; loading, resolving both C entries and comparing build strings
 * each fail into a translated message naming the file, returned in TStampingModule.Error rather
 * than thrown. StampPdfThroughModule remembers the entry once one loads, shows any failure in an
 * error box, and searches again on the next call.
 */
#include "app/stamping_module.h"

#include "model/seal_design.h"
#include "orvan_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>

#include <memory>
#include <vector>

namespace orvan {
namespace {

const char kModuleFile[] = "liborvan_stamping.so";

}  // namespace

QByteArray StampingModuleBuild() {
    // Example: version 1.4.0 with a 1234-byte design gives "1.4.0/1234"; a module built with
    // another TSealDesign layout gives a different string even at the same version.
    return QByteArrayLiteral(ORVAN_VERSION "/") + QByteArray::number(qsizetype(sizeof(TSealDesign)));
}

QStringList StampingModuleFolders() {
    const QString own = QCoreApplication::applicationDirPath();
    // The relative part is joined to the program's folder and cleaned, so the path shown to the
    // user has no ".." left in it.
    return {own, QDir::cleanPath(own + QLatin1Char('/') + QStringLiteral(ORVAN_STAMPING_FROM_BIN))};
}

TStampingModule LoadStampingModule(const QStringList& folders) {
    QStringList tried;
    QString path;
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(QLatin1String(kModuleFile));
        // Each candidate is recorded before it is tested, so the missing-file message lists every
        // place searched.
        tried << QDir::toNativeSeparators(candidate);
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        const QString text =
            QCoreApplication::translate("StampingModule", "PDF に押印する部品が見つかりません：\n%1");
        return {nullptr, text.arg(tried.join(QLatin1Char('\n')))};
    }
    // Never unloaded, and kept to the end of the process: Qt keeps the module's types and
    // their tables once its dialog ran.
    static std::vector<std::unique_ptr<QLibrary>> loaded;
    auto library = std::make_unique<QLibrary>(path);
    // Keeps the code mapped even after this QLibrary object is destroyed, including on the failure
    // returns below.
    library->setLoadHints(QLibrary::PreventUnloadHint);
    const QString shown = QDir::toNativeSeparators(path);
    if (!library->load()) {
        const QString text =
            QCoreApplication::translate("StampingModule", "PDF に押印する部品 %1 を読み込めません：%2");
        return {nullptr, text.arg(shown, library->errorString())};
    }
    using TBuild = const char* (*)();
    const auto build = reinterpret_cast<TBuild>(library->resolve("orvan_stamping_build"));
    const auto run = reinterpret_cast<TStampingRun>(library->resolve("orvan_stamping_run"));
    if (!build || !run) {
        const QString text = QCoreApplication::translate(
            "StampingModule", "PDF に押印する部品 %1 は Orvan のものではありません。");
        return {nullptr, text.arg(shown)};
    }
    const QByteArray theirs(build());
    const QByteArray ours = StampingModuleBuild();
    // Both the version and the design's size must match; either differing refuses the module.
    if (theirs != ours) {
        //: %2 and %3 are versions with the size of a design, "1.4.0/1234".
        const QString text = QCoreApplication::translate(
            "StampingModule", "PDF に押印する部品 %1 はこの Orvan とは別の版のものです（%2、この Orvan は %3）。");
        return {nullptr, text.arg(shown, QString::fromLatin1(theirs), QString::fromLatin1(ours))};
    }
    // Held only once every check has passed.
    loaded.push_back(std::move(library));
    return {run, {}};
}

void StampPdfThroughModule(QWidget* parent, const TSealDesign& design, const QString& folder) {
    // Looked for again after a failure: the user may have put the module in place since.
    static TStampingRun run = nullptr;
    // Only a successful load is remembered; a null entry means the search runs again.
    if (!run) {
        const TStampingModule module = LoadStampingModule(StampingModuleFolders());
        if (!module.Run) {
            QMessageBox::critical(parent, QStringLiteral("Orvan"), module.Error);
            return;
        }
        run = module.Run;
    }
    run(parent, &design, &folder);
}

}  // namespace orvan
