// The products' pictures as both editors show and change them: a table of
// the picture folder's files before and after each command.

#include <gtest/gtest.h>

#include <QColor>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <map>
#include <memory>

#include "products/products_parameterized_window.h"
#include "products/products_simple_window.h"
#include "ui/picture_editor_dlg.h"
#include "products_fixture.h"

namespace {

namespace fs = std::filesystem;

using t_contents = std::map<std::string, std::string>;

// Binds the typed tests to the simple window. It gives the catalogue types, the scratch sub
// folder, the setting that names the picture folder, and how the picture command is given. It also
// gives the thumbnail size expected and the text a picture cell shows.
struct simple_editor {
    using window = Tf_products_simple_form;
    using catalogue = t_products_simple_array;
    using product = t_product_simple;
    static constexpr const char* sub_folder = "work/products";
    static my_w_string& folder() { return project_files.products_dir; }
    // A double click on the picture column opens the picture editor for that grid row.
    static void picture_command(window& w, int row) { w.sgProducts.double_click_by_user(products_picture_col, row); }
    // Thumbnails are square, with a side equal to the picture column's current width.
    static QSize thumbnail(const window& w)
    {
        const int width = w.sgProducts.column(products_picture_col).width;
        return QSize(width, width);
    }
    static QString mark() { return "..."; }
};

// In the parameterized window, a button column opens the editor. Thumbnails are a fixed 32×32, and
// the picture cell shows no text.
struct parameterized_editor {
    using window = Tf_products_parameterized_form;
    using catalogue = t_products_complex_array;
    using product = t_product_complex;
    static constexpr const char* sub_folder = "work/products_complex";
    static my_w_string& folder() { return project_files.products_complex_dir; }
    static void picture_command(window& w, int row) { w.sgProducts.click_button_by_user(products_button_col, row); }
    static QSize thumbnail(const window&) { return QSize(32, 32); }
    static QString mark() { return ""; }
};

template <typename Editor>
class pictures_test : public products_fixture {
protected:
    using window_type = typename Editor::window;

    // Adds two products, Door and Shelf, so data rows 0 and 1 are Door and Shelf.
    pictures_test()
    {
        fs::create_directories(pictures());
        fs::create_directories(folder.file("elsewhere"));
        // Editor::folder() returns a reference, so this assignment points the window's picture
        // folder at the scratch folder.
        Editor::folder() = to_w_string(QString::fromStdString(pictures()));
        for (const char* name : {"Door", "Shelf"}) {
            typename Editor::product p;
            p.name = my_w_string(name);
            catalogue.items.push_back(p);
        }
    }

    std::string pictures() const { return folder.file(Editor::sub_folder) + "/"; }
    std::string elsewhere(const std::string& name) const { return folder.file("elsewhere/" + name); }

    // A picture file of one colour, in the format its extension names.
    static std::string picture_bytes(const QColor& color, const char* format)
    {
        // The image is small and of one colour. Saving as JPEG is lossy, so colours are later
        // compared with near() rather than exactly.
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes.toStdString();
    }
    void put(const std::string& path, const std::string& bytes) { scratch_folder::write(path, bytes); }
    t_contents now() const
    {
        t_contents contents;
        for (const auto& entry : fs::directory_iterator(pictures()))
            contents[entry.path().filename().string()] =
                entry.is_regular_file() ? scratch_folder::read(entry.path().string()) : "<folder>";
        return contents;
    }

    // Created on first use and then kept, so several run() calls in one test share one window.
    window_type& window()
    {
        if (!window_)
            window_ = std::make_unique<window_type>();
        return *window_;
    }
    // Each run refills the grid from the catalogue, runs the window modally with the action
    // scripted inside, and frees the grid rows afterwards. The modal result is mrCancel.
    void run(const std::function<void(window_type&)>& action)
    {
        window_type& w = window();
        w.fill_grid_from_products(catalogue);
        w.run_scripted_modal(mrCancel, [&](TForm&) { action(w); });
        w.free_row_products();
    }
    // The picture editor answers OK with that file chosen (a null text
    // leaves the dialog's file as the editor set it).
    void choose(const QString& path, TModalResult answer = mrOk)
    {
        // The lambda copies path, so the queued answer outlives this call.
        dialogs.expect_modal(answer, [path](TForm& form) {
            if (!path.isNull())
                static_cast<Tf_PictureEditorDlg&>(form).picture_file_name = path;
        });
    }

