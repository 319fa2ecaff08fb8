#include "model/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace orvan {

namespace {

const QString kTranslationFolder = QStringLiteral(":/i18n");

// "en_US.UTF-8", "en-US" and "en" all name English in the United States or anywhere; the
// territory's own translation ("pt_BR") wins over the language's ("pt").
QStringList CandidatesFor(const QString& tag) {
    const QLocale locale(tag);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return {};
    const QString language = QLocale::languageToCode(locale.language());
    QStringList codes;
    if (tag.contains(u'_') || tag.contains(u'-'))
        codes << language + u'_' + QLocale::territoryToCode(locale.territory());
    codes << language;
    return codes;
}

bool LoadInto(QObject* owner, const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    translator.release()->setParent(owner);
    return true;
}

}  // namespace

QString ChooseUiLanguage(const QStringList& preferred, const QStringList& shipped) {
    for (const QString& tag : preferred) {
        const QStringList candidates = CandidatesFor(tag);
        if (candidates.isEmpty()) continue;
        if (candidates.constLast() == u"ja") return {};
        for (const QString& code : candidates)
            if (shipped.contains(code)) return code;
    }
    return {};
}

QStringList ShippedTranslations() {
    QStringList codes;
    const QStringList files =
        QDir(kTranslationFolder).entryList({QStringLiteral("orvan_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) codes << file.mid(6, file.size() - 6 - 3);
    return codes;
}

bool InstallQtTranslations(QObject* owner, const QString& language) {
    // Qt's own source texts are English: an English window needs no file.
    if (language == u"en" || language.startsWith(u"en_")) return true;
    return LoadInto(
        owner, QStringLiteral("qtbase_") + (language.isEmpty() ? QStringLiteral("ja") : language),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

namespace {

// The translation the user's languages choose, loaded into translator: its code, or an
// empty one (Japanese) when there is none or it does not load.
QString LoadChosenTranslation(QTranslator& translator) {
    const QString language =
        ChooseUiLanguage(QLocale::system().uiLanguages(), ShippedTranslations());
    if (language.isEmpty() ||
        !translator.load(QStringLiteral("orvan_") + language, kTranslationFolder))
        return {};
    return language;
}

}  // namespace

QString TranslateWithoutApplication(const char* context, const char* source) {
    QTranslator translator;
    if (!LoadChosenTranslation(translator).isEmpty()) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(source);
}

QString InstallUiTranslations(QCoreApplication& app) {
    auto translator = std::make_unique<QTranslator>();
    QString language = LoadChosenTranslation(*translator);
    // A translation that does not load leaves the whole program Japanese, Qt's texts too.
    if (!language.isEmpty() && QCoreApplication::installTranslator(translator.get()))
        translator.release()->setParent(&app);
    else
        language.clear();
    InstallQtTranslations(&app, language);
    return language;
}

}  // namespace orvan
