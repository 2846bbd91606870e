// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/look/MainWindowLayout.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/words/MessageWords.h"
#include "ui/words/Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <set>

namespace heartpost::testing {
namespace {

// Checks the game's German, French and Spanish words from two sides. The catalogue files are
// parsed as XML, then compared entry by entry with their English sources and with a fresh lupdate
// run over the code. The windows are built with a language installed, and their captions, access
// keys and text widths are checked. In those tests the language is installed before the window is
// made and outlives it: the fixtures see to this in SetUp and TearDown, the plain tests by the
// order of their locals. The entries here are the language part of the catalogue names; the window
// tests use locales such as "de_DE".
const char* const kLanguages[] = {"de", "fr", "es"};

struct Message {
    QString source;
    QString translation;
    QString translationType; // "unfinished", "vanished", "obsolete" or empty
    // Tells a message without a <translation> element from one whose element is empty, since the
    // text is empty in both cases.
    bool hasTranslation = false;
};
using Catalogue = std::map<std::pair<QString, QString>, Message>; // (context, source)

// The text of a <source> or <translation>, with the <byte value="xd"/> that stands for a
// carriage return read back as one.
QString ReadText(QXmlStreamReader& reader)
{
    QString text;
    // Copied, because name() changes with each step of the reader. The loop ends only at the end
    // tag of the element it started in, so the end of a nested <byte> does not stop it. For
    // value="xd", mid(1) leaves "d", which is 13 in base 16, the carriage return.
    const QString element = reader.name().toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == QLatin1String("byte"))
            text +=
                QChar(reader.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        else if (reader.isEndElement() && reader.name() == element)
            break;
    }
    return text;
}

// Walks the file once, remembering the current context and the message being read. Problems are
// recorded with EXPECT, because ASSERT cannot be used in a function that returns a value; the
// caller then gets the entries read up to that point.
Catalogue ReadCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    QString context;
    std::optional<Message> message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // A context's name stands outside its messages, so <name> counts only while no message
            // is open. It holds for each message that follows until the next name.
            if (reader.name() == QLatin1String("name") && !message) {
                context = reader.readElementText();
            } else if (reader.name() == QLatin1String("message")) {
                message.emplace();
            } else if (reader.name() == QLatin1String("source") && message) {
                message->source = ReadText(reader);
            } else if (reader.name() == QLatin1String("translation") && message) {
                message->translationType =
                    reader.attributes().value(QLatin1String("type")).toString();
                message->translation = ReadText(reader);
                message->hasTranslation = true;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message") && message) {
            // Stored only at the end tag, when source and translation have both been read. A later
            // message with the same context and source replaces the earlier one.
            catalogue[{context, message->source}] = *message;
            message.reset();
        }
    }
    EXPECT_FALSE(reader.hasError())
        << path.toStdString() << ": " << reader.errorString().toStdString();
    return catalogue;
}

// The source folder is a string literal from the build, joined to the rest at compile time. "de"
// gives translations/heartpost_de.ts under it.
QString CataloguePath(const char* language)
{
    return QStringLiteral(HEARTPOST_SOURCE_DIR "/translations/heartpost_%1.ts")
        .arg(QLatin1String(language));
}

// Collects the distinct marks such as %1 or %L1. Being a set, it ignores order and repetition, so
// a translation may move its placeholders about: "%2 of %1" and "%1: %2" both give {%1, %2}. %1
// and %L1 count as different, and only one digit is taken.
std::set<QString> Placeholders(const QString& text)
{
    std::set<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Counts the "&" marks that Qt turns into an access key. "&&" is a literal ampersand and goes
// first: "Save && E&xit" counts 1, not 3. The text is taken by value, so the caller's stays whole.
int AccessKeys(QString text)
{
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(QLatin1Char('&')));
}

TEST(TranslationCatalogues, EveryEntryIsTranslatedKeepingItsPlaceholdersAndAccessKey)
{
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const Catalogue catalogue = ReadCatalogue(CataloguePath(language));
        // Without this an empty catalogue would pass, as the loop below would have nothing to
        // check.
        EXPECT_FALSE(catalogue.empty());
        for (const auto& [key, message] : catalogue) {
            SCOPED_TRACE(key.first.toStdString() + " / " + key.second.toStdString());
            EXPECT_TRUE(message.hasTranslation);
            // An empty type is what a finished entry has; "unfinished", "vanished" and "obsolete"
            // each fail here, even where a text is present.
            EXPECT_EQ(message.translationType, QString());
            EXPECT_FALSE(message.translation.trimmed().isEmpty());
            EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source));
            EXPECT_EQ(AccessKeys(message.translation), AccessKeys(message.source));
            EXPECT_EQ(message.translation.count(QLatin1Char('\r')),
                      message.source.count(QLatin1Char('\r')));
        }
    }
}

