#pragma once
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvan {

class SealDocument;
class FontListView;
class MemoEdit;

// The page "文字列": the text box, the date box, the two font lists with their style boxes
// and the "same as full-width" box. Each control edits the document; Refresh mirrors the
// document into the controls without their signals.
class TextPage : public QWidget {
    Q_OBJECT

public:
    TextPage(SealDocument& document, QWidget* parent = nullptr);

    void Refresh();
    // The keyboard focus into the text box.
    void FocusText();
    // FontListView::SetOwnFacesShown for both font lists.
    void SetOwnFacesShown(bool shown);

private:
    void onTextChanged();
    void onDateChanged();
    void ShowDateNotice();

    SealDocument& document_;
    MemoEdit* textBox_;
    FontListView* fullFontList_;
    FontListView* halfFontList_;
    // Bold, italic, underline, strike-out of the full-width font, then of the half-width one.
    std::array<QCheckBox*, 8> styleBoxes_;
    QCheckBox* halfSameAsFullBox_;
    // The day of the text's date fields, YYYY-MM-DD; empty for today.
    QLineEdit* dateBox_;
    // What the text box refused (text over kMaxTextBytes), else what cannot be read: the
    // date box or a date field of the text.
    QLabel* dateNotice_;
    // Why the text box took no more; empty once it took a change.
    QString textRefusal_;
};

}  // namespace orvan
