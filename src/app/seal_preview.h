#pragma once
#include <QFrame>
#include <QImage>

namespace orvan {

// The seal's preview: a raised panel whose inside shows the seal raster unscaled.
class SealPreview : public QFrame {
    Q_OBJECT

public:
    explicit SealPreview(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }

signals:
    // After the first paint that showed a seal (the start-up measurement waits for it).
    void firstSealPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool painted_ = false;
};

}  // namespace orvan