// A text put through tr() and never added to a catalogue shows in English amid the player's
// language; lupdate run over the sources now must find nothing the catalogues lack.
TEST(TranslationCatalogues, HoldEveryTextOfTheSourcesAndNoOther)
{
    TempFolder scratch;
    const QString probe = QString::fromStdString(scratch.file("probe.ts"));
    QProcess lupdate;
    // Errors are merged into the normal output so that readAll() below can show them when lupdate
    // fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The catalogue written here starts from nothing, so it holds just the texts found now under
    // ui and app. The catalogues of the game are not touched.
    lupdate.start(QStringLiteral(HEARTPOST_LUPDATE),
                  {QStringLiteral("-I"), QStringLiteral(HEARTPOST_SOURCE_DIR),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(HEARTPOST_SOURCE_DIR "/ui"),
                   QStringLiteral(HEARTPOST_SOURCE_DIR "/app"), QStringLiteral("-ts"), probe});
    // Waits up to 60 seconds. It is also false when the program could not be started, so the exit
    // code below is read only after a real run.
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    std::set<std::pair<QString, QString>> inSources;
    for (const auto& [key, message] : ReadCatalogue(probe))
        inSources.insert(key);
    // A run that found little or nothing would make the search for missing texts pass without
    // testing much. The number is a floor, not the exact count.
    ASSERT_GT(inSources.size(), 50u);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        std::set<std::pair<QString, QString>> inCatalogue;
        for (const auto& [key, message] : ReadCatalogue(CataloguePath(language)))
            inCatalogue.insert(key);
        // Compared both ways: first the texts a catalogue lacks, then those it still holds though
        // the sources have dropped them. Each is reported by itself, so one run lists them all.
        for (const auto& key : inSources)
            EXPECT_TRUE(inCatalogue.count(key))
                << "missing: " << key.first.toStdString() << " / " << key.second.toStdString();
        for (const auto& key : inCatalogue)
            EXPECT_TRUE(inSources.count(key))
                << "no longer in the sources: " << key.first.toStdString() << " / "
                << key.second.toStdString();
    }
}

// The main window started after the player's language was installed.
class TranslatedWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        // Done here and not in a constructor, because language() is pure virtual and a base
        // constructor could not reach the derived class's answer. It comes before the base SetUp
        // so that the language is in place for everything done there.
        translations.emplace(QLocale(language()));
        GameWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base fixture is taken down while the language is still
        // installed.
        GameWindowTest::TearDown();
        translations.reset();
    }
    virtual QString language() const = 0;

    QStringList barCaptions() const
    {
        QStringList captions;
        for (const QAction* entry : window->menuBar()->actions())
            captions << entry->text();
        return captions;
    }

    // Optional, so that SetUp and TearDown decide when the language is installed and removed, not
    // the construction of the fixture.
    std::optional<GameTranslations> translations;
};

class GermanWindow : public TranslatedWindow {
protected:
    QString language() const override { return QStringLiteral("de_DE"); }
    // Gives the game a title of its own, so that the test can tell words from the settings file,
    // which must stay as written, from the game's words, which must change.
    void writeContent() override
    {
        folder.write("hpt.ini", "gametitle: Fun Quiz\r\nabout: Our own words\r\n");
    }
};

