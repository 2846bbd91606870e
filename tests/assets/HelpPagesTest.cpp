// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Utf8.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

const QString kSourceDir = QStringLiteral(HEARTPOST_SOURCE_DIR);

// The help in English and one page for each language the windows speak, with the catalogue
// whose words that page must use for the controls.
struct HelpPage {
    const char* language;
    const char* file;
    const char* catalogue; // none for English, the windows' own words
};

const std::vector<HelpPage> kHelpPages = {
    {"en", "hpt.hlp", nullptr},
    {"de", "hpt_de.hlp", "heartpost_de.ts"},
    {"fr", "hpt_fr.hlp", "heartpost_fr.ts"},
    {"es", "hpt_es.hlp", "heartpost_es.ts"},
};

// A failing case names its page.
void PrintTo(const HelpPage& page, std::ostream* out)
{
    *out << page.file;
}

// The controls the help tells a player to use, by the window that shows them and their
// English text. Each page must name each as its language's windows do. The main window's menu
// entries and buttons are named where a player looks them up: a cell of the menus' table or a
// bold menu path ("Files > Begin New Game"), not merely as a word that happens to be there.
enum class Where { InText, AsMenuName };

struct Control {
    const char* window;
    const char* english;
    Where where = Where::InText;
};

const std::vector<Control> kNamedControls = {
    {"MainWindow", "&Files", Where::AsMenuName},
    {"MainWindow", "&Begin New Game", Where::AsMenuName},
    {"MainWindow", "&New Questions", Where::AsMenuName},
    {"MainWindow", "Load New &Treasures", Where::AsMenuName},
    {"MainWindow", "&Edit Questions...", Where::AsMenuName},
    {"MainWindow", "E&xit", Where::AsMenuName},
    {"MainWindow", "&Options", Where::AsMenuName},
    {"MainWindow", "&Game Length", Where::AsMenuName},
    {"MainWindow", "Select New &Pictures", Where::AsMenuName},
    {"MainWindow", "&Zoom", Where::AsMenuName},
    {"MainWindow", "&Full Screen"},
    {"MainWindow", "&High Scores", Where::AsMenuName},
    {"MainWindow", "&Help", Where::AsMenuName},
    {"MainWindow", "&About", Where::AsMenuName},
    {"MainWindow", "&BEGIN NEW GAME", Where::AsMenuName},
    {"OptionsWindow", "&Number of Mailboxes to Open"},
    {"OptionsWindow", "&Length of Game"},
    {"PictureLocator", "&Add Item"},
    {"PictureLocator", "&Remove Item"},
    {"PictureLocator", "&Clear List"},
    {"PictureLocator", "&Load List"},
    {"PictureLocator", "&Save List"},
    {"PictureLocator", "E&xit to Game"},
    {"QuestionEditor", "&Quiz"},
    {"QuestionEditor", "&Edit"},
    {"QuestionEditor", "&Undo"},
    {"QuestionEditor", "&Import Spreadsheet..."},
    {"QuestionEditor", "&Export Spreadsheet..."},
    {"QuestionEditor", "&Play This Quiz"},
};