    // Grid row 0 sits above the products, so data row n is grid row n + 1.
    const TProfGridCell& picture_cell(int data_row) { return window().sgProducts.cell(products_picture_col, 1 + data_row); }
    // The thumbnail's colour (its top-left pixel); invalid without one.
    QColor thumbnail_color(int data_row)
    {
        const QImage& picture = picture_cell(data_row).picture;
        // Returns an invalid QColor when there is no picture. near() checks isValid(), so a
        // missing thumbnail never matches a colour.
        return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
    }

    typename Editor::catalogue catalogue;
    const QColor red{255, 0, 0};
    const QColor blue{0, 0, 255};
    const QColor green{0, 255, 0};

private:
    std::unique_ptr<window_type> window_;
};

using editors = ::testing::Types<simple_editor, parameterized_editor>;
TYPED_TEST_SUITE(pictures_test, editors);

// A tolerance of 40 per channel absorbs JPEG losses, e.g. red saved as JPEG may read back as (250,
// 3, 1).
bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

TYPED_TEST(pictures_test, the_first_extension_gives_the_thumbnail_when_the_grid_is_filled)
{
    // Door.jpg comes before Door.png, so Door's thumbnail must be red. Shelf.png holds text, so
    // Shelf gets no thumbnail but its cell still shows the mark.
    this->put(this->pictures() + "Door.jpg", this->picture_bytes(this->red, "JPEG"));
    this->put(this->pictures() + "Door.png", this->picture_bytes(this->blue, "PNG"));
    this->put(this->pictures() + "Shelf.png", "no picture at all");
    this->run([this](typename TestFixture::window_type& w) {
        EXPECT_TRUE(near(this->thumbnail_color(0), this->red));
        EXPECT_EQ(this->picture_cell(0).picture.size(), TypeParam::thumbnail(w));
        EXPECT_EQ(w.sgProducts.text(products_picture_col, 1), TypeParam::mark());
        EXPECT_TRUE(this->picture_cell(1).picture.isNull()) << "an unreadable picture gives no thumbnail";
        EXPECT_EQ(w.sgProducts.text(products_picture_col, 2), TypeParam::mark());
    });
}

TYPED_TEST(pictures_test, a_rename_moves_only_the_first_file_and_never_onto_another)
{
    const std::string jpg = this->picture_bytes(this->red, "JPEG");
    const std::string png = this->picture_bytes(this->blue, "PNG");
    const std::string taken = this->picture_bytes(this->green, "PNG");
    this->put(this->pictures() + "Door.jpg", jpg);
    this->put(this->pictures() + "Door.png", png);
    this->put(this->pictures() + "Gate.png", taken);
    // Door becomes Gate, so Door.jpg moves to Gate.jpg beside the existing Gate.png. Shelf becomes
    // Rack, which has no file, so nothing moves.
    this->run([](typename TestFixture::window_type& w) {
        ASSERT_TRUE(w.sgProducts.set_value_by_user(products_name_col, 1, "Gate"));
        // Door.png stays: only the picture moves, and Gate.png is no
        // obstacle to Gate.jpg.
        ASSERT_TRUE(w.sgProducts.set_value_by_user(products_name_col, 2, "Rack"));  // no file: nothing moves
    });
    EXPECT_EQ(this->now(), (t_contents{{"Door.png", png}, {"Gate.jpg", jpg}, {"Gate.png", taken}}));

    // The refilled grid names Door again. Door.jpg is put back so this rename meets an existing
    // Gate.jpg.
    this->put(this->pictures() + "Door.jpg", jpg);
    this->run([this](typename TestFixture::window_type& w) {
        ASSERT_TRUE(w.sgProducts.set_value_by_user(products_name_col, 1, "Gate"));
        // Gate.jpg is there already: nothing moves, and the cell shows the
        // picture the new name has.
        EXPECT_TRUE(near(this->thumbnail_color(0), this->red));
    });
    EXPECT_EQ(this->now(), (t_contents{{"Door.jpg", jpg}, {"Door.png", png}, {"Gate.jpg", jpg}, {"Gate.png", taken}}));
}

TYPED_TEST(pictures_test, a_name_typed_into_an_empty_name_cell_finds_its_picture)
{
    this->put(this->pictures() + "Gate.png", this->picture_bytes(this->blue, "PNG"));
    this->run([this](typename TestFixture::window_type& w) {
        {
            // Change handlers are off only inside this block, so blanking Shelf's name moves
            // nothing. The next edit is then a name typed into an empty cell, not a rename of
            // Shelf.
            t_grid_change_handlers_off quiet(w.sgProducts);
            w.sgProducts.set_text(products_name_col, 2, "");
        }
        ASSERT_TRUE(w.sgProducts.set_value_by_user(products_name_col, 2, "Gate"));
        EXPECT_TRUE(near(this->thumbnail_color(1), this->blue));
        EXPECT_EQ(this->picture_cell(1).picture.size(), TypeParam::thumbnail(w));
    });
}

TYPED_TEST(pictures_test, a_chosen_picture_is_written_in_small_letters_before_the_old_files_go)
{
    const std::string chosen = this->picture_bytes(this->blue, "PNG");
    this->put(this->elsewhere("PHOTO.PNG"), chosen);
    this->put(this->pictures() + "Door.jpg", this->picture_bytes(this->red, "JPEG"));
    this->put(this->pictures() + "Door.bmp", this->picture_bytes(this->green, "BMP"));
    // Queued before run, so the editor opened by the picture command is answered OK with PHOTO.PNG
    // chosen.
    this->choose(QString::fromStdString(this->elsewhere("PHOTO.PNG")));
    this->run([this](typename TestFixture::window_type& w) {
        TypeParam::picture_command(w, 1);
        EXPECT_TRUE(near(this->thumbnail_color(0), this->blue));
        EXPECT_EQ(this->picture_cell(0).picture.size(), TypeParam::thumbnail(w));
    });
    // The editor is the only dialog, so no message was shown.
    EXPECT_EQ(this->dialogs.records().at(0).what, t_dialog_record::kind::modal);
    EXPECT_EQ(this->dialogs.records().size(), 1u);
    // Door.jpg and Door.bmp are gone, and Door.png holds exactly the chosen file's bytes.
    EXPECT_EQ(this->now(), (t_contents{{"Door.png", chosen}})) << "the bytes are copied, not encoded again";
}

TYPED_TEST(pictures_test, the_own_picture_confirmed_again_changes_nothing)
{
    const std::string own = this->pictures() + "Door.jpg";
    this->put(own, this->picture_bytes(this->red, "JPEG"));
    this->put(this->pictures() + "Door.png", this->picture_bytes(this->blue, "PNG"));
    const t_contents before = this->now();
    const auto time = fs::last_write_time(own);
    QString shown;
    // Records the file name the editor shows on opening, and answers OK without changing it.
    this->dialogs.expect_modal(mrOk, [&shown](TForm& form) {
        shown = static_cast<Tf_PictureEditorDlg&>(form).picture_file_name;
    });
    this->run([](typename TestFixture::window_type& w) { TypeParam::picture_command(w, 1); });
    EXPECT_EQ(shown.toStdString(), own) << "the dialog opens on the product's picture";
    EXPECT_EQ(this->now(), before);
    // An unchanged write time shows the file was not written again.
    EXPECT_EQ(fs::last_write_time(own), time);
}

TYPED_TEST(pictures_test, clearing_deletes_all_four_files_after_yes_and_nothing_after_no)
{
    // Door's four files, plus Doors.png, which must survive every step.
    const t_contents all = {{"Door.jpg", this->picture_bytes(this->red, "JPEG")},
                            {"Door.jpeg", "2"},
                            {"Door.png", "3"},
                            {"Door.bmp", "4"},
                            {"Doors.png", "5"}};
    for (const auto& [name, bytes] : all)
        this->put(this->pictures() + name, bytes);
    // An empty but non-null QString, so the dialog's file name is set to empty, which asks to
    // clear the picture. The deletion is then confirmed or refused by the queued message.
    this->choose("");
    this->dialogs.expect_message(mrNo);
    this->run([this](typename TestFixture::window_type& w) {
        TypeParam::picture_command(w, 1);
        EXPECT_FALSE(this->picture_cell(0).picture.isNull());
    });
    // Entry 1 is the confirmation message shown after the editor.
    EXPECT_EQ(this->dialogs.texts().at(1), "Delete?This operation cannot be reversed.");
    EXPECT_EQ(this->now(), all);

    this->choose("");
    this->dialogs.expect_message(mrYes);
    this->run([this](typename TestFixture::window_type& w) {
        TypeParam::picture_command(w, 1);
        EXPECT_TRUE(this->picture_cell(0).picture.isNull());
        EXPECT_EQ(w.sgProducts.text(products_picture_col, 1), TypeParam::mark());
    });
    // After Yes only Doors.png remains, and the cell keeps its mark.
    EXPECT_EQ(this->now(), (t_contents{{"Doors.png", "5"}}));
}

TYPED_TEST(pictures_test, a_file_that_is_no_picture_or_cannot_be_written_changes_nothing)
{
    const std::string old = this->picture_bytes(this->red, "JPEG");
    this->put(this->pictures() + "Door.jpg", old);
    this->put(this->elsewhere("broken.png"), "not a picture");
    this->put(this->elsewhere("new.png"), this->picture_bytes(this->blue, "PNG"));
    // Something that is no file stands where the new picture would go.
    fs::create_directories(this->pictures() + "Door.png/inside");
    // Two picture commands, each queued as an editor answer followed by an error message. The
    // first chooses a file that is not a picture, and the second a good PNG whose save is blocked.
    this->choose(QString::fromStdString(this->elsewhere("broken.png")));
    this->dialogs.expect_message(mrOk);
    this->choose(QString::fromStdString(this->elsewhere("new.png")));
    this->dialogs.expect_message(mrOk);
    this->run([this](typename TestFixture::window_type& w) {
        TypeParam::picture_command(w, 1);
        TypeParam::picture_command(w, 1);
        EXPECT_TRUE(near(this->thumbnail_color(0), this->red)) << "the old thumbnail stays";
    });
    // Entries 1 and 3 are the two error messages, each following its editor dialog.
    EXPECT_EQ(this->dialogs.texts().at(1), "Error loading file.");
    EXPECT_EQ(this->dialogs.texts().at(3).toStdString(), "Cannot save the file: " + this->pictures() + "Door.png");
    EXPECT_EQ(this->now(), (t_contents{{"Door.jpg", old}, {"Door.png", "<folder>"}}));
}

TYPED_TEST(pictures_test, a_row_without_a_name_asks_for_one)
{
    this->dialogs.expect_message(mrOk);
    this->run([](typename TestFixture::window_type& w) {
        {
            t_grid_change_handlers_off quiet(w.sgProducts);
            // A name of only a space counts as empty.
            w.sgProducts.set_text(products_name_col, 1, " ");
        }
        TypeParam::picture_command(w, 1);
    });
    // Exactly one text, so the editor never opened.
    EXPECT_EQ(this->dialogs.texts(), QStringList({"cannot be empty![Name]"}));
}

TYPED_TEST(pictures_test, a_deleted_products_picture_stays_for_the_next_one_of_that_name)
{
    const std::string png = this->picture_bytes(this->blue, "PNG");
    this->put(this->pictures() + "Door.png", png);
    // Yes confirms the delete, and the input answer names the added product Door. The new Door row
    // follows Shelf, hence data row 1 below.
    this->dialogs.expect_message(mrYes);
    this->dialogs.expect_input(true, "Door");
    this->run([this](typename TestFixture::window_type& w) {
        w.product_delete_tbClick();
        w.product_add_tbClick();
        EXPECT_TRUE(near(this->thumbnail_color(1), this->blue));
    });
    // Deleting the product kept Door.png, and the new Door shows it.
    EXPECT_EQ(this->now(), (t_contents{{"Door.png", png}}));
}

TYPED_TEST(pictures_test, a_name_from_a_file_never_reaches_outside_the_picture_folder)
{
    // This path is beside the picture folder, exactly where "../x" with ".png" would land if the
    // name were used unchanged.
    const std::string outside = this->folder.file(std::string(TypeParam::sub_folder) + "/../x.png");
    const std::string outside_bytes = this->picture_bytes(this->green, "PNG");
    this->put(outside, outside_bytes);
    this->catalogue[0].name = my_w_string("../x");
    this->put(this->elsewhere("new.png"), this->picture_bytes(this->blue, "PNG"));
    this->choose(QString::fromStdString(this->elsewhere("new.png")));
    this->run([this](typename TestFixture::window_type& w) {
        // The file outside is not shown as the picture. The command then writes the new picture
        // inside the folder under the name ".._x.png".
        EXPECT_TRUE(this->picture_cell(0).picture.isNull()) << "the file outside is not its picture";
        TypeParam::picture_command(w, 1);
    });
    EXPECT_EQ(scratch_folder::read(outside), outside_bytes);
    EXPECT_EQ(this->now().count(".._x.png"), 1u);
}

class simple_pictures : public pictures_test<simple_editor> {};
class parameterized_pictures : public pictures_test<parameterized_editor> {};

TEST_F(simple_pictures, widening_the_picture_column_redraws_every_thumbnail_at_its_width)
{
    put(pictures() + "Door.png", picture_bytes(blue, "PNG"));
    put(pictures() + "Shelf.jpg", picture_bytes(red, "JPEG"));
    run([this](Tf_products_simple_form& w) {
        w.sgProducts.set_column_width_by_user(products_picture_col, 80);
        // At width 80 both thumbnails are redrawn as 80×80.
        EXPECT_EQ(picture_cell(0).picture.size(), QSize(80, 80));
        EXPECT_EQ(picture_cell(1).picture.size(), QSize(80, 80));
        EXPECT_TRUE(near(thumbnail_color(1), red));
        // Not wider than 100.
        w.sgProducts.set_column_width_by_user(products_picture_col, 140);
        // At width 140 the thumbnail stops at 100×100.
        EXPECT_EQ(picture_cell(0).picture.size(), QSize(100, 100));
    });
}

TEST_F(parameterized_pictures, thumbnails_keep_their_size_whatever_the_columns)
{
    put(pictures() + "Door.png", picture_bytes(blue, "PNG"));
    run([this](Tf_products_parameterized_form& w) {
        w.sgProducts.set_column_width_by_user(products_picture_col, 80);
        w.sgProducts.set_column_width_by_user(products_button_col, 40);
        // The thumbnail stays 32×32 after both columns are widened.
        EXPECT_EQ(picture_cell(0).picture.size(), QSize(32, 32));
        // A double click on the picture does nothing here: the button opens
        // the editor.
        w.sgProducts.double_click_by_user(products_picture_col, 1);
    });
    // No dialog was recorded, so the double click on the picture cell opened nothing.
    EXPECT_TRUE(dialogs.records().empty());
}

// Saves the simple editor with thumbnails when KW_SCREENSHOT_DIR names a
// folder.
TEST_F(simple_pictures, screenshot_of_the_editor_with_thumbnails)
{
    const QByteArray folder_name = qgetenv("KW_SCREENSHOT_DIR");
    // Skipped unless the environment variable names a folder, so normal runs write no file.
    if (folder_name.isEmpty())
        GTEST_SKIP() << "no KW_SCREENSHOT_DIR";
    put(pictures() + "Door.png", picture_bytes(QColor(180, 120, 60), "PNG"));
    put(pictures() + "Shelf.jpg", picture_bytes(QColor(60, 120, 180), "JPEG"));
    run([this, &folder_name](Tf_products_simple_form& w) {
        w.sgProducts.set_column_width_by_user(products_picture_col, 60);
        w.resize(1100, 560);
        // Shown and given a round of events so it is laid out and painted before grab() captures
        // it.
        w.show();
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder_name) + "/products_simple_window_pictures.png");
        w.hide();
    });
}

}  // namespace
