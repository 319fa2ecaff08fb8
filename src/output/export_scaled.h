#pragma once
#include "model/seal_design.h"
#include "output/crop.h"
#include "output/output_kind.h"
#include "output/pressed_look.h"
#include "render/seal_render.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvan {

// The outputs beside the export dialog's three: the seal at any resolution, with smooth edges
// and true alpha if asked, and as vector shapes.
struct TScaledOutput {
    TOutputKind Kind = TOutputKind::Png;
    // Dots per inch of the output; 0 takes the screen's (the seal's own pixels). The seal
    // keeps its real size: the size printing at 100 % gives, its pixels at the screen's
    // pixels per inch.
    int Dpi = 0;
    bool Antialias = false;
    // The pressed look (PressedSealBytes); off by default.
    TPressedLook Look = {};
};

// Whether the output is one of the export dialog's own three (BMP, PNG, transparent PNG at
// the seal's own pixels, aliased, without the pressed look), which ExportSeal writes from
// the window's raster.
bool IsScreenPixelOutput(const TScaledOutput& output);

// The screen pixels per inch and the scale that an output at dpi is drawn at.
double OutputScale(int dpi);

// What the screen shows of a design: the window's layout and the crop of its raster.
struct TScreenSeal {
    TRenderResult Layout;
    TContentBounds Bounds;
};
// Renders the design as the window does, with the proportions of the settings file of
// settingsFolder. Throws OrvanError as RenderSeal does and with NothingToOutputMessage
// when nothing differs from the background.
TScreenSeal ScreenSeal(const TSealDesign& design, const QString& settingsFolder);

// The seal cropped to its content as it is on the screen (the crop of the export dialog's
// files), drawn afresh at dpi with the window's layout: the same boxes, finer painting.
// Format_RGB32 for opaque outputs; with inkOnly a Format_ARGB32 image in which every pixel
// is the ink colour at its coverage, or fully transparent.
// Throws OrvanError as RenderSeal does and with NothingToOutputMessage when nothing
// differs from the background.
QImage ScaledSealImage(const TSealDesign& design, const QString& settingsFolder, int dpi,
                       bool antialias, bool inkOnly);

// The bytes of a file of the output (a transparent PNG of an antialiased seal is an RGBA
// PNG: a colour key would leave a fringe of the background colour). PNG and BMP record the
// resolution (pHYs, pixels per metre); SVG has the seal's size in millimetres, PDF a page of
// whole points (at most one point larger) with the seal at its size in the middle.
QByteArray ScaledSealBytes(const TSealDesign& design, const QString& settingsFolder,
                           const TScaledOutput& output);

// Writes ScaledSealBytes to the file with the kind's extension forced (ForceExtensionTo).
// Returns the message for the user, as ExportSeal does. Throws OrvanError with the file
// name and the system's reason when the file cannot be written.
QString ExportSealScaled(const TSealDesign& design, const QString& settingsFolder,
                         const QString& fileName, const TScaledOutput& output);

class TBatchFiles;
// The same as one file of a batch, made durable with the others at the batch's Commit.
QString ExportSealScaled(const TSealDesign& design, const QString& settingsFolder,
                         const QString& fileName, const TScaledOutput& output,
                         TBatchFiles& batch);

}  // namespace orvan
