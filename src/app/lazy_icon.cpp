/*
 * Turns a function that makes an icon into a QIcon whose engine makes it only when first asked.
 * Every engine call goes through a shared TMadeOnce, which runs the function on first need and
 * keeps the result. Clones share the same TMadeOnce through a shared_ptr, so copies of the icon
 * trigger the making once between them.
 */
#include "app/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>
#include <utility>

namespace orvan {
namespace {

struct TMadeOnce {
    std::function<QIcon()> Make;
    std::optional<QIcon> Made;

    const QIcon& Icon() {
        // An empty function gives a null icon; the result is kept even when null, so make is not
        // called again.
        if (!Made) Made = Make ? Make() : QIcon();
        return *Made;
    }
};

// Every question goes to the icon, made on the first one.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::shared_ptr<TMadeOnce> icon) : icon_(std::move(icon)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon_->Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon_->Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The scale is passed on as the device pixel ratio of the pixmap.
        return icon_->Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon_->Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon_->Icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon_->Icon().name(); }
    bool isNull() override { return icon_->Icon().isNull(); }
    QString key() const override { return QStringLiteral("orvan-lazy"); }
    QIconEngine* clone() const override { return new LazyIconEngine(icon_); }

private:
    // Shared with the copies, so that the icon is made once for all of them.
    std::shared_ptr<TMadeOnce> icon_;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make) {
    return QIcon(new LazyIconEngine(std::make_shared<TMadeOnce>(TMadeOnce{std::move(make), {}})));
}

}  // namespace orvan
