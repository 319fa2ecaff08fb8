#pragma once
#include <QListWidget>

#include <string>
#include <vector>

namespace orvan {

// One of the window's two font lists: each item shows a face name drawn in that face, at
// the list's font size (12 points), every item the same height by FontListItemHeight, so
// that filling the list with hundreds of faces measures nothing per item. Names go in and
// out as Shift-JIS byte strings, kept exactly as given.
class FontListView : public QListWidget {
    Q_OBJECT
public:
    explicit FontListView(QWidget* parent = nullptr);

    // Replaces the items by the names, in the order given; afterwards nothing is selected.
    void SetFaces(const std::vector<std::string>& sjisNames);

    // Selects the first item from the top whose name equals sjisName without regard to
    // letter case; no match (or an empty name) leaves no selection. Emits nothing.
    void SelectFace(const std::string& sjisName);

    // The selected item's name as given to SetFaces; empty when nothing is selected.
    std::string SelectedFace() const;

    // The height of every item at the list's font size on this screen.
    int ItemHeight() const;

    // Whether each name is drawn in its own face (the default), or, while false, all in the
    // list's font: loading every face in view is the dearest part of the window's first
    // paint, so the window holds it back until the seal is on the screen.
    void SetOwnFacesShown(bool shown);
    bool OwnFacesShown() const { return ownFacesShown_; }

signals:
    // The user picked an item: a mouse click on an item, or a selection change by keyboard.
    // Never emitted when the selection is set from code.
    void faceClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void onSelectionChanged();
    void onItemClicked();

    // The names as given, row by row (the list is never re-sorted), so that what comes out
    // is byte for byte what went in, even where the bytes do not decode cleanly.
    std::vector<std::string> names_;
    // Non-zero while the list handles the user's mouse or key event: only selection changes
    // made then are the user's, whatever code path (ours or QListWidget's) moves it otherwise.
    int userInput_ = 0;
    bool pickedByThisPress_ = false;
    bool ownFacesShown_ = true;
};

}  // namespace orvan
