/*
 * Holds the editor state, the seal bitmap and the window's stamp date, and keeps the bitmap and
 * its watchers in step with the design. Each change goes through Edit, a setter, or a command run
 * by RunCommand, and each of these ends in Redraw. Redraw draws into the fixed-size bitmap,
 * collects the fit, the unreadable date fields and any missing-face message, and emits changed
 * however it exits. Commands that replace the design forget the stamp date and emit
 * stampDateForgotten. Errors reach the caller only after a redraw, so the controls show what the
 * failure left.
 */
#include "app/seal_document.h"

#include "app/library_ui.h"
#include "library/library_commands.h"
#include "library/library_file.h"
#include "model/orvan_error.h"
#include "model/sjis.h"
#include "model/text_limit.h"
#include "render/screen_dpi.h"
#include "render/missing_face.h"
#include "render/seal_render.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace orvan {

SealDocument::SealDocument(const QString& folder, TFontLists fonts, QObject* parent)
    : QObject(parent),
      folder_(folder),
      fonts_(std::move(fonts)),
      sealImage_(kSealWidth, kSealHeight, QImage::Format_RGB32) {
    // White until the first Redraw draws the seal.
    sealImage_.fill(Qt::white);
    state_.Design = orvan::NewDesign(FirstFace(fonts_.Full), FirstFace(fonts_.Half));
}

void SealDocument::Redraw() {
    // The destructor emits changed on every exit, including errors other than MissingFaceError
    // that leave Redraw.
    struct NotifyOnExit {
        SealDocument* document;
        ~NotifyOnExit() { emit document->changed(); }
    } notify{this};
    // A design loaded or made anew comes without the window's date.
    state_.Design.StampDate = stampDate_;
    unreadable_.clear();  // a drawing that fails reads no field
    // Cleared before drawing, so a failed drawing leaves no stale fit or message.
    fit_ = {};
    missingFace_.clear();
    try {
        TRenderResult drawn = RenderSeal(sealImage_, state_.Design, proportions_.Proportions());
        unreadable_ = std::move(drawn.UnreadableDateFields);
        fit_ = drawn.Fit;
    } catch (const MissingFaceError& e) {
        // The frame stands without the text; the text page says why, in place of a box at
        // every key (and the close, which redraws, goes on).
        missingFace_ = MissingFaceMessage(e.message(), fonts_);
    }
}

// The change is applied before EditDesign runs on the whole state. If that throws, changed is
// emitted and the error passes on without a redraw, so the bitmap keeps its last drawing.
void SealDocument::Edit(const std::function<void(TSealDesign&)>& change) {
    change(state_.Design);
    try {
        EditDesign(state_);
    } catch (...) {
        // The controls must still show the design as it now stands.
        emit changed();
        throw;
    }
    Redraw();
}

void SealDocument::EditText(const QString& text) {
    QString withBreaks = text;
    // Breaks become CRLF before the conversion, so CheckTextLength measures the Shift-JIS bytes
    // with each break counted as two. An over-long text throws before the design is touched.
    withBreaks.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string sjis = ToSjis(withBreaks);
    CheckTextLength(sjis);
    Edit([&](TSealDesign& d) { d.Lines = std::move(sjis); });
}

