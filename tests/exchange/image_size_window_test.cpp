// The image size window: the value read from the per-user store at
// creation and written at destruction, the box checked and corrected on OK,
// and Cancel putting back what the box held when the window was shown.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "exchange/image_largest_size.h"
#include "exchange/image_size_window.h"
#include "platform/registry.h"
#include "scripted_responder.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "value_messages.h"

namespace {

// This is the error text expected for a negative entry, checked against the third recorded dialog
// below.
const QString at_least_zero_message = "The value must be greater or equal to zero";

class image_size_window : public ::testing::Test {
protected:
    // Points KERFWISE_CONFIG_HOME at a fresh temporary folder, so the per-user store that each
    // window reads and writes starts empty. Any earlier value is kept so it can be restored.
    image_size_window()
    {
        load_ui_language("English");
        if (const char* old = std::getenv("KERFWISE_CONFIG_HOME"))
            old_home_ = old;
        ::setenv("KERFWISE_CONFIG_HOME", store_.path().toUtf8().constData(), 1);
    }
    // Puts the environment back as it was: the saved value if there was one, otherwise the
    // variable is removed.
    ~image_size_window() override
    {
        if (old_home_)
            ::setenv("KERFWISE_CONFIG_HOME", old_home_->c_str(), 1);
        else
            ::unsetenv("KERFWISE_CONFIG_HOME");
    }