TEST_F(GermanWindow, ShowsTheGameInGermanAndTheContentAsItIs)
{
    ASSERT_TRUE(translations->gameWordsLoaded());
    EXPECT_EQ(barCaptions(), (QStringList{"&Datei", "&Optionen", "&Bestenliste", "&Hilfe"}));
    EXPECT_EQ(button("beginButton")->text(), QStringLiteral("&NEUES SPIEL"));
    EXPECT_EQ(find<QLabel>("turnsLeftCaption")->text(), QStringLiteral("Runden:"));
    // The settings file's title is the teacher's: never translated.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fun Quiz"));

    action("gameLengthEntry")->trigger();
    ASSERT_NE(window->optionsWindow(), nullptr);
    // The title joins both kinds of words: "Fun Quiz" from the settings file stays, and only the
    // part after the dashes is translated.
    EXPECT_EQ(window->optionsWindow()->windowTitle(), QStringLiteral("Fun Quiz--Optionen"));
    EXPECT_EQ(window->optionsWindow()->option(2)->text(), QStringLiteral("10 Briefkästen"));
    EXPECT_EQ(window->optionsWindow()->option(3)->text(), QStringLiteral("15 Briefkästen"));
    window->optionsWindow()->close();

    ClickButton(button("beginButton"));
    EXPECT_EQ(find<QLabel>("message")->text(), QStringLiteral("Wähle die beste Antwort."));
    // A question and its answers are the file's own words.
    EXPECT_EQ(find<QLabel>("question")->text(),
              "\n" + QString::fromStdString(state().currentQuestion));
    // A wrong answer brings up one message box, which lands in closer.seen. Its heading is
    // translated, while the right answer below it is compared with the game's state as it stands.
    ClickButton(answerButton(false));
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("FALSCH!  Die richtige Antwort ist:"));
    EXPECT_EQ(closer.seen[0].text, "FALSCH!  Die richtige Antwort ist:\n" +
                                       QString::fromStdString(state().correctAnswer));
    // What a screen reader is told must be translated too. The letter follows the number in the
    // object's name, counted from 0: 2 is C.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find("mailbox2"))->text(QAccessible::Name),
              QStringLiteral("Briefkasten C"));
}

// Each language, English too, reaches every menu entry and button by a key of its own.
class AccessKeysInEachLanguage : public TranslatedWindow,
                                 public ::testing::WithParamInterface<const char*> {
protected:
    // The test parameter is the locale's name. It can be read here because SetUp, which calls
    // this, runs once the parameter is set.
    QString language() const override { return QString::fromLatin1(GetParam()); }
};

// The letter after the first single "&", in lower case so that "&Help" and "&high" would clash:
// "E&xit" gives x. A caption with no mark, or with the mark as its last character, gives a null
// QChar.
QChar AccessKey(const QString& caption)
{
    QString text = caption;
    text.remove(QStringLiteral("&&"));
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    return mark >= 0 && mark + 1 < text.size() ? text[mark + 1].toLower() : QChar();
}

// Each entry of each menu of `bar` has an access key no other entry of that menu has.
void ExpectOwnKeys(const QMenuBar& bar)
{
    for (QAction* heading : bar.actions()) {
        if (!heading->menu())
            continue;
        SCOPED_TRACE(heading->text().toStdString());
        std::set<QChar> keys;
        // Goes one level deep: an entry that opens a submenu is checked itself, but the entries
        // inside it are not. Separators have no caption and are passed over.
        for (const QAction* entry : heading->menu()->actions()) {
            if (entry->isSeparator())
                continue;
            const QChar key = AccessKey(entry->text());
            EXPECT_FALSE(key.isNull()) << entry->text().toStdString();
            // insert() reports false when the key is already in the set, that is, when an earlier
            // entry of this menu took it.
            EXPECT_TRUE(keys.insert(key).second) << entry->text().toStdString();
        }
    }
}

