#include "app/text_page.h"

#include "app/control_places.h"
#include "app/font_list_view.h"
#include "app/guarded.h"
#include "app/memo_edit.h"
#include "app/seal_document.h"
#include "app/widget_places.h"
#include "model/sjis.h"
#include "model/text_limit.h"
#include "render/text_fit_notice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace orvan {
namespace {

// The design's style flags in the order of the style boxes.
constexpr bool TSealDesign::*kStyleFlags[8] = {
    &TSealDesign::FullBold,      &TSealDesign::FullItalic,    &TSealDesign::FullUnderline,
    &TSealDesign::FullStrikeOut, &TSealDesign::HalfBold,      &TSealDesign::HalfItalic,
    &TSealDesign::HalfUnderline, &TSealDesign::HalfStrikeOut,
};

// Each box is 57 pixels wide, its mark included.
const char* const kStyleCaptions[4] = {
    QT_TRANSLATE_NOOP("orvan::TextPage", "太字"), QT_TRANSLATE_NOOP("orvan::TextPage", "斜体"),
    QT_TRANSLATE_NOOP("orvan::TextPage", "下線"), QT_TRANSLATE_NOOP("orvan::TextPage", "中線")};

}  // namespace

TextPage::TextPage(SealDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    // Each caption is its control's buddy: a screen reader names the control by it.
    QLabel* textCaption = PlacedLabel(this, control::kTextCaption, tr("印字する文字列"));
    textBox_ = Placed(new MemoEdit(this), control::kTextBox);
    textCaption->setBuddy(textBox_);
    QLabel* dateCaption = PlacedLabel(this, control::kDateCaption, tr("日付"));
    dateBox_ = Placed(new QLineEdit(this), control::kDateBox);
    dateCaption->setBuddy(dateBox_);
    dateBox_->setPlaceholderText(tr("今日"));
    //: {日付} is the date field typed into the seal's text: keep it as it is.
    dateBox_->setToolTip(tr("文字列の {日付} などに使う日（YYYY-MM-DD）。空欄は今日"));
    dateNotice_ = Placed(new QLabel(this), control::kDateNotice);
    dateNotice_->setStyleSheet(QStringLiteral("color: #C00000"));
    // A notice longer than its line wraps and grows downwards over the caption below,
    // opaque, until it is mended: the whole of it shows, never a cut one.
    dateNotice_->setWordWrap(true);
    dateNotice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dateNotice_->setAutoFillBackground(true);
    const QString fullCaption = tr("フォント（全角文字）");
    PlacedLabel(this, control::kFullFontCaption, fullCaption)
        ->setBuddy(fullFontList_ = Placed(new FontListView(this), control::kFullFontList));
    // A list view is not named by its buddy: it says its caption itself.
    fullFontList_->setAccessibleName(WithoutMnemonic(fullCaption));
    const QString halfCaptionText = tr("フォント（半角文字）");
    QLabel* halfCaption = PlacedLabel(this, control::kHalfFontCaption, halfCaptionText);
    halfSameAsFullBox_ = Placed(new QCheckBox(tr("全角と同一"), this), control::kHalfSameAsFullBox);
    halfFontList_ = Placed(new FontListView(this), control::kHalfFontList);
    halfCaption->setBuddy(halfFontList_);
    halfFontList_->setAccessibleName(WithoutMnemonic(halfCaptionText));
    for (int i = 0; i < 8; ++i) {
        styleBoxes_[std::size_t(i)] =
            Placed(new QCheckBox(tr(kStyleCaptions[i % 4]), this), control::kStyleBoxes[i]);
    }

    // The keyboard goes down the page as the eye does: the full-width face's styles before
    // the half-width caption's box, which were made after it.
    setTabOrder(fullFontList_, styleBoxes_[0]);
    for (int i = 1; i < 4; ++i) setTabOrder(styleBoxes_[i - 1], styleBoxes_[i]);
    setTabOrder(styleBoxes_[3], halfSameAsFullBox_);
    setTabOrder(halfSameAsFullBox_, halfFontList_);
    setTabOrder(halfFontList_, styleBoxes_[4]);

    fullFontList_->SetFaces(document_.Fonts().Full);
    halfFontList_->SetFaces(document_.Fonts().Half);
    fullFontList_->SelectFace(FirstFace(document_.Fonts().Full));
    halfFontList_->SelectFace(FirstFace(document_.Fonts().Half));

    connect(textBox_, &QTextEdit::textChanged, this, &TextPage::onTextChanged);
    connect(dateBox_, &QLineEdit::textChanged, this, &TextPage::onDateChanged);
    connect(&document_, &SealDocument::stampDateForgotten, this, [this] {
        const QSignalBlocker block(dateBox_);
        dateBox_->clear();
    });
    connect(fullFontList_, &FontListView::faceClicked, this, [this] {
        RunGuarded(this, [this] {
            const std::string face = fullFontList_->SelectedFace();
            document_.Edit([&](TSealDesign& d) { d.FullFont = face; });
        });
    });
    connect(halfFontList_, &FontListView::faceClicked, this, [this] {
        RunGuarded(this, [this] {
            const std::string face = halfFontList_->SelectedFace();
            document_.Edit([&](TSealDesign& d) { d.HalfFont = face; });
        });
    });
    for (int i = 0; i < 8; ++i) {
        connect(styleBoxes_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            RunGuarded(this,
                       [&] { document_.Edit([&](TSealDesign& d) { d.*kStyleFlags[i] = on; }); });
        });
    }
    connect(halfSameAsFullBox_, &QCheckBox::toggled, this, [this](bool on) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.HalfSameAsFull = on; }); });
    });
}