QString SealDocument::Text() const {
    // The reverse of EditText: CRLF, and a lone CR, both become one newline.
    QString text = FromSjis(state_.Design.Lines);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SealDocument::SetSize(const TSizeMm& size) {
    const TDiameterChoice choice =
        DiametersForSize(size, ScreenLogicalDpi(), state_.Design.FrameWidth);
    // A refused size throws before any edit, leaving the design unchanged.
    if (!choice.Refusal.isEmpty()) throw OrvanError(choice.Refusal);
    Edit([&](TSealDesign& d) { SetDiameters(d, choice.Vertical, choice.Horizontal); });
}

void SealDocument::SetMatchDiameter(bool on) {
    // When the setting changed, an empty Edit runs the rules and redraws; otherwise the watchers
    // are only told again.
    if (orvan::SetMatchDiameter(state_.Design, on))
        Edit([](TSealDesign&) {});
    else
        emit changed();
}

void SealDocument::SetMatchCorner(bool on) {
    if (orvan::SetMatchCorner(state_.Design, on))
        Edit([](TSealDesign&) {});
    else
        emit changed();
}

void SealDocument::SetInkColor(TColor color) {
    // Colours skip EditDesign: the design is marked edited and redrawn directly.
    state_.Design.InkColor = color;
    state_.Edited = true;
    Redraw();
}

void SealDocument::SetBackColor(TColor color) {
    state_.Design.BackColor = color;
    state_.Edited = true;
    Redraw();
}

void SealDocument::SetDefaults() {
    orvan::SetDefaults(state_, FirstFace(fonts_.Full), FirstFace(fonts_.Half));
    Redraw();
}

void SealDocument::Reload() { Redraw(); }

void SealDocument::ReplaceState(const TEditorState& state) {
    state_ = state;
    Redraw();
}

void SealDocument::SetLibraryUi(TLibraryUi ui, BrowseLibraryFunction browse) {
    ui_ = std::move(ui);
    // Numbers the browser deleted are passed to FollowDeletion before the chosen name is returned.
    ui_.BrowseName = [this, browse = std::move(browse)](const QString& caption) {
        const LibraryBrowserResult result = browse(caption);
        for (const int number : result.Deleted) FollowDeletion(state_, number);
        return result.Name;
    };
}

TLibraryContext SealDocument::Context() const { return {folder_, fonts_, ui_}; }

// The void and value branches both redraw after the command. On failure the redraw's own error is
// dropped, so the command's error is the one rethrown.
template <typename Command>
auto SealDocument::RunCommand(Command command) {
    try {
        if constexpr (std::is_void_v<decltype(command())>) {
            command();
            Redraw();
        } else {
            auto result = command();
            Redraw();
            return result;
        }
    } catch (...) {
        // The controls must show the design as the failure left it; the first error counts.
        try {
            Redraw();
        } catch (...) {
        }
        throw;
    }
}

void SealDocument::ForgetStampDate() {
    stampDate_.reset();
    emit stampDateForgotten();
}

void SealDocument::NewDesign() {
    RunCommand([this] {
        NewCommand(Context(), state_, sealImage_);
        ForgetStampDate();
    });
}

void SealDocument::NewDateStamp() {
    RunCommand([this] {
        NewCommand(Context(), state_, sealImage_);
        ForgetStampDate();
        TSealDesign stamp =
            NewDateStampDesign(state_.Design.FullFont, state_.Design.HalfFont, kDiameterRange.Min);
        // 18 mm across the ring's outer edge, with the stamp's own frame width.
        const TDiameterChoice size = DiametersForSize({18, 18}, ScreenLogicalDpi(), stamp.FrameWidth);
        SetDiameters(stamp, size.Vertical, size.Horizontal);
        ApplyCouplings(stamp);
        state_.Design = stamp;
    });
}

void SealDocument::NewCompanySeal(TCompanyTemplate kind) {
    RunCommand([this, kind] {
        NewCommand(Context(), state_, sealImage_);
        ForgetStampDate();
        TSealDesign seal = NewCompanyDesign(kind, state_.Design.FullFont, state_.Design.HalfFont,
                                            kDiameterRange.Min);
        // Sizes the seal from the template of its kind. With no match it keeps kDiameterRange.Min.
        for (const TCompanyTemplateInfo& t : CompanyTemplates()) {
            if (t.Kind != kind) continue;
            const TDiameterChoice size =
                DiametersForSize({t.Millimetres, t.Millimetres}, ScreenLogicalDpi(), seal.FrameWidth);
            SetDiameters(seal, size.Vertical, size.Horizontal);
        }
        ApplyCouplings(seal);
        state_.Design = seal;
    });
}

bool SealDocument::OpenDesign() {
    return RunCommand([this] {
        const TSealDesign before = state_.Design;
        // A record that loaded but broke the coupling rules is in the design all the same.
        struct ForgetIfReplaced {
            SealDocument* document;
            const TSealDesign& before;
            bool loaded = false;
            ~ForgetIfReplaced() {
                if (loaded || !(document->state_.Design == before)) document->ForgetStampDate();
            }
        } forget{this, before};
        forget.loaded = OpenCommand(Context(), state_, sealImage_);
        return forget.loaded;
    });
}

void SealDocument::SaveDesign() {
    RunCommand([this] { SaveCommand(Context(), state_, sealImage_); });
}

void SealDocument::SaveDesignAs() {
    RunCommand([this] { SaveAsCommand(Context(), state_, sealImage_); });
}

void SealDocument::RestoreLastDesign() {
    RunCommand([this] { RestoreAtStartup(Context(), state_); });
}

bool SealDocument::ConfirmClose() {
    bool close = false;
    try {
        close = SavePrompt(Context(), state_, sealImage_, true);
    } catch (...) {
        try {
            Redraw();
        } catch (...) {
        }
        throw;  // a save that failed keeps the window open
    }
    // Only the user's answer decides: whatever the drawing makes of the design now never
    // keeps the window open.
    try {
        // Only std::exception is dropped here; any other error still leaves ConfirmClose.
        Redraw();
    } catch (const std::exception&) {
    }
    return close;
}

void SealDocument::StoreLastState() const { orvan::StoreLastState(Context(), state_); }

// Redraw copies the date into the design before drawing.
void SealDocument::SetStampDate(std::optional<TCalendarDate> date) {
    stampDate_ = date;
    Redraw();
}

}  // namespace orvan