QString ReadPageSource(const HelpPage& page)
{
    QFile file(kSourceDir + QStringLiteral("/assets/content/") + QLatin1String(page.file));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Each translation of a catalogue, keyed by "window/English text".
QHash<QString, QString> ReadCatalogue(const QString& path)
{
    QHash<QString, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        // A text's line break is written as an element of its own (<byte value="xd"/>).
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (xml.name() == QLatin1String("translation"))
            translations.insert(context + QLatin1Char('/') + source,
                                xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
    return translations;
}

// A control's text as a sentence names it: no access-key mark, no dots of a dialog to come.
QString AsNamed(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.trimmed();
}

bool NamesAsAWord(const QString& text, const QString& name)
{
    const QRegularExpression word(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(name) +
                                      QStringLiteral("(?!\\w)"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    return word.match(text).hasMatch();
}

// What the page names in the cells of its tables and in bold, a menu path taken apart at its
// "&gt;" signs: where a menu entry or a button is named.
QSet<QString> MenuNamesOf(const QString& source)
{
    static const QRegularExpression named(QStringLiteral("<(td|b)\\b[^>]*>(.*?)</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QSet<QString> names;
    for (auto match = named.globalMatch(source); match.hasNext();) {
        QString text = match.next().captured(2);
        text.remove(tag);
        text.replace(space, QStringLiteral(" "));
        for (const QString& part : text.split(QStringLiteral("&gt;")))
            names.insert(AsNamed(part));
    }
    return names;
}

// Records every picture or style sheet a page asks for: each page is one self-contained file.
class HelpDocument : public QTextDocument {
public:
    QStringList requested;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        requested << name.toString();
        return QTextDocument::loadResource(type, name);
    }
};

struct HelpAnchors {
    // In the order the page has them, which is the order of its chapters.
    QStringList names;
    QStringList internalLinks;
};

// The anchors as the help window's browser sees them once it has read the file.
HelpAnchors AnchorsOf(const QTextDocument& document)
{
    HelpAnchors anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                if (!anchors.names.contains(name))
                    anchors.names << name;
            const QString href = format.anchorHref();
            if (href.startsWith(QLatin1Char('#')) && !anchors.internalLinks.contains(href))
                anchors.internalLinks << href;
        }
    }
    return anchors;
}

class HelpPageTest : public ::testing::TestWithParam<HelpPage> {
protected:
    void SetUp() override
    {
        source = ReadPageSource(GetParam());
        ASSERT_FALSE(source.isEmpty()) << GetParam().file << " is missing or empty";
        document.setHtml(source);
        // Laying the document out is when it fetches its pictures.
        document.setTextWidth(600);
        (void)document.size();
    }

    QString source;
    HelpDocument document;
};

std::string PageName(const ::testing::TestParamInfo<HelpPage>& info)
{
    return info.param.language;
}

TEST_P(HelpPageTest, ReadsAsOneSelfContainedUtf8PageWithATitleInItsLanguage)
{
    QFile file(kSourceDir + QStringLiteral("/assets/content/") + QLatin1String(GetParam().file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsValidUtf8(file.readAll().toStdString()))
        << "the help window reads a page that is not UTF-8 as Windows-1252";

    EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty());
    EXPECT_GT(document.characterCount(), 1000) << "the page is next to empty";
    EXPECT_TRUE(document.requested.isEmpty())
        << "asks for " << document.requested.join(QStringLiteral(", ")).toStdString();
    // Qt fetches a style sheet only when its type is given, so look at the text as well.
    for (const char* tag : {"<script", "<link", "<img", "<object", "<iframe"})
        EXPECT_FALSE(source.contains(QLatin1String(tag), Qt::CaseInsensitive)) << tag;
    // A screen reader picks its voice by the page's language.
    EXPECT_TRUE(source.contains(QStringLiteral("<html lang=\"%1\">").arg(GetParam().language)))
        << "the page does not say it is in " << GetParam().language;
}

// The help window opens at the anchor "contents"; every contents entry must lead somewhere.
TEST_P(HelpPageTest, OpensAtItsContentsAndEveryContentsLinkHasItsAnchor)
{
    const HelpAnchors anchors = AnchorsOf(document);
    EXPECT_TRUE(anchors.names.contains(QStringLiteral("contents")));
    ASSERT_FALSE(anchors.internalLinks.isEmpty());
    for (const QString& link : anchors.internalLinks)
        EXPECT_TRUE(anchors.names.contains(link.mid(1))) << link.toStdString();

    // Also as written, in case the document dropped a link it could not read.
    static const QRegularExpression writtenLink(QStringLiteral("href=\"(#[^\"]*)\""));
    for (auto match = writtenLink.globalMatch(source); match.hasNext();) {
        const QString link = match.next().captured(1);
        EXPECT_TRUE(anchors.internalLinks.contains(link))
            << "not a link in the page: " << link.toStdString();
    }
}

// A translated page is the English one in another language: the same chapters in the same
// order, and the same places linked to, so that nothing is left out of one language.
TEST_P(HelpPageTest, HasTheChaptersAndLinksOfTheEnglishPage)
{
    HelpDocument english;
    english.setHtml(ReadPageSource(kHelpPages.front()));
    const HelpAnchors expected = AnchorsOf(english);
    const HelpAnchors anchors = AnchorsOf(document);
    EXPECT_EQ(anchors.names, expected.names);
    const QSet<QString> links(anchors.internalLinks.begin(), anchors.internalLinks.end());
    const QSet<QString> expectedLinks(expected.internalLinks.begin(), expected.internalLinks.end());
    for (const QString& link : expectedLinks - links)
        ADD_FAILURE() << "no link to " << link.toStdString();
    for (const QString& link : links - expectedLinks)
        ADD_FAILURE() << "a link the English page lacks: " << link.toStdString();
}

// A player looks in the menus for the words the help gives, so each page uses the names its
// language's windows show (taken from the catalogues), and no English name is left behind.
TEST_P(HelpPageTest, NamesEveryControlAsTheWindowsOfItsLanguageDo)
{
    const HelpPage& page = GetParam();
    QHash<QString, QString> catalogue;
    if (page.catalogue) {
        catalogue = ReadCatalogue(kSourceDir + QStringLiteral("/translations/") + page.catalogue);
        ASSERT_FALSE(catalogue.isEmpty()) << page.catalogue;
    }
    const QString text = document.toPlainText();
    const QSet<QString> menuNames = MenuNamesOf(source);
    for (const Control& control : kNamedControls) {
        const QString english = QString::fromUtf8(control.english);
        QString shown = english;
        if (page.catalogue) {
            const QString key =
                QStringLiteral("heartpost::%1/%2").arg(QLatin1String(control.window), english);
            ASSERT_TRUE(catalogue.contains(key)) << "the catalogue lacks " << key.toStdString();
            shown = catalogue.value(key);
            ASSERT_FALSE(shown.isEmpty()) << key.toStdString() << " is not translated";
        }
        SCOPED_TRACE(control.window + std::string(": ") + control.english);
        if (control.where == Where::AsMenuName)
            EXPECT_TRUE(menuNames.contains(AsNamed(shown)))
                << "no table cell or bold menu path names \"" << AsNamed(shown).toStdString()
                << "\"";
        else
            EXPECT_TRUE(NamesAsAWord(text, AsNamed(shown)))
                << "the page never names \"" << AsNamed(shown).toStdString() << "\"";
        if (page.catalogue && AsNamed(shown) != AsNamed(english)) {
            EXPECT_FALSE(NamesAsAWord(text, AsNamed(english)))
                << "the English name \"" << AsNamed(english).toStdString() << "\" is left";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPageTest, ::testing::ValuesIn(kHelpPages), PageName);

// Code, key words and examples: Qt's reader gives <code> and <pre> the "monospace" family.
bool IsFixedPitch(const QTextCharFormat& format)
{
    return format.fontFixedPitch() ||
           format.fontFamilies().toStringList().contains(QStringLiteral("monospace"));
}

// French sets a narrow no-break space before a colon, a semicolon, an exclamation mark, a
// question mark and a closing guillemet, and after an opening one, so that no mark is ever
// cut from its word at the end of a line. What counts is the text the help window's reader
// makes of the page: it turns a space it is not told to keep into a plain one. File names, key
// words and command lines (in fixed-pitch type) are written as the computer wants them.
TEST(FrenchHelpPage, KeepsANarrowNoBreakSpaceAtEachTallMarkAndGuillemet)
{
    QTextDocument document;
    document.setHtml(ReadPageSource(kHelpPages[2]));
    const QString spacedBefore = QStringLiteral(":;!?\u00BB");
    const QChar spacedAfter(0x00AB);
    constexpr QChar kNarrowNoBreakSpace(0x202F);
    int checked = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (IsFixedPitch(fragment.charFormat()))
                continue;
            const int start = fragment.position() - block.position();
            for (int i = start; i < start + fragment.length(); ++i) {
                const QString around = text.mid(std::max(0, i - 40), 50);
                if (spacedBefore.contains(text[i])) {
                    ++checked;
                    EXPECT_TRUE(i > 0 && text[i - 1] == kNarrowNoBreakSpace)
                        << "no narrow no-break space before \"" << QString(text[i]).toStdString()
                        << "\" in: " << around.toStdString();
                } else if (text[i] == spacedAfter) {
                    ++checked;
                    EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == kNarrowNoBreakSpace)
                        << "no narrow no-break space after \"\u00AB\" in: " << around.toStdString();
                }
            }
        }
    }
    EXPECT_GT(checked, 50) << "the page has next to no punctuation: was it read?";
}

} // namespace
} // namespace heartpost::testing
