#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace orvan {

// Pictures of a PDF document's pages, drawn by Qt's PDF module on a thread of their own so
// that a large document never stops the window. The document is opened on that thread at
// the first request. Only the newest request counts: one overtaken while waiting is never
// drawn, and a picture that comes late is dropped.
class PdfPageRenderer : public QObject {
    Q_OBJECT
public:
    // password: the user password of an encrypted document, or empty.
    PdfPageRenderer(const QString& path, const QString& password, QObject* parent = nullptr);
    ~PdfPageRenderer() override;

    // Page (from 1) as a reader shows it (its crop box, turned), size pixels on white.
    void Request(int page, QSize size);

signals:
    // The picture of the newest request.
    void Rendered(int page, const QImage& image);
    // "<file> を表示できません" with the reason.
    void Failed(const QString& message);

private:
    class Worker;
    QThread thread_;
    Worker* worker_;  // lives on thread_, deleted when it finishes
    std::shared_ptr<std::atomic<int>> latest_;
};

}  // namespace orvan
