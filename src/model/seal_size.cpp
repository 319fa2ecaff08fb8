#include "model/seal_size.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvan {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kMaxScale = 10000;

// Full-width digits, letters and signs as their ASCII forms, surrounding spaces and a unit
// "mm" gone: what an input method in full-width mode types.
QString Plain(const QString& text) {
    QString s = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (s.endsWith(QLatin1String("mm"), Qt::CaseInsensitive)) s.chop(2);
    return s.trimmed();
}

std::optional<double> Number(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> PositiveNumber(const QString& text) {
    const std::optional<double> v = Number(text);
    if (!v || *v <= 0) return std::nullopt;
    return v;
}

// The smallest diameter in range that paints at least outer pixels; the range's top when
// none does.
int DiameterReaching(int outer, int frameWidth) {
    int d = kDiameterRange.Min;
    while (d < kDiameterRange.Max && OuterPixels(d, frameWidth) < outer) ++d;
    return d;
}

}  // namespace

double Millimetres(int pixels, int dotsPerInch) {
    return dotsPerInch > 0 ? pixels * kMillimetresPerInch / dotsPerInch : 0.0;
}

int PixelsForMillimetres(double millimetres, int dotsPerInch) {
    const double pixels = std::round(millimetres / kMillimetresPerInch * dotsPerInch);
    if (std::isnan(pixels)) return 0;
    return int(std::clamp(pixels, -1e9, 1e9));
}

int OuterPixels(int diameter, int frameWidth) {
    // The frame's rectangle as the renderer centres it, divisions truncating toward zero;
    // the pen then covers pw / 2 whole pixels outside it on either side (an odd pen's
    // middle pixel lies on the rectangle's outermost pixels).
    using i64 = std::int64_t;
    const i64 side = kSealRasterSide;
    const i64 pw = std::max(frameWidth, 1);
    const i64 left = (side - diameter - 2 * i64(frameWidth)) / 2 - pw / 2;
    const i64 right = (side + diameter + 2 * i64(frameWidth)) / 2 + pw / 2;
    return int(std::max<i64>(std::min(right, side) - std::max<i64>(left, 0), 0));
}

TSizeMm OuterSize(const TSealDesign& d, int dotsPerInch) {
    return {Millimetres(OuterPixels(d.DiameterV, d.FrameWidth), dotsPerInch),
            Millimetres(OuterPixels(d.DiameterH, d.FrameWidth), dotsPerInch)};
}

QString MillimetreText(double millimetres) {
    // A typed 1e300 would otherwise fill the message with three hundred digits.
    if (std::abs(millimetres) >= 1e6) return QString::number(millimetres, 'g', 3);
    return QString::number(millimetres, 'f', 1);
}

QString ReadoutText(int pixels, int dotsPerInch) {
    //: %1 is a size in millimetres
    return QCoreApplication::translate("SealSize", "≈ %1 mm")
        .arg(MillimetreText(Millimetres(pixels, dotsPerInch)));
}

QString SizeText(const TSizeMm& size) {
    const QString v = MillimetreText(size.Vertical);
    const QString h = MillimetreText(size.Horizontal);
    //: %1 is a size in millimetres
    if (v == h) return QCoreApplication::translate("SealSize", "%1 mm").arg(v);
    //: %1 is the vertical size, %2 the horizontal one, in millimetres
    return QCoreApplication::translate("SealSize", "%1 × %2 mm").arg(v, h);
}

std::optional<TSizeMm> ParseSizeMm(const QString& text) {
    static const QRegularExpression separator(QStringLiteral("[xX×*]"));
    const QStringList parts = Plain(text).split(separator);
    if (parts.size() > 2) return std::nullopt;
    const std::optional<double> v = Number(parts.front());
    const std::optional<double> h = Number(parts.back());
    if (!v || !h) return std::nullopt;
    return TSizeMm{*v, *h};
}

