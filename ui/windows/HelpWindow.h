// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;

namespace heartpost {

// The game's help viewer: shows the help file "hpt.hlp" (HTML), or its page in the windows'
// language, at its contents. Modeless; it never holds up the game.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(const std::string& gameTitle, QWidget* owner);

    // Loads the help file again and goes to its contents.
    void showContents();

    // The help's text keeps the desktop's face at the game's zoom, and the window grows with
    // it; called after the zoom changed from `previousFactor` while the window is open.
    void applyZoom(double previousFactor);

    // Where the help file is looked for, in order: the current folder, then beside the
    // installed program (its own folder and the share/heartpost/samples folder of its prefix).
    static QStringList helpFolders();

    // The help files looked for, in order: the page in the language the windows speak
    // ("hpt_de.hlp", "hpt_fr.hlp", "hpt_es.hlp"), then "hpt.hlp".
    static QStringList helpFileNames();

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
};

} // namespace heartpost
