// The stamping module: found beside the program or where an installation puts it, refused
// with the file and the reason when it is missing, damaged, foreign or of another build.
#include "app/stamping_module.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "support/temp_folder.h"

using namespace orvan;

namespace {

TEST(StampingModule, TheFirstFolderHoldingItWinsAndOthersAreRefusedWithTheReason) {
    // Both folders come from the build: one holding the built module, one holding fake modules for
    // the refusal cases.
    const QString built = QStringLiteral(ORVAN_TEST_STAMPING_DIR);
    const QString fakes = QStringLiteral(ORVAN_TEST_FAKE_MODULES);
    const QString foreign = fakes + QStringLiteral("/fake_foreign");
    const QString otherBuild = fakes + QStringLiteral("/fake_other_build");
    TempFolder empty, damaged;
    // A file with the module's name whose bytes are not a whole library, for the damaged case.
    damaged.write(QStringLiteral("liborvan_stamping.so"), QByteArrayLiteral("\x7f" "ELF but no more"));
    // Gives the module's full path in a folder, which the refusal messages must name.
    const auto in = [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("liborvan_stamping.so")); };

    struct TCase {
        const char* Name;
        QStringList Folders;
        const char* Said;  // empty: loads
        QString Named;     // the file the message names
    };
    // The damaged, foreign and other-build folders come before the built one, so these cases show
    // a bad module stops the search with its reason instead of being skipped; only a folder
    // without the file is passed over.
    const TCase cases[] = {
        {"built", {built}, "", {}},
        {"after a folder without it", {empty.path(), built}, "", {}},
        {"missing", {empty.path()}, "見つかりません", in(empty.path())},
        {"damaged", {damaged.path(), built}, "読み込めません", in(damaged.path())},
        {"foreign", {foreign, built}, "Orvan のものではありません", in(foreign)},
        {"other build", {otherBuild, built}, "別の版", in(otherBuild)},
    };
    for (const TCase& c : cases) {
        const TStampingModule module = LoadStampingModule(c.Folders);
        // An empty Said has its first character as the terminator, which marks a case that must
        // load.
        if (!*c.Said) {
            EXPECT_NE(module.Run, nullptr) << c.Name << ": " << module.Error.toStdString();
            EXPECT_TRUE(module.Error.isEmpty()) << c.Name;
            continue;
        }
        EXPECT_EQ(module.Run, nullptr) << c.Name;
        EXPECT_TRUE(module.Error.contains(QString::fromUtf8(c.Said))) << c.Name << ": " << module.Error.toStdString();
        // The named file is compared in the platform's own separators, as the message shows it.
        EXPECT_TRUE(module.Error.contains(QDir::toNativeSeparators(c.Named))) << c.Name << ": " << module.Error.toStdString();
    }
    // The other build's message names both builds.
    const QString said = LoadStampingModule({otherBuild}).Error;
    // The message names the fake module's build string and this program's own build.
    EXPECT_TRUE(said.contains(QStringLiteral("0.0.1/8")) && said.contains(QString::fromLatin1(StampingModuleBuild())))
        << said.toStdString();
}

TEST(StampingModule, TheInstalledPlaceIsFoundFromTheProgramsFolder) {
    const QStringList folders = StampingModuleFolders();
    // Exactly two places are searched, the program's own folder first.
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    // bin/../lib[/<triplet>]/orvan/modules, whatever the prefix.
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/orvan/modules"))) << folders[1].toStdString();
    EXPECT_TRUE(folders[1].contains(QStringLiteral("/lib"))) << folders[1].toStdString();
}

}  // namespace