const std::vector<TStandardSize>& StandardSizes() {
    static const std::vector<TStandardSize> sizes = {
        // The kinds stay Japanese here: FindStandardSize reads them back from the command line.
        {QT_TRANSLATE_NOOP("SealSize", "認印"), 10.5, false},
        {QT_TRANSLATE_NOOP("SealSize", "認印"), 12.0, false},
        {QT_TRANSLATE_NOOP("SealSize", "銀行印"), 13.5, false},
        {QT_TRANSLATE_NOOP("SealSize", "銀行印"), 15.0, false},
        {QT_TRANSLATE_NOOP("SealSize", "実印"), 15.0, false},
        {QT_TRANSLATE_NOOP("SealSize", "実印"), 16.5, false},
        {QT_TRANSLATE_NOOP("SealSize", "実印"), 18.0, false},
        {QT_TRANSLATE_NOOP("SealSize", "角印"), 21.0, true},
        {QT_TRANSLATE_NOOP("SealSize", "角印"), 24.0, true},
        {QT_TRANSLATE_NOOP("SealSize", "角印"), 30.0, true},
    };
    return sizes;
}

QString StandardSizeName(const TStandardSize& size) {
    //: %1 is the kind of seal, %2 its size in millimetres, as a short item of a list
    return QCoreApplication::translate("SealSize", "%1 %2")
        .arg(QCoreApplication::translate("SealSize", size.Kind), MillimetreText(size.Millimetres));
}

bool SuitsFrame(const TStandardSize& size, int frameShape) {
    return !size.RectangleOnly || frameShape == FrameRectangle || frameShape == FrameSquareGrid;
}

const TStandardSize* FindStandardSize(const QString& text) {
    QString plain = Plain(text);
    plain.remove(QLatin1Char(' '));
    for (const TStandardSize& size : StandardSizes()) {
        const QString kind = QString::fromUtf8(size.Kind);
        if (!plain.startsWith(kind)) continue;
        const std::optional<double> mm = PositiveNumber(plain.mid(kind.size()));
        if (mm && std::abs(*mm - size.Millimetres) < 1e-9) return &size;
    }
    return nullptr;
}

TDiameterChoice DiametersForSize(const TSizeMm& size, int dotsPerInch, int frameWidth) {
    const int vertical = PixelsForMillimetres(size.Vertical, dotsPerInch);
    const int horizontal = PixelsForMillimetres(size.Horizontal, dotsPerInch);
    const int least = OuterPixels(kDiameterRange.Min, frameWidth);
    const int most = OuterPixels(kDiameterRange.Max, frameWidth);
    auto limitMm = [&](int pixels) { return MillimetreText(Millimetres(pixels, dotsPerInch)); };
    TDiameterChoice choice;
    if (std::max(vertical, horizontal) > most)
        //: %1 is the size asked for, %2 the frame's line width in pixels, %3 the largest size in mm
        choice.Refusal =
            QCoreApplication::translate(
                "SealSize", "大きさ %1 は大きすぎます。\n枠線の太さ %2 の印影は %3 mm までです。")
                .arg(SizeText(size), QString::number(frameWidth), limitMm(most));
    else if (std::min(vertical, horizontal) < least)
        //: %1 is the size asked for, %2 the frame's line width in pixels, %3 the smallest size in
        //: mm
        choice.Refusal =
            QCoreApplication::translate(
                "SealSize", "大きさ %1 は小さすぎます。\n枠線の太さ %2 の印影は %3 mm 以上です。")
                .arg(SizeText(size), QString::number(frameWidth), limitMm(least));
    else
        choice = {DiameterReaching(vertical, frameWidth), DiameterReaching(horizontal, frameWidth),
                  QString()};
    return choice;
}

void SetDiameters(TSealDesign& d, int vertical, int horizontal) {
    if (vertical != horizontal) d.MatchDiameter = false;
    d.DiameterV = vertical;
    d.DiameterH = horizontal;
}

int ScaleForMillimetres(double millimetres, int sealPixels, int dotsPerInch) {
    const double atFull = Millimetres(sealPixels, dotsPerInch);
    if (atFull <= 0 || !std::isfinite(millimetres) || millimetres <= 0) return 100;
    const double percent = std::round(millimetres / atFull * 100);
    return int(std::clamp(percent, 1.0, double(kMaxScale)));
}

}  // namespace orvan
