#pragma once
#include <QDialog>

namespace orvan {

// The about box: the program's icon, name, version, dates and a short free-software notice,
// the folder the program keeps its files in (dataFolder), with one default button that
// closes it. Fixed size, no minimise or maximise box.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const QString& dataFolder = {}, QWidget* parent = nullptr);
};

}  // namespace orvan
