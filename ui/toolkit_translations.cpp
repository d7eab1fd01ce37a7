#include "ui/toolkit_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "translations/language_names.h"
#include "translations/ui_language.h"

namespace {

// Index by index with the language tables. Chinese has two of Qt's
// locales; Portuguese and Norwegian are given as the text table writes
// them (Brazilian, Bokmål), so a translation of the other variety is not
// taken for them.
constexpr const char* locale_names[language_count] = {
    "af",    // Afrikaans
    "sq",    // Albanian
    "ar",    // Arabic
    "bg",    // Bulgarian
    "zh_CN", // Chinese (Simplified)
    "zh_TW", // Chinese (Traditional)
    "hr",    // Croatian
    "cs",    // Czech
    "da",    // Danish
    "nl",    // Dutch
    nullptr, // English: the toolkit's own texts
    "et",    // Estonian
    "fa",    // Farsi
    "fi",    // Finnish
    "fr",    // French
    "de",    // German
    "el",    // Greek
    "hu",    // Hungarian
    "id",    // Indonesian
    "it",    // Italian
    "ko",    // Korean
    "lv",    // Latvian
    "lt",    // Lithuanian
    "ms",    // Malaysian
    "nb",    // Norwegian
    "pl",    // Polish
    "pt_BR", // Portuguese
    "ro",    // Romanian
    "ru",    // Russian
    "sk",    // Slovak
    "sl",    // Slovenian
    "es",    // Spanish
    "sv",    // Swedish
    "th",    // Thai
    "tr",    // Turkish
    "uk",    // Ukrainian
    "vi",    // Vietnamese
};

std::unique_ptr<QTranslator> installed;

}  // namespace

const char* toolkit_locale_name(int language_index)
{
    if (language_index < 0 || language_index >= language_count)
        return nullptr;
    return locale_names[language_index];
}

bool load_toolkit_translations(const char* language_name)
{
    // The toolkit takes the layout direction from the catalogue (Arabic and
    // Farsi ask for right to left) for as long as none was set; the forms
    // are laid out left to right in every language, so it is set before any
    // catalogue goes in.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The language before goes first, so that none of its texts outlives
    // the switch where the new language has no translation of its own.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char* locale = toolkit_locale_name(find_language_index(language_name));
    if (!locale)
        return false;
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                         QString::fromLatin1(locale) + QStringLiteral(".qm");
    if (!QFileInfo::exists(file))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed = std::move(translator);
    return true;
}

void load_interface_language(const char* language_name)
{
    load_ui_language(language_name);
    load_toolkit_translations(language_name);
}
