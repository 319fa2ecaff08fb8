#pragma once
#include "model/seal_design.h"

#include <QDialog>
#include <QRect>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QModelIndex;
class QPushButton;
class QToolButton;

namespace orvan {

class LibraryListModel;

// The library browser: every record of the library of a folder as an icon with its name,
// a name entry the user picks or types, and deletion of records. It closes with OK only
// with a non-empty name that Shift-JIS can hold; the caller sets the caption, reads
// NameSjis() after OK and does the saving or loading itself. It holds no editor state:
// the caller hands DeletedRecords() to the state's owner.
class LibraryBrowserDialog : public QDialog {
public:
    explicit LibraryBrowserDialog(const QString& folder, QWidget* parent = nullptr);
    ~LibraryBrowserDialog() override;

    // Refills the list from the library: item n is record n. Nothing is selected after it
    // and the delete commands are unavailable; the name entry is emptied unless the
    // library does not exist. Throws OrvanError when the library cannot be read (the list
    // is then empty).
    void LoadList();

    // The name entry as Shift-JIS bytes (valid after OK).
    std::string NameSjis() const;
    // The records deleted so far, each by its number when it went, in that order.
    const std::vector<int>& DeletedRecords() const { return deleted_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A control at its place in the dialog as opened, following the edges it is anchored to.
    struct AnchoredControl {
        QWidget* Widget;
        QRect Place;
        Qt::Edges Edges;
    };

    void takeSelectedName();
    void acceptRecord(const QModelIndex& index);
    void enableOk();
    void deleteSelected();
    void showPopupMenu(const QPoint& position);
    void SetDeleteAvailable(bool available);
    int SelectedRow() const;  // -1 unless exactly one item is selected
    void Place(QWidget* widget, const QRect& place, Qt::Edges edges);

    QString folder_;
    std::vector<int> deleted_;
    std::vector<AnchoredControl> anchored_;

    QToolButton* deleteButton_;
    QListView* recordList_;
    LibraryListModel* records_;  // the icons and names of the list
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QLabel* nameLabel_;
    QLineEdit* nameEdit_;
    QMenu* popupMenu_;
    QAction* deleteAction_;
};

}  // namespace orvan
