#pragma once
#include "app/char_box_settings.h"
#include "library/library_context.h"
#include "model/font_lists.h"
#include "model/seal_design.h"
#include "model/seal_size.h"
#include "render/glyph_turn.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvan {

struct LibraryBrowserResult;

// The one owner of what the window edits: the design with its library state, the font lists
// and the painted seal. Every control goes through one of its entries; each ends in one
// changed() signal, on which the pages mirror the design into their controls.
class SealDocument : public QObject {
    Q_OBJECT

public:
    // folder holds the settings file (and the library files); fonts are the two lists.
    SealDocument(const QString& folder, TFontLists fonts, QObject* parent = nullptr);

    const QString& Folder() const { return folder_; }
    const TFontLists& Fonts() const { return fonts_; }
    const TSealDesign& Design() const { return state_.Design; }
    int EditingNr() const { return state_.EditingNr; }
    bool Edited() const { return state_.Edited; }
    // The painted seal of the current design (kSealWidth by kSealHeight).
    const QImage& SealImage() const { return sealImage_; }

    // The design with its library state, as a whole. ReplaceState puts one in as it stands
    // (no coupling rules, as a load does) and redraws.
    const TEditorState& State() const { return state_; }
    void ReplaceState(const TEditorState& state);

    // The library browser as the window shows it, with the caption the command gives.
    using BrowseLibraryFunction = std::function<LibraryBrowserResult(const QString& caption)>;
    // The library's questions and messages for the file commands, and the browser: what
    // the user deleted there the document applies to its state (EditingNr stays on its
    // design) before the command goes on, and the command ends in changed() as ever.
    void SetLibraryUi(TLibraryUi ui, BrowseLibraryFunction browse);

    // The file commands on the library of the folder, each ending in changed() (also when
    // it fails, with the design as it then stands); a failure throws OrvanError.
    // New: the save prompt, then the defaults.
    void NewDesign();
    // New date stamp: the save prompt, then the ready example, 18 mm across its ring at the
    // screen's dpi.
    void NewDateStamp();
    // A company seal from its template (会社印を新規作成), at the template's outer size, as a
    // new unsaved design, as NewDateStamp makes the date stamp.
    void NewCompanySeal(TCompanyTemplate kind);
    // Open: the save prompt, then the record the browser names; false when none was loaded.
    bool OpenDesign();
    void SaveDesign();
    void SaveDesignAs();
    // The first design: the last state when the settings say to remember it, else new.
    void RestoreLastDesign();
    // The close's save prompt, with Cancel: false keeps the window open.
    bool ConfirmClose();
    // The rest of the close: the state and design kept for the next start, or last.dat
    // deleted.
    void StoreLastState() const;

    // The edit handler: change applied, the coupling rules, Edited, the seal redrawn. When
    // the rules or the drawing fail the error is thrown on after changed().
    void Edit(const std::function<void(TSealDesign&)>& change);

    // The text box's text (line breaks as '\n') into the design with CR LF breaks, through
    // the edit handler. Throws OrvanError naming a character Shift-JIS cannot hold, or for
    // text over kMaxTextBytes (never cut); the design is then left as it was.
    void EditText(const QString& text);
    // The design's text for the text box, line breaks as '\n'.
    QString Text() const;

    // The diameters of a physical size at the screen's pixels per inch (ScreenLogicalDpi),
    // rounded to whole pixels, through the edit handler: one edit, one redraw. Different
    // sides turn MatchDiameter off. A side outside the diameters' range throws OrvanError
    // with the reason, and nothing changes.
    void SetSize(const TSizeMm& size);

    // The match boxes: toggling alone is no edit; the copied value, when it changes the
    // other diameter or corner, is.
    void SetMatchDiameter(bool on);
    void SetMatchCorner(bool on);

    // A colour panel's OK: the colour, Edited and a redraw, without the coupling rules (even
    // for the colour the design already has).
    void SetInkColor(TColor color);
    void SetBackColor(TColor color);

    // A new design: the defaults with the first entries of the font lists, drawn, Edited false.
    void SetDefaults();

    // After State() was changed from outside: the seal redrawn and the controls refreshed.
    void Reload();

    // The day the date fields show (none: today), given to every design drawn; not an
    // edit. Redraws. It belongs to the design on screen: New, New date stamp and an Open
    // that loads a record forget it (stampDateForgotten).
    void SetStampDate(std::optional<TCalendarDate> date);
    std::optional<TCalendarDate> StampDate() const { return stampDate_; }
    // The date fields of the text that the last drawing could not read.
    const std::vector<std::string>& UnreadableDateFields() const { return unreadable_; }
    // How the last drawing fitted the text (the company seal's ring: narrowed, smaller).
    const TTextFit& TextFit() const { return fit_; }
    // Why the last drawing left the text out: a face it needs is missing (MissingFaceMessage);
    // empty when it drew the text. A missing face is no error of the edit that met it.
    const QString& MissingFace() const { return missingFace_; }

signals:
    void changed();
    // The day was forgotten with the design it was given for (before that command's
    // changed()): the date box empties.
    void stampDateForgotten();

private:
    // Draws the seal and tells the controls, also when the drawing fails.
    void Redraw();
    TLibraryContext Context() const;
    void ForgetStampDate();
    // Runs a library command on the state, then redraws, also when it throws.
    template <typename Command>
    auto RunCommand(Command command);

    QString folder_;
    CharBoxSettings proportions_{folder_};
    TFontLists fonts_;
    TEditorState state_;
    TLibraryUi ui_;
    QImage sealImage_;
    std::optional<TCalendarDate> stampDate_;
    std::vector<std::string> unreadable_;
    TTextFit fit_;
    QString missingFace_;
};

}  // namespace orvan