TEST_P(AccessKeysInEachLanguage, EveryMenuGivesEachEntryItsOwnKey)
{
    ExpectOwnKeys(*window->menuBar());
    // The question editor's English shares Alt+U between Undo and Move Up; its translations
    // give each entry a key of its own.
    if (language() != QLatin1String("C")) {
        action("editQuestionsEntry")->trigger();
        ASSERT_NE(window->questionEditor(), nullptr);
        ExpectOwnKeys(*window->questionEditor()->menuBar());
    }
    // The bar with the two buttons: English shares Alt+H between High Scores and Help, as it
    // always has; a translation gives each its own.
    std::set<QChar> keys;
    // Counts captions whose key was already taken. In English the keys are f, o, h, h, b and x, so
    // the second h makes 1.
    int shared = 0;
    QStringList captions = barCaptions();
    captions << button("beginButton")->text() << button("exitButton")->text();
    for (const QString& caption : captions)
        shared += !keys.insert(AccessKey(caption)).second;
    EXPECT_EQ(shared, language() == QLatin1String("C") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeysInEachLanguage,
                         ::testing::Values("C", "de_DE", "fr_FR", "es_ES"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The first two letters tell the runs apart: "de_DE" becomes "de".
                             // "C" is shorter, and substr then returns the whole of it.
                             return std::string(info.param).substr(0, 2);
                         });

class FrenchWindow : public TranslatedWindow {
protected:
    QString language() const override { return QStringLiteral("fr_FR"); }
};

// The game's own description is the game's words, in the player's language; a settings file's
// would be shown as written.
TEST_F(FrenchWindow, TheAboutWindowTellsTheGamesOwnDescriptionInFrench)
{
    action("aboutEntry")->trigger();
    ASSERT_NE(window->aboutWindow(), nullptr);
    const auto* description = window->aboutWindow()->findChild<QLabel*>("description");
    ASSERT_NE(description, nullptr);
    // Only the opening and one later word are compared, so the rest of the description can be
    // reworded without changing this test.
    EXPECT_TRUE(description->text().startsWith(QStringLiteral("Réponds à des questions")))
        << description->text().toStdString();
    EXPECT_TRUE(description->text().contains(QStringLiteral("Saint-Valentin")));
}

class EnglishWindow : public TranslatedWindow {
protected:
    QString language() const override { return QStringLiteral("C"); }
};

TEST_F(EnglishWindow, TheCLocaleKeepsTheGameInItsOwnEnglish)
{
    // No game words are loaded for the C locale; the captions below are the texts as the sources
    // spell them.
    EXPECT_FALSE(translations->gameWordsLoaded());
    EXPECT_EQ(barCaptions(), (QStringList{"&Files", "&Options", "&High Scores", "&Help"}));
    EXPECT_EQ(button("beginButton")->text(), QStringLiteral("&BEGIN NEW GAME"));
    EXPECT_EQ(button("exitButton")->text(), QStringLiteral("E&xit"));
    ClickButton(button("beginButton"));
    EXPECT_EQ(find<QLabel>("message")->text(), QStringLiteral("Select the best answer."));
}

// The exit button is narrow: a longer word in another language is set smaller to fit.
TEST(TranslatedButtons, ACaptionLongerThanEnglishStillFitsItsButton)
{
    for (const char* language : {"C", "de_DE", "fr_FR", "es_ES"}) {
        SCOPED_TRACE(language);
        // Locals go in reverse order, so in each round the window is destroyed first, then the
        // platform, then the translation. Keep this order when adding to the loop.
        const GameTranslations translations{QLocale(QString::fromLatin1(language))};
        QtPlatform platform(kTestTimeScale);
        MainWindow window(platform, [] {});
        for (const char* name : {"beginButton", "exitButton"}) {
            SCOPED_TRACE(name);
            const auto* shown = window.findChild<QPushButton*>(QString::fromLatin1(name));
            QString caption = shown->text();
            // The mark is not drawn as a character, so it must not count towards the width. The
            // font measured below is the button's own, after any reduction made to fit the
            // caption.
            caption.remove(QLatin1Char('&'));
            EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(caption), shown->width());
        }
    }
}

} // namespace
} // namespace heartpost::testing

namespace heartpost::testing {
namespace {

// What every caption of a window needs: its widget's place, and the room its words ask for.
struct Caption {
    // The width in pixels the widget has, against the width its text needs on one line.
    int width;
    int wanted;
};
using Captions = std::map<std::string, Caption>;

void CollectCaptions(const QWidget& window, const std::string& windowName, Captions& captions)
{
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // The object name is the key that pairs a caption with its English counterpart, so unnamed
        // widgets cannot be compared. isVisibleTo() asks whether the widget would show if the
        // window did, which works for a window never put on screen.
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(&window))
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        // Labels that wrap are left out, because a longer text there takes more lines instead of
        // more width.
        const bool caption = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                             qobject_cast<const QAbstractButton*>(widget) ||
                             qobject_cast<const QGroupBox*>(widget);
        if (!caption)
            continue;
        int wanted = widget->sizeHint().width();
        // The size hint of a group box also covers what it holds, so its title is measured by
        // itself.
        if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            wanted = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        captions[windowName + "/" + widget->objectName().toStdString()] = {widget->width(), wanted};
    }
}

