#pragma once
// What the user does in the library browser when it comes up as a modal window.
#include "scripted_user.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

// Types name as the record's name and presses OK.
inline ScriptedUser::Step TypeNameAndOk(const QString& name) {
    return [name](QWidget* dialog) {
        auto* entry = dialog->findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
        ASSERT_NE(entry, nullptr) << "expected the browser";
        entry->selectAll();
        QTest::keyClicks(entry, name);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    };
}

// Double-clicks the item in row.
inline ScriptedUser::Step DoubleClickItem(int row) {
    return [row](QWidget* dialog) {
        auto* list = dialog->findChild<QListView*>(QStringLiteral("ListView1"));
        ASSERT_NE(list, nullptr) << "expected the browser";
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
}
