// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/FileBrowser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace heartpost::testing {

// Input as a player gives it: events sent to the real widgets.

inline void PressKey(QWidget& widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// Answers the next file dialog as a player does: goes to the folder, types a name, Enter.
// `filters`, when given, receives the name filters the dialog offered.
inline void AnswerNextFileDialog(const QString& folder, const QString& typed,
                                 QStringList* filters = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (filters)
            *filters = dialog->nameFilters();
        dialog->setDirectory(folder);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(typed);
        PressKey(*name, Qt::Key_Return);
    });
}

inline void ClickRow(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    const QPoint at = view.visualRect(index).center();
    QWidget* viewport = view.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

inline int RowNamed(const QListWidget& list, const QString& text)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text() == text)
            return row;
    return -1;
}

inline QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// The same for a list shown from a model.
inline QStringList Texts(const QAbstractItemView& list)
{
    QStringList texts;
    const QAbstractItemModel& rows = *list.model();
    for (int row = 0; row < rows.rowCount(); ++row)
        texts.append(rows.index(row, 0).data().toString());
    return texts;
}

inline int RowNamed(const QAbstractItemView& list, const QString& text)
{
    return static_cast<int>(Texts(list).indexOf(text));
}

// Opens a row of the folder list the classic way: move to it and press Enter.
inline void OpenFolderRow(FileBrowser& browser, int row)
{
    ASSERT_GE(row, 0);
    browser.folderList()->setCurrentRow(row);
    PressKey(*browser.folderList(), Qt::Key_Return);
}

inline void OpenSubFolder(FileBrowser& browser, const QString& name)
{
    OpenFolderRow(browser, RowNamed(*browser.folderList(), name));
}

// Clicks a file of the file list by name.
inline void ClickFile(FileBrowser& browser, const QString& name)
{
    const int row = RowNamed(*browser.fileList(), name);
    ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
    ClickRow(*browser.fileList(), row);
}

// Chooses the drive at `index` in the drive list, as a pick from its drop-down does.
inline void ChooseDrive(FileBrowser& browser, int index)
{
    QComboBox& drives = *browser.driveList();
    drives.setCurrentIndex(index);
    emit drives.activated(index);
}

// Windows closed with WA_DeleteOnClose are destroyed at the next turn of the event loop.
inline void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace heartpost::testing
