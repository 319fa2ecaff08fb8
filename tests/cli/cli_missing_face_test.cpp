// No Japanese face installed: orvan-cli says which package brings one, with an exit status
// of its own, and still draws what needs no Japanese face.
#include "cli_runner.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// fontconfig told to know DejaVu alone, for the runs started while it lives.
class FacesWithoutJapanese {
public:
    explicit FacesWithoutJapanese(const TempFolder& dir) : saved_(qgetenv("FONTCONFIG_FILE")) {
        dir.write("fonts.conf", "<?xml version=\"1.0\"?>\n"
                                "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                                "<cachedir>" + dir.file("cache").toUtf8() + "</cachedir></fontconfig>\n");
        qputenv("FONTCONFIG_FILE", dir.file("fonts.conf").toUtf8());
    }
    ~FacesWithoutJapanese() {
        if (saved_.isNull()) qunsetenv("FONTCONFIG_FILE");
        else qputenv("FONTCONFIG_FILE", saved_);
    }

private:
    QByteArray saved_;
};

}  // namespace

TEST(CliMissingFace, HasItsOwnStatusAndNamesThePackages) {
    if (!QFileInfo::exists("/usr/share/fonts/truetype/dejavu")) GTEST_SKIP() << "no DejaVu faces";
    TempFolder dir;
    const FacesWithoutJapanese faces(dir);
    const CliResult fonts = RunCli(dir.path(), {"fonts"});
    ASSERT_EQ(fonts.status, 0) << fonts.err.toStdString();
    ASSERT_TRUE(fonts.out.contains("DejaVu")) << "fontconfig ignored the test's file";

    for (const QStringList& args :
         {QStringList{"render", "--set", "Lines=山田", "--out", dir.file("a.png")},
          QStringList{"render", "--set", "Lines=山田", "--dpi", "600", "--antialias", "--out", dir.file("b.png")},
          QStringList{"layout", "--set", "Lines=山田"}}) {
        const CliResult r = RunCli(dir.path(), args);
        EXPECT_EQ(r.status, 3) << args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("fonts-ipaexfont-mincho")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("fonts-noto-cjk")) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file("a.png")));
    // Half-width letters need no Japanese face.
    const CliResult latin = RunCli(dir.path(), {"render", "--set", "Lines=AB", "--out", dir.file("c.png")});
    EXPECT_EQ(latin.status, 0) << latin.err.toStdString();
}
