/*
 * Reads and writes whole files inside the test's temporary folder; failing to create the folder or
 * open a file throws std::runtime_error rather than passing silently.
 */
#include "support/temp_folder.h"

#include <QFile>
#include <stdexcept>

TempFolder::TempFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QByteArray TempFolder::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return f.readAll();
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const {
    // Truncate replaces earlier content, and writing fewer bytes than given also throws.
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + name.toStdString());
}
