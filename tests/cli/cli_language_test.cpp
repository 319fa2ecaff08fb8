// orvan-cli speaks the language of the user's locale when it has it, and Japanese otherwise.
#include "cli_runner.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

struct TLocaleCase {
    // An empty string means LANGUAGE is left unset, not set to empty.
    const char* Language;  // LANGUAGE, empty for unset
    const char* Lang;      // LANG
    bool English;
};

CliResult RunIn(const TLocaleCase& locale, const QString& folder, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four locale variables are cleared first, so the parent's environment cannot decide the
    // language. Then only LANGUAGE (when given) and LANG are set.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    if (*locale.Language)
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.Language));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale.Lang));
    p.setProcessEnvironment(env);
    p.setProgram(CliProgram());
    p.setArguments(QStringList{"--dir", folder} + args);
    p.start();
    return FinishCli(p);
}

TEST(CliLanguage, HelpAndMessagesFollowTheLocale) {
    // LANGUAGE outranks LANG: "ja:en" with an English LANG gives Japanese. "de:en" falls through
    // German to English. German alone falls back to Japanese.
    const TLocaleCase cases[] = {
        {"", "en_US.UTF-8", true},      {"en", "C.UTF-8", true},
        {"", "ja_JP.UTF-8", false},     {"", "C", false},
        {"", "de_DE.UTF-8", false},     {"ja:en", "en_US.UTF-8", false},
        {"de:en", "de_DE.UTF-8", true},
    };
    TempFolder folder;
    for (const TLocaleCase& c : cases) {
        const std::string where = std::string("LANGUAGE=") + c.Language + " LANG=" + c.Lang;
        const CliResult help = RunIn(c, folder.path(), {"--help"});
        EXPECT_EQ(help.status, 0) << where;
        EXPECT_TRUE(
            help.out.startsWith(c.English ? QStringLiteral("Usage:") : QStringLiteral("使い方:")))
            << where << "\n"
            << help.out.left(80).toStdString();
        // The option descriptions too, not only the heading.
        EXPECT_EQ(help.out.contains(QStringLiteral("Use the seal saved under the name NAME")),
                  c.English)
            << where;

        const CliResult unknown = RunIn(c, folder.path(), {"frobnicate"});
        EXPECT_EQ(unknown.status, 1) << where;
        // The whole stderr line is compared, so the program prefix and the command name must be
        // present in both languages.
        EXPECT_EQ(unknown.err.trimmed().toStdString(),
                  c.English ? "orvan-cli: Unknown command: frobnicate"
                            : "orvan-cli: 不明なコマンドです: frobnicate")
            << where;
    }
}

}  // namespace
