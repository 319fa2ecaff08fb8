#include "app/seal_document.h"

#include "library/library_commands.h"
#include "model/orvan_error.h"
#include "model/sjis.h"
#include "render/settings_cache.h"
#include "render/screen_dpi.h"
#include "render/seal_render.h"

#include <type_traits>
#include <utility>

namespace orvan {

SealDocument::SealDocument(const QString& folder, TFontLists fonts, QObject* parent)
    : QObject(parent),
      folder_(folder),
      fonts_(std::move(fonts)),
      sealImage_(kSealWidth, kSealHeight, QImage::Format_RGB32) {
    sealImage_.fill(Qt::white);
    state_.Design = orvan::NewDesign(FirstFace(fonts_.Full), FirstFace(fonts_.Half));
}

void SealDocument::Redraw() {
    struct NotifyOnExit {
        SealDocument* document;
        ~NotifyOnExit() { emit document->Changed(); }
    } notify{this};
    // A design loaded or made anew comes without the window's date.
    state_.Design.StampDate = stampDate_;
    unreadable_.clear();  // a drawing that fails reads no field
    unreadable_ = RenderSeal(sealImage_, state_.Design, CurrentCharBoxOptions(folder_)).UnreadableDateFields;
}

void SealDocument::Edit(const std::function<void(TSealDesign&)>& change) {
    change(state_.Design);
    try {
        EditDesign(state_);
    } catch (...) {
        // The controls must still show the design as it now stands.
        emit Changed();
        throw;
    }
    Redraw();
}

void SealDocument::EditText(const QString& text) {
    QString withBreaks = text;
    withBreaks.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string sjis = ToSjis(withBreaks);
    Edit([&](TSealDesign& d) { d.Lines = std::move(sjis); });
}

QString SealDocument::Text() const {
    QString text = FromSjis(state_.Design.Lines);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SealDocument::SetSize(const TSizeMm& size) {
    const TDiameterChoice choice =
        DiametersForSize(size, ScreenLogicalDpi(), state_.Design.FrameWidth);
    if (!choice.Refusal.isEmpty()) throw OrvanError(choice.Refusal);
    Edit([&](TSealDesign& d) { SetDiameters(d, choice.Vertical, choice.Horizontal); });
}

void SealDocument::SetMatchDiameter(bool on) {
    if (orvan::SetMatchDiameter(state_.Design, on))
        Edit([](TSealDesign&) {});
    else
        emit Changed();
}

void SealDocument::SetMatchCorner(bool on) {
    if (orvan::SetMatchCorner(state_.Design, on))
        Edit([](TSealDesign&) {});
    else
        emit Changed();
}

void SealDocument::SetInkColor(TColor color) {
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

void SealDocument::SetLibraryUi(const std::function<TLibraryUi(TEditorState&)>& makeUi) {
    ui_ = makeUi(state_);
}

TLibraryContext SealDocument::Context() const { return {folder_, fonts_, ui_}; }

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

void SealDocument::NewDesign() {
    RunCommand([this] { NewCommand(Context(), state_, sealImage_); });
}

void SealDocument::NewDateStamp() {
    RunCommand([this] {
        NewCommand(Context(), state_, sealImage_);
        TSealDesign stamp =
            NewDateStampDesign(state_.Design.FullFont, state_.Design.HalfFont, kDiameterRange.Min);
        // 18 mm across the ring's outer edge, with the stamp's own frame width.
        const TDiameterChoice size = DiametersForSize({18, 18}, ScreenLogicalDpi(), stamp.FrameWidth);
        SetDiameters(stamp, size.Vertical, size.Horizontal);
        ApplyCouplings(stamp);
        state_.Design = stamp;
    });
}

bool SealDocument::OpenDesign() {
    return RunCommand([this] { return OpenCommand(Context(), state_, sealImage_); });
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
    return RunCommand([this] { return SavePrompt(Context(), state_, sealImage_, true); });
}

void SealDocument::StoreLastState() const { orvan::StoreLastState(Context(), state_); }

void SealDocument::SetStampDate(std::optional<TCalendarDate> date) {
    stampDate_ = date;
    Redraw();
}

}  // namespace orvan
