/*
 * Draws PDF pages on a worker thread. The worker object lives on thread_ and owns the
 * QPdfDocument, which it opens only at its first request. Request sends each page to the worker
 * through a queued call, tagged with a serial taken from the shared atomic latest_. The worker
 * skips a request whose serial is no longer the newest. The owner's side then drops any finished
 * picture whose serial is stale. A document that cannot be loaded is reported once through Failed.
 */
#include "app/pdf_page_renderer.h"

#include "model/orvan_error.h"

#include <QDir>
#include <QPainter>
#include <QPdfDocument>

namespace orvan {

class PdfPageRenderer::Worker : public QObject {
    Q_OBJECT
public:
    Worker(QString path, QString password, std::shared_ptr<std::atomic<int>> latest)
        : path_(std::move(path)), password_(std::move(password)), latest_(std::move(latest)) {}

public slots:
    void Render(int serial, int page, QSize size) {
        if (serial != latest_->load()) return;  // overtaken while it waited
        if (!Open()) return;
        // page counts from 1 and is turned into an index at render; a bad page or an empty size
        // produces no signal at all.
        if (page < 1 || page > document_->pageCount() || size.isEmpty()) return;
        const QImage drawn = document_->render(page - 1, size);
        // Pages without a background of their own are white on paper.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.drawImage(0, 0, drawn);
        }
        // Crosses to the owner's thread, where the serial is checked again because a newer request
        // may have come in while this one was drawn.
        emit Done(serial, page, picture);
    }

signals:
    void Done(int serial, int page, const QImage& image);
    void Failed(const QString& message);

private:
    // Once a load has failed, document_ stays in place with a status other than Ready, so later
    // calls return false at once without emitting Failed again.
    bool Open() {
        if (document_) return document_->status() == QPdfDocument::Status::Ready;
        document_ = std::make_unique<QPdfDocument>();
        // The password must be set before load, which needs it for an encrypted file.
        document_->setPassword(password_);
        const QPdfDocument::Error error = document_->load(path_);
        if (error == QPdfDocument::Error::None) return true;
        emit Failed(WithReason(
            //: %1 is the path of the PDF file whose pages are shown.
            tr("%1 を表示できません").arg(QDir::toNativeSeparators(path_)),
            error == QPdfDocument::Error::IncorrectPassword ? tr("パスワードが違います。")
                                                            : tr("ページを描けません。")));
        return false;
    }

    QString path_;
    QString password_;
    std::shared_ptr<std::atomic<int>> latest_;
    std::unique_ptr<QPdfDocument> document_;
};

PdfPageRenderer::PdfPageRenderer(const QString& path, const QString& password, QObject* parent)
    : QObject(parent), latest_(std::make_shared<std::atomic<int>>(0)) {
    worker_ = new Worker(path, password, latest_);  // deleted on its thread when it finishes
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    // Runs on the owner's thread as a queued call, because the worker lives on thread_.
    connect(worker_, &Worker::Done, this, [this](int serial, int page, const QImage& image) {
        if (serial == latest_->load()) emit Rendered(page, image);
    });
    connect(worker_, &Worker::Failed, this, &PdfPageRenderer::Failed);
    thread_.start();
}

PdfPageRenderer::~PdfPageRenderer() {
    // A page being drawn is finished first; those waiting are dropped by their serial.
    latest_->store(-1);
    thread_.quit();
    thread_.wait();
}

void PdfPageRenderer::Request(int page, QSize size) {
    // fetch_add returns the old value: if latest_ holds 4, this request gets 5 and latest_ becomes
    // 5, so requests 3 and 4 that are still queued no longer match.
    const int serial = latest_->fetch_add(1) + 1;
    QMetaObject::invokeMethod(worker_, "Render", Qt::QueuedConnection, Q_ARG(int, serial),
                              Q_ARG(int, page), Q_ARG(QSize, size));
}

}  // namespace orvan

#include "pdf_page_renderer.moc"
