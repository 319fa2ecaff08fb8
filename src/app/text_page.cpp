#include "app/text_page.h"

#include "app/font_list_view.h"
#include "app/guarded.h"
#include "app/memo_edit.h"
#include "app/seal_document.h"
#include "app/widget_places.h"
#include "model/sjis.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace orvan {
namespace {

// The design's style flags in the order of FontCB1 .. FontCB8.
constexpr bool TSealDesign::*kStyleFlags[8] = {
    &TSealDesign::FullBold,      &TSealDesign::FullItalic,    &TSealDesign::FullUnderline,
    &TSealDesign::FullStrikeOut, &TSealDesign::HalfBold,      &TSealDesign::HalfItalic,
    &TSealDesign::HalfUnderline, &TSealDesign::HalfStrikeOut,
};

const char* const kStyleNames[8] = {"FontCB1", "FontCB2", "FontCB3", "FontCB4",
                                    "FontCB5", "FontCB6", "FontCB7", "FontCB8"};
const char16_t* const kStyleCaptions[4] = {u"太字", u"斜体", u"下線", u"中線"};
constexpr int kStyleLefts[4] = {8, 69, 130, 192};

}  // namespace

TTextPage::TTextPage(SealDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    PlacedLabel(this, "Label3", QStringLiteral("印字する文字列"), 8, 16);
    Memo1 = Placed(new TMemoEdit(this), "Memo1", 8, 32, 241, 97);
    PlacedLabel(this, "Label11", QStringLiteral("日付"), 128, 14);
    DateEdit = Placed(new QLineEdit(this), "DateEdit", 156, 9, 93, 21);
    DateEdit->setPlaceholderText(QStringLiteral("今日"));
    DateEdit->setToolTip(QStringLiteral("文字列の {日付} などに使う日（YYYY-MM-DD）。空欄は今日"));
    DateNotice = Placed(new QLabel(this), "DateNotice", 8, 129, 241, 15);
    DateNotice->setStyleSheet(QStringLiteral("color: #C00000"));
    PlacedLabel(this, "Label2", QStringLiteral("フォント（全角文字）"), 8, 144);
    ListBox1 = Placed(new TFontListView(this), "ListBox1", 8, 160, 241, 165);
    PlacedLabel(this, "Label10", QStringLiteral("フォント（半角文字）"), 8, 368);
    CheckBox1 =
        Placed(new QCheckBox(QStringLiteral("全角と同一"), this), "CheckBox1", 120, 366, 89, 17);
    ListBox2 = Placed(new TFontListView(this), "ListBox2", 8, 384, 241, 165);
    for (int i = 0; i < 8; ++i) {
        FontCB[i] = Placed(new QCheckBox(QString::fromUtf16(kStyleCaptions[i % 4]), this),
                           kStyleNames[i], kStyleLefts[i % 4], i < 4 ? 328 : 552, 57, 17);
    }

    ListBox1->SetFaces(document_.Fonts().Full);
    ListBox2->SetFaces(document_.Fonts().Half);
    ListBox1->SelectFace(FirstFace(document_.Fonts().Full));
    ListBox2->SelectFace(FirstFace(document_.Fonts().Half));

    connect(Memo1, &QTextEdit::textChanged, this, &TTextPage::OnTextChanged);
    connect(DateEdit, &QLineEdit::textChanged, this, &TTextPage::OnDateChanged);
    connect(ListBox1, &TFontListView::faceClicked, this, [this] {
        RunGuarded(this, [this] {
            const std::string face = ListBox1->SelectedFace();
            document_.Edit([&](TSealDesign& d) { d.FullFont = face; });
        });
    });
    connect(ListBox2, &TFontListView::faceClicked, this, [this] {
        RunGuarded(this, [this] {
            const std::string face = ListBox2->SelectedFace();
            document_.Edit([&](TSealDesign& d) { d.HalfFont = face; });
        });
    });
    for (int i = 0; i < 8; ++i) {
        connect(FontCB[i], &QCheckBox::toggled, this, [this, i](bool on) {
            RunGuarded(this,
                       [&] { document_.Edit([&](TSealDesign& d) { d.*kStyleFlags[i] = on; }); });
        });
    }
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.HalfSameAsFull = on; }); });
    });
}

void TTextPage::OnTextChanged() {
    const QString text = Memo1->Text();
    // What reached the box past the key, input-method and paste checks (a drop, say) is
    // still refused here: the box goes back to the design's text.
    if (!Memo1->AcceptText(text)) {
        Memo1->SetText(document_.Text());
        return;
    }
    RunGuarded(this, [&] { document_.EditText(text); });
}

void TTextPage::OnDateChanged() {
    // A date being typed is not one yet: until it is, the fields show today.
    const std::optional<TCalendarDate> date = ParseDate(DateEdit->text());
    RunGuarded(this, [&] { document_.SetStampDate(date); });
}

void TTextPage::ShowDateNotice() {
    QString notice;
    QString detail;
    const QString typed = DateEdit->text().trimmed();
    if (!typed.isEmpty() && !ParseDate(typed)) {
        notice = QStringLiteral("日付「%1」を読めないため、今日の日付を使います").arg(typed);
        detail = QStringLiteral("日付は YYYY-MM-DD の形で入力してください（例: 2026-12-14）。");
    } else if (!document_.UnreadableDateFields().empty()) {
        QStringList fields;
        for (const std::string& f : document_.UnreadableDateFields()) fields << FromSjis(f);
        notice = QStringLiteral("日付の欄を読めません: %1").arg(fields.join(QLatin1Char(' ')));
        detail = UnreadableFieldsMessage(document_.UnreadableDateFields());
    }
    // Told once, where it stays until mended, rather than in a box at every key.
    DateNotice->setText(DateNotice->fontMetrics().elidedText(notice, Qt::ElideRight,
                                                             DateNotice->width()));
    DateNotice->setToolTip(detail);
}

void TTextPage::Refresh() {
    const TSealDesign& d = document_.Design();
    const TControlStates states = ControlStates(d);
    Memo1->SetText(document_.Text());
    if (ListBox1->SelectedFace() != d.FullFont) ListBox1->SelectFace(d.FullFont);
    if (ListBox2->SelectedFace() != d.HalfFont) ListBox2->SelectFace(d.HalfFont);
    for (int i = 0; i < 8; ++i) {
        const QSignalBlocker block(FontCB[i]);
        FontCB[i]->setChecked(d.*kStyleFlags[i]);
    }
    {
        const QSignalBlocker block(CheckBox1);
        CheckBox1->setChecked(d.HalfSameAsFull);
    }
    ListBox2->setEnabled(states.HalfControlsEnabled);
    for (int i = 4; i < 8; ++i) FontCB[i]->setEnabled(states.HalfControlsEnabled);
    ShowDateNotice();
}

}  // namespace orvan
