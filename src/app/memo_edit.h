#pragma once
#include <QTextEdit>

#include <optional>

namespace orvan {

// The text box of the seal's text. It wraps exactly as MemoLines does (same font, same
// widths), has no scroll bars, takes Japanese input through the input method, and refuses a
// typed, composed or pasted character that Shift-JIS cannot hold, telling the user which one.
class MemoEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget* parent = nullptr);

    // The text with line breaks as '\n'.
    QString Text() const;
    // Replaces the text without signals, the cursor at cursor, or where it was as far as
    // the text reaches.
    void SetText(const QString& text, std::optional<int> cursor = std::nullopt);

    // The lines as the box shows them, wrapped pieces counted apart (what MemoLines gives).
    QStringList DisplayedLines();

    // False after telling the user, when text holds a character Shift-JIS cannot hold.
    bool AcceptText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace orvan
