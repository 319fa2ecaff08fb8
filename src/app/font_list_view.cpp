#include "app/font_list_view.h"

#include "app/app_font.h"
#include "model/font_lists.h"
#include "model/sjis.h"
#include "render/font_enumeration.h"
#include "render/screen_dpi.h"

#include <QFontInfo>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStringList>
#include <QStyledItemDelegate>

namespace orvan {
namespace {

// Paints each item in its own face and gives every item the one height of the list, with no
// font work in sizeHint: that is what keeps filling and showing a long list cheap.
class FontItemDelegate : public QStyledItemDelegate {
public:
    explicit FontItemDelegate(FontListView* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, list_->ItemHeight()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette& palette = option.palette;
        const QColor text =
            selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);

        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());

        const QString name = index.data(Qt::DisplayRole).toString();
        // A face that cannot show its own name (a symbol face) shows it in the list's font.
        QFont font = list_->font();
        if (list_->OwnFacesShown() && DrawsOwnName(name)) {
            font = QFont();
            font.setFamilies({name});
        }
        font.setPointSizeF(list_->font().pointSizeF() > 0 ? list_->font().pointSizeF()
                                                           : QFontInfo(list_->font()).pointSizeF());
        painter->setFont(font);
        painter->setPen(text);
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);

        // The focus rectangle is ours, not the style's: some styles draw it only after
        // keyboard navigation, and the list always marks the item that has the focus.
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QPen pen(text, 1, Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    // Asked once a name: the answer needs the face's character map.
    bool DrawsOwnName(const QString& name) const {
        auto known = drawsOwnName_.constFind(name);
        if (known == drawsOwnName_.constEnd()) known = drawsOwnName_.insert(name, FamilyDrawsOwnName(name));
        return *known;
    }

    FontListView* list_;
    mutable QHash<QString, bool> drawsOwnName_;
};

}  // namespace

FontListView::FontListView(QWidget* parent) : QListWidget(parent) {
    QFont listFont = WindowFont();
    listFont.setPointSize(12);
    setFont(listFont);
    setItemDelegate(new FontItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // One item per step, as the lists scroll with smooth scrolling off.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::itemSelectionChanged, this, &FontListView::onSelectionChanged);
    connect(this, &QListWidget::itemClicked, this, &FontListView::onItemClicked);
}

int FontListView::ItemHeight() const {
    const QFont& listFont = font();
    const int points = listFont.pointSize() > 0 ? listFont.pointSize() : QFontInfo(listFont).pointSize();
    return FontListItemHeight(points, ScreenLogicalDpi());
}

void FontListView::SetOwnFacesShown(bool shown) {
    if (shown == ownFacesShown_) return;
    ownFacesShown_ = shown;
    viewport()->update();
}

void FontListView::SetFaces(const std::vector<std::string>& sjisNames) {
    const QScopedValueRollback fromCode(userInput_, 0);  // also when called from a user's pick
    QStringList texts;
    texts.reserve(qsizetype(sjisNames.size()));
    for (const std::string& name : sjisNames) texts << FromSjis(name);
    clear();
    names_ = sjisNames;
    addItems(texts);
    clearSelection();
    setCurrentRow(-1);
}

void FontListView::SelectFace(const std::string& sjisName) {
    const QScopedValueRollback fromCode(userInput_, 0);  // also when called from a user's pick
    int found = -1;
    if (!sjisName.empty()) {
        for (std::size_t row = 0; row < names_.size(); ++row)
            if (SameTextNoCase(names_[row], sjisName)) {
                found = int(row);
                break;
            }
    }
    if (found >= 0) {
        setCurrentRow(found, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(found));
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}

std::string FontListView::SelectedFace() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return {};
    const int r = row(selected.front());
    return r >= 0 && std::size_t(r) < names_.size() ? names_[std::size_t(r)] : std::string();
}

void FontListView::mousePressEvent(QMouseEvent* event) {
    const QScopedValueRollback user(userInput_, userInput_ + 1);
    pickedByThisPress_ = false;
    QListWidget::mousePressEvent(event);
}

void FontListView::mouseMoveEvent(QMouseEvent* event) {
    const QScopedValueRollback user(userInput_, userInput_ + 1);
    QListWidget::mouseMoveEvent(event);
}

void FontListView::mouseReleaseEvent(QMouseEvent* event) {
    const QScopedValueRollback user(userInput_, userInput_ + 1);
    QListWidget::mouseReleaseEvent(event);
}

void FontListView::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback user(userInput_, userInput_ + 1);
    QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags FontListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    // Like a list box: a click (also with Ctrl) or a click below the last item never takes
    // the selection away; the user only moves it.
    const auto command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || (command.testFlag(QItemSelectionModel::Deselect) &&
                             !command.testFlag(QItemSelectionModel::Select)) ||
        command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void FontListView::onSelectionChanged() {
    if (userInput_ == 0 || selectedItems().isEmpty()) return;
    pickedByThisPress_ = true;
    emit faceClicked();
}

void FontListView::onItemClicked() {
    // A click on the item that is already selected changes nothing, yet is still a pick.
    if (!pickedByThisPress_) emit faceClicked();
    pickedByThisPress_ = false;
}

}  // namespace orvan
