#include <QApplication>
#include <QLabel>

// Until the main window exists the program shows a placeholder that says so.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvan"));
    QLabel label(QStringLiteral("Orvan: メインウィンドウは準備中です。"));
    label.setWindowTitle(QStringLiteral("Orvan"));
    label.setMinimumSize(320, 80);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return QApplication::exec();
}
