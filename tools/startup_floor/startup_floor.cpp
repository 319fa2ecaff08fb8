// A Qt "hello world" window: a QMainWindow with a label. After its first paint it writes the
// time to the file named in ORVAN_STARTUP_PROBE, as the window writes after its first painted
// seal, so that tools/measure-startup can set the two side by side.
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QMainWindow>
#include <QSaveFile>

#include <chrono>

namespace {

class HelloLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (painted_) return;
        painted_ = true;
        const QString probe = qEnvironmentVariable("ORVAN_STARTUP_PROBE");
        if (probe.isEmpty()) return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        QSaveFile file(probe);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QByteArray::number(
            qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
        file.commit();
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hello"));
    window.setCentralWidget(new HelloLabel(QStringLiteral("Hello, world!")));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
