#include "app/library_browser_dialog.h"

#include "app/app_font.h"
#include "app/control_places.h"
#include "app/guarded.h"
#include "app/library_list_model.h"
#include "app/library_ui.h"
#include "library/library_file.h"
#include "library/library_listing.h"
#include "model/sjis.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace orvan {
namespace {

// The size the places of the controls are given for.
constexpr QSize kOpenedSize(601, 418);

// Room for a 64 by 64 icon and two lines of its name below it.
constexpr QSize kGridSize(100, 104);
constexpr QSize kItemSize(96, 100);

// Every item as large as an icon with two lines of name, so that long names wrap once
// before they are cut, while the list still lays out thousands of items without measuring
// each one.
class IconItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return kItemSize;
    }

protected:
    // The icon on top and the name right under it, as in any icon view.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->decorationAlignment = Qt::AlignCenter;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        option->features |= QStyleOptionViewItem::WrapText;
    }
};

// place as it follows its anchored edges when the dialog grows from kOpenedSize to size:
// a control anchored to both opposite edges stretches, one anchored to the right or
// bottom edge alone moves.
QRect Anchored(const QRect& place, Qt::Edges edges, const QSize& size) {
    const int dx = size.width() - kOpenedSize.width();
    const int dy = size.height() - kOpenedSize.height();
    QRect r = place;
    if (edges.testFlag(Qt::RightEdge)) {
        if (edges.testFlag(Qt::LeftEdge))
            r.setWidth(std::max(0, place.width() + dx));
        else
            r.moveLeft(place.left() + dx);
    }
    if (edges.testFlag(Qt::BottomEdge)) {
        if (edges.testFlag(Qt::TopEdge))
            r.setHeight(std::max(0, place.height() + dy));
        else
            r.moveTop(place.top() + dy);
    }
    return r;
}

}  // namespace

LibraryBrowserDialog::LibraryBrowserDialog(const QString& folder, QWidget* parent)
    : QDialog(parent), folder_(folder) {
    setFont(WindowFont());
    setSizeGripEnabled(true);
    setMinimumSize(300, 250);  // keeps every control visible and apart

    const QIcon deleteIcon = style()->standardIcon(QStyle::SP_TrashIcon);

    deleteButton_ = new QToolButton(this);
    deleteButton_->setObjectName(QLatin1String(control::browser::kDeleteButton));
    deleteButton_->setText(QCoreApplication::translate("LibraryBrowserDialog", "削除"));
    deleteButton_->setIcon(deleteIcon);
    deleteButton_->setIconSize(QSize(16, 16));
    deleteButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    deleteButton_->setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
    Place(deleteButton_, QRect(483, 8, 71, 22), Qt::TopEdge | Qt::RightEdge);

    records_ = new LibraryListModel(this);
    recordList_ = new QListView(this);
    recordList_->setObjectName(QLatin1String(control::browser::kRecordList));
    recordList_->setAccessibleName(
        QCoreApplication::translate("LibraryBrowserDialog", "保存した印影の一覧"));
    // Icons in rows, left to right and wrapping: the list mode of the view lays thousands
    // of them out in rows that scroll one row at a time (its icon mode scrolls by pixels).
    recordList_->setViewMode(QListView::ListMode);
    recordList_->setFlow(QListView::LeftToRight);
    recordList_->setMovement(QListView::Static);
    recordList_->setResizeMode(QListView::Adjust);
    recordList_->setWrapping(true);
    recordList_->setUniformItemSizes(true);
    recordList_->setIconSize(QSize(64, 64));
    recordList_->setGridSize(kGridSize);
    recordList_->setWordWrap(true);
    recordList_->setTextElideMode(Qt::ElideRight);
    recordList_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    recordList_->setSelectionMode(QAbstractItemView::SingleSelection);
    recordList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordList_->setContextMenuPolicy(Qt::CustomContextMenu);
    recordList_->setItemDelegate(new IconItemDelegate(recordList_));
    recordList_->setModel(records_);
    Place(recordList_, QRect(8, 32, 568, 276),
          Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    //: The button that takes the name: the Japanese is spaced out with a wide space.
    okButton_ =
        new QPushButton(QCoreApplication::translate("LibraryBrowserDialog", "決　定"), this);
    okButton_->setObjectName(QLatin1String(control::browser::kOkButton));
    okButton_->setDefault(true);
    okButton_->setEnabled(false);
    Place(okButton_, QRect(495, 315, 75, 25), Qt::RightEdge | Qt::BottomEdge);

    cancelButton_ =
        new QPushButton(QCoreApplication::translate("LibraryBrowserDialog", "中　止"), this);
    cancelButton_->setObjectName(QLatin1String(control::browser::kCancelButton));
    cancelButton_->setAutoDefault(false);
    Place(cancelButton_, QRect(495, 347, 75, 25), Qt::RightEdge | Qt::BottomEdge);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QLatin1String(control::browser::kNameEdit));
    Place(nameEdit_, QRect(12, 342, 472, 20), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    //: The name the design is saved under in the library.
    nameLabel_ = new QLabel(QCoreApplication::translate("LibraryBrowserDialog", "登録名"), this);
    nameLabel_->setBuddy(nameEdit_);
    // The label sits just above its entry and moves with it.
    const int labelHeight = nameLabel_->sizeHint().height();
    Place(nameLabel_, QRect(12, 342 - 3 - labelHeight, 200, labelHeight),
          Qt::LeftEdge | Qt::BottomEdge);

    popupMenu_ = new QMenu(this);
    deleteAction_ = new QAction(
        deleteIcon, QCoreApplication::translate("LibraryBrowserDialog", "削除(&D)"), this);
    deleteAction_->setShortcut(QKeySequence(Qt::Key_Delete));
    // Del deletes only while the list has the keyboard focus, not while typing a name.
    deleteAction_->setShortcutContext(Qt::WidgetShortcut);
    popupMenu_->addAction(deleteAction_);
    recordList_->addAction(deleteAction_);

    setTabOrder(recordList_, nameEdit_);
    setTabOrder(nameEdit_, okButton_);
    setTabOrder(okButton_, cancelButton_);

    connect(recordList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryBrowserDialog::takeSelectedName);
    connect(recordList_, &QListView::doubleClicked, this, &LibraryBrowserDialog::acceptRecord);
    connect(recordList_, &QWidget::customContextMenuRequested, this,
            &LibraryBrowserDialog::showPopupMenu);
    connect(nameEdit_, &QLineEdit::textChanged, this, &LibraryBrowserDialog::enableOk);
    connect(deleteAction_, &QAction::triggered, this, &LibraryBrowserDialog::deleteSelected);
    connect(deleteButton_, &QToolButton::clicked, this, &LibraryBrowserDialog::deleteSelected);
    connect(okButton_, &QPushButton::clicked, this, &LibraryBrowserDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &LibraryBrowserDialog::reject);

    SetDeleteAvailable(false);
    resize(kOpenedSize);
    for (const AnchoredControl& a : anchored_) a.Widget->setGeometry(a.Place);
}

LibraryBrowserDialog::~LibraryBrowserDialog() = default;

void LibraryBrowserDialog::Place(QWidget* widget, const QRect& place, Qt::Edges edges) {
    anchored_.push_back({widget, place, edges});
    widget->setGeometry(place);
}

void LibraryBrowserDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    for (const AnchoredControl& a : anchored_)
        a.Widget->setGeometry(Anchored(a.Place, a.Edges, event->size()));
}

void LibraryBrowserDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Not when the window manager merely shows it again after a minimise.
    if (event->spontaneous()) return;
    if (const QWidget* parent = parentWidget()) {
        QRect place = geometry();
        place.moveCenter(parent->window()->geometry().center());
        setGeometry(place);
    }
    RunGuarded(this, [this] { LoadList(); });
    // A name can be typed at once; a click on the list takes one from there.
    nameEdit_->setFocus();
}

void LibraryBrowserDialog::LoadList() {
    records_->Clear();
    SetDeleteAvailable(false);
    if (!QFileInfo(LibraryPath(folder_)).isFile()) return;
    records_->SetRecords(ReadLibraryListing(folder_));
    recordList_->scrollToTop();
    nameEdit_->clear();
}

std::string LibraryBrowserDialog::NameSjis() const { return ToSjis(nameEdit_->text()); }

void LibraryBrowserDialog::accept() {
    const QString name = nameEdit_->text();
    if (name.isEmpty()) return;
    std::string bytes;
    QString badChar;
    if (!TryToSjis(name, bytes, &badChar)) {
        QMessageBox::critical(this, QStringLiteral("Orvan"), NotSjisMessage(badChar));
        nameEdit_->setFocus();
        return;
    }
    QDialog::accept();
}

int LibraryBrowserDialog::SelectedRow() const {
    const QModelIndexList selected = recordList_->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.front().row() : -1;
}

void LibraryBrowserDialog::SetDeleteAvailable(bool available) {
    deleteButton_->setEnabled(available);
    deleteAction_->setVisible(available);
}

void LibraryBrowserDialog::takeSelectedName() {
    const int row = SelectedRow();
    if (row >= 0)
        nameEdit_->setText(records_->data(records_->index(row), Qt::DisplayRole).toString());
    SetDeleteAvailable(row >= 0);
}

void LibraryBrowserDialog::enableOk() { okButton_->setEnabled(!nameEdit_->text().isEmpty()); }

void LibraryBrowserDialog::acceptRecord(const QModelIndex& index) {
    if (index.isValid() && SelectedRow() >= 0) accept();
}

void LibraryBrowserDialog::showPopupMenu(const QPoint& position) {
    if (deleteAction_->isVisible())
        popupMenu_->popup(recordList_->viewport()->mapToGlobal(position));
}

void LibraryBrowserDialog::deleteSelected() {
    const int row = SelectedRow();
    if (row < 0 || !QFileInfo(LibraryPath(folder_)).isFile()) return;
    const QString name = records_->data(records_->index(row), Qt::DisplayRole).toString();
    //: %1 is the name of a design in the library.
    const QString question =
        QCoreApplication::translate("LibraryBrowserDialog", "%1を削除してもよろしいですか？");
    if (!AskYesNo(this, question.arg(name))) return;
    // The list may be older than the file (another copy of the program saved or deleted
    // since): the record goes only while it still has the name the user was asked about.
    // A failed deletion leaves the list as it was; the error box says why.
    const std::string stored = records_->StoredName(row);
    bool deleted = false;
    if (!RunGuarded(this, [&] { deleted = DeleteLibraryRecord(folder_, row, stored); }))
        return;
    if (deleted) deleted_.push_back(row);
    RunGuarded(this, [this] { LoadList(); });
    if (!deleted)
        QMessageBox::information(
            this, QStringLiteral("Orvan"),
            //: %1 is the name of a design in the library.
            QCoreApplication::translate("LibraryBrowserDialog",
                                        "%1は他のプログラムが変更したため削除しませんでした。"
                                        "一覧を読み直しました。")
                .arg(name));
}

}  // namespace orvan
