// The window program started where it cannot open a window: a message, not a crash.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

TEST(WindowStart, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
    const struct {
        const char* platform;
        const char* why;
    } cases[] = {{"xcb", "no DISPLAY"}, {"wayland", "no WAYLAND_DISPLAY"}, {"nosuchplatform", "no plugin"}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", c.platform);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVAN_BINARY_DIR "/src/app/orvan"), {});
        ASSERT_TRUE(p.waitForFinished(60000)) << c.why;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.why << ": crashed";
        EXPECT_EQ(p.exitCode(), 1) << c.why;
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("ウィンドウを開けません"))) << c.why << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.platform))) << err.toStdString();
    }
}
