// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on paper through the print module, loaded as the game loads it: Qt's printer dialog
// opens over its window, and without the module the editor says why and goes on.
#include "UiTestSupport.h"
#include "fakes/TempFolder.h"

#include "ui/platform/PaperPrinting.h"
#include "ui/windows/QuestionEditor.h"

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <gmock/gmock.h>

namespace heartpost::testing {
namespace {

using ::testing::HasSubstr;

QString Q(const std::string& path)
{
    return QString::fromStdString(path);
}

// Cancels the first dialog that opens over the window, as a player who changes their mind,
// and notes its name.
class DialogCanceller {
public:
    // A modal dialog blocks its caller in an event loop of its own, so the cancelling has to come
    // from a timer that fires inside that loop. The lambda holds `this`, so the object must stay
    // where it was made.
    DialogCanceller()
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // The name is taken before the dialog is rejected, since its owner may destroy it
                // once it closes.
                seen = dialog->objectName();
                dialog->reject();
            }
        });
        timer_.start();
    }
    QString seen;

private:
    QTimer timer_;
};

TEST(PaperPrinting, TheModuleOpensThePrinterDialogAndACancelPrintsNothing)
{
    QWidget owner;
    owner.show();
    // This has to be running before the print call, which would otherwise wait at the dialog with
    // nobody to close it.
    DialogCanceller canceller;
    QString why;
    EXPECT_EQ(PrintOnPaperWith(QStringLiteral(HEARTPOST_PRINT_MODULE_PATH), owner,
                               QStringLiteral("Water"), QStringLiteral("<p>1. Rain?</p>"), why),
              PrintedPage::Cancelled);
    // The outcome alone would not show that a dialog had opened; `seen` stays empty if none did.
    EXPECT_EQ(canceller.seen, QStringLiteral("printDialog"));
}

TEST(PaperPrinting, WithoutTheModuleNothingIsPrintedAndTheReasonIsKept)
{
    const TempFolder folder;
    QWidget owner;
    QString why;
    // Nothing has been written to the new folder, so the path names a module that does not exist.
    EXPECT_EQ(PrintOnPaperWith(Q(folder.file("heartpost-print.so")), owner, QStringLiteral("Water"),
                               QStringLiteral("<p>1. Rain?</p>"), why),
              PrintedPage::NoPrinting);
    EXPECT_FALSE(why.isEmpty());
}

TEST(PaperPrinting, TheEditorPrintsItsQuizOrSaysWhyItCannot)
{
    const TempFolder folder;
    std::vector<QString> printed;
    // The print function below holds this by reference, so changing it later changes what the
    // second trigger gets back.
    PrintedPage outcome = PrintedPage::Printed;
    auto* editor = new QuestionEditor(
        [] { return std::string("Hpt.qtn"); }, [](const std::string&, const std::string&) {},
        nullptr,
        EditorDialogs{{}, {}, {}, [&](QWidget&, const QString&, const QString& html, QString& why) {
                          // `why` is filled in whatever the outcome, so the first trigger also
                          // shows that a reason given with Printed opens no message.
                          printed.push_back(html);
                          why = QStringLiteral("no such file");
                          return outcome;
                      }});
    // Declared after `printed` and `outcome`, so the editor is destroyed before the variables its
    // print function refers to.
    const QScopedPointer<QuestionEditor> owned(editor);
    editor->openFile(Q(folder.write(
        "water.qtn",
        QuestionFileText({{{"What do we call water falling from clouds?", "Precipitation",
                            "Evaporation", "Condensation", "Collection"}}}))));
    auto* print = editor->findChild<QAction*>(QStringLiteral("printEntry"));
    ASSERT_NE(print, nullptr);
    ModalCloser closer;
    print->trigger();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_THAT(printed[0].toStdString(), HasSubstr("What do we call water falling from clouds?"));
    EXPECT_TRUE(closer.seen.empty());

    outcome = PrintedPage::NoPrinting;
    print->trigger();
    // The count is asserted before the first entry is read. One message has to hold both the
    // editor's own sentence and the reason passed back through `why`.
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_THAT(closer.seen[0].text.toStdString(), HasSubstr("The quiz cannot be printed"));
    EXPECT_THAT(closer.seen[0].text.toStdString(), HasSubstr("no such file"));
}

} // namespace
} // namespace heartpost::testing
