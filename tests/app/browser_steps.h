#pragma once
// What the user does in the library browser when it comes up as a modal window.
#include "app/control_places.h"
#include "scripted_user.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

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

// Selects the item in row, deletes it (the question that comes up is the next step's to
// answer), then presses Cancel. The deletion runs once this step has returned, so that the
// script is free to answer the question it asks.
inline ScriptedUser::Step DeleteItemAndCancel(int row) {
    return [row](QWidget* dialog) {
        using namespace orvan::control::browser;
        auto* list = dialog->findChild<QListView*>(QLatin1String(kRecordList));
        ASSERT_NE(list, nullptr) << "expected the browser";
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(dialog->findChild<QToolButton*>(QLatin1String(kDeleteButton)),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(kCancelButton)),
                              Qt::LeftButton);
        });
    };
}
