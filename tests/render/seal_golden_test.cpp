// The preview raster of a table of designs, pixel for pixel as the seal was drawn before the
// drawing learnt to paint at other scales and on other devices. The rasters were saved once
// from that drawing (ORVAN_WRITE_GOLDEN=1 writes them again from the current one).
#include <gtest/gtest.h>

#include <QDir>

#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "seal_golden_designs.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

QString GoldenPath(const char* name) {
    return QDir(QStringLiteral(ORVAN_SOURCE_DIR "/tests/render/golden"))
        .filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
    return n;
}

TEST(SealGoldenTest, ScaleOneGivesTheSameRasterAsBefore) {
    const TempFolder settings;
    const bool write = qEnvironmentVariableIsSet("ORVAN_WRITE_GOLDEN");
    for (const TGoldenDesign& g : GoldenDesigns()) {
        QImage seal = NewRaster(kSealWidth, kSealHeight);
        RenderSeal(seal, g.Design, CurrentCharBoxOptions(settings.path()));
        if (write) {
            ASSERT_TRUE(seal.save(GoldenPath(g.Name))) << g.Name;
            continue;
        }
        const QImage golden(GoldenPath(g.Name));
        ASSERT_FALSE(golden.isNull()) << g.Name;
        EXPECT_EQ(DifferingPixels(seal, golden.convertToFormat(QImage::Format_RGB32)), 0) << g.Name;
    }
}

}  // namespace
