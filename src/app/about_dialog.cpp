#include "app/about_dialog.h"

#include "app/app_font.h"
#include "app/control_places.h"
#include "app/pictures.h"
#include "library/library_file.h"
#include "model/char_box_options.h"
#include "orvan_version.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvan {
namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

}  // namespace

AboutDialog::AboutDialog(const QString& dataFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(tr("バージョン情報"));
    setFont(WindowFont());
    // A line below the panel for the folder of the files.
    setFixedSize(337, 206);

    auto* panel = new QFrame(this);
    panel->setObjectName(QLatin1String(control::kAboutPanel));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 337, 137);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(16, 16, 32, 32);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));

    QFont title = WindowFont();
    title.setPixelSize(16);
    AddLabel(panel, "ProductName", QStringLiteral("Orvan"), {64, 24}, title);
    AddLabel(panel, "Version", tr("Ver. %1").arg(QStringLiteral(ORVAN_VERSION)), {136, 26},
             WindowFont());
    AddLabel(panel, "MadeOn", tr("作成日：2026.11.01"), {8, 88}, MonoGothicFont(12));
    AddLabel(panel, "UpdatedOn", tr("更新日：2026.12.14"), {8, 112}, MonoGothicFont(12));

    auto* notice = new QPlainTextEdit(panel);
    notice->setObjectName(QStringLiteral("Notice"));
    notice->setGeometry(128, 61, 201, 66);
    notice->setReadOnly(true);
    notice->setFrameShape(QFrame::NoFrame);
    notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notice->setFocusPolicy(Qt::NoFocus);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    notice->setPalette(palette);
    // Japanese wraps between any two characters, so a line filled by the box could break
    // inside a word ("無保|証"): the lines are broken by hand at phrase ends, each short
    // enough for the box.
    //: Each line must fit a box about 200 pixels wide; break the lines by hand.
    notice->setPlainText(
        tr("Orvan は MIT ライセンスの\n"
           "フリーソフトウェアです（無保証）。\n"
           "印影の画像は書類用で、\n"
           "実印の登録には使えません。"));

    // Selectable, so that the path can be copied; the whole path and every file in the tip.
    const QString folder = QDir::toNativeSeparators(dataFolder);
    auto* place = new QLabel(this);
    place->setObjectName(QStringLiteral("FilesFolder"));
    place->setFont(MonoGothicFont(12));
    place->setGeometry(8, 141, 321, 16);
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place->setText(place->fontMetrics().elidedText(tr("保存先：%1").arg(folder), Qt::ElideMiddle,
                                                   place->width()));
    place->setToolTip(QStringLiteral("%1\n%2\n%3").arg(SettingsPath(dataFolder), LibraryPath(dataFolder),
                                                       LastStatePath(dataFolder)));

    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setGeometry(111, 166, 115, 25);
    close->setDefault(true);
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orvan
