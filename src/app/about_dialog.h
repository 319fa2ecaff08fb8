#pragma once
#include <QDialog>

namespace orvan {

// The about box: the program's icon, name, version, dates and a short free-software notice,
// with one default button that closes it. Fixed size, no minimise or maximise box.
class TVersionForm : public QDialog {
    Q_OBJECT
public:
    explicit TVersionForm(QWidget* parent = nullptr);
};

}  // namespace orvan
