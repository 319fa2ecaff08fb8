// PNG and BMP encoding of arbitrary sizes and colours: Qt's own decoders read back the
// same pixels.
#include "fuzz_check.h"
#include "output/bmp_file.h"
#include "output/png_file.h"

#include <QImage>

#include <fuzzer/FuzzedDataProvider.h>

using namespace orvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Sizes start at 1, so pixel (0, 0), read below for the colour key, always exists.
    const int width = in.ConsumeIntegralInRange<int>(1, 300);
    const int height = in.ConsumeIntegralInRange<int>(1, 300);
    const bool transparent = in.ConsumeBool();
    const int level = in.ConsumeIntegralInRange<int>(0, 9);
    const bool runsOnly = in.ConsumeBool();
    QImage image(width, height, QImage::Format_RGB32);
    // Colours from the input, repeated when it runs out.
    const std::vector<std::uint8_t> colours = in.ConsumeRemainingBytes<std::uint8_t>();
    std::size_t k = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // k runs across every channel of every pixel. With 5 bytes, pixel (0,0) takes bytes 0,
            // 1, 2 and pixel (1,0) takes 3, 4, 0. An empty input makes every pixel black.
            auto next = [&] { return colours.empty() ? 0 : colours[k++ % colours.size()]; };
            const int r = next(), g = next(), b = next();
            image.setPixel(x, y, qRgb(r, g, b));
        }

    TPngOptions options;
    options.DeflateLevel = level;
    options.RunsOnly = runsOnly;
    const QRgb first = image.pixel(0, 0);
    // The key packs red in the low byte, then green, then blue, so red 0x12, green 0x34 and blue
    // 0x56 give 0x563412.
    if (transparent) options.ColourKey = TColor(qRed(first) | qGreen(first) << 8 | qBlue(first) << 16);
    QImage decoded;
    FUZZ_CHECK(decoded.loadFromData(PngBytes(image, options), "PNG"));
    FUZZ_CHECK(decoded.size() == image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb p = decoded.pixel(x, y);
            FUZZ_CHECK(qRgb(qRed(p), qGreen(p), qBlue(p)) == image.pixel(x, y));
            // A pixel may come back transparent only when a key was set and it equals the first
            // pixel. Every other pixel must be fully opaque.
            FUZZ_CHECK(qAlpha(p) == (transparent && image.pixel(x, y) == first ? 0 : 255));
        }

    QImage bmp;
    FUZZ_CHECK(bmp.loadFromData(BmpBytes(image), "BMP"));
    FUZZ_CHECK(bmp.size() == image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            FUZZ_CHECK((bmp.pixel(x, y) & 0xFFFFFF) == (image.pixel(x, y) & 0xFFFFFF));
    return 0;
}
