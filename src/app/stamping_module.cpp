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
    return QByteArrayLiteral(ORVAN_VERSION "/") + QByteArray::number(qsizetype(sizeof(TSealDesign)));
}

QStringList StampingModuleFolders() {
    const QString own = QCoreApplication::applicationDirPath();
    return {own, QDir::cleanPath(own + QLatin1Char('/') + QStringLiteral(ORVAN_STAMPING_FROM_BIN))};
}

TStampingModule LoadStampingModule(const QStringList& folders) {
    QString path;
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(QLatin1String(kModuleFile));
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        QStringList tried;
        for (const QString& folder : folders) tried << QDir::toNativeSeparators(QDir(folder).filePath(QLatin1String(kModuleFile)));
        return {nullptr, QCoreApplication::translate("StampingModule", "PDF に押印する部品が見つかりません：\n%1").arg(tried.join(QLatin1Char('\n')))};
    }
    // Never unloaded, and kept to the end of the process: Qt keeps the module's types and
    // their tables once its dialog ran.
    static std::vector<std::unique_ptr<QLibrary>> loaded;
    auto library = std::make_unique<QLibrary>(path);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    const QString shown = QDir::toNativeSeparators(path);
    if (!library->load())
        return {nullptr, QCoreApplication::translate("StampingModule", "PDF に押印する部品 %1 を読み込めません：%2").arg(shown, library->errorString())};
    using TBuild = const char* (*)();
    const auto build = reinterpret_cast<TBuild>(library->resolve("orvan_stamping_build"));
    const auto run = reinterpret_cast<TStampingRun>(library->resolve("orvan_stamping_run"));
    if (!build || !run)
        return {nullptr, QCoreApplication::translate("StampingModule", "PDF に押印する部品 %1 は Orvan のものではありません。").arg(shown)};
    if (QByteArray(build()) != StampingModuleBuild())
        return {nullptr, QCoreApplication::translate("StampingModule", "PDF に押印する部品 %1 はこの Orvan とは別の版のものです（%2、この Orvan は %3）。")
                             .arg(shown, QString::fromLatin1(build()), QString::fromLatin1(StampingModuleBuild()))};
    loaded.push_back(std::move(library));
    return {run, {}};
}

void StampPdfThroughModule(QWidget* parent, const TSealDesign& design, const QString& folder) {
    static const TStampingModule module = LoadStampingModule(StampingModuleFolders());
    if (!module.Run) {
        QMessageBox::critical(parent, QStringLiteral("Orvan"), module.Error);
        return;
    }
    module.Run(parent, &design, &folder);
}

}  // namespace orvan
