#pragma once
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvan {

class SealDocument;
class TFontListView;
class TMemoEdit;

// TabSheet1, "文字列": the text box, the two font lists with their style boxes and the
// "same as full-width" box. Each control edits the document; Refresh mirrors the document
// into the controls without their signals.
class TTextPage : public QWidget {
    Q_OBJECT

public:
    TTextPage(SealDocument& document, QWidget* parent = nullptr);

    void Refresh();

    TMemoEdit* Memo1;
    TFontListView* ListBox1;
    TFontListView* ListBox2;
    std::array<QCheckBox*, 8> FontCB;  // FontCB1 .. FontCB8
    QCheckBox* CheckBox1;
    // The day of the text's date fields, YYYY-MM-DD; empty for today.
    QLineEdit* DateEdit;
    // What cannot be read: the date box or a date field of the text.
    QLabel* DateNotice;

private:
    void OnTextChanged();
    void OnDateChanged();
    void ShowDateNotice();

    SealDocument& document_;
};

}  // namespace orvan
