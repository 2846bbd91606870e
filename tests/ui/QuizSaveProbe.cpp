// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a quiz in the question editor, types a new first question and saves it, as the
// teacher who runs this program: the shared-quiz tests run it as a second teacher of a group.
//   quiz_save_probe <quiz> <first question>   exit 0 saved, 1 not saved, 2 not opened
// Every message box is closed as it opens, and its text printed.

#include "ScratchHome.h"
#include "ui/windows/QuestionEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    heartpost::testing::UseScratchHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3)
        return 64;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("%s\n", box->text().toLocal8Bit().constData());
            box->reject();
        }
    });
    closer.start(5);
    heartpost::QuestionEditor editor([] { return std::string(); }, {}, nullptr);
    const QString quiz = QString::fromLocal8Bit(argv[1]);
    if (!editor.openFile(quiz))
        return 2;
    editor.table()->item(0, 0)->setText(QString::fromLocal8Bit(argv[2]));
    const bool saved = editor.saveTo(quiz);
    std::fflush(nullptr);
    return saved ? 0 : 1;
}
