// The toolkit's own texts in the interface language, read from the real
// message box and file dialog of the program's responder, opened offscreen.

#include "ui/toolkit_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "ui/file_dialogs.h"
#include "ui/qt_dialog_responder.h"
#include "translations/language_names.h"

namespace {

struct t_seen_dialog {
    bool shown = false;
    QString title;
    // The button texts without their mnemonic marks, sorted: the order on
    // screen follows the platform's button layout.
    QStringList buttons;
};

QStringList button_texts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (const QAbstractButton* button : buttons)
        texts << QString(button->text()).remove(u'&');
    texts.sort();
    return texts;
}

QStringList buttons_of(QMessageBox& box)
{
    return button_texts(box.buttons());
}

QStringList buttons_of(QFileDialog& dialog)
{
    QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>();
    return box ? button_texts(box->buttons()) : QStringList();
}

// Runs show, which opens a modal dialog of type Dialog through the program's
// responder; reads the dialog once it is up and closes it as Escape would.
template <typename Dialog>
t_seen_dialog read_modal_dialog(const std::function<void()>& show)
{
    t_seen_dialog seen;
    QElapsedTimer guard;
    guard.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (guard.elapsed() > 60000) {
                poll.stop();
                ADD_FAILURE() << "the dialog did not come up";
            }
            return;
        }
        poll.stop();
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.buttons = buttons_of(*dialog);
        dialog->reject();
    });
    poll.start();
    show();
    poll.stop();
    return seen;
}

t_seen_dialog read_message_box()
{
    return read_modal_dialog<QMessageBox>([] {
        t_qt_dialog_responder responder;
        EXPECT_EQ(responder.message_dialog(QStringLiteral("Save the changes?"), mtConfirmation, mbYesNoCancel),
                  mrCancel);
    });
}

t_seen_dialog read_open_dialog()
{
    return read_modal_dialog<QFileDialog>([] {
        t_qt_dialog_responder responder;
        TOpenDialog open;
        EXPECT_FALSE(responder.run_file_dialog(open));
    });
}

class ToolkitTranslations : public ::testing::Test {
protected:
    void TearDown() override { load_toolkit_translations("English"); }
};

TEST_F(ToolkitTranslations, GermanMessageBoxAndFileDialogButtons)
{
    ASSERT_TRUE(load_toolkit_translations("Deutsch"));
    const t_seen_dialog box = read_message_box();
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.buttons, QStringList({"Abbrechen", "Ja", "Nein"}));
    // The program's own title stays as the program wrote it.
    EXPECT_EQ(box.title, "Confirm");

    const t_seen_dialog open = read_open_dialog();
    ASSERT_TRUE(open.shown);
    EXPECT_EQ(open.title, "Öffnen") << "the title the toolkit gives an untitled open dialog";
    EXPECT_EQ(open.buttons, QStringList({"Abbrechen", "Öffnen"}));
}

TEST_F(ToolkitTranslations, ThaiHasNoTranslationOfItsOwnSoTheGermanOneGoes)
{
    // Qt ships no translation of its own texts for Thai: after German, the
    // switch leaves the toolkit English rather than German.
    ASSERT_TRUE(load_toolkit_translations("German"));
    EXPECT_FALSE(load_toolkit_translations("คนไทย"));

    const t_seen_dialog box = read_message_box();
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.buttons, QStringList({"Cancel", "No", "Yes"}));
    const t_seen_dialog open = read_open_dialog();
    ASSERT_TRUE(open.shown);
    EXPECT_EQ(open.title, "Open");
    EXPECT_EQ(open.buttons, QStringList({"Cancel", "Open"}));
}

TEST_F(ToolkitTranslations, EachLanguageWithAQtLocaleAndOnlyEnglishWithout)
{
    // Every language but English names a locale of Qt's, distinct from the
    // others; the two Chinese scripts have one each.
    QStringList seen;
    for (int i = 0; i < language_count; ++i) {
        const char* locale = toolkit_locale_name(i);
        if (i == english_language_index) {
            EXPECT_EQ(locale, nullptr);
            continue;
        }
        ASSERT_NE(locale, nullptr) << i;
        EXPECT_FALSE(seen.contains(QString::fromLatin1(locale))) << locale;
        seen << QString::fromLatin1(locale);
    }
    EXPECT_STREQ(toolkit_locale_name(find_language_index("Chinese (Simplified)")), "zh_CN");
    EXPECT_STREQ(toolkit_locale_name(find_language_index("Chinese (Traditional)")), "zh_TW");
    EXPECT_STREQ(toolkit_locale_name(find_language_index("Farsi")), "fa");
    EXPECT_EQ(toolkit_locale_name(-1), nullptr);
    EXPECT_EQ(toolkit_locale_name(language_count), nullptr);

    // Languages that Qt translates, each under its native and English name;
    // English and names not in the tables load none.
    for (const char* name : {"Français", "Russian", "中國傳統的）", "فارسی", "Polski"}) {
        EXPECT_TRUE(load_toolkit_translations(name)) << name;
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << name;
    }
    for (const char* name : {"English", "", "Klingon"}) {
        EXPECT_FALSE(load_toolkit_translations(name)) << name;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << name;
    }
}

}  // namespace
