/*
 * Provides a plain-text memo box that refuses any text it cannot convert to Shift-JIS. It checks
 * typed keys, input-method commits and pasted or dropped data, and explains a refusal in a message
 * box. Wrapping uses a fixed pixel width in the memo font. Because of that, DisplayedLines reports
 * the same visual lines the box shows, which MemoLines, using the same constants, is meant to
 * match. SetText replaces the content from the program side without emitting signals.
 */
#include "app/memo_edit.h"

#include "model/sjis.h"
#include "render/memo_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <string>

namespace orvan {

MemoEdit::MemoEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The wrapping width is fixed (not the viewport's) so that it cannot drift from the
    // one MemoLines uses.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kMemoFrameWidth);
    setFont(MemoFont());
    document()->setDefaultFont(MemoFont());
    document()->setDocumentMargin(kMemoDocumentMargin);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(kMemoDocumentWidth);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

QString MemoEdit::Text() const { return toPlainText(); }

void MemoEdit::SetText(const QString& text, std::optional<int> cursorAt) {
    // Unchanged text returns early. A refresh that echoes the same text then neither moves the
    // cursor nor clears the undo history, which setPlainText resets.
    if (text == toPlainText()) return;
    const int position = cursorAt.value_or(textCursor().position());
    // Blocks the edit's signals, so listeners do not take this change from the program side for a
    // user edit.
    const QSignalBlocker block(this);
    setPlainText(text);
    QTextCursor cursor = textCursor();
    // The old position may lie past the new end; a cursor at 10 in a new text of 4 characters
    // lands at 4.
    cursor.setPosition(std::clamp(position, 0, int(text.size())));
    setTextCursor(cursor);
}

QStringList MemoEdit::DisplayedLines() {
    QStringList lines;
    QTextDocument* doc = document();
    if (doc->isEmpty()) return lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        doc->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout* layout = block.layout();
        // A block that has no laid-out lines still counts as one line with its whole text.
        if (!layout || layout->lineCount() == 0) {
            lines << block.text();
            continue;
        }
        for (int k = 0; k < layout->lineCount(); ++k) {
            const QTextLine line = layout->lineAt(k);
            // Each visual line is the slice of the block's text that the layout gives it. A
            // 30-character block wrapped after 18 characters yields characters 0 to 17, then 18 to
            // 29.
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    // A break at the very end leaves an empty last line, which does not count.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

bool MemoEdit::AcceptText(const QString& text) {
    std::string unused;
    QString bad;
    // Only whether the conversion succeeds matters, so the converted bytes are thrown away. bad
    // receives the characters that failed, for the message.
    if (TryToSjis(text, unused, &bad)) return true;
    QMessageBox::information(this, QStringLiteral("Orvan"), NotSjisMessage(bad));
    return false;
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only keys that produce printable text are checked, so Return, Backspace, arrows and
    // shortcuts always pass to the base class.
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    if (printable && !AcceptText(text)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is checked. Preedit text still being composed passes through untouched.
    if (!event->commitString().isEmpty() && !AcceptText(event->commitString())) {
        // Ends the composition without committing anything.
        QInputMethodEvent cleared;
        QTextEdit::inputMethodEvent(&cleared);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    // A null source, or one without text, goes to the base class unchecked.
    if (source && source->hasText() && !AcceptText(source->text())) return;
    QTextEdit::insertFromMimeData(source);
}

}  // namespace orvan