void TextPage::onTextChanged() {
    const QString text = textBox_->Text();
    // What reached the box past the key, input-method and paste checks (a drop, say) is
    // still refused here: the box goes back to the design's text.
    if (!textBox_->AcceptText(text)) {
        textBox_->SetText(document_.Text());
        return;
    }
    // The box takes no more than the design holds, and says why where it stays in view;
    // the text is never cut.
    const std::size_t bytes = StoredTextBytes(text).value_or(0);
    if (bytes > kMaxTextBytes) {
        const QString before = document_.Text();
        // Back to where the refused insertion began.
        const int cursor = textBox_->textCursor().position() - int(text.size() - before.size());
        textBox_->SetText(before, cursor);
        textRefusal_ = TextTooLongMessage(bytes);
        ShowDateNotice();
        return;
    }
    textRefusal_.clear();
    RunGuarded(this, [&] { document_.EditText(text); });
}

void TextPage::onDateChanged() {
    // A date being typed is not one yet: until it is, the fields show today.
    const std::optional<TCalendarDate> date = ParseDate(dateBox_->text());
    RunGuarded(this, [&] { document_.SetStampDate(date); });
}

void TextPage::ShowDateNotice() {
    QString notice;
    QString detail;
    const QString typed = dateBox_->text().trimmed();
    if (!textRefusal_.isEmpty()) {
        notice = textRefusal_;
        detail = textRefusal_;
    } else if (!document_.MissingFace().isEmpty()) {
        notice = document_.MissingFace();
    } else if (!typed.isEmpty() && !ParseDate(typed)) {
        //: %1 is what the user typed into the date box.
        notice = tr("日付「%1」を読めないため、今日の日付を使います").arg(typed);
        detail = tr("日付は YYYY-MM-DD の形で入力してください（例: 2026-12-14）。");
    } else if (!document_.UnreadableDateFields().empty()) {
        QStringList fields;
        for (const std::string& f : document_.UnreadableDateFields()) fields << FromSjis(f);
        //: %1 lists the date fields of the seal's text (in braces, such as {日付}) that cannot be
        //: read.
        notice = tr("日付の欄を読めません: %1").arg(fields.join(QLatin1Char(' ')));
        detail = UnreadableFieldsMessage(document_.UnreadableDateFields());
    } else {
        notice = TextFitNotice(document_.TextFit());
    }
    // Told once, where it stays until mended, rather than in a box at every key.
    dateNotice_->setText(notice);
    dateNotice_->setToolTip(detail);
    dateNotice_->resize(control::kDateNotice.Width,
                        notice.isEmpty() ? control::kDateNotice.Height
                                         : std::max(control::kDateNotice.Height,
                                                    dateNotice_->heightForWidth(control::kDateNotice.Width)));
    dateNotice_->raise();
}

void TextPage::Refresh() {
    const TSealDesign& d = document_.Design();
    const TControlStates states = ControlStates(d);
    // Another text (a design opened, a new one) ends what was told about the last one.
    if (document_.Text() != textBox_->Text()) textRefusal_.clear();
    textBox_->SetText(document_.Text());
    if (fullFontList_->SelectedFace() != d.FullFont) fullFontList_->SelectFace(d.FullFont);
    if (halfFontList_->SelectedFace() != d.HalfFont) halfFontList_->SelectFace(d.HalfFont);
    for (int i = 0; i < 8; ++i) {
        const QSignalBlocker block(styleBoxes_[i]);
        styleBoxes_[i]->setChecked(d.*kStyleFlags[i]);
    }
    {
        const QSignalBlocker block(halfSameAsFullBox_);
        halfSameAsFullBox_->setChecked(d.HalfSameAsFull);
    }
    halfFontList_->setEnabled(states.HalfControlsEnabled);
    for (int i = 4; i < 8; ++i) styleBoxes_[i]->setEnabled(states.HalfControlsEnabled);
    ShowDateNotice();
}

void TextPage::FocusText() { textBox_->setFocus(); }

void TextPage::SetOwnFacesShown(bool shown) {
    fullFontList_->SetOwnFacesShown(shown);
    halfFontList_->SetOwnFacesShown(shown);
}

}  // namespace orvan
