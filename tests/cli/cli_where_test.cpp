/*
 * Tests the `where` command and the program's top-level options. Run through RunCli for a
 * temporary folder, `where` prints one tab-separated line per file (settings, library, last state)
 * naming its path in that folder, and creates nothing. RunWithoutDir starts the built program with
 * nothing but its arguments, so it reports the files beside itself in the build tree. `--version`
 * prints the name and version, and `--help` and `-h` print exactly what `help` prints.
 */
#include "cli_runner.h"
#include "orvan_version.h"
#include "support/temp_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Starts the built program with only the given arguments; FinishCli turns the finished process
// into the same CliResult that RunCli returns.
CliResult RunWithoutDir(const QStringList& args) {
    QProcess p;
    p.setProgram(CliProgram());
    p.setArguments(args);
    p.start();
    return FinishCli(p);
}

}  // namespace

TEST(CliWhere, NamesTheFilesOfTheFolder) {
    TempFolder dir;
    const CliResult r = RunCli(dir.path(), {"where"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("orvan.ini\t%1\norvan.dat\t%2\nlast.dat\t%3\n")
                         .arg(dir.file("orvan.ini"), dir.file("orvan.dat"), dir.file("last.dat")));
    // The folder is still empty afterwards, so printing the paths never creates the files.
    EXPECT_EQ(Entries(dir.path()), QStringList{});  // asking makes nothing
}

// The built program finds the `portable` marker the build puts beside it.
TEST(CliWhere, BuiltProgramKeepsItsFilesBesideIt) {
    const CliResult r = RunWithoutDir({"where"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // ORVAN_BINARY_DIR is a string literal joined to the rest at compile time, so the expected
    // path is the build tree's src/cli folder.
    EXPECT_TRUE(r.out.contains(QStringLiteral("orvan.dat\t" ORVAN_BINARY_DIR "/src/cli/orvan.dat\n")))
        << r.out.toStdString();
}

TEST(CliWhere, VersionAndHelpOptions) {
    const CliResult version = RunWithoutDir({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("orvan-cli " ORVAN_VERSION "\n"));
    const CliResult help = RunWithoutDir({"help"});
    // Each spelling must give status 0 and the same text as the `help` command, byte for byte.
    for (const char* option : {"--help", "-h"}) {
        const CliResult r = RunWithoutDir({QString::fromLatin1(option)});
        EXPECT_EQ(r.status, 0) << option;
        EXPECT_EQ(r.out, help.out) << option;
    }
    EXPECT_TRUE(help.out.contains(QStringLiteral("where"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
}
