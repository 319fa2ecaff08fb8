#pragma once

class QObject;

namespace orvan {

// Loads Qt's own Japanese texts (Yes/No/OK of the message boxes, the colour and file
// dialogs) into the application, so that the standard dialogs speak the window's language
// whatever the desktop's locale. False when the translation file is not installed; the
// dialogs then keep their English texts.
bool InstallJapaneseQtTranslations(QObject* owner);

}  // namespace orvan
