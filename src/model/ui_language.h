#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QObject;

namespace orvan {

// The programs' strings are written in Japanese; a translation replaces them when the user's
// preferred languages name one we ship before they name Japanese. Japanese, and any list
// that names no language we have, keeps the source texts.

// The code of the translation to load ("en"), or an empty string for Japanese. `preferred`
// is the user's list in order (QLocale's uiLanguages: "en-US", "ja", "en_US.UTF-8", "C");
// `shipped` the codes we have translations for.
QString ChooseUiLanguage(const QStringList& preferred, const QStringList& shipped);

// The codes of the translations built into the programs (":/i18n/orvan_<code>.qm").
QStringList ShippedTranslations();

// Loads Qt's own texts (the standard buttons, the colour and file dialogs) for `language`,
// or Japanese for an empty one, into the application. False when Qt's file is missing; the
// dialogs then keep Qt's English.
bool InstallQtTranslations(QObject* owner, const QString& language);

// Chooses from the system's preferred languages and loads our translation and Qt's. Needs
// the application object; returns the chosen code (empty for Japanese).
QString InstallUiTranslations(QCoreApplication& app);

// A text marked with QT_TRANSLATE_NOOP in the language InstallUiTranslations would choose,
// for the moments before the application object exists (a platform that cannot start).
QString TranslateWithoutApplication(const char* context, const char* source);

}  // namespace orvan
