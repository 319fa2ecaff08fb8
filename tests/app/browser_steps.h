#pragma once
// What the user does in the library browser when it comes up as a modal window.
#include "app/control_places.h"
#include "scripted_user.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

// Types name as the record's name and presses OK.
inline ScriptedUser::Step TypeNameAndOk(const QString& name) {
    return [name](QWidget* dialog) {
        auto* entry =
            dialog->findChild<QLineEdit*>(QLatin1String(orvan::control::browser::kNameEdit));
        ASSERT_NE(entry, nullptr) << "expected the browser";
        entry->selectAll();
        QTest::keyClicks(entry, name);
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QLatin1String(orvan::control::browser::kOkButton)),
            Qt::LeftButton);
    };
}

// Double-clicks the item in row.
inline ScriptedUser::Step DoubleClickItem(int row) {
    return [row](QWidget* dialog) {
        auto* list =
            dialog->findChild<QListView*>(QLatin1String(orvan::control::browser::kRecordList));
        ASSERT_NE(list, nullptr) << "expected the browser";
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
}
