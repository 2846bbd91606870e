// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the catalogues' translations into the desktop entry and the metainfo at build time:
//   heartpost_translate_entries desktop|metainfo INPUT OUTPUT LANGUAGE=CATALOGUE.qm ...
// The desktop entry gets Name[xx], GenericName[xx] and Comment[xx] after each English line;
// the metainfo gets a summary and each description paragraph with xml:lang after the English
// one. An English text some catalogue does not translate stops the build, naming it: the
// texts are listed for the catalogues in ui/words/DesktopEntryTexts.h.

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr char kContext[] = "heartpost::DesktopEntry";

struct Language {
    QString code;
    std::unique_ptr<QTranslator> catalogue;
};

bool failed = false;

QString Translated(const Language& language, const QString& english)
{
    const QString translation =
        language.catalogue->translate(kContext, english.simplified().toUtf8().constData());
    if (translation.isEmpty()) {
        std::fprintf(stderr, "translate_entries: the %s catalogue has no translation of \"%s\"\n",
                     qPrintable(language.code), qPrintable(english.simplified()));
        failed = true;
    }
    return translation;
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString DesktopEntry(const QString& text, const std::vector<Language>& languages)
{
    static const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment)=(.*)$"));
    QString out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        out += line + QLatin1Char('\n');
        const QRegularExpressionMatch match = translatable.match(line);
        if (!match.hasMatch())
            continue;
        for (const Language& language : languages)
            out += match.captured(1) + QLatin1Char('[') + language.code + QStringLiteral("]=") +
                   Translated(language, match.captured(2)) + QLatin1Char('\n');
    }
    out.chop(1);
    return out;
}

QString Metainfo(const QString& text, const std::vector<Language>& languages)
{
    // The summary, and each paragraph of the description, with what stands before it on its
    // first line as its indent.
    static const QRegularExpression translatable(
        QStringLiteral("^([ \\t]*)<(summary|p)>(.*?)</\\2>"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = translatable.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += text.mid(from, match.capturedEnd() - from);
        from = match.capturedEnd();
        const QString indent = match.captured(1);
        const QString tag = match.captured(2);
        for (const Language& language : languages)
            out += QLatin1Char('\n') + indent + QLatin1Char('<') + tag +
                   QStringLiteral(" xml:lang=\"") + language.code + QStringLiteral("\">") +
                   Escaped(Translated(language, match.captured(3))) + QStringLiteral("</") + tag +
                   QLatin1Char('>');
    }
    out += text.mid(from);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fputs("usage: heartpost_translate_entries desktop|metainfo INPUT OUTPUT "
                   "LANGUAGE=CATALOGUE.qm ...\n",
                   stderr);
        return 2;
    }
    const QByteArray mode = argv[1];
    QFile input(QFile::decodeName(argv[2]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "translate_entries: cannot read %s\n", argv[2]);
        return 1;
    }
    const QString text = QString::fromUtf8(input.readAll());
    std::vector<Language> languages;
    for (int i = 4; i < argc; ++i) {
        const QString argument = QFile::decodeName(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        Language language{argument.left(equals), std::make_unique<QTranslator>()};
        if (equals <= 0 || !language.catalogue->load(argument.mid(equals + 1))) {
            std::fprintf(stderr, "translate_entries: cannot load the catalogue %s\n", argv[i]);
            return 1;
        }
        languages.push_back(std::move(language));
    }
    const QString translated =
        mode == "desktop" ? DesktopEntry(text, languages) : Metainfo(text, languages);
    if (failed)
        return 1;
    QFile output(QFile::decodeName(argv[3]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(translated.toUtf8()) < 0 || !output.flush()) {
        std::fprintf(stderr, "translate_entries: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
