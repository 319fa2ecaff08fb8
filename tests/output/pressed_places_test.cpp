// Where the pressed look goes besides the files: kept in the settings file, on the printed
// page where the plain seal would be, and in the window's preview in the plain seal's place.
#include "output/pressed_print.h"
#include "output/pressed_look_text.h"
#include "output/pressed_settings.h"
#include "output/smooth_print.h"

#include <gtest/gtest.h>

#include "model/seal_size.h"
#include "model/sjis.h"
#include "render/raster.h"
#include "render/screen_dpi.h"
#include "render/seal_render.h"
#include "render/settings_cache.h"
#include "support/temp_folder.h"

using namespace orvan;

namespace {

TSealDesign Yamada() {
    TSealDesign d = NewDesign("IPAMincho", "IPAMincho");
    d.Lines = ToSjis(QStringLiteral("山田"));
    return d;
}

TEST(PressedLookTextTest, KeysInAnyOrderAndTheirRanges) {
    struct TCase {
        const char* Text;
        std::optional<TPressedLook> Look;
    };
    const TCase cases[] = {
        {"kasure=40,tilt=-2,nijimi=20,seed=7", TPressedLook{40, 20, -2, 7}},
        {" seed=7 , MURA=20,tilt=-2.5,kasure=40 ", TPressedLook{40, 20, -2.5, 7}},
        {"tilt=5,kasure=100,nijimi=0,seed=4294967295", TPressedLook{100, 0, 5, 4294967295u}},
        {"tilt=-0", TPressedLook{}},
        {"", TPressedLook{}},
        {"kasure=101", std::nullopt},  {"tilt=-5.01", std::nullopt}, {"tilt=inf", std::nullopt},
        {"seed=4294967296", std::nullopt}, {"nijimi=20,mura=20", std::nullopt},
        {"kasure=4O", std::nullopt},   {"=3", std::nullopt},         {"ink=3", std::nullopt},
        // The version: the newest unless asked; 1 gives the pictures seeds had before.
        {"seed=7,version=1", TPressedLook{0, 0, 0, 7, 1}}, {"version=2", TPressedLook{0, 0, 0, 0, 2}},
        {"version=3", TPressedLook{}},
        {"version=0", std::nullopt},   {"version=4", std::nullopt},  {"version=1.5", std::nullopt},
    };
    for (const TCase& c : cases) {
        QString why;
        const std::optional<TPressedLook> look = ParsePressedLook(QString::fromLatin1(c.Text), &why);
        EXPECT_EQ(look, c.Look) << c.Text;
        EXPECT_EQ(why.isEmpty(), c.Look.has_value()) << c.Text;
    }
}

TEST(PressedSettingsTest, TheDialogsLookIsKept) {
    const TempFolder folder;
    EXPECT_EQ(ReadPressedSettings(folder.path()), TPressedSettings{});
    for (const TPressedSettings s : {TPressedSettings{true, {40, 20, -2.5, 4294967295u}},
                                     TPressedSettings{true, {40, 20, -2.5, 7, 1}},
                                     TPressedSettings{false, {100, 0, 5, 0}},
                                     TPressedSettings{true, {0, 100, -5, 7}}}) {
        WritePressedSettings(folder.path(), s);
        EXPECT_EQ(ReadPressedSettings(folder.path()), s);
        EXPECT_EQ(EffectiveLook(s), s.On ? s.Look : TPressedLook{});
    }
    // A hand-edited file: values brought into range, a seed that is no number is 0.
    folder.write(QStringLiteral("orvan.ini"),
                 "[Press]\r\non=1\r\nkasure=500\r\nnijimi=-3\r\nkatamuki=-99\r\nseed=99999999999\r\n");
    // It names a seed but no version, so it was written before versions were: the first.
    EXPECT_EQ(ReadPressedSettings(folder.path()), (TPressedSettings{true, {100, 0, -5, 0, 1}}));
    folder.write(QStringLiteral("orvan.ini"), "[Press]\r\non=1\r\nkasure=40\r\nseed=7\r\n");
    EXPECT_EQ(ReadPressedSettings(folder.path()), (TPressedSettings{true, {40, 0, 0, 7, 1}}));
    // A version from a later program is drawn in the newest this one has.
    folder.write(QStringLiteral("orvan.ini"), "[Press]\r\nseed=7\r\nversion=9\r\n");
    EXPECT_EQ(ReadPressedSettings(folder.path()).Look, (TPressedLook{0, 0, 0, 7, kPressVersion}));
}

QPointF CentreOf(const TPrintPatch& p) {
    return {p.X + p.Pixels.width() / 2.0, p.Y + p.Pixels.height() / 2.0};
}

TEST(PressedPrintTest, ThePressedSealLiesWhereThePlainOneDoes) {
    const TempFolder settings;
    TScreenDpiOverride dpi(96);
    const TSealDesign d = Yamada();
    for (const bool transparent : {false, true}) {
        TPageSetup setup;
        setup.PW = 4960, setup.PH = 7016, setup.OX = 100, setup.OY = 120, setup.Scale = 150;
        setup.Position = TPrintPosition::Centre;
        if (transparent) setup.Transparent = d.BackColor;
        const TPrintPatch plain = ComposeSmoothPrintPatch(d, settings.path(), setup);
        for (const double tilt : {0.0, 4.0}) {
            const TPrintPatch pressed = ComposePressedPrintPatch(d, settings.path(), setup, {30, 30, tilt, 2});
            ASSERT_TRUE(pressed.OnPage);
            ASSERT_FALSE(pressed.Pixels.isNull());
            EXPECT_EQ(pressed.Pixels.hasAlphaChannel(), transparent);
            EXPECT_NEAR(CentreOf(pressed).x(), CentreOf(plain).x(), 1.0) << tilt;
            EXPECT_NEAR(CentreOf(pressed).y(), CentreOf(plain).y(), 1.0) << tilt;
            if (tilt == 0) {
                EXPECT_NEAR(pressed.Pixels.width(), plain.Pixels.width(), 1);
                EXPECT_NEAR(pressed.Pixels.height(), plain.Pixels.height(), 1);
            } else {
                EXPECT_GT(pressed.Pixels.width(), plain.Pixels.width());
            }
        }
    }
    // Off the page: nothing lands, and a seal half off is cut to the page.
    TPageSetup small;
    small.PW = 200, small.PH = 200, small.OX = 0, small.OY = 0;
    const TPrintPatch cut = ComposePressedPrintPatch(d, settings.path(), small, {30, 0, 3, 2});
    ASSERT_TRUE(cut.OnPage);
    EXPECT_LE(cut.X + cut.Pixels.width(), 200);
    EXPECT_LE(cut.Y + cut.Pixels.height(), 200);
}

// The centroid of the pixels that differ from the colour outside the seal.
QPointF InkCentre(const QImage& image, QRgb outside) {
    double n = 0, x = 0, y = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i)
            if ((image.pixel(i, j) & 0xFFFFFFu) != (outside & 0xFFFFFFu)) n += 1, x += i, y += j;
    return {x / n, y / n};
}

TEST(PressedPreviewTest, ThePreviewShowsThePressedSealInItsPlace) {
    const TempFolder settings;
    const TSealDesign d = Yamada();
    QImage plain = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(plain, d, CurrentCharBoxOptions(settings.path()));
    for (const double tilt : {0.0, -3.0}) {
        const QImage pressed = PressedPreviewImage(d, settings.path(), {40, 20, tilt, 5});
        ASSERT_EQ(pressed.size(), plain.size());
        EXPECT_NE(pressed, plain);
        const QPointF a = InkCentre(plain, 0xFFFFFF), b = InkCentre(pressed, 0xFFFFFF);
        EXPECT_NEAR(a.x(), b.x(), 1.5) << tilt;
        EXPECT_NEAR(a.y(), b.y(), 1.5) << tilt;
    }
}

}  // namespace
