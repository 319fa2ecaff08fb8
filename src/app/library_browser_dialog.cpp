#include "app/library_browser_dialog.h"

#include "app/app_font.h"
#include "app/guarded.h"
#include "app/library_list_model.h"
#include "app/library_ui.h"
#include "library/library_file.h"
#include "library/library_listing.h"
#include "model/sjis.h"

#include <QAction>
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
class TIconItemDelegate : public QStyledItemDelegate {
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

LibraryBrowserDialog::LibraryBrowserDialog(const QString& folder, TEditorState& state, QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state) {
    setFont(WindowFont());
    setSizeGripEnabled(true);
    setMinimumSize(300, 250);  // keeps every control visible and apart

    const QIcon deleteIcon = style()->standardIcon(QStyle::SP_TrashIcon);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("削除"));
    SpeedButton1->setIcon(deleteIcon);
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
    Place(SpeedButton1, QRect(483, 8, 71, 22), Qt::TopEdge | Qt::RightEdge);

    ImageList1 = new TLibraryListModel(this);
    ListView1 = new QListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Icons in rows, left to right and wrapping: the list mode of the view lays thousands
    // of them out in rows that scroll one row at a time (its icon mode scrolls by pixels).
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setFlow(QListView::LeftToRight);
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setWrapping(true);
    ListView1->setUniformItemSizes(true);
    ListView1->setIconSize(QSize(64, 64));
    ListView1->setGridSize(kGridSize);
    ListView1->setWordWrap(true);
    ListView1->setTextElideMode(Qt::ElideRight);
    ListView1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->setItemDelegate(new TIconItemDelegate(ListView1));
    ListView1->setModel(ImageList1);
    Place(ListView1, QRect(8, 32, 568, 276),
          Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    Button1 = new QPushButton(QStringLiteral("決　定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Place(Button1, QRect(495, 315, 75, 25), Qt::RightEdge | Qt::BottomEdge);

    Button2 = new QPushButton(QStringLiteral("中　止"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    Place(Button2, QRect(495, 347, 75, 25), Qt::RightEdge | Qt::BottomEdge);

    LabeledEdit1 = new QLineEdit(this);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    Place(LabeledEdit1, QRect(12, 342, 472, 20), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    LabeledEdit1Label = new QLabel(QStringLiteral("登録名"), this);
    LabeledEdit1Label->setBuddy(LabeledEdit1);
    // The label sits just above its entry and moves with it.
    const int labelHeight = LabeledEdit1Label->sizeHint().height();
    Place(LabeledEdit1Label, QRect(12, 342 - 3 - labelHeight, 200, labelHeight),
          Qt::LeftEdge | Qt::BottomEdge);

    PopupMenu1 = new QMenu(this);
    D1 = new QAction(deleteIcon, QStringLiteral("削除(&D)"), this);
    D1->setShortcut(QKeySequence(Qt::Key_Delete));
    // Del deletes only while the list has the keyboard focus, not while typing a name.
    D1->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu1->addAction(D1);
    ListView1->addAction(D1);

    setTabOrder(ListView1, LabeledEdit1);
    setTabOrder(LabeledEdit1, Button1);
    setTabOrder(Button1, Button2);

    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryBrowserDialog::ListView1Click);
    connect(ListView1, &QListView::doubleClicked, this, &LibraryBrowserDialog::ListView1DblClick);
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            &LibraryBrowserDialog::ShowPopupMenu);
    connect(LabeledEdit1, &QLineEdit::textChanged, this, &LibraryBrowserDialog::LabeledEdit1Change);
    connect(D1, &QAction::triggered, this, &LibraryBrowserDialog::D1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &LibraryBrowserDialog::D1Click);
    connect(Button1, &QPushButton::clicked, this, &LibraryBrowserDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &LibraryBrowserDialog::reject);

    SetDeleteAvailable(false);
    resize(kOpenedSize);
    for (const TAnchored& a : anchored_) a.Widget->setGeometry(a.Place);
}

LibraryBrowserDialog::~LibraryBrowserDialog() = default;

void LibraryBrowserDialog::Place(QWidget* widget, const QRect& place, Qt::Edges edges) {
    anchored_.push_back({widget, place, edges});
    widget->setGeometry(place);
}

void LibraryBrowserDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    for (const TAnchored& a : anchored_)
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
    LabeledEdit1->setFocus();
}

void LibraryBrowserDialog::LoadList() {
    ImageList1->Clear();
    SetDeleteAvailable(false);
    if (!QFileInfo(LibraryPath(folder_)).isFile()) return;
    ImageList1->SetRecords(ReadLibraryListing(folder_));
    ListView1->scrollToTop();
    LabeledEdit1->clear();
}

std::string LibraryBrowserDialog::NameSjis() const { return ToSjis(LabeledEdit1->text()); }

void LibraryBrowserDialog::accept() {
    const QString name = LabeledEdit1->text();
    if (name.isEmpty()) return;
    std::string bytes;
    QString badChar;
    if (!TryToSjis(name, bytes, &badChar)) {
        QMessageBox::critical(this, QStringLiteral("Orvan"), NotSjisMessage(badChar));
        LabeledEdit1->setFocus();
        return;
    }
    QDialog::accept();
}

int LibraryBrowserDialog::SelectedRow() const {
    const QModelIndexList selected = ListView1->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.front().row() : -1;
}

void LibraryBrowserDialog::SetDeleteAvailable(bool available) {
    SpeedButton1->setEnabled(available);
    D1->setVisible(available);
}

void LibraryBrowserDialog::ListView1Click() {
    const int row = SelectedRow();
    if (row >= 0)
        LabeledEdit1->setText(ImageList1->data(ImageList1->index(row), Qt::DisplayRole).toString());
    SetDeleteAvailable(row >= 0);
}

void LibraryBrowserDialog::LabeledEdit1Change() { Button1->setEnabled(!LabeledEdit1->text().isEmpty()); }

void LibraryBrowserDialog::ListView1DblClick(const QModelIndex& index) {
    if (index.isValid() && SelectedRow() >= 0) accept();
}

void LibraryBrowserDialog::ShowPopupMenu(const QPoint& position) {
    if (D1->isVisible()) PopupMenu1->popup(ListView1->viewport()->mapToGlobal(position));
}

void LibraryBrowserDialog::D1Click() {
    const int row = SelectedRow();
    if (row < 0 || !QFileInfo(LibraryPath(folder_)).isFile()) return;
    const QString name = ImageList1->data(ImageList1->index(row), Qt::DisplayRole).toString();
    if (!AskYesNo(this, name + QStringLiteral("を削除してもよろしいですか？"))) return;
    // The list may be older than the file (another copy of the program saved or deleted
    // since): the record goes only while it still has the name the user was asked about.
    // A failed deletion leaves the list as it was; the error box says why.
    const std::string stored = ImageList1->StoredName(row);
    bool deleted = false;
    if (!RunGuarded(this, [&] { deleted = DeleteLibraryRecord(folder_, row, stored, state_); }))
        return;
    RunGuarded(this, [this] { LoadList(); });
    if (!deleted)
        QMessageBox::information(
            this, QStringLiteral("Orvan"),
            QStringLiteral("%1は他のプログラムが変更したため削除しませんでした。一覧を読み直しました。")
                .arg(name));
}

}  // namespace orvan