    // Overwrites registry.xml with a single ImageLargestSize value of the given type and text
    // under the program's key, so a test can plant a value before a window is created.
    static void store_value(const char* type, const char* text)
    {
        QFile file(QDir(qEnvironmentVariable("KERFWISE_CONFIG_HOME")).filePath("registry.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<registry><key path=\"%1\"><value name=\"ImageLargestSize\" type=\"%2\">%3"
                                  "</value></key></registry>")
                       .arg(program_registry_key, type, text)
                       .toUtf8());
    }
    // Reads the value back through the program's own registry class, giving nullopt when the key
    // or the value is absent.
    static std::optional<int> stored_value()
    {
        t_registry registry;
        if (!registry.open_key_read_only(program_registry_key) || !registry.value_exists("ImageLargestSize"))
            return std::nullopt;
        return registry.read_integer("ImageLargestSize");
    }

private:
    QTemporaryDir store_;
    std::optional<std::string> old_home_;
};

// Per the rows, integers from 100 to 10000 are kept, even with surrounding blanks or a leading
// plus. Any other non-negative integer is accepted but replaced by 720, and a negative gives
// negative. Text that is not a single integer, including 99999999999, gives not_an_integer.
TEST(image_largest_size, the_entry_rule)
{
    const struct {
        const char* text;
        t_image_size_check check;
        int value;
    } rows[] = {
        {"720", t_image_size_check::accepted, 720},     {" 100 ", t_image_size_check::accepted, 100},
        {"10000", t_image_size_check::accepted, 10000}, {"99", t_image_size_check::accepted, 720},
        {"50", t_image_size_check::accepted, 720},      {"0", t_image_size_check::accepted, 720},
        {"10001", t_image_size_check::accepted, 720},   {"12000", t_image_size_check::accepted, 720},
        {"+300", t_image_size_check::accepted, 300},    {"-1", t_image_size_check::negative, 0},
        {"", t_image_size_check::not_an_integer, 0},    {"  ", t_image_size_check::not_an_integer, 0},
        {"12.5", t_image_size_check::not_an_integer, 0}, {"7x", t_image_size_check::not_an_integer, 0},
        {"99999999999", t_image_size_check::not_an_integer, 0}, {"+-3", t_image_size_check::not_an_integer, 0},
    };
    for (const auto& row : rows) {
        const t_image_size_entry entry = check_image_largest_size(row.text);
        // The value is compared only for accepted rows.
        EXPECT_EQ(entry.check, row.check) << row.text;
        if (row.check == t_image_size_check::accepted) {
            EXPECT_EQ(entry.value, row.value) << row.text;
        }
    }
}

// Closing the inner block destroys the first window, which writes 1500 into the store; the second
// window then starts from that stored value.
TEST_F(image_size_window, starts_at_720_or_the_stored_value_and_writes_the_box_when_destroyed)
{
    {
        Tf_image_size_window window;
        EXPECT_EQ(window.eImageLargestSize->text(), "720");
        window.eImageLargestSize->setText("1500");
    }
    EXPECT_EQ(stored_value(), 1500);
    Tf_image_size_window again;
    EXPECT_EQ(again.eImageLargestSize->text(), "1500");
    EXPECT_EQ(again.image_largest_size(), 1500);
}

// A value stored with the string type is not taken, so the box keeps 720.
TEST_F(image_size_window, a_stored_value_of_another_type_leaves_720)
{
    store_value("string", "900");
    Tf_image_size_window window;
    EXPECT_EQ(window.eImageLargestSize->text(), "720");
}

TEST_F(image_size_window, ok_corrects_or_refuses_the_entry)
{
    Tf_image_size_window window;
    const struct {
        const char* typed;
        const char* kept;
    } accepted[] = {{"50", "720"}, {"12000", "720"}, {"100", "100"}, {"10000", "10000"}, {" 640 ", " 640 "}};
    for (const auto& row : accepted) {
        t_scripted_responder dialogs;
        // The callback runs while the window is modal, and clicking OK on an accepted entry ends
        // ShowModal with mrOk.
        dialogs.expect_modal(mrNone, [&](TForm&) {
            EXPECT_EQ(window.windowTitle(), "Image size");
            EXPECT_EQ(window.lImageLargestSize->text(), "The largest size(pixels)");
            window.eImageLargestSize->setText(row.typed);
            window.bbOK->click();
        });
        EXPECT_EQ(window.ShowModal(), mrOk) << row.typed;
        EXPECT_EQ(window.eImageLargestSize->text(), row.kept);
    }

    // Refused entries keep the window open with the focus in the box;
    // Cancel then puts back the value it was shown with.
    window.eImageLargestSize->setText("800");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrNone, [&](TForm&) {
        // Each refused entry raises one error box, answered by the two expect_message calls queued
        // below. The window stays open and focus returns from Cancel to the box.
        for (const char* typed : {"abc", "-5"}) {
            window.eImageLargestSize->setText(typed);
            window.bbCancel->setFocus();
            window.bbOK->click();
            EXPECT_FALSE(window.close_permission) << typed;
            EXPECT_EQ(window.focusWidget(), window.eImageLargestSize) << typed;
        }
        window.bbCancel->click();
    });
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    EXPECT_EQ(window.ShowModal(), mrCancel);
    // Record 0 is the modal window itself, so the boxes for "abc" and "-5" are records 1 and 2.
    EXPECT_EQ(dialogs.records().at(1).text, real_number_message);
    EXPECT_EQ(dialogs.records().at(1).message_kind, mtError);
    EXPECT_EQ(dialogs.records().at(2).text, at_least_zero_message);
    // Cancel restores 800, the text the box held when ShowModal began.
    EXPECT_EQ(window.eImageLargestSize->text(), "800");
}

TEST_F(image_size_window, cancel_puts_back_the_value_the_window_was_shown_with)
{
    Tf_image_size_window window;
    window.eImageLargestSize->setText("1024");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrNone, [&](TForm&) {
        window.eImageLargestSize->setText("3000");
        window.bbCancel->click();
    });
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_EQ(window.eImageLargestSize->text(), "1024");
}

}  // namespace

namespace {

// A picture of the window for a person to look at, written only when
// KW_SCREENSHOT_DIR names a folder.
TEST_F(image_size_window, screenshot)
{
    const QString folder = qEnvironmentVariable("KW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    Tf_image_size_window window;
    t_scripted_responder dialogs;
    // The grab happens inside the modal callback, while the window is on screen, before mrCancel
    // ends it.
    dialogs.expect_modal(mrCancel, [&](TForm& form) { EXPECT_TRUE(form.grab().save(folder + "/image-size-window.png")); });
    window.ShowModal();
}

}  // namespace
