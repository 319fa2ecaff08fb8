// The window program started where it cannot open a window: a message, not a crash.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

TEST(WindowStart, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
    // In the user's language, although the application that loads it is not made yet.
    const struct {
        const char* platform;
        const char* why;
        const char* language;
        const char* said;
    } cases[] = {{"xcb", "no DISPLAY", "ja", "ウィンドウを開けません"},
                 {"wayland", "no WAYLAND_DISPLAY", "ja", "ウィンドウを開けません"},
                 {"nosuchplatform", "no plugin", "ja", "ウィンドウを開けません"},
                 {"xcb", "no DISPLAY, English", "en", "Cannot open a window"}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", c.platform);
        env.insert("LANGUAGE", c.language);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVAN_BINARY_DIR "/src/app/orvan"), {});
        ASSERT_TRUE(p.waitForFinished(60000)) << c.why;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.why << ": crashed";
        EXPECT_EQ(p.exitCode(), 1) << c.why;
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << c.why << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.platform))) << err.toStdString();
    }
}
