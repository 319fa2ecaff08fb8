// The stamping module's two entries (see app/stamping_module.h), with C names so that the
// window finds them by name.
#include "app/stamp_open.h"
#include "app/stamping_module.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

extern "C" Q_DECL_EXPORT const char* orvan_stamping_build() {
    static const QByteArray build = orvan::StampingModuleBuild();
    return build.constData();
}

extern "C" Q_DECL_EXPORT void orvan_stamping_run(QWidget* parent, const orvan::TSealDesign* design,
                                                 const QString* folder) {
    // Nothing may unwind into the window's code. StampPdf reports the failures it knows of;
    // anything else is still told, not lost.
    QString reason;
    try {
        orvan::StampPdf(parent, *design, *folder);
        return;
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    QMessageBox::critical(parent, QStringLiteral("Orvan"),
                          QCoreApplication::translate("StampingModule", "PDF への押印が予期しない理由で止まりました。%1")
                              .arg(reason));
}
