#include "model/char_box_options.h"
#include "model/data_folder.h"
#include "model/orvan_error.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <string_view>

using namespace orvan;

namespace {

// XDG_DATA_HOME and XDG_CONFIG_HOME inside a temporary home for one test, restored after it.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"}) {
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.file("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.file("config")));
    }
    void TearDown() override {
        for (const Saved& s : saved_) {
            if (s.wasSet) qputenv(s.name, s.value);
            else qunsetenv(s.name);
        }
    }
    TempFolder home_;
    TempFolder exe_;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved_;
};

}  // namespace

TEST_F(DataFolder, UserFoldersFollowXdg) {
    EXPECT_EQ(UserDataFolder(), home_.file("data/Orvan"));
    EXPECT_EQ(UserConfigFolder(), home_.file("config/Orvan"));
}

// The XDG rule: an unset, empty or relative variable stands for the folder below the home;
// and the home is never "/" for want of HOME, but the user's own from the system.
TEST_F(DataFolder, RelativeXdgFoldersAndAMissingHomeAreNotTaken) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QString systemHome = QDir::cleanPath(QFile::decodeName(user->pw_dir));
    const struct {
        const char* xdg;         // both variables; nullptr: unset
        const char* home;        // nullptr: unset; "*": the test's home
        QString data, config;    // expected
    } cases[] = {
        {"rel/xdg", "*", home_.file("h/.local/share/Orvan"), home_.file("h/.config/Orvan")},
        {"", "*", home_.file("h/.local/share/Orvan"), home_.file("h/.config/Orvan")},
        {nullptr, nullptr, systemHome + "/.local/share/Orvan", systemHome + "/.config/Orvan"},
        {nullptr, "relative/home", systemHome + "/.local/share/Orvan", systemHome + "/.config/Orvan"},
        {"./x", "", systemHome + "/.local/share/Orvan", systemHome + "/.config/Orvan"},
    };
    for (const auto& c : cases) {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            if (c.xdg) qputenv(name, c.xdg);
            else qunsetenv(name);
        }
        if (!c.home) qunsetenv("HOME");
        else qputenv("HOME", std::string_view(c.home) == "*" ? QFile::encodeName(home_.file("h")) : QByteArray(c.home));
        const std::string what = std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)");
        EXPECT_EQ(UserDataFolder(), c.data) << what;
        EXPECT_EQ(UserConfigFolder(), c.config) << what;
    }
}

// Both folders are checked before either is made: a configuration folder that cannot be
// leaves no empty data folder behind.
TEST_F(DataFolder, NothingIsMadeWhenOneFolderCannotBe) {
    for (const char* blocked : {"config", "data"}) {
        TempFolder home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.file("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.file("config")));
        home.write(QString::fromLatin1(blocked), "a file where the folder should be");
        try {
            CreateDataFolders(UserDataFolder());
            ADD_FAILURE() << blocked << ": no error";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains(home.file(QString::fromLatin1(blocked)))) << e.message().toStdString();
        }
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(blocked)})
            << blocked;
    }
}

// --dir first, then the executable's folder when it says so, then the user's folder.
TEST_F(DataFolder, ChoiceOfTheFolder) {
    const QString given = home_.file("elsewhere");
    struct Case {
        const char* besideTheProgram;  // nullptr: nothing
        bool portable;
    };
    const Case cases[] = {{nullptr, false}, {"orvan.ini", true}, {"orvan.dat", true},
                          {"portable", true}, {"last.dat", false}, {"orvan.ini.lock", false}};
    for (const Case& c : cases) {
        TempFolder exe;
        if (c.besideTheProgram) exe.write(QString::fromLatin1(c.besideTheProgram), "");
        const char* what = c.besideTheProgram ? c.besideTheProgram : "(nothing)";
        EXPECT_EQ(IsPortableFolder(exe.path()), c.portable) << what;
        EXPECT_EQ(ChooseDataFolder(exe.path()), c.portable ? exe.path() : UserDataFolder()) << what;
        EXPECT_EQ(ChooseDataFolder(exe.path(), given), given) << what;
    }
}

// The user's data folder keeps its settings in the configuration folder; every other
// folder keeps them beside the library.
TEST_F(DataFolder, SettingsFileOfEachFolder) {
    EXPECT_EQ(SettingsPath(UserDataFolder()), home_.file("config/Orvan/orvan.ini"));
    EXPECT_EQ(SettingsPath(UserDataFolder() + QStringLiteral("/")), home_.file("config/Orvan/orvan.ini"));
    EXPECT_EQ(SettingsPath(home_.file("data/Orvan/../Orvan")), home_.file("config/Orvan/orvan.ini"));
    EXPECT_EQ(SettingsPath(exe_.path()), exe_.file("orvan.ini"));
    EXPECT_EQ(SettingsPath(home_.file("data")), home_.file("data/orvan.ini"));
}

TEST_F(DataFolder, SettingsAreReadFromTheConfigurationFolder) {
    CreateDataFolders(UserDataFolder());
    EXPECT_TRUE(QFileInfo(home_.file("data/Orvan")).isDir());
    EXPECT_TRUE(QFileInfo(home_.file("config/Orvan")).isDir());
    home_.write("config/Orvan/orvan.ini", "[CharBoxSize]\n1sei_wd=50\n");
    home_.write("data/Orvan/orvan.ini", "[CharBoxSize]\n1sei_wd=60\n");
    EXPECT_EQ(LoadCharBoxOptions(UserDataFolder()).OneCharWidth, 50);
}

TEST_F(DataFolder, CreationFailureNamesTheFolderAndTheReason) {
    home_.write("data", "a file where the folder should be");
    try {
        CreateDataFolders(UserDataFolder());
        FAIL() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(UserDataFolder())) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("作成できません"))) << e.message().toStdString();
        EXPECT_GT(e.message().count('\n'), 0) << "no reason: " << e.message().toStdString();
    }
    // A portable folder is made by the same call, with its settings beside the library.
    CreateDataFolders(exe_.file("a/b"));
    EXPECT_TRUE(QFileInfo(exe_.file("a/b")).isDir());
}