// Starts the game in one language, opens five more windows through their menu entries and measures
// the captions of all six. The result holds only names and numbers, so it stays valid after the
// windows are gone.
Captions CaptionsIn(const char* language)
{
    const GameTranslations translations{QLocale(QString::fromLatin1(language))};
    TempFolder folder(true);
    QtPlatform platform(kTestTimeScale);
    MainWindow window(platform, [] {});
    window.StartUp();
    Captions captions;
    CollectCaptions(window, "main", captions);
    window.findChild<QAction*>("gameLengthEntry")->trigger();
    window.findChild<QAction*>("highScoresEntry")->trigger();
    window.findChild<QAction*>("aboutEntry")->trigger();
    window.findChild<QAction*>("pictureLocatorEntry")->trigger();
    window.findChild<QAction*>("newQuestionsEntry")->trigger();
    const std::pair<const char*, QWidget*> windows[] = {
        {"options", window.optionsWindow()},  {"scores", window.highScoreWindow()},
        {"about", window.aboutWindow()},      {"locator", window.pictureLocator()},
        {"chooser", window.contentChooser()},
    };
    for (const auto& [name, shown] : windows) {
        // A window that did not open is reported but does not end the run, so the captions of the
        // others are still gathered.
        EXPECT_NE(shown, nullptr) << name;
        if (shown)
            CollectCaptions(*shown, name, captions);
    }
    return captions;
}

// Guards against a translation cut off at the edge of its fixed place ("15 Briefkäs").
TEST(TranslatedCaptions, FitTheirPlacesWhereverTheEnglishDoes)
{
    const Captions english = CaptionsIn("C");
    // With few or no English captions gathered, the comparison below would skip nearly everything
    // and still pass.
    ASSERT_GT(english.size(), 30u);
    for (const char* language : {"de_DE", "fr_FR", "es_ES"}) {
        SCOPED_TRACE(language);
        for (const auto& [name, caption] : CaptionsIn(language)) {
            // A caption found only in the translated run has no English measure, so it is passed
            // over.
            const auto before = english.find(name);
            if (before == english.end())
                continue;
            // Where the English already asks for more than its place, the translation may
            // ask as much.
            const int room = std::max(caption.width, before->second.wanted);
            EXPECT_LE(caption.wanted, room) << name;
        }
    }
}

} // namespace
} // namespace heartpost::testing

namespace heartpost::testing {
namespace {

// The message line reaches past the window's left edge, as it always has: its centred words
// must stay inside the part that shows.
TEST(TranslatedMessages, ShowWholeOnTheMessageLine)
{
    using heartpost::Message;
    // The using-declaration above is needed: this file has a Message of its own for catalogue
    // entries, and the plain name would otherwise mean that one.
    const std::vector<Message> messages = {Message::MakeNoteOfTheLocations{},
                                           Message::SelectTheBestAnswer{}, Message::OpenAMailbox{}};
    for (const char* language : {"C", "de_DE", "fr_FR", "es_ES"}) {
        SCOPED_TRACE(language);
        const GameTranslations translations{QLocale(QString::fromLatin1(language))};
        QtPlatform platform(kTestTimeScale);
        MainWindow window(platform, [] {});
        const auto* line = window.findChild<QLabel*>(QStringLiteral("message"));
        ASSERT_NE(line, nullptr);
        // The left edge in window coordinates is negative when the line starts outside. At x = -30
        // the overhang is 30; at 0 or more it is 0.
        const int overhang = std::max(0, -line->mapTo(&window, QPoint(0, 0)).x());
        const int shown = line->width() - 2 * overhang;
        for (const Message& message : messages) {
            const QString translated = Worded(message).text;
            EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(translated), shown)
                << translated.toStdString();
        }
        // The window's own message while the treasures load is long in English too: it
        // wraps, and a translation may take as much room as the English.
        const char* loading = main_window_layout::texts::kPicturesLoading;
        const QFontMetrics metrics(line->font());
        // translate() looks the text up under the context of the main window's class and returns
        // the English when it finds none, so under "C" both sides measure the same words.
        EXPECT_LE(metrics.horizontalAdvance(
                      QCoreApplication::translate("heartpost::MainWindow", loading)),
                  std::max(shown, metrics.horizontalAdvance(QString::fromLatin1(loading))));
    }
}

} // namespace
} // namespace heartpost::testing
